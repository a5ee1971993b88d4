#pragma once

#include <array>
#include <cstdint>

#include "engine/core/behaviour.h"
#include "engine/core/game_object.h"
#include "engine/core/ref.h"
#include "engine/math/color.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"

class Event_Mode_Manager;
class Ranking_Panel;

// The tower tab: three categories, one per weapon type, each with its start button showing whether
// today's entries are left, the player's own ranking row of the selected category and the entries left.
// A category allows its first entry of the day, and one extra entry a day is shared by the three.
class Event_Daily_Manager : public engine::Behaviour {
public:
    static constexpr int32_t kCategories = 3;

    engine::Ref<Event_Mode_Manager> event_mode_manager;
    std::array<engine::Ref<engine::GameObject>, kCategories> topStartButtons, topAddButtons,
        topOffStartButtons;
    std::array<engine::Ref<engine::Image>, kCategories> topCategoryBackgroundImages, topCategoryWeaponImages;
    std::array<engine::Ref<engine::Text>, kCategories> topCategoryTexts;
    std::array<engine::Color, kCategories> topCategoryTextColors{
        engine::Color(225.0f / 255.0f, 244.0f / 255.0f, 1.0f, 1.0f),
        engine::Color(226.0f / 255.0f, 1.0f, 223.0f / 255.0f, 1.0f),
        engine::Color(237.0f / 255.0f, 207.0f / 255.0f, 250.0f / 255.0f, 1.0f)};
    int32_t selectedTopIdx = 0;
    engine::Ref<Ranking_Panel> myRankingPanel;
    engine::Ref<engine::Text> remain_text;

    // Which of a category's three buttons shows.
    enum class EntryButton { Start, Extra, UsedUp };
    static EntryButton ButtonFor(int32_t count, bool extraTaken);
    // Free entries left today in a category; 0 when none is.
    static int32_t EntriesLeft(int32_t count, bool extraTaken);

    // c = 1 to 3.
    void TouchTopCategoryButton(int32_t c);
    void UpdateEventTapButtons();
    void UpdateEventTapRanking();
    void Click_Start();

protected:
    void Start() override;
};

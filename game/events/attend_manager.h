#pragma once

#include <array>
#include <cstdint>

#include "engine/animation/animator.h"
#include "engine/core/behaviour.h"
#include "engine/core/game_object.h"
#include "engine/core/ref.h"
#include "game/events/attend_panel.h"

// The lobby's attendance board: 21 special days for a player's first days, then a regular week. The
// backend counts the days reached and claimed; the board offers the next reached day.
class Attend_Manager : public engine::Behaviour {
public:
    static Attend_Manager* instance;
    static constexpr int32_t kSpecialDays = 21;
    static constexpr int32_t kWeekDays = 7;
    static constexpr int32_t kHiddenFlag = 8;

    engine::Ref<engine::GameObject> icon_attend_special;
    engine::Ref<engine::GameObject> icon_attend;
    std::array<engine::Ref<Attend_Panel>, kSpecialDays> attend_special_slots;
    engine::Ref<engine::GameObject> redHighlightImage;
    engine::Ref<engine::Animator> special_eve_anim;
    std::array<engine::Ref<Attend_Panel>, kWeekDays> attend_slots;
    engine::Ref<engine::GameObject> attend_redHighlightImage;

    void Show_Reward_Special(int32_t index);
    void Show_Reward_Special_Item(int32_t index, int32_t item_index);
    void Show_Reward_Attend(int32_t index);
    // Draws the board from the record's counters (once, when it is first enabled).
    void InitBoard();

protected:
    void Awake() override;
    void OnEnable() override;
    void OnDestroy() override;

private:
    void OfferNextSpecial();
    bool drawn = false;
};

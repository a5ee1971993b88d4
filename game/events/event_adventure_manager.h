#pragma once

#include <array>
#include <cstdint>
#include <memory>
#include <string>

#include "engine/core/behaviour.h"
#include "engine/core/game_object.h"
#include "engine/core/ref.h"
#include "engine/math/color.h"
#include "engine/ui/image.h"
#include "engine/ui/sprite.h"
#include "engine/ui/text.h"

class Event_Mode_Manager;

// The adventure stages page: three categories (0 gold, 1 upgrade scrolls, 2 items) of 15 levels each that
// open one after another. It shows one level at a time with its enemy strength and reward figures, starts
// an open level through the start panel, or clears a cleared level with a clear ticket.
class Event_Adventure_Manager : public engine::Behaviour {
public:
    static constexpr int32_t kCategories = 3;
    static constexpr int32_t kLastLevel = 14;

    engine::Ref<Event_Mode_Manager> event_mode_manager;
    std::array<engine::Ref<engine::Image>, kCategories> category_images;
    engine::Ref<engine::Text> detail_ment, detail_remain;
    engine::Ref<engine::Image> detail_image;
    std::array<std::shared_ptr<engine::Sprite>, kCategories> detail_images;
    engine::Ref<engine::Image> background_image;
    engine::Color color_background_1{0.89f, 0.84f, 1.0f, 1.0f};
    engine::Color color_background_2{1.0f, 0.5f, 0.4f, 1.0f};
    engine::Color color_background_3{0.63f, 0.4f, 1.0f, 1.0f};
    engine::Ref<engine::Image> level_panel, level_image;
    std::array<std::shared_ptr<engine::Sprite>, kCategories> level_panels, level_images;
    engine::Ref<engine::Text> level_text, level_enemy_atk, level_enemy_hp;
    engine::Ref<engine::Text> level_reward_1, level_reward_2;
    engine::Ref<engine::Image> level_reward_image_1, level_reward_image_2;
    std::shared_ptr<engine::Sprite> reward_scroll_image, reward_item_image;
    engine::Ref<engine::GameObject> block_panel, clearObj;
    engine::Ref<engine::GameObject> next_btn, previous_btn;
    engine::Color color_on{1.0f, 1.0f, 1.0f, 1.0f};
    engine::Color color_off{0.6f, 0.6f, 0.6f, 1.0f};
    int32_t now_mode = -1;
    int32_t now_level = -1;

    void Click_Category(int32_t index);
    void Button_Next();
    void Button_Previous();
    void Click_Start();
    void OpenClearTicketPanel();
    void Set_Level_Panel(int32_t index);
    void Check_Button();
    void Set_Block_Panel(int32_t index);

    // The entries text of a category with today's count c and the free extra entry taken or not.
    static std::string EntriesText(int32_t count, bool extraTaken);
    // The first reward figure of a level: category 0 the gold rate, 1 and 2 the drop rate.
    static std::string RewardFigure(int32_t category, int32_t level);

protected:
    void OnEnable() override;

private:
    // Steps 2 to 4 of the level card for `now_level`; `withPictures` also sets the second figure and both
    // reward pictures.
    void ShowLevel(int32_t index, bool withPictures);
    void ShowEnemy(int32_t level);
    int32_t Cleared(int32_t index) const;
    bool enabledOnce = false;
};

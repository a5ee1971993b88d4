#pragma once

#include <array>
#include <cstdint>
#include <memory>
#include <string>

#include "engine/animation/animator.h"
#include "engine/core/behaviour.h"
#include "engine/core/coroutine.h"
#include "engine/core/game_object.h"
#include "engine/core/ref.h"
#include "engine/math/color.h"
#include "engine/math/vector2.h"
#include "engine/text/date_time.h"
#include "engine/text/time_span.h"
#include "engine/ui/button.h"
#include "engine/ui/image.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/sprite.h"
#include "engine/ui/text.h"
#include "game/foundation/popups/popup_fade.h"
#include "game/lobby_core/remain_time_label.h"

// The season pass screen: 30 levels of five per page, each with a reward in the normal, special and
// premium rows; levels are reached with pass experience or bought with ruby, reached rewards are claimed
// one by one, and a daily ruby allowance is claimed per row. Every change waits for the backend's answer.
class CrownPass_Manager : public engine::Behaviour {
public:
    static constexpr int32_t kLevels = 30;
    static constexpr int32_t kPages = 6;
    static constexpr int32_t kLevelsPerPage = 5;
    static constexpr int32_t kRows = 3;
    static constexpr int32_t kExpPerLevel = 50;
    static constexpr int32_t kSpecialDailyRuby = 100;
    static constexpr int32_t kPremiumDailyRuby = 300;

    // The ruby price of the next level with this much experience: 100 less 2 per experience point.
    static int32_t LevelPrice(int32_t exp);
    // Whether a reward kind is an equipment item (kinds 11 to 14).
    static bool IsItemReward(int32_t passType) { return passType > 10 && passType < 15; }
    // The claim flag of level index k in row g.
    static bool Claimed(int32_t row, int32_t k);

    // ---- screen state ----
    int32_t page_now = 0;
    int32_t selected_level = 0;
    int32_t price = 0;
    engine::DateTime End_Date;
    engine::TimeSpan Remain_Span;

    engine::Color color_on{1.0f, 1.0f, 1.0f, 1.0f};
    engine::Color color_off{0.6f, 0.6f, 0.6f, 1.0f};
    engine::Color line_off{0.5f, 0.5f, 0.5f, 0.5f};
    std::array<float, kPages> light_x{-354.0f, -212.5f, -70.8f, 70.8f, 212.5f, 354.0f};

    // ---- widgets ----
    std::array<engine::Ref<engine::Image>, kPages> page_tabs;
    std::array<engine::Ref<engine::GameObject>, kPages> page_highlights;
    engine::Ref<engine::RectTransform> page_light;
    std::array<engine::Ref<engine::Text>, kLevelsPerPage> level_texts;
    std::array<engine::Ref<engine::GameObject>, kLevelsPerPage> level_shines;
    std::array<engine::Ref<engine::Image>, kLevelsPerPage> level_images;
    std::array<engine::Ref<engine::GameObject>, kLevelsPerPage> level_highlights;
    std::string outline_material = "Outline";
    std::array<engine::Ref<engine::Image>, kLevelsPerPage - 1> level_lines;
    std::array<engine::Ref<engine::Image>, kRows> reward_icons;
    std::array<engine::Ref<engine::Text>, kRows> reward_texts;
    std::array<engine::Ref<engine::Button>, kRows> claim_buttons;
    std::array<engine::Ref<engine::Image>, kRows> lock_images;
    std::array<engine::Ref<engine::Animator>, kRows> row_animators;
    std::shared_ptr<engine::Sprite> lock_sprite;
    std::shared_ptr<engine::Sprite> claimed_sprite;
    engine::Ref<engine::RectTransform> exp_bar;
    engine::Ref<engine::Text> exp_text;
    engine::Ref<engine::Text> current_level_text;
    engine::Ref<engine::Text> next_level_text;
    engine::Ref<engine::Button> level_up_button;
    engine::Ref<PopupFade> level_up_panel;
    engine::Ref<engine::Text> price_text;
    engine::Ref<engine::GameObject> daily_ruby_highlight;
    engine::Ref<PopupFade> daily_ruby_panel;
    engine::Ref<engine::GameObject> ruby_block_special;
    engine::Ref<engine::GameObject> ruby_block_premium;
    engine::Ref<engine::GameObject> ruby_block;
    engine::Ref<engine::Text> remain_time;

    // ---- operations ----
    void Open_Panel(bool is_first = false);
    void Click_Category(int32_t page);
    void Click_Pass_Level(int32_t order);
    void Get_Reward(int32_t pass_grade);
    void Show_Reward_Detail(int32_t type);
    void SeasonPass_Level_Up_Open();
    void SeasonPass_Level_Up();
    void Click_Daily_Ruby();
    void Get_Ruby_Server();
    void Close_Panel();
    void Event_Remain_Repeat();

    void Set_Pass_Page(int32_t page);
    void SeasonPass_Level_Set();
    void Remain_Time();
    void Category_Highlight_Init();
    bool Category_Highlight(int32_t order) const;
    void Page_Highlight_Init();
    bool Level_Highlight(int32_t order) const;
    static std::shared_ptr<engine::Sprite> Get_Reward_Sprite(int32_t type);
    static std::string Get_Reward_String(int32_t type, int32_t amount);
    void Get_Reward_Server(int32_t pass_index, int32_t pass_grade);

    bool RemainTimerRuns() const { return remainLabel_ && remainLabel_->TimerRunning(); }

private:
    static bool LevelHasUnclaimed(int32_t k);
    void OpenRubyLack();
    engine::Ref<RemainTimeLabel> remainLabel_;
};

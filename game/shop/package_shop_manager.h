#pragma once

#include <array>
#include <cstdint>

#include "engine/core/behaviour.h"
#include "engine/core/coroutine.h"
#include "engine/core/game_object.h"
#include "engine/core/ref.h"
#include "engine/math/color.h"
#include "engine/text/date_time.h"
#include "engine/text/time_span.h"
#include "engine/ui/button.h"
#include "engine/ui/image.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/text.h"
#include "game/lobby_core/remain_time_label.h"

// The package shop of the lobby: three pages of package cards (one-off, daily, weekly) with the time
// left until each page's reset, sold-out covers from the backend's package switches, and the free daily
// package, claimed once a day through the advertisement service. Covers only accumulate while the panel
// lives: a refresh adds the covers of set switches and never removes one.
class Package_Shop_Manager : public engine::Behaviour {
public:
    std::array<engine::Ref<engine::Text>, 3> category_titles;
    engine::Color color_on{1.0f, 0.81f, 0.53f, 1.0f};
    engine::Color color_off{0.65f, 0.59f, 0.5f, 1.0f};
    std::array<engine::Ref<engine::GameObject>, 3> package_contents;
    std::array<engine::Ref<engine::RectTransform>, 3> contents;
    std::array<engine::Ref<engine::Button>, 6> package_btns;
    std::array<engine::Ref<engine::GameObject>, 6> packages_soldouts;
    std::array<engine::Ref<engine::Button>, 4> daily_btns;
    std::array<engine::Ref<engine::GameObject>, 4> daily_soldouts;
    std::array<engine::Ref<engine::Button>, 6> weekly_btns;
    std::array<engine::Ref<engine::GameObject>, 6> weekly_soldouts;
    std::array<engine::Ref<engine::Image>, 3> weekly_hero_images, weekly_mastery_images;
    engine::Ref<engine::GameObject> highlight_free;
    engine::Ref<engine::Text> remain_time_monthly, remain_time_daily, remain_time_weekly;
    engine::DateTime End_Date_monthly, End_Date_daily, End_Date_weekly;
    engine::TimeSpan Remain_Span_monthly, Remain_Span_daily, Remain_Span_weekly;

    void Init_Packages(bool first);
    void Open_Package_Shop(int32_t page);
    void Remain_Time(int32_t page);
    void Event_Remain_Monthly();
    void Event_Remain_Repeat();
    void Buy_Daily_Free_Package();
    // Covers daily card `card` and shows what the claim credited (hero number `hero` counts from 1).
    void Package_Confirm_Open_Daily(int32_t card, int32_t scroll_kind, int32_t hero);

protected:
    // Offers the free package's confirmation to the package request while the panel exists.
    void Awake() override;
    void OnDestroy() override;

private:
    static void Cover(const engine::Ref<engine::Button>& card,
                      const engine::Ref<engine::GameObject>& soldOut);
    // The monthly and the weekly page's labels, made on first use.
    RemainTimeLabel& MonthlyLabel();
    RemainTimeLabel& WeeklyLabel();
    engine::Ref<RemainTimeLabel> monthlyLabel_, weeklyLabel_;
};

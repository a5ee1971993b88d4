#pragma once

#include <array>
#include <cstdint>

#include "engine/core/behaviour.h"
#include "engine/core/game_object.h"
#include "engine/core/ref.h"
#include "engine/math/color.h"
#include "engine/ui/image.h"

class Event_PVP_Manager;
class Event_Daily_Manager;
class Raid_Manager;
class Ranking_Manager;

// The tab strip of the lobby's content-mode page: tab 0 the adventure stages, 1 the tower, 2 the raid,
// 3 the PvP season. The raid and PvP tabs open only past their chapter progress.
class EventTapPanelManger : public engine::Behaviour {
public:
    static constexpr int32_t kTabs = 4;
    // Chapter progress (stages cleared) the raid and the PvP tabs need.
    static constexpr int32_t kRaidChapterClear = 60;
    static constexpr int32_t kPvpChapterClear = 100;

    engine::Ref<Event_PVP_Manager> pvp_manager;
    engine::Ref<Event_Daily_Manager> event_daily_manager;
    engine::Ref<Raid_Manager> raid_manager;
    std::array<engine::Ref<engine::Image>, kTabs> category_images;
    std::array<engine::Ref<engine::GameObject>, kTabs> eventTapPanels;
    engine::Ref<engine::GameObject> raid_limit, pvp_limit;
    engine::Color color_on{1.0f, 1.0f, 1.0f, 1.0f};
    engine::Color color_off{0.5f, 0.5f, 0.5f, 1.0f};
    int32_t selectedTab = 0;

    void TouchCategoryButton(int32_t t);

protected:
    void Start() override;

private:
    void SwitchTab(int32_t t);
};

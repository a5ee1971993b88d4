#pragma once

#include <array>
#include <cstdint>

#include "engine/core/behaviour.h"
#include "engine/core/coroutine.h"
#include "engine/core/ref.h"
#include "engine/text/date_time.h"
#include "engine/text/time_span.h"
#include "engine/ui/text.h"
#include "game/lobby_core/remain_time_label.h"
#include "game/shop/mystic_cube_mission_slot.h"

// The mystic cube mission board of the event window: six missions of five steps each (1, 3, 5, 7 and
// 9 completions), one cube per claimed step, and the time left in the cube season. The backend counts
// the progress; the board loads it on its first opening and afterwards redraws from the record as the
// claims left it.
class Mystic_Cube_Mission_Manager : public engine::Behaviour {
public:
    static constexpr int32_t kMissions = 6;
    static constexpr int32_t kSteps = 5;

    std::array<engine::Ref<Mystic_Cube_Mission_Slot>, kMissions> mission_slots;
    engine::Ref<engine::Text> remainTimeText;
    engine::DateTime endDate;
    engine::TimeSpan remainSpan;

    // The title key of mission m; empty outside 0 to 5.
    static const char* TitleKey(int32_t m);

    void OpenPanel(bool is_first);
    void ClosePanel() {}
    void Get_Reward(int32_t mission_index);
    void Set_Rewards();
    void Remain_Time();
    void Event_Remain_Repeat();

private:
    void RedrawInPlace();
    engine::Ref<RemainTimeLabel> remainLabel_;
};

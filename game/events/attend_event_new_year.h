#pragma once

#include <array>
#include <cstdint>
#include <vector>

#include "engine/core/behaviour.h"
#include "engine/core/game_object.h"
#include "engine/core/ref.h"
#include "engine/text/date_time.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/text.h"
#include "game/lobby_core/remain_time_label.h"

// The new-year attendance board: seven event days with their own requests and a fixed end.
class Attend_Event_New_Year : public engine::Behaviour {
public:
    static constexpr int32_t kDays = 7;
    // The strip's x position that shows day d (1 to 5 and beyond).
    static float StripX(int32_t day);
    // The day the strip shows on a later opening: the first reached day not yet claimed, else the
    // last reached day; 0 when no day is reached.
    static int32_t TargetDay(int32_t condition_day, const std::vector<bool>& reward_bit);
    static engine::DateTime EndDate() { return engine::DateTime(2023, 2, 1, 6, 0, 0); }

    std::array<engine::Ref<engine::Text>, kDays> reward_names;
    std::array<engine::Ref<engine::GameObject>, kDays> claim_buttons;
    std::array<engine::Ref<engine::GameObject>, kDays> selected_effs;
    std::array<engine::Ref<engine::GameObject>, kDays> block_objs;
    engine::Ref<engine::RectTransform> content;
    engine::Ref<RemainTimeLabel> remainTime;
    int32_t condition_day = 0;
    std::vector<bool> reward_bit = std::vector<bool>(kDays, false);

    void OpenPanel(bool is_first);
    void Get_Reward(int32_t attend_index);
    void Set_Rewards();
    void ClosePanel() {}
};

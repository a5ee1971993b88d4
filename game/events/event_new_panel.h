#pragma once

#include <cstdint>

#include "engine/core/behaviour.h"
#include "engine/core/game_object.h"
#include "engine/core/ref.h"
#include "engine/ui/image.h"

// One day row of the new-player board or of its follow-up board.
class Event_New_Panel : public engine::Behaviour {
public:
    engine::Ref<engine::GameObject> slot_cover;
    engine::Ref<engine::Image> slot_image;
    bool isReady = false;
    // The row's claim waits for the backend.
    bool inFlight = false;

    // Claims board day `index` (1 to 14) or follow-up day `index` (15 to 21).
    void Get_Reward(int32_t index);
    void Get_Reward_Attend(int32_t index);
    void Set_Ready(bool ready);
    void Set_Ready_Attend(bool ready);
    void Init(bool isRewarded);
    void Init_Attend(bool isRewarded) { Init(isRewarded); }

private:
    void Claim(int32_t index, bool followUp);
};

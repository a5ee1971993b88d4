#pragma once

#include <cstdint>

#include "engine/core/behaviour.h"
#include "engine/core/game_object.h"
#include "engine/core/ref.h"
#include "engine/ui/button.h"
#include "engine/ui/image.h"

// One day slot of the attendance boards: its button claims the day when it is the claimable one.
class Attend_Panel : public engine::Behaviour {
public:
    engine::Ref<engine::Button> slot_btn;
    engine::Ref<engine::GameObject> slot_special;
    engine::Ref<engine::GameObject> slot_cover;
    engine::Ref<engine::Image> slot_image;
    bool isReady = false;
    // A claim of this slot waits for the backend.
    bool inFlight = false;

    void Get_Reward_Special(int32_t index);
    void Get_Reward_Special_Item(int32_t index);
    void Get_Reward_Attend(int32_t index);
    void Set_Ready_Special(bool ready) { SetReady(ready); }
    void Set_Ready_Attend(bool ready) { SetReady(ready); }
    void Init(bool isRewarded);

private:
    enum class Board : int32_t { Special = 0, SpecialItem = 1, Regular = 2 };
    void SetReady(bool ready);
    void Claim(Board board, int32_t day);
};

#pragma once

#include <cstdint>

#include "engine/core/behaviour.h"
#include "engine/core/ref.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"

class FusionControl;

// One cell of the disassembly result: a reward icon and its amount.
class Disassemble_Result_Slot : public engine::Behaviour {
public:
    engine::Ref<engine::Image> reward_image;
    engine::Ref<engine::Text> reward_amount;

    // Shows scroll kind `index` (1 to 8) with "x" + amount.
    void Init_Result_Slot(int32_t index, int32_t amount);
};

// Sits on the disassembly result's animated object and passes the animation's events to the smithy.
class Disassemble_Result : public engine::Behaviour {
public:
    engine::Ref<FusionControl> Fusion;

    void Disassemble_End();
    void Disassemble_Result_Close();
    void Stop_Disassemble_Sound();

protected:
    void Awake() override;
};

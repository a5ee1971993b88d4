#pragma once

#include <cstdint>

#include "engine/core/behaviour.h"

// The inventory's fusion animation.
class FusionControl : public engine::Behaviour {
public:
    int32_t resetCount = 0;

    // Resets the fusion animation.
    void Anim_Fusion_Init();
};

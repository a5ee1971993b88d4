#pragma once

#include <cstdint>

#include "engine/core/behaviour.h"

// Fixes the engine's target frame rate at 60 frames per second when it starts.
class FrameRate : public engine::Behaviour {
public:
    static constexpr int32_t kTargetFrameRate = 60;

protected:
    void Start() override;
};

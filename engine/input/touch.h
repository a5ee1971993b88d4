#pragma once

#include <cstdint>

#include "engine/math/vector2.h"

namespace engine {

enum class TouchPhase : int32_t { Began = 0, Moved = 1, Stationary = 2, Ended = 3, Canceled = 4 };

// One finger on the screen during the current frame. Positions are screen pixels from the lower-left
// corner.
struct Touch {
    int32_t fingerId = 0;
    Vector2 position;
    Vector2 rawPosition;
    // Movement since the previous frame.
    Vector2 deltaPosition;
    float deltaTime = 0.0f;
    int32_t tapCount = 1;
    TouchPhase phase = TouchPhase::Began;
};

}  // namespace engine

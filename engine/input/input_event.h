#pragma once

#include <cstdint>
#include <string>

#include "engine/input/key_code.h"
#include "engine/math/vector2.h"

namespace engine {

// One piece of input waiting for its frame: a pointer, a key, typed text or an application message.
struct InputEvent {
    enum class Kind : int32_t {
        PointerDown = 0,
        PointerMove = 1,
        PointerUp = 2,
        PointerCancel = 3,
        Scroll = 4,
        KeyDown = 5,
        KeyUp = 6,
        Text = 7,
        Focus = 8,
        Pause = 9,
    };

    Kind kind = Kind::PointerDown;
    int32_t pointerId = 0;
    Vector2 position;
    Vector2 scrollDelta;
    KeyCode key = KeyCode::None;
    std::string text;
    bool flag = false;  // Focus: has focus; Pause: paused
};

}  // namespace engine

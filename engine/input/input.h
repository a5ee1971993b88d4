#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "engine/input/key_code.h"
#include "engine/input/touch.h"
#include "engine/math/vector3.h"

namespace engine {

// Read access to the current frame's input, in the names game code uses. Without an engine every key
// is up and no finger touches. On the phone the back button is KeyCode::Escape. Mouse button 0 stands
// for any finger: it goes down when a finger touches, is held while any is on the screen and comes up
// when one is lifted; the mouse position is where a finger last was.
class Input {
public:
    static bool GetKey(KeyCode key);
    static bool GetKeyDown(KeyCode key);
    static bool GetKeyUp(KeyCode key);
    static bool anyKey();
    static bool anyKeyDown();

    static bool GetMouseButton(int32_t button);
    static bool GetMouseButtonDown(int32_t button);
    static bool GetMouseButtonUp(int32_t button);
    static Vector3 mousePosition();

    static int32_t touchCount();
    // The touch at `index` (0 to touchCount - 1); a default touch outside that range.
    static Touch GetTouch(int32_t index);
    static std::vector<Touch> touches();
    static bool touchSupported() { return true; }
    static bool multiTouchEnabled();
    static void SetMultiTouchEnabled(bool enabled);

    // Text typed this frame.
    static std::string inputString();
};

}  // namespace engine

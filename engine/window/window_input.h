#pragma once

#include <cstdint>
#include <map>

#include "engine/math/vector2.h"

union SDL_Event;

namespace engine {

// Turns a window's events into the engine's input, through the same injector the scripted player uses:
// the left mouse button and fingers become pointers (press, drag, release; the mouse is pointer 0,
// fingers take the lowest free ids), the wheel scrolls, Escape is the device's back key, typed text,
// Backspace and Return go to the focused input field, and the window's focus is the application's.
// Window pixels are mapped onto the engine's screen (origin at the lower-left corner).
//
// A press and its release that arrive before the same engine step are spread over two frames, so the
// game sees the press as a touch that began before it ended.
class WindowInput {
public:
    // The window's size and where in it the frame is shown (pixels); the engine's screen size is read
    // from Screen.
    void SetLayout(int32_t windowWidth, int32_t windowHeight, int32_t frameX, int32_t frameY,
                   int32_t frameWidth, int32_t frameHeight);
    // Handles one event; false for an event that asks the program to close.
    bool Handle(const SDL_Event& event);
    // Call after each engine step: the next events belong to the next frame.
    void EndFrame();

    // The engine screen point of a window pixel.
    Vector2 ToScreen(float windowX, float windowY) const;

private:
    // Frames ahead for the next press or release of a pointer or key in this batch.
    int32_t TransitionOffset(int64_t key);
    int32_t MoveOffset(int64_t key) const;
    int32_t FingerPointer(int64_t finger);

    int32_t windowWidth_ = 1;
    int32_t windowHeight_ = 1;
    int32_t frameX_ = 0;
    int32_t frameY_ = 0;
    int32_t frameWidth_ = 1;
    int32_t frameHeight_ = 1;
    bool mouseDown_ = false;
    // Finger ids of SDL to pointer ids.
    std::map<int64_t, int32_t> fingers_;
    // Pointers (by id) and keys (by 1000000 + code) pressed or released since the last step.
    std::map<int64_t, int32_t> transitions_;
};

}  // namespace engine

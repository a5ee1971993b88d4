/*
 * Turns SDL events into InputInjector calls, mapping window pixels, counted from the top, to
 * screen positions counted from the bottom. The mouse is pointer 0 and each finger gets the lowest
 * free number. Presses and releases carry an offset that counts the changes of that pointer or key
 * within the frame, so a press and release between two steps stay distinct. SetLayout has to
 * describe the current window before Handle maps a position, and EndFrame has to run once a frame
 * to restart the counts.
 */
#include "engine/window/window_input.h"

#include <SDL.h>

#include <algorithm>
#include <set>

#include "engine/input/input_injector.h"
#include "engine/input/key_code.h"
#include "engine/input/screen.h"

namespace engine {

namespace {

// Keys and pointers share the transitions_ map; the base keeps key entries apart from the small
// pointer numbers.
constexpr int64_t kKeyBase = 1000000;
// Screen pixels the content moves per notch of the wheel.
constexpr float kWheelPixels = 40.0f;

}  // namespace

void WindowInput::SetLayout(int32_t windowWidth, int32_t windowHeight, int32_t frameX, int32_t frameY,
                            int32_t frameWidth, int32_t frameHeight) {
    // Sizes are held at 1 or more because ToScreen divides by the frame's width and height.
    windowWidth_ = std::max(windowWidth, 1);
    windowHeight_ = std::max(windowHeight, 1);
    frameX_ = frameX;
    frameY_ = frameY;
    frameWidth_ = std::max(frameWidth, 1);
    frameHeight_ = std::max(frameHeight, 1);
}

Vector2 WindowInput::ToScreen(float windowX, float windowY) const {
    // With a 506 x 900 frame at (247, 0) and a 1080 x 1920 screen, window point (500, 225) becomes
    // (540, 1440). Nothing is clamped, so a point on the bars beside the frame lands outside the
    // screen.
    const float sx = static_cast<float>(Screen::width()) / static_cast<float>(frameWidth_);
    const float sy = static_cast<float>(Screen::height()) / static_cast<float>(frameHeight_);
    return Vector2((windowX - static_cast<float>(frameX_)) * sx,
                   static_cast<float>(Screen::height()) - (windowY - static_cast<float>(frameY_)) * sy);
}

// The first change of a key in a frame gets 0 and each later one the next number: press, release,
// press yields 0, 1, 2.
int32_t WindowInput::TransitionOffset(int64_t key) {
    auto it = transitions_.find(key);
    const int32_t offset = it == transitions_.end() ? 0 : it->second + 1;
    transitions_[key] = offset;
    return offset;
}

// Reads the count without advancing it, so a move carries the offset of the latest press or
// release before it, or 0 when there was none this frame.
int32_t WindowInput::MoveOffset(int64_t key) const {
    auto it = transitions_.find(key);
    return it == transitions_.end() ? 0 : it->second;
}

// A finger already down keeps its number. With the mouse held, two new fingers get 1 and 2; once
// the first lifts, the next finger gets 1 again.
int32_t WindowInput::FingerPointer(int64_t finger) {
    auto it = fingers_.find(finger);
    if (it != fingers_.end()) return it->second;
    std::set<int32_t> used;
    for (const auto& [id, pointer] : fingers_) used.insert(pointer);
    if (mouseDown_) used.insert(0);
    int32_t pointer = 0;
    while (used.count(pointer)) ++pointer;
    fingers_[finger] = pointer;
    return pointer;
}

void WindowInput::EndFrame() {
    // Only the counts are dropped; held fingers and the mouse button last across frames.
    transitions_.clear();
}

bool WindowInput::Handle(const SDL_Event& event) {
    switch (event.type) {
        case SDL_QUIT:
            return false;
        case SDL_WINDOWEVENT:
            if (event.window.event == SDL_WINDOWEVENT_FOCUS_LOST) {
                InputInjector::LoseFocus();
            } else if (event.window.event == SDL_WINDOWEVENT_FOCUS_GAINED) {
                InputInjector::RegainFocus();
            } else if (event.window.event == SDL_WINDOWEVENT_CLOSE) {
                return false;
            }
            return true;
        case SDL_MOUSEBUTTONDOWN:
            // Fingers come as touch events; the mouse copies SDL makes of them are left out.
            if (event.button.which == SDL_TOUCH_MOUSEID || event.button.button != SDL_BUTTON_LEFT)
                return true;
            // A press while the button already counts as held is dropped, so each injected press
            // is followed by a release before the next one.
            if (!mouseDown_) {
                mouseDown_ = true;
                InputInjector::PointerDown(
                    0, ToScreen(static_cast<float>(event.button.x), static_cast<float>(event.button.y)),
                    TransitionOffset(0));
            }
            return true;
        case SDL_MOUSEBUTTONUP:
            if (event.button.which == SDL_TOUCH_MOUSEID || event.button.button != SDL_BUTTON_LEFT)
                return true;
            // A release whose press was never passed on, such as one begun outside the window, is
            // ignored.
            if (mouseDown_) {
                mouseDown_ = false;
                InputInjector::PointerUp(
                    0, ToScreen(static_cast<float>(event.button.x), static_cast<float>(event.button.y)),
                    TransitionOffset(0));
            }
            return true;
        case SDL_MOUSEMOTION:
            // The pointer behaves like a touch: moves count only while the button is held.
            if (event.motion.which == SDL_TOUCH_MOUSEID || !mouseDown_) return true;
            InputInjector::PointerMove(
                0, ToScreen(static_cast<float>(event.motion.x), static_cast<float>(event.motion.y)),
                MoveOffset(0));
            return true;
        case SDL_MOUSEWHEEL: {
            if (event.wheel.which == SDL_TOUCH_MOUSEID) return true;
            int x = 0;
            int y = 0;
            SDL_GetMouseState(&x, &y);
            // A flipped wheel reports its values negated, so the sign is turned back: y of 1, or
            // of -1 when flipped, both scroll by 40.
            const float flip = event.wheel.direction == SDL_MOUSEWHEEL_FLIPPED ? -1.0f : 1.0f;
            InputInjector::Scroll(
                ToScreen(static_cast<float>(x), static_cast<float>(y)),
                Vector2(static_cast<float>(event.wheel.x), static_cast<float>(event.wheel.y)) *
                    (kWheelPixels * flip));
            return true;
        }
        case SDL_FINGERDOWN: {
            const int32_t pointer = FingerPointer(event.tfinger.fingerId);
            // SDL gives finger positions as fractions of the window, so they are scaled to window
            // pixels first: 0.5 across a window 1000 wide is 500.
            InputInjector::PointerDown(pointer,
                                       ToScreen(event.tfinger.x * static_cast<float>(windowWidth_),
                                                event.tfinger.y * static_cast<float>(windowHeight_)),
                                       TransitionOffset(pointer));
            return true;
        }
        case SDL_FINGERMOTION: {
            auto it = fingers_.find(event.tfinger.fingerId);
            // Only FINGERDOWN assigns numbers; motion of an unknown finger is left out.
            if (it == fingers_.end()) return true;
            InputInjector::PointerMove(it->second,
                                       ToScreen(event.tfinger.x * static_cast<float>(windowWidth_),
                                                event.tfinger.y * static_cast<float>(windowHeight_)),
                                       MoveOffset(it->second));
            return true;
        }
        case SDL_FINGERUP: {
            auto it = fingers_.find(event.tfinger.fingerId);
            if (it == fingers_.end()) return true;
            const int32_t pointer = it->second;
            // The number is copied out before the erase, which invalidates the iterator and frees
            // the number. A new finger taking it in the same frame continues its count, so down,
            // up, down still gives 0, 1, 2.
            fingers_.erase(it);
            InputInjector::PointerUp(pointer,
                                     ToScreen(event.tfinger.x * static_cast<float>(windowWidth_),
                                              event.tfinger.y * static_cast<float>(windowHeight_)),
                                     TransitionOffset(pointer));
            return true;
        }
        case SDL_KEYDOWN:
        case SDL_KEYUP: {
            // Auto-repeat is dropped, so a held key counts as a single press.
            if (event.key.repeat) return true;
            const bool down = event.type == SDL_KEYDOWN;
            KeyCode key = KeyCode::None;
            switch (event.key.keysym.sym) {
                case SDLK_ESCAPE:
                case SDLK_AC_BACK:
                    key = KeyCode::Escape;
                    break;
                case SDLK_RETURN:
                case SDLK_KP_ENTER:
                    key = KeyCode::Return;
                    // SDL sends no text event for Enter or Backspace, so their characters are
                    // typed here, on the press only.
                    if (down) InputInjector::TypeText("\n");
                    break;
                case SDLK_BACKSPACE:
                    key = KeyCode::Backspace;
                    if (down) InputInjector::TypeText("\b");
                    break;
                default:
                    // Other keys reach the engine only as the text they produce, through
                    // SDL_TEXTINPUT.
                    return true;
            }
            const int64_t id = kKeyBase + static_cast<int64_t>(key);
            if (down) {
                InputInjector::KeyDown(key, TransitionOffset(id));
            } else {
                InputInjector::KeyUp(key, TransitionOffset(id));
            }
            return true;
        }
        case SDL_TEXTINPUT:
            InputInjector::TypeText(event.text.text);
            return true;
        default:
            return true;
    }
}

}  // namespace engine

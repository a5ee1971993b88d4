#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

#include "engine/input/key_code.h"
#include "engine/math/vector2.h"

namespace engine {

class GameObject;

// Feeds input to the current engine as a device would, for tests and for the headless app. Every
// call queues events for coming frames (see InputSystem); nothing happens until the engine steps.
// Positions are screen pixels from the lower-left corner; pointer ids are fingers (0, 1, ...).
class InputInjector {
public:
    enum class ClickResult : int32_t {
        // The tap was queued: down in the next frame, up in the one after.
        Queued = 0,
        // No active object at that path.
        NotFound = 1,
        // The object has no rectangle on a screen-space canvas to tap.
        NotOnScreen = 2,
    };

    // ---- pointers ----
    static void PointerDown(int32_t pointerId, Vector2 position, int32_t framesAhead = 0);
    static void PointerMove(int32_t pointerId, Vector2 position, int32_t framesAhead = 0);
    static void PointerUp(int32_t pointerId, Vector2 position, int32_t framesAhead = 0);
    static void PointerCancel(int32_t pointerId, int32_t framesAhead = 0);
    static void Scroll(Vector2 position, Vector2 delta, int32_t framesAhead = 0);

    // Down in the next frame, up at the same place in the frame after. Returns the frames it takes (2).
    static int32_t Tap(Vector2 position, int32_t pointerId = 0);
    // Down at `from` in the next frame, then one move per frame for `moveFrames` frames (at least 1)
    // in even steps to `to`, then up at `to` in the frame after the last move (or, with holdAtEnd, a
    // frame later still, so that the release carries no speed). Returns the frames it takes.
    static int32_t Drag(Vector2 from, Vector2 to, int32_t moveFrames = 10, int32_t pointerId = 0,
                        bool holdAtEnd = false);

    // The screen point at the centre of an object's rectangle, when it sits on a screen-space canvas.
    static std::optional<Vector2> ScreenPointOf(const GameObject* object);
    // Taps the centre of the active object at `path` (a name or a path of names separated by '/', as
    // GameObject::Find takes). Whether its button clicks is up to what lies under that point then: a
    // button that is not interactable, or under a CanvasGroup that blocks raycasts or is not
    // interactable, or covered by another graphic, does not click.
    static ClickResult ClickButton(std::string_view path, int32_t pointerId = 0);
    static ClickResult ClickObject(const GameObject* object, int32_t pointerId = 0);
    // Drags from the centre of the scroll view at `path` by `delta` pixels over `moveFrames` frames.
    static ClickResult DragScrollView(std::string_view path, Vector2 delta, int32_t moveFrames = 10,
                                      bool holdAtEnd = false, int32_t pointerId = 0);

    // ---- keys and text ----
    static void KeyDown(KeyCode key, int32_t framesAhead = 0);
    static void KeyUp(KeyCode key, int32_t framesAhead = 0);
    // Down in the next frame, up in the frame after.
    static void PressKey(KeyCode key);
    // The device's back button (Escape), pressed for one frame.
    static void PressBack() { PressKey(KeyCode::Escape); }
    // Text typed on the keyboard in the next frame; goes to the focused input field.
    static void TypeText(std::string text, int32_t framesAhead = 0);

    // ---- application ----
    static void SetApplicationFocus(bool focused, int32_t framesAhead = 0);
    static void SetApplicationPause(bool paused, int32_t framesAhead = 0);
    // The application goes to the background in the next frame: focus lost, then paused.
    static void LoseFocus();
    // Back to the foreground: unpaused, then focused.
    static void RegainFocus();
};

}  // namespace engine

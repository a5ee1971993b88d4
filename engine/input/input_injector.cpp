/*
 * Turns scripted taps, drags, keys and application changes into InputEvents and queues them on the
 * current InputSystem, each with the number of frames to wait. The gestures are built from the
 * single-event calls, spreading their steps over successive frames. The calls that take an object
 * or path first resolve it to a screen point and report why when they cannot. Nothing here waits
 * for the input to be handled, so a caller must step the engine before looking at the effect.
 */
#include "engine/input/input_injector.h"

#include <algorithm>
#include <utility>

#include "engine/core/game_object.h"
#include "engine/input/input_system.h"
#include "engine/ui/canvas.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/rect_transform_utility.h"
#include "engine/ui/ui_object.h"

namespace engine {

namespace {

void QueueEvent(InputEvent event, int32_t framesAhead) {
    // Without an engine the event is dropped silently. Tap and Drag still return their frame
    // counts, so those do not prove that anything was queued.
    if (!Engine::CurrentOrNull()) return;
    InputSystem::Get().Queue(std::move(event), framesAhead);
}

InputEvent PointerEvent(InputEvent::Kind kind, int32_t pointerId, Vector2 position) {
    InputEvent e;
    e.kind = kind;
    e.pointerId = pointerId;
    e.position = position;
    return e;
}

InputEvent KeyEvent(InputEvent::Kind kind, KeyCode key) {
    InputEvent e;
    e.kind = kind;
    e.key = key;
    return e;
}

InputEvent FlagEvent(InputEvent::Kind kind, bool flag) {
    InputEvent e;
    e.kind = kind;
    e.flag = flag;
    return e;
}

}  // namespace

void InputInjector::PointerDown(int32_t pointerId, Vector2 position, int32_t framesAhead) {
    QueueEvent(PointerEvent(InputEvent::Kind::PointerDown, pointerId, position), framesAhead);
}
void InputInjector::PointerMove(int32_t pointerId, Vector2 position, int32_t framesAhead) {
    QueueEvent(PointerEvent(InputEvent::Kind::PointerMove, pointerId, position), framesAhead);
}
void InputInjector::PointerUp(int32_t pointerId, Vector2 position, int32_t framesAhead) {
    QueueEvent(PointerEvent(InputEvent::Kind::PointerUp, pointerId, position), framesAhead);
}
void InputInjector::PointerCancel(int32_t pointerId, int32_t framesAhead) {
    // The caller gives no place for a cancel, so the event carries a zero position.
    QueueEvent(PointerEvent(InputEvent::Kind::PointerCancel, pointerId, Vector2::zero), framesAhead);
}
void InputInjector::Scroll(Vector2 position, Vector2 delta, int32_t framesAhead) {
    // Scrolling belongs to no finger, so it carries -1, outside the finger ids that start at 0.
    InputEvent e = PointerEvent(InputEvent::Kind::Scroll, -1, position);
    e.scrollDelta = delta;
    QueueEvent(std::move(e), framesAhead);
}

int32_t InputInjector::Tap(Vector2 position, int32_t pointerId) {
    PointerDown(pointerId, position, 0);
    // The release waits one frame so that the press and the release fall in separate frames.
    PointerUp(pointerId, position, 1);
    return 2;
}

int32_t InputInjector::Drag(Vector2 from, Vector2 to, int32_t moveFrames, int32_t pointerId, bool holdAtEnd) {
    // At least one move is needed: it keeps the division below from dividing by zero and makes the
    // pointer reach the end point before it is lifted.
    moveFrames = std::max(moveFrames, 1);
    PointerDown(pointerId, from, 0);
    for (int32_t i = 1; i <= moveFrames; ++i) {
        // Runs from 1 / moveFrames to exactly 1. From x 0 to x 100 in 4 moves, frames 1 to 4 get
        // 25, 50, 75 and 100.
        const float t = static_cast<float>(i) / static_cast<float>(moveFrames);
        PointerMove(pointerId, Vector2::LerpUnclamped(from, to, t), i);
    }
    // With 4 moves the release falls in frame 5 and the drag takes 6 frames, counting frame 0.
    // With holdAtEnd, frame 5 passes without a move, the release falls in frame 6 and the drag
    // takes 7.
    const int32_t upFrame = moveFrames + (holdAtEnd ? 2 : 1);
    PointerUp(pointerId, to, upFrame);
    return upFrame + 1;
}

std::optional<Vector2> InputInjector::ScreenPointOf(const GameObject* object) {
    if (!object || !object->IsAlive()) return std::nullopt;
    // An object with a plain Transform has no rectangle, so the cast gives null and there is no
    // point to return.
    const auto* rect = dynamic_cast<const RectTransform*>(object->transform());
    if (!rect) return std::nullopt;
    const Canvas* canvas = detail::FindCanvasInParents(rect, false);
    // The render mode is read from the root canvas, so a canvas nested in a world-space one is
    // refused too.
    if (!canvas || canvas->rootCanvas()->renderMode == RenderMode::WorldSpace) return std::nullopt;
    const Vector3 centre = rect->worldCenter();
    return RectTransformUtility::WorldToScreenPoint(centre);
}

InputInjector::ClickResult InputInjector::ClickObject(const GameObject* object, int32_t pointerId) {
    // ScreenPointOf checks that the object is alive but not that it is active, so inactive objects
    // are turned away here.
    if (!object || !object->IsAlive() || !object->activeInHierarchy()) return ClickResult::NotFound;
    const std::optional<Vector2> point = ScreenPointOf(object);
    if (!point) return ClickResult::NotOnScreen;
    // The point is fixed now. If the object moves before the events are handled, the tap still
    // lands at the old place.
    Tap(*point, pointerId);
    return ClickResult::Queued;
}

InputInjector::ClickResult InputInjector::ClickButton(std::string_view path, int32_t pointerId) {
    if (!Engine::CurrentOrNull()) return ClickResult::NotFound;
    // When the path finds nothing, ClickObject turns the null into NotFound.
    return ClickObject(GameObject::Find(path), pointerId);
}

InputInjector::ClickResult InputInjector::DragScrollView(std::string_view path, Vector2 delta,
                                                         int32_t moveFrames, bool holdAtEnd,
                                                         int32_t pointerId) {
    if (!Engine::CurrentOrNull()) return ClickResult::NotFound;
    const GameObject* object = GameObject::Find(path);
    if (!object || !object->activeInHierarchy()) return ClickResult::NotFound;
    const std::optional<Vector2> point = ScreenPointOf(object);
    if (!point) return ClickResult::NotOnScreen;
    // The end point is not limited to the screen or the scroll view, and delta is added in screen
    // pixels.
    Drag(*point, *point + delta, moveFrames, pointerId, holdAtEnd);
    return ClickResult::Queued;
}

void InputInjector::KeyDown(KeyCode key, int32_t framesAhead) {
    QueueEvent(KeyEvent(InputEvent::Kind::KeyDown, key), framesAhead);
}
void InputInjector::KeyUp(KeyCode key, int32_t framesAhead) {
    QueueEvent(KeyEvent(InputEvent::Kind::KeyUp, key), framesAhead);
}
void InputInjector::PressKey(KeyCode key) {
    KeyDown(key, 0);
    // One frame later, so that the key is held for a frame between going down and coming up.
    KeyUp(key, 1);
}

void InputInjector::TypeText(std::string text, int32_t framesAhead) {
    InputEvent e;
    e.kind = InputEvent::Kind::Text;
    e.text = std::move(text);
    QueueEvent(std::move(e), framesAhead);
}

void InputInjector::SetApplicationFocus(bool focused, int32_t framesAhead) {
    QueueEvent(FlagEvent(InputEvent::Kind::Focus, focused), framesAhead);
}
void InputInjector::SetApplicationPause(bool paused, int32_t framesAhead) {
    QueueEvent(FlagEvent(InputEvent::Kind::Pause, paused), framesAhead);
}
void InputInjector::LoseFocus() {
    // Both events go to the same frame, so the order of these calls sets the order in the queue.
    // RegainFocus queues the opposite pair in reverse.
    SetApplicationFocus(false);
    SetApplicationPause(true);
}
void InputInjector::RegainFocus() {
    SetApplicationPause(false);
    SetApplicationFocus(true);
}

}  // namespace engine

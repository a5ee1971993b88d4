#pragma once

#include <cstdint>
#include <map>
#include <vector>

#include "engine/core/engine.h"
#include "engine/core/ref.h"
#include "engine/math/vector2.h"
#include "engine/ui/pointer_event_data.h"

namespace engine {

class GameObject;

// Pointer input for the UI, one per engine. A screen point is cast against the graphics of the enabled
// canvases that have a GraphicRaycaster: graphics that are active and enabled, raycast targets, under
// no CanvasGroup that blocks raycasts, and inside every Mask or RectMask2D above them. Hits are ordered
// by sorting layer, then sorting order (higher first), then hierarchy order within a root canvas (later
// is on top); the first hit is the object under the pointer.
//
// Events go to the nearest object from the hit upwards with a handler for them: down and up to the
// object that took the press, click when the pointer is released over the same click handler it was
// pressed on, begin-drag once the pointer has moved pixelDragThreshold pixels from where it was
// pressed, then drag for each move and end-drag at the release. A drag that starts on another object
// than the one pressed sends that one its up event and cancels its click, so a button inside a scroll
// view does not click when the view is dragged. Pressing selects the nearest selectable object (or
// clears the selection).
//
// The input system (engine/input) feeds the pointers once per frame before Update.
class EventSystem : public EngineSystem {
public:
    // The current engine's event system, created on first use; null without an engine.
    static EventSystem* current();

    // While false, pointer input is ignored.
    bool enabled = true;
    int32_t pixelDragThreshold = 10;

    GameObject* currentSelectedGameObject() const { return selected_.get(); }
    void SetSelectedGameObject(GameObject* selected);
    bool alreadySelecting() const { return selecting_; }

    // Whether the pointer is over a UI graphic. Pointer -1 (the mouse) is the last pointer that moved,
    // pressed or released: a tap on a button leaves it over the button until the next pointer event.
    bool IsPointerOverGameObject(int32_t pointerId = -1) const;

    // Every hit under the screen point, top first.
    std::vector<RaycastResult> RaycastAll(Vector2 screenPosition) const;
    // The top hit's object, or null.
    GameObject* RaycastTop(Vector2 screenPosition) const;

    // ---- pointer input ----
    void PointerDown(int32_t pointerId, Vector2 position, PointerButton button = PointerButton::Left);
    void PointerMove(int32_t pointerId, Vector2 position);
    void PointerUp(int32_t pointerId, Vector2 position);
    // Ends a press without a click or a drop (the finger was lost, the application lost focus): the
    // pressed object gets its up event and a drag its end-drag event.
    void PointerCancel(int32_t pointerId);
    // Cancels every pointer that is down.
    void CancelAllPointers();
    void Scroll(Vector2 position, Vector2 scrollDelta);
    // Whether the pointer is held down.
    bool IsPointerDown(int32_t pointerId) const;
    // The pointer's data, or null when it was never seen.
    const PointerEventData* pointerData(int32_t pointerId) const;

    static constexpr float kDoubleClickTime = 0.3f;

private:
    struct Pointer {
        PointerEventData data;
        bool down = false;
    };
    Pointer& PointerFor(int32_t pointerId);
    void UpdateRaycast(PointerEventData& data) const;
    void HandleEnterAndExit(PointerEventData& data, GameObject* newEnter);
    void ProcessDrag(PointerEventData& data);

    std::map<int32_t, Pointer> pointers_;
    Ref<GameObject> selected_;
    bool selecting_ = false;
    bool mouseOverUi_ = false;
};

}  // namespace engine

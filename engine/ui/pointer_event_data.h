#pragma once

#include <cstdint>
#include <vector>

#include "engine/core/game_object.h"
#include "engine/core/ref.h"
#include "engine/math/vector2.h"

namespace engine {

enum class PointerButton : int32_t { Left = 0, Right = 1, Middle = 2 };

// One hit of a pointer ray on a graphic.
struct RaycastResult {
    Ref<GameObject> gameObject;
    // Draw order within the root canvas: later in the hierarchy is higher (drawn on top).
    int32_t depth = 0;
    int32_t sortingLayer = 0;
    int32_t sortingOrder = 0;
    // Position of the root canvas among the canvases, for hits of equal sorting in different roots.
    int32_t rootIndex = 0;
    Vector2 screenPosition;
    bool isValid() const { return gameObject.get() != nullptr; }
};

// Base of the data handed to event handlers.
class BaseEventData {
public:
    virtual ~BaseEventData() = default;
    bool used() const { return used_; }
    void Use() { used_ = true; }
    void Reset() { used_ = false; }

private:
    bool used_ = false;
};

// What a pointer (a finger; the mouse is pointer -1) is doing, handed to pointer handlers. Positions
// are screen pixels from the lower-left corner.
class PointerEventData : public BaseEventData {
public:
    int32_t pointerId = 0;
    Vector2 position;
    // Movement since the previous pointer event.
    Vector2 delta;
    Vector2 pressPosition;
    Vector2 scrollDelta;
    PointerButton button = PointerButton::Left;
    // Presses on the same object within 0.3 s of each other count up.
    int32_t clickCount = 0;
    float clickTime = 0.0f;
    bool eligibleForClick = false;
    bool dragging = false;
    bool useDragThreshold = true;

    // The object under the pointer whose enter handler ran; the object that took the press; the
    // graphic that was pressed; the object that took the press before this one; the object being dragged.
    Ref<GameObject> pointerEnter;
    Ref<GameObject> pointerPress;
    Ref<GameObject> rawPointerPress;
    Ref<GameObject> lastPress;
    Ref<GameObject> pointerDrag;
    RaycastResult pointerCurrentRaycast;
    RaycastResult pointerPressRaycast;
    // Objects the pointer is inside, deepest first.
    std::vector<Ref<GameObject>> hovered;

    bool IsPointerMoving() const { return delta.sqrMagnitude() > 0.0f; }
    bool IsScrolling() const { return scrollDelta.sqrMagnitude() > 0.0f; }
};

}  // namespace engine

#pragma once

#include <cstdint>

#include "engine/core/behaviour.h"
#include "engine/core/ref.h"
#include "engine/math/bounds.h"
#include "engine/math/vector2.h"
#include "engine/ui/event.h"
#include "engine/ui/event_handlers.h"

namespace engine {

class RectTransform;
class Scrollbar;

// A scroll view: the content rectangle moves inside the viewport rectangle when it is dragged, with
// the wheel, or by setting the normalised position. Positions are compared in the viewport's own
// space; a content smaller than the viewport counts as filling it (placed by its pivot).
//
// Movement past the ends: Unrestricted lets the content go anywhere; Elastic lets a drag pull it past
// the ends with growing resistance and springs it back (over `elasticity` seconds) once released;
// Clamped never lets it past. After a release the content keeps its drag velocity with inertia, which
// decays by the factor `decelerationRate` per second and stops below 1 unit per second. Motion runs in
// LateUpdate on the engine's unscaled frame time, so a paused game (time scale 0) still scrolls, and
// a headless run with fixed frames is deterministic.
//
// onValueChanged is raised from LateUpdate with the normalised position whenever the content, its
// size or the viewport changed since the last frame.
class ScrollRect : public Behaviour,
                   public IInitializePotentialDragHandler,
                   public IBeginDragHandler,
                   public IDragHandler,
                   public IEndDragHandler,
                   public IScrollHandler {
public:
    enum class MovementType : int32_t { Unrestricted = 0, Elastic = 1, Clamped = 2 };

    Ref<RectTransform> content;
    // The visible area; this object's own rectangle when not set.
    Ref<RectTransform> viewport;
    bool horizontal = true;
    bool vertical = true;
    MovementType movementType = MovementType::Elastic;
    float elasticity = 0.1f;
    bool inertia = true;
    float decelerationRate = 0.135f;
    float scrollSensitivity = 1.0f;
    Event<Vector2> onValueChanged;

    // The scrollbars follow the content and move it when they are moved. Setting one subscribes to it.
    Scrollbar* horizontalScrollbar() const { return horizontalScrollbar_.get(); }
    void SetHorizontalScrollbar(Scrollbar* scrollbar);
    Scrollbar* verticalScrollbar() const { return verticalScrollbar_.get(); }
    void SetVerticalScrollbar(Scrollbar* scrollbar);

    // 0 at the left or bottom end, 1 at the right or top end; outside 0..1 while pulled past an end.
    // A content no larger than the viewport reads 0 (or 1 when it sits past the lower end).
    Vector2 normalizedPosition() const;
    void SetNormalizedPosition(Vector2 position);
    float horizontalNormalizedPosition() const;
    void SetHorizontalNormalizedPosition(float value) { SetNormalizedPositionOnAxis(value, 0); }
    float verticalNormalizedPosition() const;
    void SetVerticalNormalizedPosition(float value) { SetNormalizedPositionOnAxis(value, 1); }

    // Content units per second.
    Vector2 velocity() const { return velocity_; }
    void SetVelocity(Vector2 velocity) { velocity_ = velocity; }
    // Stops the inertia (and any elastic return in progress this frame).
    void StopMovement() { velocity_ = Vector2::zero; }
    bool dragging() const { return dragging_; }

    RectTransform* viewRect() const;
    // The content's and the viewport's rectangles in the viewport's space, as of the last update.
    const Bounds& contentBounds() const { return contentBounds_; }
    const Bounds& viewBounds() const { return viewBounds_; }

    void OnInitializePotentialDrag(PointerEventData& eventData) override;
    void OnBeginDrag(PointerEventData& eventData) override;
    void OnDrag(PointerEventData& eventData) override;
    void OnEndDrag(PointerEventData& eventData) override;
    void OnScroll(PointerEventData& eventData) override;

    // The resistance applied when a drag pulls `overStretching` past an end of a view `viewSize` long.
    static float RubberDelta(float overStretching, float viewSize);

    // Recomputes the bounds from the current rectangles (the layout is rebuilt first).
    void UpdateBounds();

protected:
    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;
    void LateUpdate() override;

private:
    // How far the content must move along each axis to be back inside its limits after moving by delta.
    Vector2 CalculateOffset(Vector2 delta) const;
    void SetContentAnchoredPosition(Vector2 position);
    void SetNormalizedPositionOnAxis(float value, int32_t axis);
    void UpdateScrollbars(Vector2 offset);
    void UpdatePrevData();
    Bounds GetBounds() const;
    void EnsureLayoutHasRebuilt() const;

    Ref<Scrollbar> horizontalScrollbar_;
    Ref<Scrollbar> verticalScrollbar_;
    int32_t horizontalListener_ = 0;
    int32_t verticalListener_ = 0;

    Vector2 velocity_ = Vector2::zero;
    bool dragging_ = false;
    bool scrolling_ = false;
    Vector2 pointerStartLocalCursor_ = Vector2::zero;
    Vector2 contentStartPosition_ = Vector2::zero;
    Bounds contentBounds_;
    Bounds viewBounds_;
    Vector2 prevPosition_ = Vector2::zero;
    Bounds prevContentBounds_;
    Bounds prevViewBounds_;
    bool hasPrevData_ = false;
};

}  // namespace engine

/*
 * Moves a content rectangle inside a view in answer to drags, the wheel, scrollbars and code, then
 * lets it coast or spring back from frame to frame. Both rectangles are measured in the view's
 * local space and cached in viewBounds_ and contentBounds_, which the limit and scrollbar code
 * reads, so UpdateBounds has to run after either one moves or changes size. Pointer handlers place
 * the content at once, while LateUpdate applies velocity and limits. LateUpdate then compares the
 * result with the last snapshot to decide whether scrollbars and listeners hear of a change.
 */
#include "engine/ui/scroll_rect.h"

#include <cmath>

#include "engine/core/game_object.h"
#include "engine/core/time.h"
#include "engine/math/mathf.h"
#include "engine/ui/pointer_event_data.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/rect_transform_utility.h"
#include "engine/ui/scrollbar.h"
#include "engine/ui/ui_object.h"
#include "engine/ui/ui_system.h"

namespace engine {

namespace {

float AxisOf(const Vector3& v, int32_t axis) {
    return axis == 0 ? v.x : v.y;
}

// A content smaller than the view counts as filling it, placed by its pivot.
void AdjustBounds(const Bounds& view, Vector2 contentPivot, Vector3& contentSize, Vector3& contentPos) {
    // Pads the box while holding its pivot point still. With a view 400 tall, content 100 tall and
    // pivot y 1, the excess is 300 and the centre drops by 150, so the top edge stays put and the
    // box grows downwards.
    const Vector3 excess = view.size() - contentSize;
    if (excess.x > 0.0f) {
        contentPos.x -= excess.x * (contentPivot.x - 0.5f);
        contentSize.x = view.size().x;
    }
    if (excess.y > 0.0f) {
        contentPos.y -= excess.y * (contentPivot.y - 0.5f);
        contentSize.y = view.size().y;
    }
}

struct BoundsPair {
    Bounds view;
    Bounds content;
};

// Without a view both bounds stay at their defaults; without content only the view is filled in.
BoundsPair ComputeBounds(const RectTransform* view, const RectTransform* content) {
    BoundsPair result;
    if (!view) return result;
    const Rect vr = view->rect();
    result.view = Bounds(Vector3(vr.center().x, vr.center().y, 0.0f), Vector3(vr.width, vr.height, 0.0f));
    if (!content) return result;
    // The content may be scaled or turned relative to the view, so all four corners are converted
    // and the box around them is taken.
    const std::array<Vector3, 4> corners = content->GetWorldCorners();
    Vector3 lo = view->InverseTransformPoint(corners[0]);
    Vector3 hi = lo;
    for (size_t i = 1; i < corners.size(); ++i) {
        const Vector3 p = view->InverseTransformPoint(corners[i]);
        lo = Vector3::Min(lo, p);
        hi = Vector3::Max(hi, p);
    }
    Bounds bounds;
    bounds.SetMinMax(lo, hi);
    Vector3 size = bounds.size();
    Vector3 centre = bounds.center;
    AdjustBounds(result.view, content->pivot(), size, centre);
    result.content = Bounds(centre, size);
    return result;
}

// Gives 0 when the lower edges meet and 1 when the upper edges meet, and goes outside that range
// when overstretched. A view from -200 to 200 over content 1000 long starting at -500 gives 300 /
// 600 = 0.5.
float NormalizedOnAxis(const BoundsPair& b, int32_t axis) {
    const float contentSize = AxisOf(b.content.size(), axis);
    const float viewSize = AxisOf(b.view.size(), axis);
    const float viewMin = AxisOf(b.view.min(), axis);
    const float contentMin = AxisOf(b.content.min(), axis);
    // With nothing hidden the division below would be by zero or nearly so; the answer is then one
    // end or the other, by the side the content leans to.
    if (contentSize <= viewSize || Mathf::Approximately(contentSize, viewSize)) {
        return viewMin > contentMin ? 1.0f : 0.0f;
    }
    return (viewMin - contentMin) / (contentSize - viewSize);
}

}  // namespace

RectTransform* ScrollRect::viewRect() const {
    if (RectTransform* v = viewport.get()) return v;
    return dynamic_cast<RectTransform*>(transform());
}

void ScrollRect::EnsureLayoutHasRebuilt() const {
    // Bounds read before pending layouts run would be out of date. The check on rebuildingLayout
    // keeps a call made during a rebuild from starting another inside it.
    UISystem* ui = UISystem::Find();
    if (ui && !ui->rebuildingLayout()) ui->RebuildPendingLayouts();
}

// Measures afresh and leaves the cached bounds alone; it does not run pending layouts first.
Bounds ScrollRect::GetBounds() const {
    return ComputeBounds(viewRect(), content.get()).content;
}

void ScrollRect::UpdateBounds() {
    const BoundsPair b = ComputeBounds(viewRect(), content.get());
    viewBounds_ = b.view;
    contentBounds_ = b.content;
}

// Returns the correction that closes a gap between content and view once the content has moved by
// delta, or zero where there is none. With a view from -200 to 200 and content that would start at
// -170, the x offset is -30. It relies on the cached bounds matching the content's current
// position.
Vector2 ScrollRect::CalculateOffset(Vector2 delta) const {
    Vector2 offset = Vector2::zero;
    if (movementType == MovementType::Unrestricted) return offset;
    Vector3 min = contentBounds_.min();
    Vector3 max = contentBounds_.max();
    if (horizontal) {
        min.x += delta.x;
        max.x += delta.x;
        const float maxOffset = viewBounds_.max().x - max.x;
        const float minOffset = viewBounds_.min().x - min.x;
        // The content box is padded to at least the view's size, so apart from rounding only one
        // edge can show a gap and one correction is enough.
        if (minOffset < -0.001f) {
            offset.x = minOffset;
        } else if (maxOffset > 0.001f) {
            offset.x = maxOffset;
        }
    }
    if (vertical) {
        min.y += delta.y;
        max.y += delta.y;
        const float maxOffset = viewBounds_.max().y - max.y;
        const float minOffset = viewBounds_.min().y - min.y;
        if (maxOffset > 0.001f) {
            offset.y = maxOffset;
        } else if (minOffset < -0.001f) {
            offset.y = minOffset;
        }
    }
    return offset;
}

// Turns a pull past the edge into a smaller one that nears viewSize but does not reach it. A pull
// of 100 on a view of 400 gives (1 - 1 / 1.1375) * 400, about 48.
float ScrollRect::RubberDelta(float overStretching, float viewSize) {
    // Written as a negated test so that a NaN size is turned away along with zero and negative
    // ones.
    if (!(viewSize > 0.0f)) return 0.0f;
    return (1.0f - (1.0f / ((Mathf::Abs(overStretching) * 0.55f / viewSize) + 1.0f))) * viewSize *
           Mathf::Sign(overStretching);
}

void ScrollRect::SetContentAnchoredPosition(Vector2 position) {
    RectTransform* c = content.get();
    if (!c) return;
    const Vector2 current = c->anchoredPosition();
    // An axis that may not scroll keeps its present value, whatever the caller asked for.
    if (!horizontal) position.x = current.x;
    if (!vertical) position.y = current.y;
    // One bad component drops the whole move, since a NaN position would spoil the bounds computed
    // from it.
    if (!std::isfinite(position.x) || !std::isfinite(position.y)) return;
    if (position != current) {
        c->SetAnchoredPosition(position);
        UpdateBounds();
    }
}

Vector2 ScrollRect::normalizedPosition() const {
    return Vector2(horizontalNormalizedPosition(), verticalNormalizedPosition());
}

void ScrollRect::SetNormalizedPosition(Vector2 position) {
    // Each call refreshes the bounds, so the y step already sees the x move.
    SetNormalizedPositionOnAxis(position.x, 0);
    SetNormalizedPositionOnAxis(position.y, 1);
}

float ScrollRect::horizontalNormalizedPosition() const {
    EnsureLayoutHasRebuilt();
    return NormalizedOnAxis(ComputeBounds(viewRect(), content.get()), 0);
}

float ScrollRect::verticalNormalizedPosition() const {
    EnsureLayoutHasRebuilt();
    return NormalizedOnAxis(ComputeBounds(viewRect(), content.get()), 1);
}

void ScrollRect::SetNormalizedPositionOnAxis(float value, int32_t axis) {
    RectTransform* c = content.get();
    if (!c || !std::isfinite(value)) return;
    EnsureLayoutHasRebuilt();
    UpdateBounds();
    // Example: a view from -200 to 200 and content 1000 long hide 600, so value 0.25 wants the
    // content's lower edge at -200 - 150 = -350. If it is at -500 now, the move is +150. The value
    // is not clamped.
    const float hiddenLength = AxisOf(contentBounds_.size(), axis) - AxisOf(viewBounds_.size(), axis);
    const float contentMinPosition = AxisOf(viewBounds_.min(), axis) - value * hiddenLength;
    const float move = contentMinPosition - AxisOf(contentBounds_.min(), axis);
    if (Mathf::Abs(move) > 0.01f) {
        Vector2 position = c->anchoredPosition();
        SetAxisValue(position, axis, AxisValue(position, axis) + move);
        c->SetAnchoredPosition(position);
        // Leftover speed would carry the content away from the place just set.
        SetAxisValue(velocity_, axis, 0.0f);
        UpdateBounds();
    }
}

void ScrollRect::SetHorizontalScrollbar(Scrollbar* scrollbar) {
    // The old listener is removed before its id is overwritten, otherwise the former bar would go
    // on moving this content. Passing null only detaches.
    if (Scrollbar* old = horizontalScrollbar_.get()) old->onValueChanged.RemoveListener(horizontalListener_);
    horizontalListener_ = 0;
    horizontalScrollbar_ = scrollbar;
    if (scrollbar) {
        Ref<ScrollRect> self(this);
        horizontalListener_ = scrollbar->onValueChanged.AddListener([self](float value) {
            if (ScrollRect* s = self.get()) s->SetHorizontalNormalizedPosition(value);
        });
    }
}

void ScrollRect::SetVerticalScrollbar(Scrollbar* scrollbar) {
    if (Scrollbar* old = verticalScrollbar_.get()) old->onValueChanged.RemoveListener(verticalListener_);
    verticalListener_ = 0;
    verticalScrollbar_ = scrollbar;
    if (scrollbar) {
        // The bar can outlive this object, so the listener holds a Ref and checks it on each call
        // instead of capturing this.
        Ref<ScrollRect> self(this);
        verticalListener_ = scrollbar->onValueChanged.AddListener([self](float value) {
            if (ScrollRect* s = self.get()) s->SetVerticalNormalizedPosition(value);
        });
    }
}

void ScrollRect::UpdateScrollbars(Vector2 offset) {
    // Setting a scrollbar raises its event, which would move the content back to the same place; the
    // move is below the threshold of SetNormalizedPositionOnAxis, so nothing loops.
    if (Scrollbar* bar = horizontalScrollbar_.get()) {
        const float contentSize = contentBounds_.size().x;
        // The handle shows the visible share of the content and shrinks with overstretch: view
        // 400, content 1000 and offset 100 give 0.3 instead of 0.4. Empty content gives a full
        // handle.
        bar->SetSize(contentSize > 0.0f
                         ? Mathf::Clamp01((viewBounds_.size().x - Mathf::Abs(offset.x)) / contentSize)
                         : 1.0f);
        bar->SetValue(NormalizedOnAxis(BoundsPair{viewBounds_, contentBounds_}, 0));
    }
    if (Scrollbar* bar = verticalScrollbar_.get()) {
        const float contentSize = contentBounds_.size().y;
        bar->SetSize(contentSize > 0.0f
                         ? Mathf::Clamp01((viewBounds_.size().y - Mathf::Abs(offset.y)) / contentSize)
                         : 1.0f);
        bar->SetValue(NormalizedOnAxis(BoundsPair{viewBounds_, contentBounds_}, 1));
    }
}

void ScrollRect::UpdatePrevData() {
    if (RectTransform* c = content.get()) {
        prevPosition_ = c->anchoredPosition();
    } else {
        prevPosition_ = Vector2::zero;
    }
    prevViewBounds_ = viewBounds_;
    prevContentBounds_ = contentBounds_;
    hasPrevData_ = true;
}

void ScrollRect::OnInitializePotentialDrag(PointerEventData& eventData) {
    if (eventData.button != PointerButton::Left) return;
    // A press stops coasting content even if no drag follows.
    velocity_ = Vector2::zero;
}

void ScrollRect::OnBeginDrag(PointerEventData& eventData) {
    if (eventData.button != PointerButton::Left || !isActiveAndEnabled()) return;
    RectTransform* c = content.get();
    if (!c) return;
    UpdateBounds();
    // Stays at zero if the screen point cannot be converted, and the drag starts all the same.
    pointerStartLocalCursor_ = Vector2::zero;
    const std::optional<Vector2> local =
        RectTransformUtility::ScreenPointToLocalPointInRectangle(viewRect(), eventData.position);
    if (local) pointerStartLocalCursor_ = *local;
    contentStartPosition_ = c->anchoredPosition();
    dragging_ = true;
}

void ScrollRect::OnDrag(PointerEventData& eventData) {
    if (!dragging_ || eventData.button != PointerButton::Left || !isActiveAndEnabled()) return;
    RectTransform* c = content.get();
    if (!c) return;
    const std::optional<Vector2> local =
        RectTransformUtility::ScreenPointToLocalPointInRectangle(viewRect(), eventData.position);
    if (!local) return;
    UpdateBounds();
    // Measured from the start of the drag, not from the last event, so rounding does not build up
    // and the content stays under the pointer.
    const Vector2 pointerDelta = *local - pointerStartLocalCursor_;
    Vector2 position = contentStartPosition_ + pointerDelta;
    // The cached bounds describe the current position, so the limit check takes the step from
    // there, not from the start of the drag.
    const Vector2 offset = CalculateOffset(position - c->anchoredPosition());
    position += offset;
    if (movementType == MovementType::Elastic) {
        // The offset has just put the content back on its edge; this gives back a damped part of
        // the pull. Clamped movement skips it and stops at the edge.
        if (offset.x != 0.0f) position.x -= RubberDelta(offset.x, viewBounds_.size().x);
        if (offset.y != 0.0f) position.y -= RubberDelta(offset.y, viewBounds_.size().y);
    }
    SetContentAnchoredPosition(position);
}

void ScrollRect::OnEndDrag(PointerEventData& eventData) {
    if (eventData.button != PointerButton::Left) return;
    // The velocity is kept, so LateUpdate can coast on from the drag's speed.
    dragging_ = false;
}

void ScrollRect::OnScroll(PointerEventData& eventData) {
    if (!isActiveAndEnabled() || !content.get()) return;
    EnsureLayoutHasRebuilt();
    UpdateBounds();
    Vector2 delta = eventData.scrollDelta;
    // The wheel's y scrolls a list that only moves sideways.
    delta.y *= -1.0f;
    // On a one-way list the stronger wheel axis drives the movement. For a sideways list, a wheel
    // delta of (0, 1) becomes (0, -1) and then (-1, 0).
    if (vertical && !horizontal) {
        if (Mathf::Abs(delta.x) > Mathf::Abs(delta.y)) delta.y = delta.x;
        delta.x = 0.0f;
    }
    if (horizontal && !vertical) {
        if (Mathf::Abs(delta.y) > Mathf::Abs(delta.x)) delta.x = delta.y;
        delta.y = 0.0f;
    }
    if (eventData.IsScrolling()) scrolling_ = true;
    Vector2 position = content->anchoredPosition();
    position += delta * scrollSensitivity;
    // Elastic content may pass its edge here; LateUpdate springs it back.
    if (movementType == MovementType::Clamped)
        position += CalculateOffset(position - content->anchoredPosition());
    SetContentAnchoredPosition(position);
}

void ScrollRect::LateUpdate() {
    RectTransform* c = content.get();
    if (!c) return;
    EnsureLayoutHasRebuilt();
    UpdateBounds();
    const float deltaTime = Time::unscaledDeltaTime();
    Vector2 offset = CalculateOffset(Vector2::zero);
    // A frame with no elapsed time skips the motion and the division by deltaTime below, but
    // changes made elsewhere are still reported.
    if (deltaTime > 0.0f) {
        if (!dragging_ && (offset != Vector2::zero || velocity_ != Vector2::zero)) {
            Vector2 position = c->anchoredPosition();
            for (int32_t axis = 0; axis < 2; ++axis) {
                const float offsetOnAxis = AxisValue(offset, axis);
                if (movementType == MovementType::Elastic && offsetOnAxis != 0.0f) {
                    float speed = AxisValue(velocity_, axis);
                    float smoothTime = elasticity;
                    // A longer smoothing time softens the spring in a frame where the wheel is
                    // turning.
                    if (scrolling_) smoothTime *= 3.0f;
                    const float current = AxisValue(c->anchoredPosition(), axis);
                    SetAxisValue(position, axis,
                                 Mathf::SmoothDamp(current, current + offsetOnAxis, speed, smoothTime,
                                                   Mathf::Infinity, deltaTime));
                    // Speeds under one unit per second are cut to zero so that the motion comes to
                    // an end.
                    if (Mathf::Abs(speed) < 1.0f) speed = 0.0f;
                    SetAxisValue(velocity_, axis, speed);
                } else if (inertia) {
                    // Raising the rate to the elapsed time makes the slowdown independent of frame
                    // rate: at a rate of 0.25, a speed of 800 falls to 400 after half a second, in
                    // one step or in several.
                    float speed = AxisValue(velocity_, axis) * Mathf::Pow(decelerationRate, deltaTime);
                    if (Mathf::Abs(speed) < 1.0f) speed = 0.0f;
                    SetAxisValue(velocity_, axis, speed);
                    SetAxisValue(position, axis, AxisValue(position, axis) + speed * deltaTime);
                } else {
                    SetAxisValue(velocity_, axis, 0.0f);
                }
            }
            if (movementType == MovementType::Clamped) {
                // Checked again for the new position; this offset also goes to UpdateScrollbars
                // below.
                offset = CalculateOffset(position - c->anchoredPosition());
                position += offset;
            }
            SetContentAnchoredPosition(position);
        }
        if (dragging_ && inertia) {
            // Must run before UpdatePrevData, which would make the difference zero. The blend
            // evens out jerky input: over 0.02 s the velocity moves a fifth of the way to the new
            // reading.
            const Vector2 newVelocity = (c->anchoredPosition() - prevPosition_) / deltaTime;
            velocity_ = Vector2::Lerp(velocity_, newVelocity, deltaTime * 10.0f);
        }
    }
    if (!hasPrevData_ || viewBounds_ != prevViewBounds_ || contentBounds_ != prevContentBounds_ ||
        c->anchoredPosition() != prevPosition_) {
        UpdateScrollbars(offset);
        // The snapshot is taken before listeners run, so content moved by a listener counts as a
        // change in the next frame.
        UpdatePrevData();
        onValueChanged.Invoke(normalizedPosition());
    }
    scrolling_ = false;
}

void ScrollRect::Awake() {
    detail::EnsureRectTransform(*this);
}

void ScrollRect::OnEnable() {
    // With content present, the state at enabling becomes the baseline and raises no event by
    // itself. Without it the flag stays false, so the first LateUpdate that finds content reports.
    hasPrevData_ = false;
    if (content.get()) {
        UpdateBounds();
        UpdatePrevData();
        hasPrevData_ = true;
    }
}

void ScrollRect::OnDisable() {
    // Cleared so that enabling again does not resume an old drag or coast; the content stays where
    // it was.
    dragging_ = false;
    scrolling_ = false;
    velocity_ = Vector2::zero;
}

}  // namespace engine

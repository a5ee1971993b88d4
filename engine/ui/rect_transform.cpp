/*
 * Keeps anchors, pivot, size delta and anchored position as the source values and derives the
 * rectangle and the local position from them. Setters store a value, advance rectGeneration_ where
 * the rectangle is affected, rewrite the local position if it depends on that value, and pass size
 * changes down through OnRectChanged. In the other direction, a local position set from outside is
 * turned back into an anchored position; lastWritten_ tells such moves from this class's own
 * writes.
 */
#include "engine/ui/rect_transform.h"

#include "engine/core/game_object.h"
#include "engine/ui/rect_cast.h"

namespace engine {

void RectTransform::SetAnchoredPosition(Vector2 position) {
    if (position == anchoredPosition_) return;
    anchoredPosition_ = position;
    ApplyLocalPosition();
}

Vector3 RectTransform::anchoredPosition3D() const {
    return Vector3(anchoredPosition_.x, anchoredPosition_.y, localPosition().z);
}

void RectTransform::SetAnchoredPosition3D(const Vector3& position) {
    anchoredPosition_ = Vector2(position.x, position.y);
    const Vector2 reference = AnchorReference();
    const Vector3 local(reference.x + anchoredPosition_.x, reference.y + anchoredPosition_.y, position.z);
    // Recorded before the write, so that AbsorbLocalPosition, if reached during it, finds its own
    // value and leaves anchoredPosition_ alone.
    lastWritten_ = local;
    if (localPosition() != local) Transform::SetLocalPosition(local);
}

// The local position needs no update, because AnchorReference does not depend on this rectangle's
// own size.
void RectTransform::SetSizeDelta(Vector2 size) {
    if (size == sizeDelta_) return;
    sizeDelta_ = size;
    ++rectGeneration_;
    OnRectChanged();
}

void RectTransform::SetAnchorMin(Vector2 anchor) { SetAnchors(anchor, anchorMax_); }
void RectTransform::SetAnchorMax(Vector2 anchor) { SetAnchors(anchorMin_, anchor); }

void RectTransform::SetAnchors(Vector2 min, Vector2 max) {
    if (min == anchorMin_ && max == anchorMax_) return;
    anchorMin_ = min;
    anchorMax_ = max;
    // Advanced before the position is applied, so that a rect() call made meanwhile does not get
    // the old cached rectangle.
    ++rectGeneration_;
    ApplyLocalPosition();
    OnRectChanged();
}

void RectTransform::SetPivot(Vector2 pivot) {
    if (pivot == pivot_) return;
    pivot_ = pivot;
    ++rectGeneration_;
    ApplyLocalPosition();
    OnRectChanged();
}

Vector2 RectTransform::offsetMin() const { return anchoredPosition_ - Vector2::Scale(sizeDelta_, pivot_); }

// Moves the lower-left corner and leaves offsetMax as it was. On one axis with position 10, size
// delta 100 and pivot 0.5 the offsets are -40 and 60; setting -20 gives size delta 80 and position
// 20, so offsetMax is still 60.
void RectTransform::SetOffsetMin(Vector2 value) {
    const Vector2 offset = value - offsetMin();
    sizeDelta_ -= offset;
    ++rectGeneration_;
    anchoredPosition_ += Vector2::Scale(offset, Vector2::one - pivot_);
    ApplyLocalPosition();
    OnRectChanged();
}

Vector2 RectTransform::offsetMax() const {
    return anchoredPosition_ + Vector2::Scale(sizeDelta_, Vector2::one - pivot_);
}

// Mirror of SetOffsetMin: the position moves by the pivot's share of the change, which keeps
// offsetMin fixed.
void RectTransform::SetOffsetMax(Vector2 value) {
    const Vector2 offset = value - offsetMax();
    sizeDelta_ += offset;
    ++rectGeneration_;
    anchoredPosition_ += Vector2::Scale(offset, pivot_);
    ApplyLocalPosition();
    OnRectChanged();
}

RectTransform* RectTransform::parentRect() const { return detail::AsRect(parent()); }

Vector2 RectTransform::parentSize() const {
    const RectTransform* p = parentRect();
    return p ? p->rect().size() : Vector2::zero;
}

// Relative to the pivot, which is the origin. With a parent 400 wide, anchors 0.25 and 0.75, size
// delta 20 and pivot 0.5, the width is 220 and x is -110. The cache does not check the parent, so
// a parent's size change has to reach this object through OnRectChanged.
Rect RectTransform::rect() const {
    if (cachedRect_.generation == rectGeneration_) return cachedRect_.rect;
    const Vector2 size = Vector2::Scale(parentSize(), anchorMax_ - anchorMin_) + sizeDelta_;
    cachedRect_.rect = Rect(-pivot_.x * size.x, -pivot_.y * size.y, size.x, size.y);
    cachedRect_.generation = rectGeneration_;
    return cachedRect_.rect;
}

// Solves the size formula of rect() for the size delta: 150 wide in a parent of 400 with anchors
// 0.25 and 0.75 needs 150 - 200 = -50.
void RectTransform::SetSizeWithCurrentAnchors(Axis axis, float size) {
    const int32_t i = static_cast<int32_t>(axis);
    Vector2 delta = sizeDelta_;
    SetAxisValue(delta, i, size - AxisValue(parentSize(), i) * (AxisValue(anchorMax_, i) - AxisValue(anchorMin_, i)));
    SetSizeDelta(delta);
}

// Both anchors on the axis collapse onto the chosen edge, so the size delta becomes the size
// itself. For Top with inset 10, size 30 and pivot 0.5 the position is -10 - 15 = -25, which puts
// the top side 10 below the parent's.
void RectTransform::SetInsetAndSizeFromParentEdge(Edge edge, float inset, float size) {
    const int32_t axis = (edge == Edge::Top || edge == Edge::Bottom) ? 1 : 0;
    const bool end = (edge == Edge::Top || edge == Edge::Right);
    const float anchorValue = end ? 1.0f : 0.0f;
    Vector2 min = anchorMin_;
    Vector2 max = anchorMax_;
    SetAxisValue(min, axis, anchorValue);
    SetAxisValue(max, axis, anchorValue);
    Vector2 delta = sizeDelta_;
    SetAxisValue(delta, axis, size);
    Vector2 position = anchoredPosition_;
    const float p = AxisValue(pivot_, axis);
    SetAxisValue(position, axis, end ? -inset - size * (1.0f - p) : inset + size * p);

    // Stored together before anything is applied, so children are updated once, from the finished
    // state.
    anchorMin_ = min;
    anchorMax_ = max;
    sizeDelta_ = delta;
    anchoredPosition_ = position;
    ++rectGeneration_;
    ApplyLocalPosition();
    OnRectChanged();
}

// Order: lower left, upper left, upper right, lower right.
std::array<Vector3, 4> RectTransform::GetLocalCorners() const {
    const Rect r = rect();
    return {Vector3(r.xMin(), r.yMin(), 0.0f), Vector3(r.xMin(), r.yMax(), 0.0f), Vector3(r.xMax(), r.yMax(), 0.0f),
            Vector3(r.xMax(), r.yMin(), 0.0f)};
}

std::array<Vector3, 4> RectTransform::GetWorldCorners() const {
    std::array<Vector3, 4> corners = GetLocalCorners();
    for (Vector3& corner : corners) corner = TransformPoint(corner);
    return corners;
}

void RectTransform::GetWorldCorners(Vector3 (&corners)[4]) const {
    const std::array<Vector3, 4> world = GetWorldCorners();
    for (size_t i = 0; i < 4; ++i) corners[i] = world[i];
}

Vector3 RectTransform::worldCenter() const {
    const Vector2 c = rect().center();
    return TransformPoint(Vector3(c.x, c.y, 0.0f));
}

// In the parent's local space, whose origin is the parent's pivot. Without a parent rectangle it
// is zero, so anchored and local x and y coincide.
Vector2 RectTransform::AnchorReference() const {
    const RectTransform* p = parentRect();
    if (!p) return Vector2::zero;
    const Rect pr = p->rect();
    // The point between the anchors that the pivot picks out.
    const Vector2 weighted(anchorMin_.x + (anchorMax_.x - anchorMin_.x) * pivot_.x,
                           anchorMin_.y + (anchorMax_.y - anchorMin_.y) * pivot_.y);
    return Vector2(pr.x + pr.width * weighted.x, pr.y + pr.height * weighted.y);
}

void RectTransform::AbsorbLocalPosition() {
    const Vector3 local = localPosition();
    // An unchanged value is our own last write; converting it again could overwrite the anchored
    // position using a reference that has since moved.
    if (local == lastWritten_) return;
    const Vector2 reference = AnchorReference();
    anchoredPosition_ = Vector2(local.x - reference.x, local.y - reference.y);
    lastWritten_ = local;
}

void RectTransform::ApplyLocalPosition() {
    const Vector2 reference = AnchorReference();
    const Vector3 current = localPosition();
    const Vector3 local(reference.x + anchoredPosition_.x, reference.y + anchoredPosition_.y, current.z);
    lastWritten_ = local;
    if (current != local) Transform::SetLocalPosition(local);
}

// Children are repositioned even when their size stays the same, since their anchor reference lies
// in this rectangle. Recursion stops at children whose anchors coincide, as their size is just
// their size delta.
void RectTransform::OnRectChanged() {
    ++rectGeneration_;
    for (Transform* child : children()) {
        auto* rt = dynamic_cast<RectTransform*>(child);
        if (!rt) continue;
        rt->ApplyLocalPosition();
        // A child's own rectangle depends on ours only where its anchors are apart.
        if (rt->anchorMin_ != rt->anchorMax_) rt->OnRectChanged();
    }
}

void RectTransform::OnTransformChanged() { AbsorbLocalPosition(); }

void RectTransform::OnParentChanged() {
    ++rectGeneration_;
    // Absorbing comes first: a local position altered by the move becomes the new anchored
    // position, while an unaltered one keeps the old anchored position and is then recomputed
    // against the new parent.
    AbsorbLocalPosition();
    ApplyLocalPosition();
    OnRectChanged();
}

}  // namespace engine

/*
 * Gives layout groups their shared base: collecting children, storing totals, aligning content and
 * writing child rectangles. The horizontal calculation fills the child list that the later passes
 * of a derived group read, so it has to run before them. While enabled, the group is registered
 * with the UI system, and LayoutInputHash condenses the state its layout depends on into one
 * value.
 */
#include "engine/ui/layout_group.h"

#include "engine/core/game_object.h"
#include "engine/ui/layout_rebuilder.h"
#include "engine/ui/rect_cast.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/ui_object.h"
#include "engine/ui/ui_system.h"

namespace engine {

namespace {
// True only if the object has at least one live ignorer and all of them ask to be ignored; a
// single one answering false keeps the child in the layout.
bool IgnoresLayout(const GameObject& object) {
    bool anyIgnorer = false;
    for (const auto& c : object.components()) {
        if (!c->IsAlive()) continue;
        if (const auto* ignorer = dynamic_cast<const ILayoutIgnorer*>(c.get())) {
            anyIgnorer = true;
            if (!ignorer->ignoreLayout()) return false;
        }
    }
    return anyIgnorer;
}
}  // namespace

RectTransform* LayoutGroup::rectTransform() const { return detail::AsRect(transform()); }

void LayoutGroup::CalculateLayoutInputHorizontal() {
    // Cleared before the null check, so a group without a rectangle ends with no children and not
    // with stale pointers.
    rectChildren_.clear();
    const RectTransform* self = rectTransform();
    if (!self) return;
    for (Transform* child : self->children()) {
        auto* rt = dynamic_cast<RectTransform*>(child);
        if (!rt || !rt->gameObject()->activeInHierarchy()) continue;
        if (IgnoresLayout(*rt->gameObject())) continue;
        rectChildren_.push_back(rt);
    }
}

void LayoutGroup::SetLayoutInputForAxis(float totalMin, float totalPreferred, float totalFlexible, int32_t axis) {
    SetAxisValue(totalMin_, axis, totalMin);
    SetAxisValue(totalPreferred_, axis, totalPreferred);
    SetAxisValue(totalFlexible_, axis, totalFlexible);
}

// Reads the alignment as a cell in a three-by-three grid, row by row: value 5 gives 5 % 3 = 2, so
// 1.0 horizontally, and 5 / 3 = 1, so 0.5 vertically.
float LayoutGroup::GetAlignmentOnAxis(int32_t axis) const {
    const auto alignment = static_cast<int32_t>(childAlignment);
    return axis == 0 ? static_cast<float>(alignment % 3) * 0.5f : static_cast<float>(alignment / 3) * 0.5f;
}

float LayoutGroup::GetStartOffset(int32_t axis, float requiredSpaceWithoutPadding) const {
    const float paddingOnAxis = static_cast<float>(axis == 0 ? padding.horizontal() : padding.vertical());
    const float requiredSpace = requiredSpaceWithoutPadding + paddingOnAxis;
    const RectTransform* self = rectTransform();
    const float available = self ? AxisValue(self->rect().size(), axis) : 0.0f;
    // With size 400, padding of 10 on each side, content 100 and alignment 0.5, the surplus is 280
    // and the offset 10 + 140 = 150. Content that is too large makes it negative, so centred
    // content overflows on both sides.
    const float surplus = available - requiredSpace;
    return static_cast<float>(axis == 0 ? padding.left : padding.top) + surplus * GetAlignmentOnAxis(axis);
}

void LayoutGroup::SetChildAlongAxis(RectTransform* child, int32_t axis, float pos, float scaleFactor) {
    if (!child) return;
    SetChildAlongAxisWithSize(child, axis, pos, AxisValue(child->sizeDelta(), axis), scaleFactor);
}

void LayoutGroup::SetChildAlongAxisWithSize(RectTransform* child, int32_t axis, float pos, float size,
                                            float scaleFactor) {
    if (!child) return;
    // Both anchors go to the parent's top left corner, so the size delta is the child's size and
    // positions count from that corner.
    child->SetAnchors(Vector2::up, Vector2::up);
    Vector2 delta = child->sizeDelta();
    SetAxisValue(delta, axis, size);
    child->SetSizeDelta(delta);
    Vector2 position = child->anchoredPosition();
    const float pivot = AxisValue(child->pivot(), axis);
    // Moves from the child's near edge to its pivot. Y points up while pos counts down from the
    // top, hence the minus signs and 1 - pivot. For pos 10, size 40, pivot 0.5 and scale 1, x
    // becomes 30 and y becomes -30.
    SetAxisValue(position, axis,
                 axis == 0 ? pos + size * pivot * scaleFactor : -pos - size * (1.0f - pivot) * scaleFactor);
    child->SetAnchoredPosition(position);
}

uint64_t LayoutGroup::LayoutInputHash() const {
    LayoutHash h;
    h.Add(padding.left).Add(padding.right).Add(padding.top).Add(padding.bottom);
    h.Add(static_cast<int32_t>(childAlignment));
    HashParameters(h);
    if (const RectTransform* self = rectTransform()) {
        const Rect r = self->rect();
        h.Add(r.width).Add(r.height);
        for (const Transform* child : self->children()) {
            const auto* rt = detail::AsRect(child);
            // Added before the rectangle check, so a child without one still counts. Child
            // positions are left out, so moving a child does not alter the hash.
            h.Add(static_cast<const void*>(child)).Add(child->gameObject()->activeInHierarchy());
            if (!rt) continue;
            const Vector2 size = rt->sizeDelta();
            const Vector3 scale = rt->localScale();
            h.Add(size.x).Add(size.y).Add(scale.x).Add(scale.y);
        }
    }
    return h.value();
}

void LayoutGroup::SetDirty() {
    if (isActiveAndEnabled()) LayoutRebuilder::MarkLayoutForRebuild(rectTransform());
}

void LayoutGroup::Awake() { detail::EnsureRectTransform(*this); }

void LayoutGroup::OnEnable() {
    UISystem::Get().Watch(*this, *this);
    SetDirty();
}

void LayoutGroup::OnDisable() {
    // Find may return null, in which case there is nothing to unregister from.
    if (UISystem* ui = UISystem::Find()) ui->Unwatch(*this);
    // Marks directly because SetDirty does nothing once the group no longer counts as active and
    // enabled.
    LayoutRebuilder::MarkLayoutForRebuild(rectTransform());
}

}  // namespace engine

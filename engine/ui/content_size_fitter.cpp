/*
 * Resizes its own rectangle, one axis at a time, to the minimum or preferred size that
 * LayoutUtility reports. While enabled it is watched by the UI system, and both enabling and
 * disabling it mark the rectangle for a layout rebuild.
 */
#include "engine/ui/content_size_fitter.h"

#include "engine/core/game_object.h"
#include "engine/ui/layout_rebuilder.h"
#include "engine/ui/layout_utility.h"
#include "engine/ui/rect_cast.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/ui_object.h"
#include "engine/ui/ui_system.h"

namespace engine {

RectTransform* ContentSizeFitter::rectTransform() const { return detail::AsRect(transform()); }

void ContentSizeFitter::Fit(int32_t axis) {
    const FitMode fit = axis == 0 ? horizontalFit : verticalFit;
    RectTransform* rt = rectTransform();
    if (fit == FitMode::Unconstrained || !rt) return;
    const float size =
        fit == FitMode::MinSize ? LayoutUtility::GetMinSize(rt, axis) : LayoutUtility::GetPreferredSize(rt, axis);
    // The cast relies on RectTransform::Axis numbering its axes as here, 0 for horizontal and 1
    // for vertical.
    rt->SetSizeWithCurrentAnchors(static_cast<RectTransform::Axis>(axis), size);
}

// Covers the fit modes and the parent's size, so a change to either public mode field shows up
// without a setter.
uint64_t ContentSizeFitter::LayoutInputHash() const {
    LayoutHash h;
    h.Add(static_cast<int32_t>(horizontalFit)).Add(static_cast<int32_t>(verticalFit));
    if (const RectTransform* rt = rectTransform()) {
        const Vector2 parent = rt->parentSize();
        h.Add(parent.x).Add(parent.y);
    }
    return h.value();
}

void ContentSizeFitter::SetDirty() {
    if (isActiveAndEnabled()) LayoutRebuilder::MarkLayoutForRebuild(rectTransform());
}

void ContentSizeFitter::Awake() { detail::EnsureRectTransform(*this); }

void ContentSizeFitter::OnEnable() {
    UISystem::Get().Watch(*this, *this);
    SetDirty();
}

void ContentSizeFitter::OnDisable() {
    if (UISystem* ui = UISystem::Find()) ui->Unwatch(*this);
    // Marks directly instead of through SetDirty, whose active check could drop the request while
    // the component is being disabled.
    LayoutRebuilder::MarkLayoutForRebuild(rectTransform());
}

}  // namespace engine

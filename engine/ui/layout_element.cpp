/*
 * Stores size overrides and requests a layout rebuild when one of them changes or the component is
 * switched on or off. The setters skip equal values, so repeating one costs no rebuild.
 */
#include "engine/ui/layout_element.h"

#include "engine/core/game_object.h"
#include "engine/ui/layout_rebuilder.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/ui_object.h"

namespace engine {

void LayoutElement::Set(float& field, float value) {
    if (field == value) return;
    field = value;
    SetDirty();
}

void LayoutElement::SetLayoutPriority(int32_t value) {
    if (layoutPriority_ == value) return;
    layoutPriority_ = value;
    SetDirty();
}

void LayoutElement::SetIgnoreLayout(bool value) {
    if (ignoreLayout_ == value) return;
    ignoreLayout_ = value;
    SetDirty();
}

void LayoutElement::SetDirty() {
    // Tests the object, not this component's enabled state, so switching off the component alone
    // still requests a rebuild.
    if (!gameObject() || !gameObject()->activeInHierarchy()) return;
    LayoutRebuilder::MarkLayoutForRebuild(dynamic_cast<RectTransform*>(transform()));
}

void LayoutElement::Awake() { detail::EnsureRectTransform(*this); }
void LayoutElement::OnEnable() { SetDirty(); }
void LayoutElement::OnDisable() { SetDirty(); }

}  // namespace engine

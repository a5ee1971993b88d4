#include "content/scenes/popup_on_top.h"

#include <algorithm>
#include <cstdint>

#include "engine/core/game_object.h"
#include "engine/core/transform.h"
#include "game/foundation/popups/popup_fade.h"

void PopupOnTop::OnEnable() {
    engine::Transform* popup = GetComponent<PopupFade>() ? transform() : transform()->parent();
    engine::Transform* parent = popup ? popup->parent() : nullptr;
    if (!parent) return;
    int32_t top = popup->GetSiblingIndex();
    for (const engine::Transform* sibling : parent->children()) {
        const engine::GameObject* other = sibling->gameObject();
        if (sibling == popup || !other->activeSelf() || !other->GetComponent<PopupFade>()) continue;
        top = std::max(top, sibling->GetSiblingIndex());
    }
    // Only ever upwards, past open popups: what lies over every popup (a tutorial's pointer) stays over it.
    if (top > popup->GetSiblingIndex()) popup->SetSiblingIndex(top);
}

void PopupOnTop::LateUpdate() {
    if (GetComponent<PopupFade>()) return;  // on a popup without a cover
    engine::Transform* popup = transform()->parent();
    if (!popup || transform()->GetSiblingIndex() == 0) return;
    // The panel over the cover, when the dressing gave the popup one, goes first, then the cover under it.
    for (engine::Transform* child : popup->children()) {
        if (child->gameObject()->name == "Popup Body") {
            child->SetAsFirstSibling();
            break;
        }
    }
    transform()->SetAsFirstSibling();
}

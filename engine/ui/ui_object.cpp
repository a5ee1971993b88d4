/*
 * Walks object links for UI components: one helper returns the object's RectTransform, adding it
 * if the transform is of another kind; the other climbs the parents to the first canvas, or
 * returns null.
 */
#include "engine/ui/ui_object.h"

#include "engine/core/game_object.h"
#include "engine/ui/canvas.h"
#include "engine/ui/rect_transform.h"

namespace engine::detail {

RectTransform* EnsureRectTransform(Component& component) {
    GameObject* go = component.gameObject();
    if (!go) return nullptr;
    if (auto* rt = dynamic_cast<RectTransform*>(go->transform())) return rt;
    return go->AddComponent<RectTransform>();
}

Canvas* FindCanvasInParents(const Transform* t, bool excludeSelf) {
    if (t && excludeSelf) t = t->parent();
    for (; t; t = t->parent()) {
        if (Canvas* c = t->gameObject()->GetComponent<Canvas>()) return c;
    }
    return nullptr;
}

}  // namespace engine::detail

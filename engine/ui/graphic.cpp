/*
 * Keeps the tint of a canvas graphic, finds its canvas and reports whether it is drawn. Enabling
 * or disabling it marks its layout for rebuild, and a graphic that is also an ILayoutWatched is
 * registered with the UI system while enabled.
 */
#include "engine/ui/graphic.h"

#include "engine/core/game_object.h"
#include "engine/ui/canvas.h"
#include "engine/ui/layout_interfaces.h"
#include "engine/ui/layout_rebuilder.h"
#include "engine/ui/rect_cast.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/ui_object.h"
#include "engine/ui/ui_system.h"

namespace engine {

RectTransform* Graphic::rectTransform() const { return detail::AsRect(transform()); }

Canvas* Graphic::canvas() const {
    for (const Transform* t = transform(); t; t = t->parent()) {
        for (Canvas* c : t->gameObject()->GetComponents<Canvas>()) {
            // A disabled canvas is passed over here, while IsDrawn takes one anywhere above as
            // hiding the graphic.
            if (c->isActiveAndEnabled()) return c;
        }
    }
    return nullptr;
}

bool Graphic::IsDrawn() const {
    if (!isActiveAndEnabled()) return false;
    bool underCanvas = false;
    for (const Transform* t = transform(); t; t = t->parent()) {
        for (Canvas* c : t->gameObject()->GetComponents<Canvas>()) {
            if (!c->enabled()) return false;
            underCanvas = true;
        }
    }
    return underCanvas;
}

void Graphic::CrossFadeColor(const Color& target, float duration, bool ignoreTimeScale, bool useAlpha) {
    // Without useAlpha the current alpha stays: white at 0.5 faded to red gives red at 0.5.
    rendererColor_ = useAlpha ? target : target.WithAlpha(rendererColor_.a);
}

void Graphic::CrossFadeAlpha(float alpha, float duration, bool ignoreTimeScale) {
    rendererColor_ = rendererColor_.WithAlpha(alpha);
}

void Graphic::SetLayoutDirty() { LayoutRebuilder::MarkLayoutForRebuild(rectTransform()); }

void Graphic::Awake() { detail::EnsureRectTransform(*this); }

void Graphic::OnEnable() {
    if (auto* watched = dynamic_cast<ILayoutWatched*>(this)) UISystem::Get().Watch(*this, *watched);
    SetLayoutDirty();
}

void Graphic::OnDisable() {
    // Find may give null, and then there is nothing to unwatch.
    if (UISystem* ui = UISystem::Find()) ui->Unwatch(*this);
    SetLayoutDirty();
}

}  // namespace engine

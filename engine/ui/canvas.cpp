/*
 * Finds the canvas that governs scale and sorting by climbing the hierarchy, and lays a
 * screen-space root's rectangle over the display. Scale and reference pixels are asked of the
 * root, which takes them from its scaler while that is active and otherwise from its own stored
 * values. Enabling a canvas registers it with the UI system and then places its rectangle;
 * SetScaleFactor places it again. Where no UI system exists, a default DisplayMetrics stands for
 * the screen.
 */
#include "engine/ui/canvas.h"

#include "engine/core/game_object.h"
#include "engine/ui/canvas_scaler.h"
#include "engine/ui/graphic_raycaster.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/ui_object.h"
#include "engine/ui/ui_system.h"

namespace engine {

Canvas* Canvas::CreateScreenCanvas(std::string name, Transform* parent) {
    GameObject* go = GameObject::Create<RectTransform>(std::move(name), parent);
    Canvas* canvas = go->AddComponent<Canvas>();
    go->AddComponent<CanvasScaler>();
    go->AddComponent<GraphicRaycaster>();
    return canvas;
}

void Canvas::ForceUpdateCanvases() {
    if (Engine::CurrentOrNull()) UISystem::Get().RebuildPendingLayouts();
}

RectTransform* Canvas::rectTransform() const { return dynamic_cast<RectTransform*>(transform()); }

bool Canvas::isRootCanvas() const { return detail::FindCanvasInParents(transform(), true) == nullptr; }

Canvas* Canvas::rootCanvas() const {
    const Canvas* top = this;
    while (Canvas* above = detail::FindCanvasInParents(top->transform(), true)) top = above;
    // The climb starts from a const this, so the result needs the cast even when it is this
    // canvas.
    return const_cast<Canvas*>(top);
}

// Stops at the first overriding canvas or at the root, so an override also governs the
// non-overriding canvases nested below it.
const Canvas* Canvas::sortingCanvas() const {
    const Canvas* c = this;
    while (!c->overrideSorting) {
        const Canvas* above = detail::FindCanvasInParents(c->transform(), true);
        if (!above) break;
        c = above;
    }
    return c;
}

int32_t Canvas::sortingLayerValue() const {
    UISystem* ui = UISystem::Find();
    return ui ? ui->SortingLayerValue(sortingLayerName) : 0;
}

float Canvas::scaleFactor() const {
    if (!isRootCanvas()) return rootCanvas()->scaleFactor();
    // A world-space root skips its scaler and uses the stored factor.
    if (renderMode != RenderMode::WorldSpace) {
        if (auto* scaler = GetComponent<CanvasScaler>(); scaler && scaler->isActiveAndEnabled()) {
            const UISystem* ui = UISystem::Find();
            const DisplayMetrics display = ui ? ui->display() : DisplayMetrics{};
            return scaler->ComputeScaleFactor(
                Vector2(static_cast<float>(display.width), static_cast<float>(display.height)), display.dpi);
        }
    }
    return scaleFactor_;
}

void Canvas::SetScaleFactor(float factor) {
    // Written as a negation so that NaN is refused along with zero and negatives; UpdateRootRect
    // divides by the factor.
    if (!(factor > 0.0f)) return;
    scaleFactor_ = factor;
    UpdateRootRect();
}

float Canvas::referencePixelsPerUnit() const {
    if (!isRootCanvas()) return rootCanvas()->referencePixelsPerUnit();
    if (auto* scaler = GetComponent<CanvasScaler>(); scaler && scaler->isActiveAndEnabled()) {
        return scaler->ComputeReferencePixelsPerUnit();
    }
    return referencePixelsPerUnit_;
}

void Canvas::UpdateRootRect() {
    if (renderMode == RenderMode::WorldSpace || !isRootCanvas()) return;
    RectTransform* rt = rectTransform();
    if (!rt) return;
    const UISystem* ui = UISystem::Find();
    const DisplayMetrics display = ui ? ui->display() : DisplayMetrics{};
    const float s = scaleFactor();
    const float w = static_cast<float>(display.width);
    const float h = static_cast<float>(display.height);
    rt->SetAnchors(Vector2::zero, Vector2::zero);
    rt->SetPivot(Vector2(0.5f, 0.5f));
    // A 1920 x 1080 screen at factor 2 gives a 960 x 540 rectangle, which the local scale of 2
    // brings back to the full screen.
    rt->SetSizeDelta(Vector2(w / s, h / s));
    const Vector3 scale(s, s, s);
    // Scale, rotation and position are written only when they differ, so repeated calls on an
    // unchanged screen do not set them again.
    if (rt->localScale() != scale) rt->SetLocalScale(scale);
    if (rt->localRotation() != Quaternion::identity) rt->SetLocalRotation(Quaternion::identity);
    const Vector3 centre(w * 0.5f, h * 0.5f, 0.0f);
    if (rt->position() != centre) rt->SetPosition(centre);
}

void Canvas::Awake() { detail::EnsureRectTransform(*this); }

void Canvas::OnEnable() {
    UISystem::Get().RegisterCanvas(*this);
    UpdateRootRect();
}

void Canvas::OnDisable() {
    // Uses Find rather than Get: with no UI system left there is nothing to unregister from.
    if (UISystem* ui = UISystem::Find()) ui->UnregisterCanvas(*this);
}

}  // namespace engine

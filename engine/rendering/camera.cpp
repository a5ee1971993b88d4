/*
 * Converts points between world, viewport and screen space and runs the render callbacks of the
 * camera's object. World and screen meet in viewport space, so both directions are chains of two
 * smaller conversions. The screen size lives in the UI system; pixelRect is worked out from it on
 * each call, and an aspect that was not set follows from pixelRect. Enabling a camera enters it in
 * the rendering system's list, which allCameras filters and main searches.
 */
#include "engine/rendering/camera.h"

#include <algorithm>
#include <cmath>

#include "engine/core/engine.h"
#include "engine/core/game_object.h"
#include "engine/core/ref.h"
#include "engine/core/transform.h"
#include "engine/math/mathf.h"
#include "engine/math/quaternion.h"
#include "engine/rendering/rendering_system.h"
#include "engine/ui/ui_system.h"

namespace engine {

namespace {

// Keeps a division by a depth away from zero, with its sign.
float SafeDepth(float z) {
    constexpr float kMinDepth = 1e-7f;
    if (std::fabs(z) >= kMinDepth) return z;
    // The sign is kept so a point just behind the camera stays on its side: -1e-9 becomes -1e-7.
    // Exactly zero counts as in front.
    return z < 0.0f ? -kMinDepth : kMinDepth;
}

}  // namespace

Camera::~Camera() = default;

void Camera::OnEnable() {
    RenderingSystem::Get().AddCamera(*this);
}

// Both lookups may give null, as the engine or its rendering system can be gone when a camera is
// disabled; there is then no list to leave.
void Camera::OnDisable() {
    if (Engine* engine = Engine::CurrentOrNull()) {
        if (auto* system = engine->FindSystem<RenderingSystem>()) system->RemoveCamera(*this);
    }
}

// Runs the removal even if OnDisable already did, so the list keeps no pointer to a destroyed
// camera. RemoveCamera must therefore accept a camera that is no longer listed.
void Camera::OnDestroy() {
    OnDisable();
}

// ---- screen ----

void Camera::SetPixelSize(int32_t width, int32_t height) {
    if (width <= 0 || height <= 0) {
        RenderingSystem::Warn("screen-size", "screen size " + std::to_string(width) + " x " +
                                                 std::to_string(height) + " refused: both must be positive");
        return;
    }
    // The size is stored only here, so pixelRect and a derived aspect change with their next call.
    UISystem::Get().SetScreenSize(width, height);
}

int32_t Camera::screenWidth() {
    const UISystem* ui = UISystem::Find();
    return ui ? ui->display().width : DisplayMetrics{}.width;
}

int32_t Camera::screenHeight() {
    const UISystem* ui = UISystem::Find();
    return ui ? ui->display().height : DisplayMetrics{}.height;
}

// Clamps the edges, not the width, so a rectangle hanging over the screen loses just its outer
// part. With x -0.5 and width 1 on a 1080 pixel screen, the edges become 0 and 0.5, giving x 0 and
// width 540.
Rect Camera::pixelRect() const {
    const float w = static_cast<float>(screenWidth());
    const float h = static_cast<float>(screenHeight());
    const float x0 = std::clamp(rect_.xMin(), 0.0f, 1.0f);
    const float y0 = std::clamp(rect_.yMin(), 0.0f, 1.0f);
    const float x1 = std::clamp(rect_.xMax(), 0.0f, 1.0f);
    const float y1 = std::clamp(rect_.yMax(), 0.0f, 1.0f);
    return Rect(x0 * w, y0 * h, (x1 - x0) * w, (y1 - y0) * h);
}

int32_t Camera::pixelWidth() const {
    return Mathf::RoundToInt(pixelRect().width);
}
int32_t Camera::pixelHeight() const {
    return Mathf::RoundToInt(pixelRect().height);
}

float Camera::aspect() const {
    if (aspectSet_) return aspect_;
    const Rect r = pixelRect();
    return r.height > 0.0f ? r.width / r.height : 1.0f;
}

void Camera::SetAspect(float aspect) {
    // The negated comparison also refuses NaN, which a plain "aspect <= 0" would let through. A
    // refused value leaves the earlier aspect in force.
    if (!(aspect > 0.0f) || !std::isfinite(aspect)) return;
    aspect_ = aspect;
    aspectSet_ = true;
}

// ---- projections ----

Vector3 Camera::ToCameraSpace(const Vector3& world) const {
    const Transform* t = transform();
    // Undoes FromCameraSpace in reverse order: the position comes off first, then the rotation.
    return Quaternion::Inverse(t->rotation()) * (world - t->position());
}

Vector3 Camera::FromCameraSpace(const Vector3& local) const {
    const Transform* t = transform();
    return t->position() + t->rotation() * local;
}

Vector3 Camera::WorldToViewportPoint(const Vector3& world) const {
    const Vector3 p = ToCameraSpace(world);
    const float a = aspect();
    if (orthographic) {
        return Vector3(0.5f + p.x / (2.0f * orthographicSize * a), 0.5f + p.y / (2.0f * orthographicSize),
                       p.z);
    }
    const float tanHalf = std::tan(fieldOfView * 0.5f * Mathf::Deg2Rad);
    // Only the divisor is guarded; the result carries the true p.z. At depth z half the view's
    // height is z * tanHalf: with 60 degrees and z 10 that is about 5.77, so a point with y 5.77
    // lands at viewport y 1, the top edge.
    const float z = SafeDepth(p.z);
    return Vector3(0.5f + p.x / (2.0f * z * tanHalf * a), 0.5f + p.y / (2.0f * z * tanHalf), p.z);
}

// Inverse of WorldToViewportPoint: 0..1 becomes -1..1 and is scaled by half the view's size at
// depth viewport.z. In perspective, depth 0 brings every viewport point to the camera's position.
Vector3 Camera::ViewportToWorldPoint(const Vector3& viewport) const {
    const float a = aspect();
    const float dx = (viewport.x - 0.5f) * 2.0f;
    const float dy = (viewport.y - 0.5f) * 2.0f;
    if (orthographic) {
        return FromCameraSpace(Vector3(dx * orthographicSize * a, dy * orthographicSize, viewport.z));
    }
    const float tanHalf = std::tan(fieldOfView * 0.5f * Mathf::Deg2Rad);
    return FromCameraSpace(Vector3(dx * viewport.z * tanHalf * a, dy * viewport.z * tanHalf, viewport.z));
}

Vector3 Camera::ViewportToScreenPoint(const Vector3& viewport) const {
    const Rect r = pixelRect();
    return Vector3(r.x + viewport.x * r.width, r.y + viewport.y * r.height, viewport.z);
}

Vector3 Camera::ScreenToViewportPoint(const Vector3& screen) const {
    const Rect r = pixelRect();
    // An empty pixel rectangle divides by 1 instead of 0, keeping the result finite.
    const float w = r.width > 0.0f ? r.width : 1.0f;
    const float h = r.height > 0.0f ? r.height : 1.0f;
    return Vector3((screen.x - r.x) / w, (screen.y - r.y) / h, screen.z);
}

Vector3 Camera::WorldToScreenPoint(const Vector3& world) const {
    return ViewportToScreenPoint(WorldToViewportPoint(world));
}

Vector3 Camera::ScreenToWorldPoint(const Vector3& screen) const {
    return ViewportToWorldPoint(ScreenToViewportPoint(screen));
}

Ray Camera::ViewportPointToRay(const Vector3& viewport) const {
    const Vector3 onNear = ViewportToWorldPoint(Vector3(viewport.x, viewport.y, nearClipPlane));
    if (orthographic) return Ray(onNear, transform()->forward());
    // The direction is the offset from the camera to the near plane point, so nearClipPlane must
    // not be 0 in perspective: both points would coincide and leave no direction.
    return Ray(onNear, onNear - transform()->position());
}

Ray Camera::ScreenPointToRay(const Vector3& screen) const {
    return ViewportPointToRay(ScreenToViewportPoint(screen));
}

// ---- rendering ----

void Camera::Render() {
    ++renderCount_;
    // Receivers are gathered before any callback runs, because a callback may add or destroy
    // components and disturb a walk over components(). Ones added meanwhile wait for the next
    // Render.
    std::vector<Ref<Component>> receivers;
    for (const auto& component : gameObject()->components()) {
        if (component->IsAlive() && dynamic_cast<CameraRenderCallbacks*>(component.get())) {
            receivers.emplace_back(component.get());
        }
    }
    Ref<Camera> self(this);
    auto each = [&](void (CameraRenderCallbacks::*call)()) {
        for (Ref<Component>& ref : receivers) {
            Component* c = ref.get();
            if (!c) continue;
            // Tested before every call, so a behaviour disabled during OnPreCull gets no
            // OnPreRender. Components that are not Behaviours have no enabled state to test.
            if (auto* b = dynamic_cast<Behaviour*>(c); b && !b->isActiveAndEnabled()) continue;
            if (auto* callbacks = dynamic_cast<CameraRenderCallbacks*>(c)) (callbacks->*call)();
            // The callback may have destroyed this camera; stopping here and in the checks below
            // keeps the remaining phases from running.
            if (!self) return false;
        }
        return true;
    };
    if (!each(&CameraRenderCallbacks::OnPreCull)) return;
    if (!each(&CameraRenderCallbacks::OnPreRender)) return;
    each(&CameraRenderCallbacks::OnPostRender);
}

Camera* Camera::main() {
    for (Camera* camera : allCameras()) {
        if (camera->gameObject()->CompareTag("MainCamera")) return camera;
    }
    return nullptr;
}

// Returns a fresh list, so callers may enable or disable cameras while walking it. It is empty
// without an engine or rendering system.
std::vector<Camera*> Camera::allCameras() {
    Engine* engine = Engine::CurrentOrNull();
    if (!engine) return {};
    auto* system = engine->FindSystem<RenderingSystem>();
    if (!system) return {};
    std::vector<Camera*> list;
    for (Camera* camera : system->cameras()) {
        if (camera->isActiveAndEnabled()) list.push_back(camera);
    }
    return list;
}

}  // namespace engine

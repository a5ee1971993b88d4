/*
 * Maps world points to screen pixels and answers depth and facing questions for one picture. Both
 * factories fill the same position and axes, which Depth and Faces read. Project instead asks the
 * camera when the view has one, and otherwise uses the field of view and aspect that Overview
 * stored.
 */
#include "engine/window/world_view.h"

#include <cmath>

#include "engine/core/transform.h"
#include "engine/rendering/camera.h"

namespace engine {

namespace {
// The overview stands this far above and behind its target.
constexpr float kOverviewHeight = 15.0f;
constexpr float kOverviewBack = 6.0f;
constexpr float kOverviewFieldOfView = 50.0f;
}  // namespace

WorldView WorldView::FromCamera(const Camera& camera) {
    WorldView view;
    // Only the pointer is kept, so the camera must outlive the view; the fields below are a
    // snapshot taken now.
    view.camera_ = &camera;
    const Transform* t = camera.transform();
    view.position = t->position();
    view.forward = t->forward();
    view.right = t->right();
    view.up = t->up();
    view.orthographic = camera.orthographic;
    view.nearPlane = camera.nearClipPlane;
    view.cullingMask = camera.cullingMask;
    view.pixelRect = camera.pixelRect();
    view.clears =
        camera.clearFlags == CameraClearFlags::SolidColor || camera.clearFlags == CameraClearFlags::Skybox;
    // A Skybox clear keeps the view's default background, because only SolidColor copies the
    // camera's colour.
    if (camera.clearFlags == CameraClearFlags::SolidColor) {
        view.background = camera.backgroundColor.WithAlpha(1.0f);
    }
    return view;
}

WorldView WorldView::Overview(const Vector3& target, int32_t screenWidth, int32_t screenHeight) {
    WorldView view;
    view.position = target + Vector3(0.0f, kOverviewHeight, -kOverviewBack);
    view.forward = (target - view.position).normalized();
    // Left-handed: x right, y up, z forward.
    view.right = Vector3::Cross(Vector3::up, view.forward).normalized();
    // Forward and right are perpendicular unit vectors, so this product already has length 1.
    view.up = Vector3::Cross(view.forward, view.right);
    view.pixelRect = Rect(0.0f, 0.0f, static_cast<float>(screenWidth), static_cast<float>(screenHeight));
    view.tanHalfFov_ = std::tan(kOverviewFieldOfView * 0.5f * 3.14159265f / 180.0f);
    view.aspect_ =
        screenHeight > 0 ? static_cast<float>(screenWidth) / static_cast<float>(screenHeight) : 1.0f;
    return view;
}

float WorldView::Depth(const Vector3& world) const {
    return Vector3::Dot(world - position, forward);
}

std::optional<Vector3> WorldView::Project(const Vector3& world) const {
    if (camera_) {
        const Vector3 screen = camera_->WorldToScreenPoint(world);
        // An orthographic camera skips this test, so points behind it still get a screen position.
        if (!orthographic && screen.z <= nearPlane) return std::nullopt;
        return screen;
    }
    const Vector3 d = world - position;
    const float z = Vector3::Dot(d, forward);
    if (z <= nearPlane) return std::nullopt;
    // At z = 10 the half height is 10 * tan(25°), about 4.66, so a point 4.66 above the axis gives
    // y = 1, the top edge.
    const float x = Vector3::Dot(d, right) / (z * tanHalfFov_ * aspect_);
    const float y = Vector3::Dot(d, up) / (z * tanHalfFov_);
    return Vector3(pixelRect.x + (x * 0.5f + 0.5f) * pixelRect.width,
                   pixelRect.y + (y * 0.5f + 0.5f) * pixelRect.height, z);
}

bool WorldView::Faces(const Vector3& point, const Vector3& normal) const {
    // Orthographic sight lines all run along forward, so the point is irrelevant; edge-on faces
    // give 0 and do not count.
    if (orthographic) return Vector3::Dot(normal, forward) < 0.0f;
    return Vector3::Dot(normal, point - position) < 0.0f;
}

}  // namespace engine

#pragma once

#include <cstdint>
#include <optional>

#include "engine/math/color.h"
#include "engine/math/rect.h"
#include "engine/math/vector3.h"

namespace engine {

class Camera;

// How the world is seen for one picture: a camera's projection, or, in a scene without any camera, an
// overview from above and behind a point (the hero), so that a room can still be looked at.
class WorldView {
public:
    // The camera's own projection, viewport, culling mask and clear.
    static WorldView FromCamera(const Camera& camera);
    // A perspective view looking down at `target` at about 60 degrees, over the whole screen.
    static WorldView Overview(const Vector3& target, int32_t screenWidth, int32_t screenHeight);

    // The screen point (pixels from the lower-left corner) with the distance in front of the view, or
    // nullopt at or behind the near plane.
    std::optional<Vector3> Project(const Vector3& world) const;
    // Whether a face with this outward normal through this point faces the view.
    bool Faces(const Vector3& point, const Vector3& normal) const;
    // Distance in front of the view (for back-to-front sorting).
    float Depth(const Vector3& world) const;

    Vector3 position;
    Vector3 forward = Vector3::forward;
    Vector3 right = Vector3::right;
    Vector3 up = Vector3::up;
    bool orthographic = false;
    float nearPlane = 0.3f;
    int32_t cullingMask = -1;
    // The viewport in screen pixels.
    Rect pixelRect;
    // Whether the viewport is cleared first, and with what.
    bool clears = true;
    Color background = Color(0.12f, 0.13f, 0.16f, 1.0f);

private:
    const Camera* camera_ = nullptr;
    // The overview's own projection.
    float tanHalfFov_ = 0.5f;
    float aspect_ = 1.0f;
};

}  // namespace engine

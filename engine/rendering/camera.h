#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "engine/core/behaviour.h"
#include "engine/math/color.h"
#include "engine/math/ray.h"
#include "engine/math/rect.h"
#include "engine/math/vector2.h"
#include "engine/math/vector3.h"

namespace engine {

// With the game engine's numbering (SolidColor is also called Color there).
enum class CameraClearFlags : int32_t { Skybox = 1, SolidColor = 2, Depth = 3, Nothing = 4 };

// Implemented by behaviours on a camera's object that act around its drawing: the camera calls them
// each time it renders (at the end of every frame, headless).
class CameraRenderCallbacks {
public:
    virtual void OnPreCull() {}
    virtual void OnPreRender() {}
    virtual void OnPostRender() {}

protected:
    virtual ~CameraRenderCallbacks() = default;
};

// A camera: projection settings, its viewport rectangle on the screen, and the conversions between
// world, viewport (0 to 1 across its rectangle) and screen (pixels) coordinates. It looks along +Z of
// its transform with +Y up, the world being left-handed; the z of a viewport or screen point is the
// distance in world units in front of the camera. The transform's scale does not take part.
//
// The screen's size is the device screen of the UI system (1080 x 1920 until it is changed there or
// with SetPixelSize), one for all cameras of the engine. The aspect follows the camera's pixel
// rectangle unless set.
class Camera : public Behaviour {
public:
    Camera() = default;
    ~Camera() override;

    float fieldOfView = 60.0f;  // vertical, degrees
    bool orthographic = false;
    float orthographicSize = 5.0f;  // half the view's height in world units
    float nearClipPlane = 0.3f;
    float farClipPlane = 1000.0f;
    float depth = 0.0f;
    int32_t cullingMask = -1;
    CameraClearFlags clearFlags = CameraClearFlags::Skybox;
    Color backgroundColor = Color(0.192f, 0.302f, 0.475f, 0.0f);
    std::string targetTexture;  // the name of the texture drawn into, empty for the screen
    int32_t targetDisplay = 0;

    float aspect() const;
    void SetAspect(float aspect);
    void ResetAspect() { aspectSet_ = false; }

    // The normalised viewport rectangle (0 to 1 of the screen).
    const Rect& rect() const { return rect_; }
    void SetRect(const Rect& rect) { rect_ = rect; }
    // The rectangle in pixels: rect() x screen size, clipped to the screen.
    Rect pixelRect() const;
    int32_t pixelWidth() const;
    int32_t pixelHeight() const;

    Vector3 WorldToViewportPoint(const Vector3& world) const;
    Vector3 WorldToScreenPoint(const Vector3& world) const;
    Vector3 ViewportToWorldPoint(const Vector3& viewport) const;
    Vector3 ScreenToWorldPoint(const Vector3& screen) const;
    Vector3 ViewportToScreenPoint(const Vector3& viewport) const;
    Vector3 ScreenToViewportPoint(const Vector3& screen) const;
    // A ray from the near plane through the point: from the camera outwards in perspective, along the
    // camera's forward in an orthographic view.
    Ray ViewportPointToRay(const Vector3& viewport) const;
    Ray ScreenPointToRay(const Vector3& screen) const;

    // Runs the render callbacks of this camera's object (the engine does at the end of each frame).
    void Render();
    int32_t renderCount() const { return renderCount_; }

    // The first enabled camera on an active object tagged "MainCamera" (in the order they were
    // enabled), or null.
    static Camera* main();
    static std::vector<Camera*> allCameras();
    static int32_t allCamerasCount() { return static_cast<int32_t>(allCameras().size()); }

    // The screen's size in pixels, for every camera of the running engine (the UI system's screen).
    static void SetPixelSize(int32_t width, int32_t height);
    static int32_t screenWidth();
    static int32_t screenHeight();

protected:
    void OnEnable() override;
    void OnDisable() override;
    void OnDestroy() override;

private:
    // The point in camera space (x right, y up, z forward).
    Vector3 ToCameraSpace(const Vector3& world) const;
    Vector3 FromCameraSpace(const Vector3& local) const;

    Rect rect_ = Rect(0.0f, 0.0f, 1.0f, 1.0f);
    float aspect_ = 1.0f;
    bool aspectSet_ = false;
    int32_t renderCount_ = 0;
};

}  // namespace engine

#include <gtest/gtest.h>

#include <cmath>
#include <vector>

#include "engine/core/behaviour.h"
#include "engine/core/game_object.h"
#include "engine/core/object.h"
#include "engine/core/transform.h"
#include "engine/math/quaternion.h"
#include "engine/math/vector3.h"
#include "engine/rendering/camera.h"
#include "engine/rendering/rendering_system.h"
#include "engine/ui/ui_system.h"
#include "tests/support/engine_test.h"

namespace {

using engine::Camera;
using engine::GameObject;
using engine::Ray;
using engine::Rect;
using engine::Vector3;

constexpr float kEps = 1e-4f;

void ExpectNear(const Vector3& actual, const Vector3& expected, float eps = kEps) {
    EXPECT_NEAR(actual.x, expected.x, eps);
    EXPECT_NEAR(actual.y, expected.y, eps);
    EXPECT_NEAR(actual.z, expected.z, eps);
}

// Distance from a point to the line of a ray.
float DistanceToRay(const Ray& ray, const Vector3& point) {
    const Vector3 d = point - ray.origin;
    const float along = Vector3::Dot(d, ray.direction);
    return (d - ray.direction * along).magnitude();
}

class CameraTest : public test_support::EngineTest {
protected:
    Camera* MakeCamera(const char* name = "Main Camera") {
        GameObject* go = GameObject::Create(name);
        return go->AddComponent<Camera>();
    }
};

TEST_F(CameraTest, ScreenComesFromTheDisplayWithPortraitDefaults) {
    Camera* camera = MakeCamera();
    EXPECT_EQ(Camera::screenWidth(), 1080);
    EXPECT_EQ(Camera::screenHeight(), 1920);
    EXPECT_EQ(camera->pixelWidth(), 1080);
    EXPECT_EQ(camera->pixelHeight(), 1920);
    EXPECT_FLOAT_EQ(camera->aspect(), 1080.0f / 1920.0f);

    engine::UISystem::Get().SetScreenSize(1920, 1080);
    EXPECT_EQ(Camera::screenWidth(), 1920);
    EXPECT_FLOAT_EQ(camera->aspect(), 1920.0f / 1080.0f);

    Camera::SetPixelSize(720, 1280);
    EXPECT_EQ(engine::UISystem::Get().display().width, 720);
    EXPECT_EQ(engine::UISystem::Get().display().height, 1280);

    // A size that is not positive is refused and reported; the screen keeps its size.
    Camera::SetPixelSize(0, 1280);
    EXPECT_EQ(Camera::screenWidth(), 720);
    EXPECT_TRUE(engine::RenderingSystem::Get().HasReported("refused"));
}

TEST_F(CameraTest, PerspectiveProjectionMatchesHandComputedValues) {
    Camera* camera = MakeCamera();
    camera->fieldOfView = 90.0f;  // tan(45) = 1: the view spans +-z vertically and +-z * aspect across
    // aspect 1080 / 1920 = 0.5625; (1, 2, 4): x = 0.5 + 1 / (2 * 4 * 0.5625), y = 0.5 + 2 / (2 * 4).
    const Vector3 viewport = camera->WorldToViewportPoint(Vector3(1.0f, 2.0f, 4.0f));
    ExpectNear(viewport, Vector3(0.5f + 1.0f / 4.5f, 0.75f, 4.0f));
    ExpectNear(camera->WorldToScreenPoint(Vector3(1.0f, 2.0f, 4.0f)), Vector3(780.0f, 1440.0f, 4.0f), 1e-2f);
    // The centre of the view and the corners of the frustum at depth 10.
    ExpectNear(camera->WorldToViewportPoint(Vector3(0.0f, 0.0f, 7.0f)), Vector3(0.5f, 0.5f, 7.0f));
    ExpectNear(camera->WorldToViewportPoint(Vector3(-5.625f, -10.0f, 10.0f)), Vector3(0.0f, 0.0f, 10.0f));
    ExpectNear(camera->WorldToViewportPoint(Vector3(5.625f, 10.0f, 10.0f)), Vector3(1.0f, 1.0f, 10.0f));

    // A point behind the camera has a negative depth.
    EXPECT_LT(camera->WorldToViewportPoint(Vector3(0.0f, 0.0f, -3.0f)).z, 0.0f);
    // A field of view of 60 degrees narrows the view by tan(30).
    camera->fieldOfView = 60.0f;
    const float tan30 = std::tan(30.0f * 3.14159265f / 180.0f);
    ExpectNear(camera->WorldToViewportPoint(Vector3(0.0f, 1.0f, 2.0f)),
               Vector3(0.5f, 0.5f + 1.0f / (4.0f * tan30), 2.0f));
}

TEST_F(CameraTest, TiltedFollowCameraSeesTheHeroSlightlyBelowTheCentre) {
    // The battle camera: 50 up and 28 behind the hero, pitched 60 degrees down, field of view 22.
    Camera* camera = MakeCamera();
    camera->fieldOfView = 22.0f;
    camera->transform()->SetPosition(Vector3(0.0f, 50.0f, -28.0f));
    camera->transform()->SetEulerAngles(Vector3(60.0f, 0.0f, 0.0f));
    const float rad = 60.0f * 3.14159265f / 180.0f;
    const Vector3 forward(0.0f, -std::sin(rad), std::cos(rad));
    const Vector3 up(0.0f, std::cos(rad), std::sin(rad));
    ExpectNear(camera->transform()->forward(), forward);

    const Vector3 toHero = Vector3::zero - camera->transform()->position();
    const float depth = Vector3::Dot(toHero, forward);  // 25 sqrt(3) + 14
    const float height = Vector3::Dot(toHero, up);      // -25 + 14 sqrt(3)
    const float tanHalf = std::tan(11.0f * 3.14159265f / 180.0f);
    const Vector3 viewport = camera->WorldToViewportPoint(Vector3::zero);
    ExpectNear(viewport, Vector3(0.5f, 0.5f + height / (2.0f * depth * tanHalf), depth), 1e-3f);
    EXPECT_NEAR(depth, 57.3013f, 1e-3f);
    EXPECT_LT(viewport.y, 0.5f);
    // An enemy 20 units to the side is off the narrow portrait view.
    EXPECT_GT(camera->WorldToViewportPoint(Vector3(20.0f, 0.0f, 0.0f)).x, 1.0f);
}

TEST_F(CameraTest, OrthographicProjectionIgnoresDepth) {
    Camera* camera = MakeCamera();
    camera->orthographic = true;
    camera->orthographicSize = 5.0f;  // 10 units tall, 5.625 wide
    struct Case {
        Vector3 world;
        Vector3 viewport;
    };
    const std::vector<Case> cases = {
        {Vector3(0.0f, 0.0f, 3.0f), Vector3(0.5f, 0.5f, 3.0f)},
        {Vector3(1.40625f, -2.5f, 10.0f), Vector3(0.75f, 0.25f, 10.0f)},
        {Vector3(1.40625f, -2.5f, 100.0f), Vector3(0.75f, 0.25f, 100.0f)},
        {Vector3(-2.8125f, 5.0f, 1.0f), Vector3(0.0f, 1.0f, 1.0f)},
    };
    for (const Case& c : cases) {
        ExpectNear(camera->WorldToViewportPoint(c.world), c.viewport);
        ExpectNear(camera->ViewportToWorldPoint(c.viewport), c.world);
    }
    ExpectNear(camera->WorldToScreenPoint(Vector3(1.40625f, -2.5f, 10.0f)), Vector3(810.0f, 480.0f, 10.0f),
               1e-2f);

    // Every orthographic ray runs along the camera's forward.
    const Ray ray = camera->ScreenPointToRay(Vector3(810.0f, 480.0f, 0.0f));
    ExpectNear(ray.direction, Vector3::forward);
    ExpectNear(ray.origin, Vector3(1.40625f, -2.5f, camera->nearClipPlane));
}

TEST_F(CameraTest, ViewportRectPlacesTheViewOnPartOfTheScreen) {
    Camera* camera = MakeCamera();
    camera->SetRect(Rect(0.5f, 0.0f, 0.5f, 0.5f));  // the lower right quarter
    const Rect pixels = camera->pixelRect();
    EXPECT_FLOAT_EQ(pixels.x, 540.0f);
    EXPECT_FLOAT_EQ(pixels.y, 0.0f);
    EXPECT_FLOAT_EQ(pixels.width, 540.0f);
    EXPECT_FLOAT_EQ(pixels.height, 960.0f);
    EXPECT_FLOAT_EQ(camera->aspect(), 0.5625f);

    ExpectNear(camera->ViewportToScreenPoint(Vector3(0.5f, 0.5f, 2.0f)), Vector3(810.0f, 480.0f, 2.0f));
    ExpectNear(camera->ViewportToScreenPoint(Vector3(0.0f, 1.0f, 0.0f)), Vector3(540.0f, 960.0f, 0.0f));
    ExpectNear(camera->ScreenToViewportPoint(Vector3(1080.0f, 0.0f, 0.0f)), Vector3(1.0f, 0.0f, 0.0f));
    // The view's centre is the rectangle's centre on screen.
    ExpectNear(camera->WorldToScreenPoint(Vector3(0.0f, 0.0f, 5.0f)), Vector3(810.0f, 480.0f, 5.0f), 1e-2f);

    // A rectangle reaching past the screen is clipped; a wide strip gets a wide aspect.
    camera->SetRect(Rect(0.75f, 0.0f, 0.5f, 0.25f));
    EXPECT_FLOAT_EQ(camera->pixelRect().width, 270.0f);
    EXPECT_FLOAT_EQ(camera->aspect(), 270.0f / 480.0f);
    camera->SetAspect(2.0f);
    EXPECT_FLOAT_EQ(camera->aspect(), 2.0f);
    camera->SetAspect(-1.0f);  // refused
    EXPECT_FLOAT_EQ(camera->aspect(), 2.0f);
    camera->ResetAspect();
    EXPECT_FLOAT_EQ(camera->aspect(), 270.0f / 480.0f);
}

TEST_F(CameraTest, ScreenPointAndRayRoundTrip) {
    Camera* camera = MakeCamera();
    camera->fieldOfView = 40.0f;
    camera->transform()->SetPosition(Vector3(3.0f, 20.0f, -12.0f));
    camera->transform()->SetEulerAngles(Vector3(55.0f, 20.0f, 0.0f));
    camera->SetRect(Rect(0.1f, 0.2f, 0.8f, 0.6f));
    const std::vector<Vector3> points = {Vector3(0.0f, 0.0f, 0.0f), Vector3(4.5f, 1.0f, 3.0f),
                                         Vector3(-2.0f, -1.0f, 6.0f), Vector3(8.0f, 0.5f, -2.0f)};
    for (const Vector3& p : points) {
        const Vector3 screen = camera->WorldToScreenPoint(p);
        ASSERT_GT(screen.z, 0.0f);
        const Ray ray = camera->ScreenPointToRay(screen);
        EXPECT_NEAR(DistanceToRay(ray, p), 0.0f, 1e-3f);
        EXPECT_NEAR(ray.direction.magnitude(), 1.0f, 1e-5f);
        // The ray starts on the near plane and goes away from the camera.
        EXPECT_NEAR(
            Vector3::Dot(ray.origin - camera->transform()->position(), camera->transform()->forward()),
            camera->nearClipPlane, 1e-3f);
        EXPECT_GT(Vector3::Dot(ray.direction, camera->transform()->forward()), 0.0f);
        ExpectNear(camera->ScreenToWorldPoint(screen), p, 1e-3f);
    }
}

TEST_F(CameraTest, MainIsTheFirstEnabledCameraTaggedMainCamera) {
    Camera* other = MakeCamera("Cut-scene Camera");
    Camera* main = MakeCamera();
    EXPECT_EQ(Camera::main(), nullptr);
    main->gameObject()->tag = "MainCamera";
    EXPECT_EQ(Camera::main(), main);
    EXPECT_EQ(Camera::allCamerasCount(), 2);

    main->SetEnabled(false);
    EXPECT_EQ(Camera::main(), nullptr);
    EXPECT_EQ(Camera::allCamerasCount(), 1);
    main->SetEnabled(true);
    EXPECT_EQ(Camera::main(), main);

    engine::Destroy(main->gameObject());
    StepFrames(1);
    EXPECT_EQ(Camera::main(), nullptr);
    ASSERT_EQ(Camera::allCameras().size(), 1u);
    EXPECT_EQ(Camera::allCameras()[0], other);
}

// Clears the screen before culling, as the castle's split view does.
class ClearBeforeCull : public engine::Behaviour, public engine::CameraRenderCallbacks {
public:
    std::vector<const char*> calls;
    void OnPreCull() override {
        calls.push_back("cull");
        engine::GL::Clear(true, true, engine::Color::black);
    }
    void OnPreRender() override { calls.push_back("pre"); }
    void OnPostRender() override { calls.push_back("post"); }
};

TEST_F(CameraTest, CamerasRenderAtTheEndOfEachFrameWithTheirCallbacks) {
    Camera* camera = MakeCamera();
    auto* clearer = camera->gameObject()->AddComponent<ClearBeforeCull>();
    StepFrames(2);
    EXPECT_EQ(camera->renderCount(), 2);
    EXPECT_EQ(clearer->calls, (std::vector<const char*>{"cull", "pre", "post", "cull", "pre", "post"}));
    const auto& system = engine::RenderingSystem::Get();
    EXPECT_EQ(system.clearCount, 2);
    ASSERT_FALSE(system.clears.empty());
    EXPECT_TRUE(system.clears.back().clearDepth);
    EXPECT_TRUE(system.clears.back().clearColor);

    // A switched-off callback behaviour is skipped; a switched-off camera does not render.
    clearer->SetEnabled(false);
    StepFrames(1);
    EXPECT_EQ(clearer->calls.size(), 6u);
    camera->SetEnabled(false);
    StepFrames(1);
    EXPECT_EQ(camera->renderCount(), 3);
}

}  // namespace

// The world painted through a camera (or the overview without one): each kind of shape in its legend
// colour where the camera projects it, faced characters, health bars and the camera's culling mask.
#include "engine/window/world_painter.h"

#include <algorithm>
#include <optional>
#include <string>

#include "engine/core/transform.h"
#include "engine/physics/box_collider.h"
#include "engine/physics/capsule_collider.h"
#include "engine/physics/rigidbody.h"
#include "engine/physics/sphere_collider.h"
#include "engine/rendering/camera.h"
#include "engine/rendering/line_renderer.h"
#include "engine/rendering/world_arrow_shape.h"
#include "engine/rendering/world_mark.h"
#include "engine/rendering/world_tint.h"
#include "engine/window/paint_target.h"
#include "engine/window/scene_painter.h"
#include "engine/window/world_legend.h"
#include "engine/window/world_view.h"
#include "tests/engine/window/window_fixture.h"

namespace window_test {
namespace {

using engine::Color;
using engine::Vector2;
using engine::Vector3;
using engine::WorldKind;
using engine::WorldLegend;

// Each test builds a small world, steps it once, paints it into an off-screen target and compares
// single pixels with the legend. Probes are world points sent through the same camera that the
// painter used, so they hold for whatever screen size the fixture sets.
class WorldPainterTest : public WindowTest {
protected:
    // The camera stands 12 up and 8 back and looks at the origin, about 56 degrees downwards.
    // Something above the floor therefore covers floor that lies farther along +z. The black
    // background is in contrast to the floor's colour, so a probe can tell the two apart.
    engine::Camera* MakeCamera() {
        engine::GameObject* go = engine::GameObject::Create("Main Camera");
        go->tag = "MainCamera";
        go->transform()->SetPosition(Vector3(0.0f, 12.0f, -8.0f));
        go->transform()->LookAt(Vector3::zero);
        auto* camera = go->AddComponent<engine::Camera>();
        camera->clearFlags = engine::CameraClearFlags::SolidColor;
        camera->backgroundColor = Color::black;
        return camera;
    }

    // The position is the middle of the box, not its base. The floors here are 0.1 thick at y
    // -0.05, which puts their top at y 0, and a box 1 high at y 0.5 stands exactly on that.
    engine::BoxCollider* MakeBox(const std::string& name, const Vector3& at, const Vector3& size,
                                 const std::string& tag = "Untagged", bool trigger = false) {
        engine::GameObject* go = engine::GameObject::Create(name);
        go->tag = tag;
        go->transform()->SetPosition(at);
        auto* box = go->AddComponent<engine::BoxCollider>();
        box->size = size;
        box->isTrigger = trigger;
        return box;
    }

    // The capsule is 1.6 high with its centre at 0.8, so the object's own position is at the feet.
    // Probes for a character use y 0.8, the middle of the body.
    engine::GameObject* MakeCharacter(const std::string& name, const std::string& tag, const Vector3& at,
                                      const Vector3& facing = Vector3::forward) {
        engine::GameObject* go = engine::GameObject::Create(name);
        go->tag = tag;
        go->transform()->SetPosition(at);
        go->transform()->SetForward(facing);
        auto* capsule = go->AddComponent<engine::CapsuleCollider>();
        capsule->radius = 0.4f;
        capsule->height = 1.6f;
        capsule->center = Vector3(0.0f, 0.8f, 0.0f);
        return go;
    }

    engine::GameObject* MakeBall(const std::string& name, const Vector3& at, bool moving) {
        engine::GameObject* go = engine::GameObject::Create(name);
        go->transform()->SetPosition(at);
        // The kinematic body is the one difference between a pick-up and a shot here: the same
        // trigger sphere is expected in the Pickup colour without it and in the Projectile colour
        // with it.
        if (moving) go->AddComponent<engine::Rigidbody>()->isKinematic = true;
        auto* sphere = go->AddComponent<engine::SphereCollider>();
        sphere->radius = 0.3f;
        sphere->isTrigger = true;
        return go;
    }

    void Paint() {
        // A new target for each call means no pixel of an earlier picture can answer a later
        // probe.
        target = std::make_unique<engine::PaintTarget>(kWidth, kHeight, 1.0f);
        ASSERT_TRUE(target->ok());
        painter.Paint(*target);
    }

    // The camera's screen point has y up, and ColorAtScreen takes it in that form, so nothing is
    // flipped here. The depth in z is dropped, so the colour is that of whatever was painted last
    // at this pixel, not necessarily of the object at the world point.
    Color At(const engine::Camera& camera, const Vector3& world) {
        const Vector3 screen = camera.WorldToScreenPoint(world);
        return target->ColorAtScreen(Vector2(screen.x, screen.y));
    }

    engine::ScenePainter painter;
    std::unique_ptr<engine::PaintTarget> target;
};

TEST_F(WorldPainterTest, EachKindOfShapeShowsInItsLegendColourWhereTheCameraSeesIt) {
    engine::Camera* camera = MakeCamera();
    MakeBox("Floor", Vector3(0.0f, -0.05f, 0.0f), Vector3(12.0f, 0.1f, 12.0f));
    MakeBox("Wall", Vector3(-4.0f, 0.5f, 0.0f), Vector3(1.0f, 1.0f, 8.0f), "Wall");
    MakeBox("Stone", Vector3(4.0f, 0.5f, 2.0f), Vector3(1.0f, 1.0f, 1.0f));
    // Switching off the collider, not the object, is what has to remove the gate from the picture.
    MakeBox("OpenGate", Vector3(0.0f, 0.5f, 4.0f), Vector3(2.0f, 1.0f, 0.5f))->SetEnabled(false);
    MakeBox("Trap", Vector3(2.0f, 0.1f, -3.0f), Vector3(1.6f, 0.2f, 1.6f), "Untagged", true);
    engine::GameObject* hero = MakeCharacter("Hero", "Player", Vector3(0.0f, 0.0f, 0.0f));
    // The reach the hero draws pick-ups from: a tagged trigger that moves with the hero.
    engine::GameObject* reach = MakeBall("Reach", Vector3(0.0f, 0.3f, 0.0f), true);
    // The reach is built with a kinematic body just as the shot is, so it must be told from a
    // projectile by something other than its shape. At radius 2.5 it would cover the floor probe
    // at (-1.2, 0, 0.6), which is about 1.34 from the hero.
    reach->tag = "SurvivalExpRange";
    reach->GetComponent<engine::SphereCollider>()->radius = 2.5f;
    reach->transform()->SetParent(hero->transform(), true);
    MakeCharacter("Enemy", "Enemy", Vector3(2.0f, 0.0f, 2.0f));
    MakeBall("Exp", Vector3(-2.0f, 0.3f, -2.0f), false);
    MakeBall("Shot", Vector3(-2.0f, 0.3f, 2.0f), true);
    StepFrames(1);
    Paint();

    // Each point is chosen so that nothing else covers it. The gate's probe at (0, 1, 4) shows why
    // the floor is expected there: the line from the camera at (0, 12, -8) through it meets y 0 at
    // z 5.1, still inside the floor's edge at 6. The trap's probe lies on its rim, since its
    // middle is at x 2 and half its width is 0.8, giving 2.8.
    const struct {
        const char* what;
        Vector3 at;
        Color expected;
    } probes[] = {
        {"floor", Vector3(1.0f, 0.0f, -1.5f), WorldLegend::ColorOf(WorldKind::Floor)},
        {"wall top", Vector3(-4.0f, 1.0f, 1.0f), WorldLegend::ColorOf(WorldKind::Wall)},
        {"obstacle top", Vector3(4.0f, 1.0f, 2.0f), WorldLegend::ColorOf(WorldKind::Obstacle)},
        {"disabled box is not there", Vector3(0.0f, 1.0f, 4.0f), WorldLegend::ColorOf(WorldKind::Floor)},
        {"the hero's reach is not there", Vector3(-1.2f, 0.0f, 0.6f), WorldLegend::ColorOf(WorldKind::Floor)},
        {"hero", Vector3(0.0f, 0.8f, 0.0f), WorldLegend::ColorOf(WorldKind::Hero)},
        {"enemy", Vector3(2.0f, 0.8f, 2.0f), WorldLegend::ColorOf(WorldKind::Enemy)},
        {"pick-up", Vector3(-2.0f, 0.3f, -2.0f), WorldLegend::ColorOf(WorldKind::Pickup)},
        {"projectile", Vector3(-2.0f, 0.3f, 2.0f), WorldLegend::ColorOf(WorldKind::Projectile)},
        {"zone edge", Vector3(2.8f, 0.0f, -3.0f), WorldLegend::ColorOf(WorldKind::Zone)},
        {"beyond the floor", Vector3(0.0f, 0.0f, 30.0f), Color::black},
    };
    for (const auto& p : probes) EXPECT_TRUE(SameColor(At(*camera, p.at), p.expected)) << p.what;
}

TEST_F(WorldPainterTest, AFloorOrZoneReachingBehindTheCameraIsDrawnWhereItIsInFront) {
    // The camera stands over the middle of a floor much larger than the view, so that the floor's near
    // corners lie behind it; a zone does the same beside the floor's middle.
    engine::Camera* camera = MakeCamera();
    // From z -6 the floor, 46 deep, runs 17 units on behind the camera to z -23. Corners behind a
    // camera have no usable screen point, so the shape has to be cut at the view's near side
    // before it is projected.
    camera->transform()->SetPosition(Vector3(0.0f, 4.0f, -6.0f));
    camera->transform()->LookAt(Vector3(0.0f, 0.0f, 4.0f));
    MakeBox("Floor", Vector3(0.0f, -0.05f, 0.0f), Vector3(40.0f, 0.1f, 46.0f));
    // This zone covers x 0 to 2 and z -22 to 2, so its far edge at z 2 is in view while its near
    // end is behind the camera. The floor probes use x -1 to keep clear of it.
    MakeBox("Area", Vector3(1.0f, 0.1f, -10.0f), Vector3(2.0f, 0.2f, 24.0f), "Untagged", true);
    StepFrames(1);
    Paint();

    const struct {
        const char* what;
        Vector3 at;
        Color expected;
    } probes[] = {
        {"floor ahead", Vector3(-1.0f, 0.0f, 6.0f), WorldLegend::ColorOf(WorldKind::Floor)},
        {"floor just in front of the camera", Vector3(-1.0f, 0.0f, -2.0f),
         WorldLegend::ColorOf(WorldKind::Floor)},
        {"zone edge in view", Vector3(1.0f, 0.0f, 2.0f), WorldLegend::ColorOf(WorldKind::Zone)},
    };
    for (const auto& p : probes) EXPECT_TRUE(SameColor(At(*camera, p.at), p.expected)) << p.what;
}

TEST_F(WorldPainterTest, AShotMarkedAsAnArrowIsDrawnAsAnArrowAlongItsFlight) {
    engine::Camera* camera = MakeCamera();
    MakeBox("Floor", Vector3(0.0f, -0.05f, 0.0f), Vector3(12.0f, 0.1f, 12.0f));
    engine::GameObject* shot = MakeBall("Arrow", Vector3(0.0f, 0.3f, 0.0f), true);
    // The sphere is made much smaller than the arrow, so a plain disc of its size could not
    // satisfy the probes 0.8 from the middle.
    shot->GetComponent<engine::SphereCollider>()->radius = 0.1f;
    auto* shape = shot->AddComponent<engine::WorldArrowShape>();
    shape->length = 2.0f;
    shape->width = 0.6f;
    // The flight is turned to +x, across the view. With length 2 about the object's position, the
    // tail is at x -1 and the tip at x 1.
    shot->transform()->SetForward(Vector3::right);
    StepFrames(1);
    Paint();
    const Color shotColor = WorldLegend::ColorOf(WorldKind::Projectile);
    const Color floor = WorldLegend::ColorOf(WorldKind::Floor);
    // The two side probes separate head from shaft: z 0.18 at x 0.4 must still be in the head,
    // while z 0.28 at x -0.6 must be floor, although it lies within half the full width of 0.6. A
    // plain bar as wide as the arrow would fail there.
    const struct {
        const char* what;
        Vector3 at;
        Color expected;
    } probes[] = {
        {"shaft near the tail", Vector3(-0.8f, 0.3f, 0.0f), shotColor},
        {"head near the tip", Vector3(0.8f, 0.3f, 0.0f), shotColor},
        {"the head beside the shaft", Vector3(0.4f, 0.3f, 0.18f), shotColor},
        {"beside the shaft", Vector3(-0.6f, 0.3f, 0.28f), floor},
        {"past the tip", Vector3(1.2f, 0.3f, 0.0f), floor},
    };
    for (const auto& p : probes) EXPECT_TRUE(SameColor(At(*camera, p.at), p.expected)) << p.what;
    // Its outline starts at the tip, ahead along the flight.
    const std::vector<Vector2> outline =
        engine::WorldPainter::ArrowOutline(engine::WorldView::FromCamera(*camera), *shot);
    // Seven corners make an arrow: the tip, two at the back of the head and four along the shaft.
    ASSERT_EQ(outline.size(), 7u);
    const Vector3 tip = camera->WorldToScreenPoint(Vector3(1.0f, 0.3f, 0.0f));
    EXPECT_NEAR(outline[0].x, tip.x, 1.0f);
    EXPECT_NEAR(outline[0].y, tip.y, 1.0f);
    // A shot without the mark has no arrow.
    engine::GameObject* ball = MakeBall("Ball", Vector3(3.0f, 0.3f, 3.0f), true);
    // The step comes before the question so that the new ball is part of the stepped world, as the
    // arrow was.
    StepFrames(1);
    EXPECT_TRUE(engine::WorldPainter::ArrowOutline(engine::WorldView::FromCamera(*camera), *ball).empty());
}

TEST_F(WorldPainterTest, CharactersShowTheirFacingAndHealth) {
    engine::Camera* camera = MakeCamera();
    MakeBox("Floor", Vector3(0.0f, -0.05f, 0.0f), Vector3(12.0f, 0.1f, 12.0f));
    engine::GameObject* enemy = MakeCharacter("Enemy", "Enemy", Vector3(0.0f, 0.0f, 0.0f), Vector3::right);
    // The painter knows nothing of health itself and asks this function for the filled share, from
    // 0 to 1. An empty answer means the object has no health to show, as for the floor.
    painter.SetHealthReader([enemy](const engine::GameObject& go) -> std::optional<float> {
        if (&go == enemy) return 0.25f;
        return std::nullopt;
    });
    StepFrames(1);
    Paint();

    const Vector3 centre(0.0f, 0.8f, 0.0f);
    // The nose points along the facing (+x) and nowhere else.
    EXPECT_TRUE(SameColor(At(*camera, centre + Vector3(0.35f, 0.0f, 0.0f)), Color::white, 0.06f));
    // The tolerance is wide on purpose in this negative check: the opposite side must be far from
    // white, not merely a shade off.
    EXPECT_FALSE(SameColor(At(*camera, centre - Vector3(0.35f, 0.0f, 0.0f)), Color::white, 0.3f));
    // The bar above: a quarter filled with the enemy's health colour, the rest dark.
    const Vector3 middle = camera->WorldToScreenPoint(centre);
    // This is the body's radius of 0.4 in pixels, measured along the camera's right so that the
    // tilt does not shorten it.
    const float r =
        std::abs(camera->WorldToScreenPoint(centre + camera->transform()->right() * 0.4f).x - middle.x);
    // The bar's size is worked out again here and must agree with the painter's: 2.4 radii, but at
    // least 60 pixels. A radius of 20 gives 48 and so 60, while one of 30 gives 72.
    const float width = std::max(r * 2.4f, 60.0f);
    const float left = middle.x - width * 0.5f;
    std::optional<float> barY;
    // The search climbs one pixel at a time, a tenth of the way along the bar and so inside the
    // filled quarter, and stops at the first match, which is the bar's lower edge.
    for (float y = middle.y; y < middle.y + 200.0f && !barY; y += 1.0f) {
        if (SameColor(target->ColorAtScreen(Vector2(left + width * 0.1f, y)),
                      WorldLegend::HealthColor(WorldKind::Enemy))) {
            barY = y;
        }
    }
    ASSERT_TRUE(barY) << "no health bar above the enemy";
    EXPECT_GT(*barY, middle.y + r);  // above the disc, not over it
    // Three pixels up from the edge is inside the bar. At 0.2 of the width it is still filled,
    // being under 0.25, and at 0.7 it must be dark.
    EXPECT_TRUE(SameColor(target->ColorAtScreen(Vector2(left + width * 0.2f, *barY + 3.0f)),
                          WorldLegend::HealthColor(WorldKind::Enemy)));
    EXPECT_LT(target->ColorAtScreen(Vector2(left + width * 0.7f, *barY + 3.0f)).grayscale(), 0.15f);
}

// A body with a second round collider (its contact trigger) is still one character: one health bar.
TEST_F(WorldPainterTest, ACharacterWithTwoRoundCollidersHasOneHealthBar) {
    engine::Camera* camera = MakeCamera();
    MakeBox("Floor", Vector3(0.0f, -0.05f, 0.0f), Vector3(12.0f, 0.1f, 12.0f));
    engine::GameObject* enemy = MakeCharacter("Enemy", "Enemy", Vector3::zero);
    // The second collider is larger than the capsule and sits at another height, so a bar drawn
    // for it would show apart from the first.
    auto* contact = enemy->AddComponent<engine::SphereCollider>();
    contact->radius = 0.6f;
    contact->center = Vector3(0.0f, 0.5f, 0.0f);
    contact->isTrigger = true;
    painter.SetHealthReader([enemy](const engine::GameObject& go) -> std::optional<float> {
        // Full health matters to the scan below, which runs up the middle of the bar: with a
        // quarter filled, that column would be dark and no bar would be counted.
        if (&go == enemy) return 1.0f;
        return std::nullopt;
    });
    StepFrames(1);
    Paint();

    // Up the screen from the body's middle: every run of the health colour is one bar.
    const Vector3 middle = camera->WorldToScreenPoint(Vector3(0.0f, 0.8f, 0.0f));
    int32_t bars = 0;
    bool inBar = false;
    for (float y = middle.y; y < middle.y + 300.0f; y += 1.0f) {
        const bool health = SameColor(target->ColorAtScreen(Vector2(middle.x, y)),
                                      WorldLegend::HealthColor(WorldKind::Enemy), 0.02f);
        // A bar is counted where the colour begins, not for each pixel of it, so its thickness
        // does not change the result. Two bars with a gap between them would give 2.
        if (health && !inBar) ++bars;
        inBar = health;
    }
    EXPECT_EQ(bars, 1);
}

// Later shapes cover earlier ones, so the last place in the order is the one that stays visible.
// By depth alone the hero at z 0 would come before the enemy at z -0.5, which is nearer the
// camera.
TEST_F(WorldPainterTest, TheHeroIsPaintedOverEnemiesAndBoxesNearerTheCamera) {
    engine::Camera* camera = MakeCamera();
    MakeBox("Floor", Vector3(0.0f, -0.05f, 0.0f), Vector3(12.0f, 0.1f, 12.0f));
    engine::GameObject* hero = MakeCharacter("Hero", "Player", Vector3(0.0f, 0.0f, 0.0f));
    // Both stand between the hero and the camera (which looks from -z, high above).
    engine::GameObject* enemy = MakeCharacter("Enemy", "Enemy", Vector3(0.0f, 0.0f, -0.5f));
    engine::BoxCollider* stone = MakeBox("Stone", Vector3(1.5f, 0.5f, -1.0f), Vector3(1.0f, 1.0f, 1.0f));
    engine::GameObject* far = MakeCharacter("Far Enemy", "Enemy", Vector3(0.0f, 0.0f, 3.0f));
    StepFrames(1);
    const std::vector<const engine::GameObject*> order =
        engine::WorldPainter::PaintOrder(engine::WorldView::FromCamera(*camera));
    // An object that is not in the list gets the place after the last one, so a missing stone
    // cannot pass as painted before the hero.
    auto place = [&](const engine::GameObject* go) {
        return std::find(order.begin(), order.end(), go) - order.begin();
    };
    ASSERT_EQ(order.back(), hero);
    EXPECT_LT(place(far), place(enemy));  // the others still from back to front
    EXPECT_LT(place(stone->gameObject()), place(hero));
}

TEST_F(WorldPainterTest, TheCullingMaskLeavesOutLayersTheCameraDoesNotSee) {
    engine::Camera* camera = MakeCamera();
    // Bit 5 is cleared and the others stay set, so layer 5 alone is left out. The floor keeps its
    // default layer and must still be drawn.
    camera->cullingMask = ~(1 << 5);
    MakeBox("Floor", Vector3(0.0f, -0.05f, 0.0f), Vector3(12.0f, 0.1f, 12.0f));
    MakeCharacter("Hidden", "Enemy", Vector3(0.0f, 0.0f, 0.0f))->layer = 5;
    StepFrames(1);
    Paint();
    // The probe is at the hidden body's middle. The line of sight goes on through it and meets the
    // floor at about z 0.57, hence the floor's colour.
    EXPECT_TRUE(SameColor(At(*camera, Vector3(0.0f, 0.8f, 0.0f)), WorldLegend::ColorOf(WorldKind::Floor)));
}

TEST_F(WorldPainterTest, WithoutACameraTheOverviewFollowsTheHero) {
    // Everything is placed 20 units off the origin on both axes, so a view that stayed centred on
    // the origin would not pass.
    MakeBox("Floor", Vector3(20.0f, -0.05f, 20.0f), Vector3(12.0f, 0.1f, 12.0f));
    MakeCharacter("Hero", "Player", Vector3(20.0f, 0.0f, 20.0f));
    StepFrames(1);
    Paint();
    // With no camera in the world the list still holds one view, the overview. Views is asked
    // without the painter and gives the projection needed to find the hero in the picture.
    const std::vector<engine::WorldView> views = engine::ScenePainter::Views();
    ASSERT_EQ(views.size(), 1u);
    // Project gives an empty result for a point it cannot place on the screen, so it is checked
    // before use.
    const std::optional<Vector3> hero = views[0].Project(Vector3(20.0f, 0.8f, 20.0f));
    ASSERT_TRUE(hero);
    // The hero stands about the middle of the screen, and is drawn there.
    EXPECT_NEAR(hero->x, kWidth * 0.5f, 2.0f);
    // The vertical tolerance is a tenth of the screen's height, much looser than the two pixels
    // across, because the overview need not aim exactly at the body's middle.
    EXPECT_NEAR(hero->y, kHeight * 0.5f, kHeight * 0.1f);
    EXPECT_TRUE(
        SameColor(target->ColorAtScreen(Vector2(hero->x, hero->y)), WorldLegend::ColorOf(WorldKind::Hero)));
}

// What the game marks to be drawn without a collider is drawn at its place in its colour while its
// object is active: a warning ring on the floor, a strike's column, a standing figure (whose own trigger
// is then not drawn), a way-out arrow; an aiming line in its colour; a tinted character in its tint.
TEST_F(WorldPainterTest, MarkedShapesLinesAndTintsAreDrawnWhereTheyStand) {
    engine::Camera* camera = MakeCamera();
    MakeBox("Floor", Vector3(0.0f, -0.05f, 0.0f), Vector3(12.0f, 0.1f, 12.0f));
    const Color red(1.0f, 0.1f, 0.1f, 1.0f), gold(1.0f, 0.9f, 0.2f, 1.0f), pale(0.9f, 0.9f, 0.7f, 1.0f),
        blue(0.2f, 0.4f, 1.0f, 1.0f), green(0.1f, 0.8f, 0.2f, 1.0f);
    // Builds an active object that has a mark and no collider, so what appears can come from the
    // mark alone. The object is returned so that a case can hide it, turn it or add to it.
    const auto mark = [](const char* name, const Vector3& at, engine::WorldMark::Shape shape, float radius,
                         const Color& color) {
        engine::GameObject* go = engine::GameObject::Create(name);
        go->transform()->SetPosition(at);
        auto* m = go->AddComponent<engine::WorldMark>();
        m->shape = shape;
        m->radius = radius;
        m->height = 2.0f;
        m->color = color;
        return go;
    };
    mark("Warning", Vector3(-3.0f, 0.02f, -3.0f), engine::WorldMark::Shape::Ring, 1.0f, red);
    mark("Hidden", Vector3(3.0f, 0.02f, -3.0f), engine::WorldMark::Shape::Disc, 1.0f, red)->SetActive(false);
    engine::GameObject* figure =
        mark("Angel", Vector3(3.0f, 0.0f, 3.0f), engine::WorldMark::Shape::Figure, 0.6f, pale);
    // The trigger added next would otherwise be painted as a zone. It covers 1.5 to 4.5 on both
    // axes, so the floor probe at (4.3, 4.3) lies inside it but well outside the figure's radius
    // of 0.6.
    figure->GetComponent<engine::WorldMark>()->hidesColliders = true;
    auto* trigger = figure->AddComponent<engine::BoxCollider>();
    trigger->size = Vector3(3.0f, 1.0f, 3.0f);
    trigger->isTrigger = true;
    engine::GameObject* arrow =
        mark("Exit", Vector3(-3.0f, 0.02f, 3.0f), engine::WorldMark::Shape::Arrow, 1.0f, gold);
    arrow->transform()->SetForward(Vector3::forward);
    engine::GameObject* aim = engine::GameObject::Create("Aim");
    auto* line = aim->AddComponent<engine::LineRenderer>();
    // Equal widths and colours at both ends rule out a taper or a gradient, so the probe halfway
    // along, at x -2.5, must show plain blue.
    line->startWidth = line->endWidth = 0.2f;
    line->startColor = line->endColor = blue;
    // The count is set first because the two positions are then written by index.
    line->SetPositionCount(2);
    line->SetPosition(0, Vector3(-4.0f, 0.05f, 0.0f));
    line->SetPosition(1, Vector3(-1.0f, 0.05f, 0.0f));
    // Two untagged characters are built alike, and the tint is their one difference in look. The
    // other one shows that a tint does not spread beyond its own object.
    engine::GameObject* side = MakeCharacter("Side", "Untagged", Vector3(2.0f, 0.0f, 0.0f));
    side->AddComponent<engine::WorldTint>()->color = green;
    MakeCharacter("Other", "Untagged", Vector3(0.0f, 0.0f, -2.0f));
    StepFrames(1);
    Paint();
    const Color floor = WorldLegend::ColorOf(WorldKind::Floor);
    // The ring is probed on its rim, 1 from its centre at x -3. The arrow points to +z from z 3,
    // so z 3.6 falls in the head, while 0.45 to the side at z 2.5 is beside the shaft and must be
    // floor.
    const struct {
        const char* what;
        Vector3 at;
        Color expected;
    } probes[] = {
        {"the ring's edge", Vector3(-2.0f, 0.02f, -3.0f), red},
        {"an inactive mark is not there", Vector3(3.0f, 0.02f, -3.0f), floor},
        {"the figure's body", Vector3(3.0f, 1.0f, 3.0f), pale},
        {"the figure's trigger is not drawn", Vector3(4.3f, 0.0f, 4.3f), floor},
        {"the arrow's head", Vector3(-3.0f, 0.02f, 3.6f), gold},
        {"beside the arrow's shaft", Vector3(-3.45f, 0.02f, 2.5f), floor},
        {"the aiming line", Vector3(-2.5f, 0.05f, 0.0f), blue},
        {"the tinted character", Vector3(2.0f, 0.8f, 0.0f), green},
        {"an untinted character", Vector3(0.0f, 0.8f, -2.0f), WorldLegend::ColorOf(WorldKind::Character)},
    };
    for (const auto& p : probes) EXPECT_TRUE(SameColor(At(*camera, p.at), p.expected)) << p.what;
}

}  // namespace
}  // namespace window_test

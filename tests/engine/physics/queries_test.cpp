/*
 * Checks rays, shape casts, overlaps and penetration against scenes small enough to work out by
 * hand. Each test builds its colliders through the fixture, queries them through Physics or the
 * collider itself, and compares distances, points, normals or object names. No test here calls
 * StepFrames, so a query has to see new, moved and altered colliders without a step in between.
 * Lengths and positions often sit just either side of a surface, so a small error in a shape flips
 * the answer.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <string>
#include <vector>

#include "engine/physics/layer_mask.h"
#include "tests/engine/physics/physics_fixture.h"

namespace physics_test {
namespace {

using engine::QueryTriggerInteraction;

// Absolute, in world units. It leaves room for expected values written to four or five digits,
// such as 4.0858, as well as for float rounding.
constexpr float kTolerance = 2e-3f;

void ExpectNear(const Vector3& actual, const Vector3& expected, const char* what) {
    EXPECT_NEAR(actual.x, expected.x, kTolerance) << what;
    EXPECT_NEAR(actual.y, expected.y, kTolerance) << what;
    EXPECT_NEAR(actual.z, expected.z, kTolerance) << what;
}

// Keeps the order of the hits, so comparing with a list of names checks the sorting as well as
// which colliders were found.
std::vector<std::string> Names(const std::vector<RaycastHit>& hits) {
    std::vector<std::string> names;
    for (const auto& h : hits) names.push_back(h.collider->gameObject()->name);
    return names;
}

std::vector<std::string> Names(const std::vector<Collider*>& colliders) {
    std::vector<std::string> names;
    for (const Collider* c : colliders) names.push_back(c->gameObject()->name);
    return names;
}

class QueryTest : public PhysicsTest {};

// ---- rays against each shape ----

struct RayCase {
    // Doubles as the failure message, since the cases run in one loop.
    const char* name;
    Vector3 origin;
    // Need not be of unit length; the distance expected is still in world units.
    Vector3 direction;
    float distance;
    Vector3 point;
    Vector3 normal;
};

// The shapes stand 10 apart along x, so each ray meets only the one it is meant for.
TEST_F(QueryTest, RaysReportDistancePointAndNormalOfEachShape) {
    Sphere("sphere", Vector3(0, 0, 5), 1.0f);
    Box("box", Vector3(10, 0, 5), Vector3(2, 2, 2));
    BoxCollider* turned = Box("turned box", Vector3(20, 0, 5), Vector3(2, 2, 2));
    turned->transform()->SetRotation(Quaternion::Euler(0, 45, 0));
    Capsule("upright capsule", Vector3(30, 0, 5), 0.5f, 3.0f, 1);
    Capsule("sideways capsule", Vector3(40, 0, 0), 0.5f, 2.0f, 0);
    SphereCollider* scaled = Sphere("scaled sphere", Vector3(50, 0, 5), 0.5f);
    scaled->transform()->SetLocalScale(Vector3(1, 3, 2));  // world radius 0.5 * 3

    // Each component of a unit normal turned 45 degrees, about 0.7071.
    const float h = std::sqrt(0.5f);
    // Direction (0, -2, 0) from y 10 must give 9, not 4.5: the ray's length is not counted in
    // multiples of the direction. The turned box has its near edge at z 5 - 1.4142 = 3.5858, and
    // 0.5 to the side its face is 0.5 further, at 4.0858. Off its axis by 0.3, the cap is
    // sqrt(0.25 - 0.09) = 0.4 above its centre at y 1, so it is hit at 1.4. The ray past the side
    // enters the endless cylinder at y 2.75, above the core, so only the cap may count.
    const RayCase cases[] = {
        {"sphere", Vector3(0, 0, 0), Vector3(0, 0, 1), 4.0f, Vector3(0, 0, 4), Vector3(0, 0, -1)},
        {"sphere from above", Vector3(0, 10, 5), Vector3(0, -2, 0), 9.0f, Vector3(0, 1, 5), Vector3(0, 1, 0)},
        {"box face", Vector3(10, 0, 0), Vector3(0, 0, 1), 4.0f, Vector3(10, 0, 4), Vector3(0, 0, -1)},
        {"turned box face", Vector3(20.5f, 0, 0), Vector3(0, 0, 1), 4.0858f, Vector3(20.5f, 0, 4.0858f),
         Vector3(h, 0, -h)},
        {"capsule side", Vector3(30, 1, 0), Vector3(0, 0, 1), 4.5f, Vector3(30, 1, 4.5f), Vector3(0, 0, -1)},
        {"capsule cap", Vector3(30, 5, 5), Vector3(0, -1, 0), 3.5f, Vector3(30, 1.5f, 5), Vector3(0, 1, 0)},
        {"capsule cap off its axis", Vector3(30, 5, 5.3f), Vector3(0, -1, 0), 3.6f, Vector3(30, 1.4f, 5.3f),
         Vector3(0, 0.8f, 0.6f)},
        {"capsule cap past the side", Vector3(30, 4, 4), Vector3(0, -2.5f, 1), 2.69258f, Vector3(30, 1.5f, 5),
         Vector3(0, 1, 0)},
        {"capsule along x", Vector3(45, 0, 0), Vector3(-1, 0, 0), 4.0f, Vector3(41, 0, 0), Vector3(1, 0, 0)},
        {"scaled sphere", Vector3(50, 0, 0), Vector3(0, 0, 1), 3.5f, Vector3(50, 0, 3.5f), Vector3(0, 0, -1)},
    };
    for (const RayCase& c : cases) {
        RaycastHit hit;
        // Fatal on a miss, because the checks below read a hit that a miss would not have filled.
        ASSERT_TRUE(Physics::Raycast(c.origin, c.direction, hit, 100.0f)) << c.name;
        EXPECT_NEAR(hit.distance, c.distance, kTolerance) << c.name;
        ExpectNear(hit.point, c.point, c.name);
        ExpectNear(hit.normal, c.normal, c.name);
    }
}

TEST_F(QueryTest, RaysMissWhenPointingAwayOrTooShort) {
    Sphere("sphere", Vector3(0, 0, 5), 1.0f);
    RaycastHit hit;
    EXPECT_FALSE(Physics::Raycast(Vector3::zero, Vector3(0, 0, -1), hit, 100.0f));
    // The surface is at z 4, so lengths 3.9 and 4.1 fall just short of it and just past it.
    EXPECT_FALSE(Physics::Raycast(Vector3::zero, Vector3(0, 0, 1), hit, 3.9f));
    EXPECT_TRUE(Physics::Raycast(Vector3::zero, Vector3(0, 0, 1), hit, 4.1f));
    // Passes 0.01 above the top of a sphere of radius 1.
    EXPECT_FALSE(Physics::Raycast(Vector3(0, 1.01f, 0), Vector3(0, 0, 1), hit, 100.0f));
    // Degenerate input finds nothing.
    EXPECT_FALSE(Physics::Raycast(Vector3::zero, Vector3::zero, hit, 100.0f));
    EXPECT_FALSE(Physics::Raycast(Vector3::zero, Vector3(0, 0, 1), hit, -1.0f));
    // Comparisons with NaN are false, so a test that only rejects on a true comparison could let
    // this origin through as a hit.
    EXPECT_FALSE(Physics::Raycast(Vector3(NAN, 0, 0), Vector3(0, 0, 1), hit, 100.0f));
    // An unbounded ray reaches far colliders.
    Sphere("far", Vector3(0, 0, -5000), 1.0f);
    ASSERT_TRUE(Physics::Raycast(Vector3::zero, Vector3(0, 0, -1), hit));
    // Floats near 5000 are about 0.0005 apart, hence a wider tolerance than kTolerance.
    EXPECT_NEAR(hit.distance, 4999.0f, 0.01f);
}

// The ray leaves the surrounding sphere at z 2, nearer than the box at 4.5; that way out must not
// count as a hit, either for the nearest hit or in the full list.
TEST_F(QueryTest, RayIgnoresTheColliderItStartsInside) {
    Sphere("around", Vector3::zero, 2.0f);
    Box("ahead", Vector3(0, 0, 5), Vector3(1, 1, 1));
    RaycastHit hit;
    ASSERT_TRUE(Physics::Raycast(Vector3::zero, Vector3(0, 0, 1), hit, 100.0f));
    EXPECT_EQ(hit.collider->gameObject()->name, "ahead");
    EXPECT_EQ(Names(Physics::RaycastAll(Vector3::zero, Vector3(0, 0, 1), 100.0f)),
              std::vector<std::string>{"ahead"});
}

// The starts cover the cylinder and both caps, since a ray starting in one part could otherwise be
// reported as hitting another from within. The side start is sqrt(0.09 + 0.09) = 0.42 from the
// axis, and the last is sqrt(0.04 + 0.09) = 0.36 from the lower core end, both under the radius of
// 0.5.
TEST_F(QueryTest, RayStartingInsideACapsuleIgnoresIt) {
    Capsule("capsule", Vector3::zero, 0.5f, 3.0f, 1);  // core from y -1 to 1
    const struct {
        const char* name;
        Vector3 origin;
        Vector3 direction;
    } cases[] = {
        {"middle, along the core", Vector3::zero, Vector3(0, 1, 0)},
        {"side, outwards", Vector3(0.3f, -0.2f, 0.3f), Vector3(1, 0, 0)},
        {"top end, through the core", Vector3(0, 1.3f, 0), Vector3(0, -1, 0)},
        {"bottom end, beside the core", Vector3(0.2f, -1.3f, 0), Vector3(0, 1, 0)},
    };
    for (const auto& c : cases) {
        RaycastHit hit;
        EXPECT_FALSE(Physics::Raycast(c.origin, c.direction, hit, 100.0f)) << c.name;
    }
}

// Created out of distance order, so a list left in creation order would fail.
TEST_F(QueryTest, RaycastAllListsEveryHitNearestFirst) {
    Sphere("far", Vector3(0, 0, 9), 0.5f);
    Sphere("near", Vector3(0, 0, 3), 0.5f);
    Sphere("middle", Vector3(0, 0, 6), 0.5f);
    Sphere("aside", Vector3(3, 0, 6), 0.5f);
    const auto hits = Physics::RaycastAll(Vector3::zero, Vector3(0, 0, 1), 100.0f);
    EXPECT_EQ(Names(hits), (std::vector<std::string>{"near", "middle", "far"}));
    // Length counts to the surface, not the centre: "middle" begins at 5.5 and is in, "far" begins
    // at 8.5 and is out.
    EXPECT_EQ(Names(Physics::RaycastAll(Vector3::zero, Vector3(0, 0, 1), 6.0f)),
              (std::vector<std::string>{"near", "middle"}));
    RaycastHit hit;
    ASSERT_TRUE(Physics::Raycast(Vector3::zero, Vector3(0, 0, 1), hit, 100.0f));
    EXPECT_EQ(hit.collider->gameObject()->name, "near");
}

// The collider sits on a child without a body of its own. The hit must name the child's collider
// but the parent's rigidbody, and its transform is the body's, not the collider's.
TEST_F(QueryTest, HitCarriesRigidbodyAndItsTransform) {
    GameObject* root = Make("body", Vector3(0, 0, 5));
    Rigidbody* rb = root->AddComponent<Rigidbody>();
    rb->useGravity = false;
    GameObject* child = Make("part", Vector3(0, 0, 5), root);
    child->AddComponent<SphereCollider>();
    RaycastHit hit;
    ASSERT_TRUE(Physics::Raycast(Vector3::zero, Vector3(0, 0, 1), hit, 100.0f));
    EXPECT_EQ(hit.collider->gameObject(), child);
    EXPECT_EQ(hit.rigidbody, rb);
    EXPECT_EQ(hit.transform, root->transform());
    EXPECT_EQ(hit.colliderRef().get(), hit.collider);
}

// ---- masks and triggers ----

TEST_F(QueryTest, LayerMaskSelectsLayersAndDefaultSkipsIgnoreRaycast) {
    SphereCollider* wall = Sphere("wall", Vector3(0, 0, 3), 0.5f);
    wall->gameObject()->layer = 9;
    SphereCollider* hidden = Sphere("ignored", Vector3(0, 0, 2), 0.5f);
    hidden->gameObject()->layer = 2;
    SphereCollider* enemy = Sphere("enemy", Vector3(0, 0, 6), 0.5f);
    enemy->gameObject()->layer = 8;

    RaycastHit hit;
    ASSERT_TRUE(Physics::Raycast(Vector3::zero, Vector3(0, 0, 1), hit, 100.0f));
    EXPECT_EQ(hit.collider, wall);  // the "Ignore Raycast" sphere in front is skipped
    // A mask has one bit per layer, 1 << layer. The wall on layer 9 stands in front but its bit is
    // clear, so the ray goes on to the enemy.
    ASSERT_TRUE(Physics::Raycast(Vector3::zero, Vector3(0, 0, 1), hit, 100.0f, 1 << 8));
    EXPECT_EQ(hit.collider, enemy);
    ASSERT_TRUE(Physics::Raycast(Vector3::zero, Vector3(0, 0, 1), hit, 100.0f, Physics::AllLayers));
    EXPECT_EQ(hit.collider, hidden);
    // Nothing is on layer 11 yet; the same ray succeeds below once the enemy is moved there.
    EXPECT_FALSE(Physics::Raycast(Vector3::zero, Vector3(0, 0, 1), hit, 100.0f, 1 << 11));
    // The layer is read at query time.
    enemy->gameObject()->layer = 11;
    EXPECT_TRUE(Physics::Raycast(Vector3::zero, Vector3(0, 0, 1), hit, 100.0f, 1 << 11));
}

TEST_F(QueryTest, TriggerInteractionDecidesWhetherTriggersAreHit) {
    Sphere("trigger", Vector3(0, 0, 3), 0.5f, true);
    Sphere("solid", Vector3(0, 0, 6), 0.5f);
    struct Case {
        bool global;
        QueryTriggerInteraction interaction;
        const char* expected;
    };
    // UseGlobal follows the global flag, while Ignore and Collide override it: with the flag off,
    // Collide still finds the trigger at z 3, and with it on, Ignore passes through to the solid
    // sphere at 6.
    const Case cases[] = {
        {true, QueryTriggerInteraction::UseGlobal, "trigger"},
        {true, QueryTriggerInteraction::Ignore, "solid"},
        {true, QueryTriggerInteraction::Collide, "trigger"},
        {false, QueryTriggerInteraction::UseGlobal, "solid"},
        {false, QueryTriggerInteraction::Collide, "trigger"},
    };
    for (const Case& c : cases) {
        // The flag outlasts a query, so each case sets it instead of inheriting the one before.
        Physics::SetQueriesHitTriggers(c.global);
        RaycastHit hit;
        ASSERT_TRUE(Physics::Raycast(Vector3::zero, Vector3(0, 0, 1), hit, 100.0f,
                                     Physics::DefaultRaycastLayers, c.interaction));
        EXPECT_EQ(hit.collider->gameObject()->name, c.expected)
            << "global " << c.global << " interaction " << static_cast<int>(c.interaction);
        // Reaches only the trigger, as the solid sphere starts at z 5.5; the count is therefore 1
        // when triggers are wanted and 0 when not.
        const auto overlaps =
            Physics::OverlapSphere(Vector3(0, 0, 3), 0.2f, Physics::AllLayers, c.interaction);
        EXPECT_EQ(overlaps.size(), std::string(c.expected) == "trigger" ? 1u : 0u);
    }
}

// ---- shape casts ----

TEST_F(QueryTest, SphereCastStopsWhereTheSphereTouches) {
    Box("box", Vector3(0, 0, 5), Vector3(2, 2, 2));
    RaycastHit hit;
    ASSERT_TRUE(Physics::SphereCast(Vector3::zero, 0.5f, Vector3(0, 0, 1), hit, 100.0f));
    // The distance is how far the sphere's centre travels, 4 - 0.5, while the point lies on the
    // box's face at z 4.
    EXPECT_NEAR(hit.distance, 3.5f, kTolerance);
    ExpectNear(hit.point, Vector3(0, 0, 4), "face point");
    ExpectNear(hit.normal, Vector3(0, 0, -1), "face normal");

    // Grazing the box's edge: touches where the edge is 0.5 from the centre line.
    ASSERT_TRUE(Physics::SphereCast(Vector3(1.2f, 0, 0), 0.5f, Vector3(0, 0, 1), hit, 100.0f));
    // The centre passes 0.2 outside the edge at x 1, so they touch sqrt(0.25 - 0.04) = 0.458
    // before z 4, at 3.542. The normal runs from the edge to the centre: 0.2 / 0.5 = 0.4 along x.
    EXPECT_NEAR(hit.distance, 4.0f - std::sqrt(0.25f - 0.04f), kTolerance);
    ExpectNear(hit.point, Vector3(1, 0, 4), "edge point");
    ExpectNear(hit.normal, Vector3(0.4f, 0, -std::sqrt(1.0f - 0.16f)), "edge normal");

    // At x 1.6 the gap to the box is 0.6, more than the radius; in the next line the length ends
    // 0.1 before contact.
    EXPECT_FALSE(Physics::SphereCast(Vector3(1.6f, 0, 0), 0.5f, Vector3(0, 0, 1), hit, 100.0f));
    EXPECT_FALSE(Physics::SphereCast(Vector3::zero, 0.5f, Vector3(0, 0, 1), hit, 3.4f));
}

// Unlike a ray, a sphere cast reports a collider it already overlaps. The box's near face is at z
// 0.1, well within the radius of 0.5. With no travel to a first contact, the distance is exactly 0
// and the normal is the reverse of the direction.
TEST_F(QueryTest, SphereCastStartingInsideReportsDistanceZeroAgainstTheDirection) {
    Box("overlapped", Vector3(0, 0, 0.6f), Vector3(1, 1, 1));
    Sphere("ahead", Vector3(0, 0, 5), 0.5f);
    RaycastHit hit;
    ASSERT_TRUE(Physics::SphereCast(Vector3::zero, 0.5f, Vector3(0, 0, 1), hit, 100.0f));
    EXPECT_EQ(hit.collider->gameObject()->name, "overlapped");
    EXPECT_EQ(hit.distance, 0.0f);
    ExpectNear(hit.normal, Vector3(0, 0, -1), "start normal");
    const auto all = Physics::SphereCastAll(Vector3::zero, 0.5f, Vector3(0, 0, 1), 100.0f);
    EXPECT_EQ(Names(all), (std::vector<std::string>{"overlapped", "ahead"}));
    // The gap between the two surfaces: 5 - 0.5 - 0.5.
    EXPECT_NEAR(all[1].distance, 4.0f, kTolerance);
}

TEST_F(QueryTest, CapsuleCastAgainstBoxAndSphere) {
    Box("wall", Vector3(5, 1, 0), Vector3(2, 2, 2));
    RaycastHit hit;
    ASSERT_TRUE(
        Physics::CapsuleCast(Vector3(0, 0, 0), Vector3(0, 2, 0), 0.5f, Vector3(1, 0, 0), hit, 100.0f));
    EXPECT_NEAR(hit.distance, 3.5f, kTolerance);
    ExpectNear(hit.normal, Vector3(-1, 0, 0), "wall normal");
    // Only x is checked: the capsule's side meets the face along a whole line, so the height of
    // the point is not settled by the geometry.
    EXPECT_NEAR(hit.point.x, 4.0f, kTolerance);

    Sphere("ball", Vector3(-5, 3, 0), 1.0f);
    ASSERT_TRUE(
        Physics::CapsuleCast(Vector3(0, 0, 0), Vector3(0, 2, 0), 0.5f, Vector3(-1, 0, 0), hit, 100.0f));
    EXPECT_EQ(hit.collider->gameObject()->name, "ball");
    // The ball's centre is 1 above the core's upper end and the radii add up to 1.5, so they touch
    // when sqrt(2.25 - 1) = sqrt(1.25) apart along x.
    EXPECT_NEAR(hit.distance, 5.0f - std::sqrt(1.25f), kTolerance);
    // The wall was created first but lies further along this sweep, so the order shows sorting by
    // distance.
    EXPECT_EQ(Names(Physics::CapsuleCastAll(Vector3(-10, 0, 0), Vector3(-10, 2, 0), 0.5f, Vector3(1, 0, 0),
                                            100.0f)),
              (std::vector<std::string>{"ball", "wall"}));
}

// ---- overlaps ----

TEST_F(QueryTest, OverlapsFindWhatTheShapeTouchesInCreationOrder) {
    Sphere("b", Vector3(2, 0, 0), 0.5f);
    Box("a", Vector3(-2, 0, 0), Vector3(1, 1, 1));
    Capsule("c", Vector3(0, 0, 3), 0.5f, 2.0f);
    Sphere("far", Vector3(10, 0, 0), 0.5f);
    // Names are out of alphabetical order on purpose of the check: "b" was created before "a".
    // Both begin 1.5 from the origin, while "c" begins at 2.5 and so appears only at radius 2.6.
    EXPECT_EQ(Names(Physics::OverlapSphere(Vector3::zero, 2.0f)), (std::vector<std::string>{"b", "a"}));
    EXPECT_EQ(Names(Physics::OverlapSphere(Vector3::zero, 2.6f)), (std::vector<std::string>{"b", "a", "c"}));
    // Two radii of 0.5 touch up to 1.0 between centres; 0.9 and 1.1 lie on either side.
    EXPECT_TRUE(Physics::CheckSphere(Vector3(10, 0, 0.9f), 0.5f));
    EXPECT_FALSE(Physics::CheckSphere(Vector3(10, 0, 1.1f), 0.5f));
    // Both ends of this capsule are 2 away from "c"; only the middle of its core crosses it, so
    // testing the ends alone would miss.
    EXPECT_EQ(Names(Physics::OverlapCapsule(Vector3(-2, 0, 3), Vector3(2, 0, 3), 0.1f)),
              std::vector<std::string>{"c"});
    EXPECT_TRUE(Physics::CheckCapsule(Vector3(0, 0, 5), Vector3(0, 0, 3), 0.1f));
    EXPECT_FALSE(Physics::CheckCapsule(Vector3(0, 3, 5), Vector3(0, 3, 3), 0.1f));
}

TEST_F(QueryTest, OverlapBoxHonoursItsOrientation) {
    // Its near side at x 1.1: beyond the upright box (0.8), within the turned one's corner (1.131).
    Sphere("corner", Vector3(1.2f, 0, 0), 0.1f);
    // Overlap boxes take half extents, whereas the fixture's Box takes the full size.
    const Vector3 half(0.8f, 0.8f, 0.8f);
    EXPECT_TRUE(Physics::OverlapBox(Vector3::zero, half).empty());
    // Turned 45 degrees, the box's corner reaches 0.8 * sqrt(2) along x.
    EXPECT_EQ(Names(Physics::OverlapBox(Vector3::zero, half, Quaternion::Euler(0, 45, 0))),
              std::vector<std::string>{"corner"});
    EXPECT_TRUE(Physics::CheckBox(Vector3::zero, half, Quaternion::Euler(0, 45, 0)));
}

// ---- colliders that change ----

TEST_F(QueryTest, ChangesToCollidersTakeEffectInTheNextQuery) {
    // The changes add up, since each step keeps the fields set before it: radius 2 gives 5 - 2 =
    // 3, the centre offset of 2 then gives 7 - 2 = 5, and moving to z 10 gives 12 - 2 = 10.
    SphereCollider* s = Sphere("s", Vector3(0, 0, 5), 1.0f);
    RaycastHit hit;
    ASSERT_TRUE(Physics::Raycast(Vector3::zero, Vector3(0, 0, 1), hit, 100.0f));
    EXPECT_NEAR(hit.distance, 4.0f, kTolerance);

    s->radius = 2.0f;
    ASSERT_TRUE(Physics::Raycast(Vector3::zero, Vector3(0, 0, 1), hit, 100.0f));
    EXPECT_NEAR(hit.distance, 3.0f, kTolerance);

    s->center = Vector3(0, 0, 2);
    ASSERT_TRUE(Physics::Raycast(Vector3::zero, Vector3(0, 0, 1), hit, 100.0f));
    EXPECT_NEAR(hit.distance, 5.0f, kTolerance);

    s->transform()->SetPosition(Vector3(0, 0, 10));
    ASSERT_TRUE(Physics::Raycast(Vector3::zero, Vector3(0, 0, 1), hit, 100.0f));
    EXPECT_NEAR(hit.distance, 10.0f, kTolerance);

    // Disabling the collider and deactivating its object are separate switches; each is turned
    // back on before the next is tried, so a miss can come only from the one being tested.
    s->SetEnabled(false);
    EXPECT_FALSE(Physics::Raycast(Vector3::zero, Vector3(0, 0, 1), hit, 100.0f));
    s->SetEnabled(true);
    EXPECT_TRUE(Physics::Raycast(Vector3::zero, Vector3(0, 0, 1), hit, 100.0f));
    s->gameObject()->SetActive(false);
    EXPECT_FALSE(Physics::Raycast(Vector3::zero, Vector3(0, 0, 1), hit, 100.0f));
    s->gameObject()->SetActive(true);
    EXPECT_TRUE(Physics::Raycast(Vector3::zero, Vector3(0, 0, 1), hit, 100.0f));

    // Destroys the object at once, so the next query must already have dropped its collider, and s
    // must not be used from here on.
    engine::DestroyImmediate(s->gameObject());
    EXPECT_FALSE(Physics::Raycast(Vector3::zero, Vector3(0, 0, 1), hit, 100.0f));
}

TEST_F(QueryTest, ChildCollidersFollowTheirParent) {
    GameObject* parent = Make("parent", Vector3(0, 0, 0));
    GameObject* child = Make("child", Vector3(0, 0, 5), parent);
    // Keeps the default size, a cube of side 1, so its near face is at z 4.5, which is 5.5 from
    // the ray's start at -1.
    BoxCollider* box = child->AddComponent<BoxCollider>();
    RaycastHit hit;
    ASSERT_TRUE(Physics::Raycast(Vector3(0, 0, -1), Vector3(0, 0, 1), hit, 100.0f));
    EXPECT_NEAR(hit.distance, 5.5f, kTolerance);
    // Only the parent is written to; the child's box must still be found at its new place, with
    // its face at 6.5.
    parent->transform()->SetPosition(Vector3(0, 0, 2));
    ASSERT_TRUE(Physics::Raycast(Vector3(0, 0, -1), Vector3(0, 0, 1), hit, 100.0f));
    EXPECT_NEAR(hit.distance, 7.5f, kTolerance);
    parent->transform()->SetLocalScale(Vector3(1, 1, 2));  // child now at z 12, box 2 deep
    ASSERT_TRUE(Physics::Raycast(Vector3(0, 0, -1), Vector3(0, 0, 1), hit, 100.0f));
    // The child is at 2 + 5 * 2 = 12 and the near face at 11, which is 12 from the ray's start at
    // -1.
    EXPECT_NEAR(hit.distance, 12.0f, kTolerance);
    const engine::Bounds b = box->bounds();
    ExpectNear(b.min(), Vector3(-0.5f, -0.5f, 11.0f), "bounds min");
    ExpectNear(b.max(), Vector3(0.5f, 0.5f, 13.0f), "bounds max");
}

TEST_F(QueryTest, ClosestPointAndPenetration) {
    SphereCollider* s = Sphere("s", Vector3(0, 0, 0), 1.0f);
    ExpectNear(s->ClosestPoint(Vector3(0, 3, 0)), Vector3(0, 1, 0), "outside");
    // A point inside the shape is its own closest point, not moved out to the surface.
    ExpectNear(s->ClosestPoint(Vector3(0, 0.5f, 0)), Vector3(0, 0.5f, 0), "inside");
    BoxCollider* b = Box("b", Vector3(5, 0, 0), Vector3(2, 2, 2));
    ExpectNear(b->ClosestPoint(Vector3(8, 3, 0)), Vector3(6, 1, 0), "box corner");

    Vector3 direction;
    float distance = 0.0f;
    // The poses come from the arguments, not the transforms: s still stands at the origin in the
    // scene. The direction and distance say how to move the first shape out of the second.
    ASSERT_TRUE(Physics::ComputePenetration(*s, Vector3(4.5f, 0, 0), Quaternion::identity, *b,
                                            Vector3(5, 0, 0), Quaternion::identity, direction, distance));
    // The sphere's centre is 0.5 inside the box's -x face: out through that face.
    ExpectNear(direction, Vector3(-1, 0, 0), "push direction");
    // 0.5 to bring the centre back to the face at x 4, plus the radius of 1.
    EXPECT_NEAR(distance, 1.5f, kTolerance);
    // From x 2.5 the face is 1.5 away, beyond the radius of 1, so there is nothing to push out.
    EXPECT_FALSE(Physics::ComputePenetration(*s, Vector3(2.5f, 0, 0), Quaternion::identity, *b,
                                             Vector3(5, 0, 0), Quaternion::identity, direction, distance));
}

// Turned 45 degrees, the box reaches sqrt(2) = 1.414 along x instead of 1. The tested boxes begin
// at 1.8 - 0.5 = 1.3, inside that reach, and at 2.0 - 0.5 = 1.5, beyond it. An upright box would
// miss both, so the first check also shows that the rotation is used.
TEST_F(QueryTest, BoxAgainstBoxOverlapsThroughTheGeneralSolver) {
    BoxCollider* a = Box("a", Vector3(0, 0, 0), Vector3(2, 2, 2));
    a->transform()->SetRotation(Quaternion::Euler(0, 45, 0));
    EXPECT_TRUE(Physics::CheckBox(Vector3(1.8f, 0, 0), Vector3(0.5f, 0.5f, 0.5f)));
    EXPECT_FALSE(Physics::CheckBox(Vector3(2.0f, 0, 0), Vector3(0.5f, 0.5f, 0.5f)));
}

}  // namespace
}  // namespace physics_test

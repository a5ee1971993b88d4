#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/math/random_generator.h"
#include "tests/engine/physics/physics_fixture.h"

namespace physics_test {
namespace {

class NearestRayHitTest : public PhysicsTest {};

// The world's nearest hit must report exactly what the hit collider reports for the same ray on its
// own: the world works out the normal only for the hit it keeps, after rejecting or replacing others.
TEST_F(NearestRayHitTest, HitMatchesTheCollidersOwnRayExactly) {
    engine::RandomGenerator random(11);
    std::vector<Collider*> shapes;
    for (int32_t i = 0; i < 40; ++i) {
        const Vector3 at(random.Range(-8.0f, 8.0f), random.Range(0.0f, 3.0f), random.Range(-8.0f, 8.0f));
        const std::string name = "shape " + std::to_string(i);
        Collider* c = nullptr;
        switch (i % 4) {
            case 0:
                c = Box(name, at, Vector3(random.Range(0.3f, 2.0f), random.Range(0.3f, 2.0f), 1.0f));
                break;
            case 1: {
                BoxCollider* box = Box(name, at, Vector3(1.0f, 0.5f, random.Range(0.3f, 2.0f)));
                box->transform()->SetRotation(Quaternion::Euler(random.Range(0.0f, 90.0f), 30.0f, 0.0f));
                c = box;
                break;
            }
            case 2:
                c = Sphere(name, at, random.Range(0.2f, 1.0f));
                break;
            default:
                c = Capsule(name, at, random.Range(0.2f, 0.6f), 2.0f, i % 3);
                break;
        }
        if (i % 5 == 0) Body(c, true);  // some in the trees of moving layers too
        shapes.push_back(c);
    }
    StepFrames(1);

    int32_t hits = 0;
    for (int32_t i = 0; i < 400; ++i) {
        const Vector3 origin(random.Range(-12.0f, 12.0f), random.Range(-1.0f, 4.0f),
                             random.Range(-12.0f, 12.0f));
        // Aimed into the cluster, so that most rays meet several boxes on their way.
        const Vector3 target(random.Range(-6.0f, 6.0f), random.Range(0.0f, 3.0f), random.Range(-6.0f, 6.0f));
        const Vector3 direction = target - origin;
        RaycastHit hit;
        if (!Physics::Raycast(origin, direction, hit, 30.0f)) continue;
        ++hits;
        ASSERT_NE(hit.collider, nullptr);
        RaycastHit own;
        ASSERT_TRUE(hit.collider->Raycast(origin, direction, own, 30.0f)) << i;
        EXPECT_EQ(hit.distance, own.distance) << i;
        EXPECT_EQ(hit.point, own.point) << i;
        EXPECT_EQ(hit.normal, own.normal) << i;
        // Nothing nearer was passed over.
        for (const Collider* c : shapes) {
            RaycastHit other;
            if (c->Raycast(origin, direction, other, 30.0f)) {
                EXPECT_GE(other.distance, hit.distance) << i;
            }
        }
    }
    EXPECT_GT(hits, 200);
}

// A hit filled in place replaces every field of an earlier hit, its reference included, and a miss
// leaves it as it was.
TEST_F(NearestRayHitTest, ReusedHitIsOverwrittenWholeAndKeptOnAMiss) {
    Collider* first = Box("first", Vector3(0, 0, 5), Vector3(2, 2, 2));
    Collider* second = Sphere("second", Vector3(10, 0, 5), 1.0f);
    Body(second, true);
    StepFrames(1);

    RaycastHit hit;
    ASSERT_TRUE(Physics::Raycast(Vector3(0, 0, 0), Vector3(0, 0, 1), hit, 100.0f));
    EXPECT_EQ(hit.collider, first);
    EXPECT_EQ(hit.rigidbody, nullptr);
    ASSERT_TRUE(Physics::Raycast(Vector3(10, 0, 0), Vector3(0, 0, 1), hit, 100.0f));
    EXPECT_EQ(hit.collider, second);
    EXPECT_TRUE(hit.colliderRef() == second);
    EXPECT_EQ(hit.rigidbody, second->attachedRigidbody());
    EXPECT_EQ(hit.transform, second->transform());
    RaycastHit own;
    ASSERT_TRUE(second->Raycast(Vector3(10, 0, 0), Vector3(0, 0, 1), own, 100.0f));
    EXPECT_EQ(hit.distance, own.distance);
    EXPECT_EQ(hit.normal, own.normal);

    EXPECT_FALSE(Physics::Raycast(Vector3(10, 0, 0), Vector3(0, 0, -1), hit, 100.0f));
    EXPECT_EQ(hit.collider, second);
    EXPECT_EQ(hit.distance, own.distance);
}

}  // namespace
}  // namespace physics_test

// The shortcuts of the nearest-hit ray: an unturned box is tested in the world's frame without the
// products with its axes, and a hit's transform comes from an object kept with the collider's rigidbody.
// Each must give exactly what the long way gives, and follow every change that the long way follows.
#include <gtest/gtest.h>

#include <vector>

#include "engine/core/object.h"
#include "engine/math/random_generator.h"
#include "engine/physics/world_shape.h"
#include "tests/engine/physics/physics_fixture.h"

namespace physics_test {
namespace {

using engine::physics_detail::RaycastShape;
using engine::physics_detail::WorldShape;

TEST(UnturnedBoxRayTest, OnlyAnUnturnedBoxIsAligned) {
    const Vector3 half(1.0f, 2.0f, 0.5f);
    EXPECT_TRUE(WorldShape::Box(Vector3(1, 2, 3), Quaternion::identity, half).aligned);
    EXPECT_TRUE(
        WorldShape::Box(Vector3(1, 2, 3), Quaternion::identity, half).Translated(Vector3(4, 0, 0)).aligned);
    EXPECT_FALSE(WorldShape::Box(Vector3(1, 2, 3), Quaternion::Euler(0, 30, 0), half).aligned);
    EXPECT_FALSE(WorldShape::Box(Vector3(1, 2, 3), Quaternion::Euler(0.5f, 0, 0), half).aligned);
    EXPECT_FALSE(WorldShape::Capsule(Vector3(0, 0, 0), Vector3(0, 1, 0), 0.5f).aligned);
}

// The same box through both ways, for rays from outside, from inside, along its faces, along an axis
// and in a plane: the hit, its distance and its normal must match bit for bit.
TEST(UnturnedBoxRayTest, GivesExactlyWhatTheTurnedFormulaGives) {
    engine::RandomGenerator random(5);
    int32_t hits = 0;
    for (int32_t box = 0; box < 40; ++box) {
        const Vector3 centre(random.Range(-20.0f, 20.0f), random.Range(-2.0f, 4.0f),
                             random.Range(-20.0f, 20.0f));
        // Some flat boxes (a zero extent) among them.
        const Vector3 half(random.Range(0.1f, 3.0f), box % 7 == 0 ? 0.0f : random.Range(0.1f, 2.0f),
                           random.Range(0.1f, 3.0f));
        const WorldShape aligned = WorldShape::Box(centre, Quaternion::identity, half);
        ASSERT_TRUE(aligned.aligned);
        WorldShape turned = aligned;
        turned.aligned = false;
        for (int32_t ray = 0; ray < 200; ++ray) {
            Vector3 origin(random.Range(-30.0f, 30.0f), random.Range(-6.0f, 8.0f),
                           random.Range(-30.0f, 30.0f));
            if (ray % 5 == 1)
                origin = centre + Vector3(half.x, 0.0f, random.Range(-half.z, half.z));  // on a face
            if (ray % 5 == 2) origin = centre;                                           // inside
            Vector3 direction = centre +
                                Vector3(random.Range(-half.x, half.x), random.Range(-half.y, half.y),
                                        random.Range(-half.z, half.z)) -
                                origin;
            if (ray % 4 == 1) direction.y = 0.0f;
            if (ray % 4 == 2) direction = Vector3(direction.x < 0.0f ? -1.0f : 1.0f, 0.0f, 0.0f);
            if (direction.sqrMagnitude() < 1e-6f) direction = Vector3(0.0f, 0.0f, 1.0f);
            const Vector3 d = direction.normalized();
            const float length = ray % 3 == 0 ? 5.0f : 100.0f;
            float distanceA = -1.0f;
            float distanceB = -1.0f;
            Vector3 normalA;
            Vector3 normalB;
            const bool hitA = RaycastShape(aligned, origin, d, length, distanceA, normalA);
            const bool hitB = RaycastShape(turned, origin, d, length, distanceB, normalB);
            ASSERT_EQ(hitA, hitB) << "box " << box << " ray " << ray;
            if (!hitA) continue;
            ++hits;
            EXPECT_EQ(distanceA, distanceB) << "box " << box << " ray " << ray;
            EXPECT_EQ(normalA.x, normalB.x) << "box " << box << " ray " << ray;
            EXPECT_EQ(normalA.y, normalB.y) << "box " << box << " ray " << ray;
            EXPECT_EQ(normalA.z, normalB.z) << "box " << box << " ray " << ray;
        }
    }
    EXPECT_GT(hits, 1000);  // the rays were aimed at the boxes: most of them must hit
}

class HitTransformTest : public PhysicsTest {};

// The transform a hit reports follows the collider's rigidbody as it comes and goes: the body's when
// there is one (on the object or a parent), else the collider's own.
TEST_F(HitTransformTest, FollowsTheRigidbodyAsItComesAndGoes) {
    GameObject* root = Make("root", Vector3(0, 0, 5));
    GameObject* part = Make("part", Vector3(0, 0, 5), root);
    part->AddComponent<SphereCollider>()->radius = 0.5f;
    const auto transformOfHit = [] {
        RaycastHit hit;
        EXPECT_TRUE(Physics::Raycast(Vector3::zero, Vector3(0, 0, 1), hit, 100.0f));
        return hit.transform;
    };
    // A body that stays where it is, taking effect at the next step.
    const auto addStillBody = [this](GameObject* on) {
        Rigidbody* body = on->AddComponent<Rigidbody>();
        body->useGravity = false;
        body->isKinematic = true;
        StepFrames(1);
        return body;
    };
    EXPECT_EQ(transformOfHit(), part->transform());

    Rigidbody* body = addStillBody(root);
    EXPECT_EQ(transformOfHit(), root->transform());

    engine::Destroy(body);
    StepFrames(1);
    EXPECT_EQ(transformOfHit(), part->transform());

    // A body on the collider's own object.
    Rigidbody* own = addStillBody(part);
    EXPECT_EQ(transformOfHit(), part->transform());
    RaycastHit hit;
    ASSERT_TRUE(Physics::Raycast(Vector3::zero, Vector3(0, 0, 1), hit, 100.0f));
    EXPECT_EQ(hit.rigidbody, own);
}

}  // namespace
}  // namespace physics_test

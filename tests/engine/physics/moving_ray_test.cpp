#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "engine/math/random_generator.h"
#include "tests/engine/physics/physics_fixture.h"

namespace physics_test {
namespace {

// The nearest ray hit in a room whose bodies move between one ray and the next (as enemies move and
// then look for the hero), and in runs of rays with nothing moving between them: whichever structure
// answers (the grid of still colliders with the trees of moving ones, or one grid of everything), the
// answer is what a test of every collider on its own gives.
class MovingRayTest : public PhysicsTest, public ::testing::WithParamInterface<uint32_t> {
protected:
    // Every collider in creation order, which is the order they registered in: of equally near hits,
    // the first registered wins.
    std::vector<Collider*> all;

    Collider* Add(Collider* c, int32_t layer) {
        c->gameObject()->layer = layer;
        all.push_back(c);
        return c;
    }

    // The nearest hit by testing every enabled collider on a wanted layer; `distanceOf` receives every
    // collider's own distance (negative: missed).
    Collider* BruteForce(const Vector3& origin, const Vector3& direction, float length, int32_t mask,
                         bool triggers, float& distance, std::vector<float>& distanceOf) const {
        Collider* nearest = nullptr;
        distanceOf.assign(all.size(), -1.0f);
        for (size_t i = 0; i < all.size(); ++i) {
            Collider* c = all[i];
            if (!c->enabled() || !c->gameObject()->activeInHierarchy()) continue;
            if ((mask & (1 << c->gameObject()->layer)) == 0 || (!triggers && c->isTrigger)) continue;
            RaycastHit own;
            if (!c->Raycast(origin, direction, own, length)) continue;
            distanceOf[i] = own.distance;
            if (!nearest || own.distance < distance) {
                nearest = c;
                distance = own.distance;
            }
        }
        return nearest;
    }

    void Check(engine::RandomGenerator& random, const std::string& what) {
        const Vector3 origin(random.Range(-7.0f, 7.0f), random.Range(0.2f, 2.5f), random.Range(-9.0f, 9.0f));
        const Vector3 target(random.Range(-7.0f, 7.0f), random.Range(0.0f, 2.0f), random.Range(-9.0f, 9.0f));
        const Vector3 direction = target - origin;
        if (direction.sqrMagnitude() < 1e-4f) return;
        const float length = random.Range(2.0f, 30.0f);
        const int32_t masks[3] = {-1, (1 << 9) | (1 << 8), (1 << 10) | (1 << 9)};
        const int32_t mask = masks[random.Range(0, 3)];
        const bool triggers = random.Range(0, 2) == 0;
        const auto interaction =
            triggers ? engine::QueryTriggerInteraction::Collide : engine::QueryTriggerInteraction::Ignore;
        RaycastHit hit;
        const bool found = Physics::Raycast(origin, direction, hit, length, mask, interaction);
        // Exactly what every candidate on the ray, tested and sorted, gives with the world's own shapes.
        const std::vector<RaycastHit> sorted =
            Physics::RaycastAll(origin, direction, length, mask, interaction);
        ASSERT_EQ(found, !sorted.empty()) << what;
        if (found) {
            EXPECT_EQ(hit.collider, sorted[0].collider) << what;
            EXPECT_EQ(hit.distance, sorted[0].distance) << what;
        }
        // And what every collider tested on its own gives. A collider's own ray takes its shape from its
        // transform afresh, where the world moves the shape of a body the step pushed along with it, so
        // the two distances may differ in the last digits: a hit as near as the nearest, within that,
        // is as good.
        float distance = 0.0f;
        std::vector<float> distanceOf;
        Collider* expected = BruteForce(origin, direction, length, mask, triggers, distance, distanceOf);
        ASSERT_EQ(found, expected != nullptr) << what;
        if (!found) return;
        constexpr float kRounding = 1e-4f;
        EXPECT_NEAR(hit.distance, distance, kRounding) << what;
        if (hit.collider != expected) {
            const auto at = std::find(all.begin(), all.end(), hit.collider);
            ASSERT_NE(at, all.end()) << what;
            const float own = distanceOf[static_cast<size_t>(at - all.begin())];
            EXPECT_TRUE(own >= 0.0f && own - distance <= kRounding) << what;
        }
    }
};

TEST_P(MovingRayTest, NearestHitEqualsEveryColliderTestedAlone) {
    {
        const uint32_t seed = GetParam();
        engine::RandomGenerator random(seed);
        // Walls and cover (layer 9), a floor spanning the room.
        Add(Box("floor", Vector3(0, -0.5f, 0), Vector3(14, 1, 20)), 9);
        for (int32_t i = 0; i < 12; ++i) {
            const Vector3 at(random.Range(-6.0f, 6.0f), 0.5f, random.Range(-9.0f, 9.0f));
            BoxCollider* box =
                Box("cover", at, Vector3(random.Range(0.5f, 2.0f), 1.0f, random.Range(0.5f, 2.0f)));
            box->transform()->SetRotation(Quaternion::Euler(0, random.Range(0.0f, 90.0f), 0));
            Add(box, 9);
        }
        // Enemies (layer 8) under one room object, each with a solid capsule and a trigger round it, free
        // or kinematic; bullets (layer 10), kinematic triggers.
        GameObject* room = Make("room", Vector3(0, 0, 0));
        std::vector<Rigidbody*> movers;
        for (int32_t i = 0; i < 24; ++i) {
            GameObject* enemy =
                Make("enemy", Vector3(random.Range(-6.0f, 6.0f), 1.0f, random.Range(-8.0f, 8.0f)), room);
            auto* body = enemy->AddComponent<engine::CapsuleCollider>();
            body->radius = 0.4f;
            body->height = 2.0f;
            Add(body, 8);
            auto* sense = enemy->AddComponent<SphereCollider>();
            sense->radius = 1.2f;
            sense->isTrigger = true;
            Add(sense, 8);
            movers.push_back(Body(body, i % 3 == 0));
        }
        for (int32_t i = 0; i < 40; ++i) {
            SphereCollider* bullet = Sphere(
                "bullet", Vector3(random.Range(-6.0f, 6.0f), 0.8f, random.Range(-9.0f, 9.0f)), 0.15f, true);
            Add(bullet, 10);
            movers.push_back(Body(bullet, true));
        }
        StepFrames(1);

        for (int32_t frame = 0; frame < 6; ++frame) {
            // Each mover moves, then casts a ray: no two rays with nothing moved between them.
            for (size_t m = 0; m < movers.size(); ++m) {
                engine::Transform* t = movers[m]->transform();
                t->SetPosition(t->position() +
                               Vector3(random.Range(-0.3f, 0.3f), 0, random.Range(-0.3f, 0.3f)));
                Check(random, "seed " + std::to_string(seed) + " frame " + std::to_string(frame) + " mover " +
                                  std::to_string(m));
            }
            // A run of rays with nothing moving: enough for one grid over everything to be built.
            for (int32_t r = 0; r < 30; ++r) {
                Check(random, "seed " + std::to_string(seed) + " frame " + std::to_string(frame) +
                                  " still ray " + std::to_string(r));
            }
            // The room moves all its enemies at once; one enemy changes parent, one is switched off.
            room->transform()->SetPosition(room->transform()->position() + Vector3(0.1f, 0, -0.1f));
            Check(random, "after the room moved, frame " + std::to_string(frame));
            GameObject* leaving = movers[static_cast<size_t>(frame)]->gameObject();
            leaving->transform()->SetParent(frame % 2 == 0 ? nullptr : room->transform());
            Check(random, "after a change of parent, frame " + std::to_string(frame));
            movers[static_cast<size_t>(frame + 6)]->gameObject()->SetActive(frame % 2 != 0);
            Check(random, "after a switch, frame " + std::to_string(frame));
            StepFrames(1);
        }
    }
}

INSTANTIATE_TEST_SUITE_P(Seeds, MovingRayTest, ::testing::Values(3u, 17u, 40u));

}  // namespace
}  // namespace physics_test

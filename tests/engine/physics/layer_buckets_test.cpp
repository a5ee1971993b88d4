// Queries and contacts while colliders change layer, join and leave between two queries of one frame.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "tests/engine/physics/physics_fixture.h"

namespace physics_test {
namespace {

using Log = std::vector<std::string>;

class LayerBucketTest : public PhysicsTest {};

TEST_F(LayerBucketTest, LayerChangeCountsForTheNextQueryWithoutAStep) {
    SphereCollider* target = Sphere("target", Vector3(0, 0, 5), 0.5f);
    target->gameObject()->layer = 8;
    RaycastHit hit;
    EXPECT_TRUE(Physics::Raycast(Vector3::zero, Vector3::forward, hit, 10.0f, 1 << 8));
    // Bit n of the mask selects layer n. No frame runs between the change and the queries, so they
    // must read the layer as it stands now.
    target->gameObject()->layer = 9;
    EXPECT_FALSE(Physics::Raycast(Vector3::zero, Vector3::forward, hit, 10.0f, 1 << 8));
    EXPECT_TRUE(Physics::Raycast(Vector3::zero, Vector3::forward, hit, 10.0f, 1 << 9));
    EXPECT_EQ(Physics::OverlapSphere(Vector3(0, 0, 5), 0.1f, 1 << 9).size(), 1u);
    EXPECT_TRUE(Physics::OverlapSphere(Vector3(0, 0, 5), 0.1f, 1 << 8).empty());
}

TEST_F(LayerBucketTest, LayerOutsideTheMaskRangeTouchesEverythingButIsNeverQueried) {
    SphereCollider* enemy = Sphere("enemy", Vector3(0, 0, 0), 0.5f);
    enemy->gameObject()->layer = 8;
    SphereCollider* odd = Sphere("odd", Vector3(0, 0, 0.5f), 0.25f, true);
    // Masks are built as 1 << layer, and a 32-bit mask has no bit for layer 40, so none can select
    // this collider.
    odd->gameObject()->layer = 40;
    Body(odd, true);
    Listen(enemy);
    // Ignoring layer 8 with itself has no effect on the odd layer, so the enemy's contact with it
    // still begins.
    Physics::IgnoreLayerCollision(8, 8);
    StepFrames(1);
    EXPECT_EQ(TakeLog(), Log{"enemy TriggerEnter odd"});
    EXPECT_TRUE(Physics::OverlapSphere(Vector3(0, 0, 0.5f), 0.1f, Physics::AllLayers).size() == 1u);
    RaycastHit hit;
    // Coming from z = 3, the ray would meet the odd sphere at 0.75 before the enemy at 0.5, yet
    // the enemy is the hit.
    ASSERT_TRUE(Physics::Raycast(Vector3(0, 0, 3), Vector3::back, hit, 10.0f, Physics::AllLayers));
    EXPECT_EQ(hit.collider, enemy);
}

// A callback that switches another collider off and queries at once, then adds one and queries again.
class Switcher : public engine::Behaviour {
public:
    Collider* victim = nullptr;
    // Both flags start at the value that fails the test, so it also notices when the callback
    // never runs.
    bool foundAfterDisable = true;
    bool foundAdded = false;
    void OnTriggerEnter(Collider& other) override {
        // The pointer doubles as a run-once switch: it is null until the test sets it and again
        // after the first full call.
        if (!victim) return;
        victim->SetEnabled(false);
        RaycastHit hit;
        foundAfterDisable = Physics::Raycast(Vector3(5, 0, -3), Vector3::forward, hit, 10.0f);
        GameObject* added = GameObject::Create("added");
        added->transform()->SetPosition(Vector3(-5, 0, 0));
        added->AddComponent<SphereCollider>()->radius = 0.5f;
        // Compares the object too, so a hit on some other collider isn't taken for the new sphere.
        foundAdded = Physics::Raycast(Vector3(-5, 0, -3), Vector3::forward, hit, 10.0f) &&
                     hit.collider->gameObject() == added;
        victim = nullptr;
    }
};

TEST_F(LayerBucketTest, CollidersLeavingAndJoiningInsideACallbackAreSeenByItsQueries) {
    SphereCollider* zone = Sphere("zone", Vector3(0, 0, 0), 0.5f, true);
    SphereCollider* bullet = Sphere("bullet", Vector3(0, 0, 0.2f), 0.2f, true);
    Body(bullet, true);
    SphereCollider* victim = Sphere("victim", Vector3(5, 0, 0), 0.5f);
    auto* switcher = zone->gameObject()->AddComponent<Switcher>();
    switcher->victim = victim;
    // Zone and bullet overlap from the start, so this one step runs the callback.
    StepFrames(1);
    EXPECT_FALSE(switcher->foundAfterDisable);
    EXPECT_TRUE(switcher->foundAdded);
    RaycastHit hit;
    EXPECT_FALSE(Physics::Raycast(Vector3(5, 0, -3), Vector3::forward, hit, 10.0f));
    // Enabling also counts at once: the ray finds the victim again with no step in between.
    victim->SetEnabled(true);
    EXPECT_TRUE(Physics::Raycast(Vector3(5, 0, -3), Vector3::forward, hit, 10.0f));
}

TEST_F(LayerBucketTest, TriggerFlagChangeCountsForTheNextQuery) {
    SphereCollider* target = Sphere("target", Vector3(0, 0, 5), 0.5f, true);
    RaycastHit hit;
    // Ignore leaves triggers out of the query, so the same ray goes from miss to hit to miss as
    // the flag is switched, without a step.
    const auto ignore = engine::QueryTriggerInteraction::Ignore;
    EXPECT_FALSE(Physics::Raycast(Vector3::zero, Vector3::forward, hit, 10.0f, Physics::AllLayers, ignore));
    target->isTrigger = false;
    EXPECT_TRUE(Physics::Raycast(Vector3::zero, Vector3::forward, hit, 10.0f, Physics::AllLayers, ignore));
    target->isTrigger = true;
    EXPECT_FALSE(Physics::Raycast(Vector3::zero, Vector3::forward, hit, 10.0f, Physics::AllLayers, ignore));
}

}  // namespace
}  // namespace physics_test

// The physics world keeps copies of collider state (trigger flag, the layer its pairs were filtered by)
// and keeps pairs of ignored layers out of its pair cache; these tests change that state while objects
// rest, so that nothing but the change itself can bring the new contacts or query results about.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "tests/engine/physics/physics_fixture.h"

namespace physics_test {
namespace {

using Log = std::vector<std::string>;

constexpr int32_t kEnemyLayer = 8;
constexpr int32_t kBulletLayer = 12;
constexpr int32_t kOtherLayer = 9;

class CachedStateTest : public PhysicsTest {
protected:
    // A sphere whose object is on `layer` before the collider is added, so that the broadphase
    // filters its pairs by that layer from the start.
    SphereCollider* SphereOn(const std::string& name, const Vector3& position, float radius, bool trigger,
                             int32_t layer) {
        GameObject* go = Make(name, position);
        go->layer = layer;
        auto* c = go->AddComponent<SphereCollider>();
        c->radius = radius;
        c->isTrigger = trigger;
        return c;
    }

    // A resting static enemy and a resting kinematic trigger bullet inside it, on layers that ignore
    // each other; both listen. Several steps pass so that both proxies count as resting.
    void MakeIgnoredOverlap() {
        Physics::IgnoreLayerCollision(kEnemyLayer, kBulletLayer);
        enemy = SphereOn("enemy", Vector3(0, 0, 0), 0.5f, false, kEnemyLayer);
        bullet = SphereOn("bullet", Vector3(0, 0, 0.3f), 0.25f, true, kBulletLayer);
        Body(bullet, true);
        Listen(enemy);
        Listen(bullet);
        StepFrames(6);
        ASSERT_TRUE(TakeLog().empty());
    }

public:
    SphereCollider* enemy = nullptr;
    SphereCollider* bullet = nullptr;
};

TEST_F(CachedStateTest, RestingPairStartsTouchingWhenItsLayersStopBeingIgnored) {
    struct Case {
        const char* name;
        void (*allow)(CachedStateTest&);
        void (*ignoreAgain)(CachedStateTest&);
    };
    const Case cases[] = {
        {"enemy changes layer", [](CachedStateTest& t) { t.enemy->gameObject()->layer = kOtherLayer; },
         [](CachedStateTest& t) { t.enemy->gameObject()->layer = kEnemyLayer; }},
        {"bullet changes layer", [](CachedStateTest& t) { t.bullet->gameObject()->layer = kOtherLayer; },
         [](CachedStateTest& t) { t.bullet->gameObject()->layer = kBulletLayer; }},
        {"matrix changes",
         [](CachedStateTest&) { Physics::IgnoreLayerCollision(kBulletLayer, kEnemyLayer, false); },
         [](CachedStateTest&) { Physics::IgnoreLayerCollision(kEnemyLayer, kBulletLayer); }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        MakeIgnoredOverlap();
        c.allow(*this);
        StepFrames(1);
        EXPECT_EQ(TakeLog(), (Log{"enemy TriggerEnter bullet", "bullet TriggerEnter enemy"}));
        StepFrames(1);
        EXPECT_EQ(TakeLog(), (Log{"enemy TriggerStay bullet", "bullet TriggerStay enemy"}));
        c.ignoreAgain(*this);
        StepFrames(1);
        EXPECT_EQ(TakeLog(), (Log{"enemy TriggerExit bullet", "bullet TriggerExit enemy"}));
        StepFrames(2);
        EXPECT_TRUE(TakeLog().empty());
        engine::DestroyImmediate(enemy->gameObject());
        engine::DestroyImmediate(bullet->gameObject());
        Physics::IgnoreLayerCollision(kEnemyLayer, kBulletLayer, false);
        EXPECT_TRUE(TakeLog().empty());
    }
}

TEST_F(CachedStateTest, LayerChangedToAnIgnoredOneEndsTheContactAtTheNextStep) {
    Physics::IgnoreLayerCollision(kEnemyLayer, kBulletLayer);
    enemy = Sphere("enemy", Vector3(0, 0, 0), 0.5f);
    bullet = Sphere("bullet", Vector3(0, 0, 0.3f), 0.25f, true);
    Body(bullet, true);
    Listen(enemy);
    StepFrames(4);
    EXPECT_EQ(TakeLog(), (Log{"enemy TriggerEnter bullet", "enemy TriggerStay bullet",
                              "enemy TriggerStay bullet", "enemy TriggerStay bullet"}));
    enemy->gameObject()->layer = kEnemyLayer;
    bullet->gameObject()->layer = kBulletLayer;
    StepFrames(1);
    EXPECT_EQ(TakeLog(), Log{"enemy TriggerExit bullet"});
    EXPECT_EQ(PhysicsWorld::Current().contactCount(), 0);
}

TEST_F(CachedStateTest, TriggerFlagAssignedBetweenQueriesDecidesTheNextQuery) {
    SphereCollider* s = Sphere("s", Vector3(0, 0, 5), 1.0f);
    Sphere("behind", Vector3(0, 0, 10), 1.0f);
    RaycastHit hit;
    const auto ray = [&](engine::QueryTriggerInteraction triggers) {
        EXPECT_TRUE(
            Physics::Raycast(Vector3::zero, Vector3(0, 0, 1), hit, 100.0f, Physics::AllLayers, triggers));
        return hit.collider->gameObject()->name;
    };
    EXPECT_EQ(ray(engine::QueryTriggerInteraction::Ignore), "s");
    s->isTrigger = true;
    EXPECT_EQ(ray(engine::QueryTriggerInteraction::Ignore), "behind");
    EXPECT_EQ(ray(engine::QueryTriggerInteraction::Collide), "s");
    EXPECT_EQ(Physics::OverlapSphere(Vector3(0, 0, 5), 0.5f, Physics::AllLayers,
                                     engine::QueryTriggerInteraction::Ignore)
                  .size(),
              0u);
    s->isTrigger = false;
    EXPECT_EQ(ray(engine::QueryTriggerInteraction::Ignore), "s");
}

// On its first trigger message: destroys the listener after it on the same object and adds a new one.
class Rearranger : public engine::Behaviour {
public:
    ContactLog* victim = nullptr;
    std::vector<std::string>* log = nullptr;
    void OnTriggerEnter(Collider& other) override {
        engine::DestroyImmediate(victim);
        ContactLog* late = gameObject()->AddComponent<ContactLog>();
        late->log = log;
    }
};

TEST_F(CachedStateTest, ReceiversAreListedBeforeTheMessageAndCheckedBeforeEachCall) {
    SphereCollider* hero = Sphere("hero", Vector3(0, 0, 0), 0.5f, true);
    Body(hero, true);
    Rearranger* rearranger = hero->gameObject()->AddComponent<Rearranger>();
    rearranger->log = &log;
    rearranger->victim = Listen(hero);
    Sphere("enemy", Vector3(0.5f, 0, 0), 0.5f);
    // The destroyed listener hears nothing; the one added during the message waits for the next one.
    StepFrames(1);
    EXPECT_TRUE(TakeLog().empty());
    StepFrames(1);
    EXPECT_EQ(TakeLog(), Log{"hero TriggerStay enemy"});
}

}  // namespace
}  // namespace physics_test

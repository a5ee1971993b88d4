/*
 * Brings small sets of colliders in and out of touch and checks the exact trigger and collision
 * messages that each step sends, and their order. Listen puts a ContactLog on an object,
 * StepFrames runs frames, and TakeLog hands back the lines gathered since its last call, so a test
 * calls it once to drop messages it doesn't care about. Moving, disabling or ignoring a collider
 * sends nothing by itself; the next step reports the change. Where both sides of a pair listen,
 * the collider made first is told first, and pairs follow each other in the order they began to
 * touch.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "tests/engine/physics/physics_fixture.h"

namespace physics_test {
namespace {

using Log = std::vector<std::string>;

// The two pointers stay null until MakeBulletAndEnemy or the test itself sets them, so
// MoveBulletTo must come after that.
class ContactTest : public PhysicsTest {
protected:
    // A kinematic trigger bullet and a static solid enemy, both listening, apart.
    void MakeBulletAndEnemy() {
        // Radii of 0.5 and 0.25 touch while the centres are less than 0.75 apart: with the enemy
        // at 0, a bullet at -5 or 5 is clear and one at 0.5 is inside.
        enemy = Sphere("enemy", Vector3(0, 0, 0), 0.5f);
        bullet = Sphere("bullet", Vector3(0, 0, -5), 0.25f, true);
        Body(bullet, true);
        Listen(enemy);
        Listen(bullet);
    }
    void MoveBulletTo(float z) { bullet->transform()->SetPosition(Vector3(0, 0, z)); }

    SphereCollider* enemy = nullptr;
    SphereCollider* bullet = nullptr;
};

TEST_F(ContactTest, TriggerEntersOnceStaysEachStepAndExitsOnSeparation) {
    MakeBulletAndEnemy();
    StepFrames(2);
    EXPECT_TRUE(TakeLog().empty());

    MoveBulletTo(0.5f);
    StepFrames(1);
    EXPECT_EQ(TakeLog(), (Log{"enemy TriggerEnter bullet", "bullet TriggerEnter enemy"}));
    StepFrames(2);
    EXPECT_EQ(TakeLog(), (Log{"enemy TriggerStay bullet", "bullet TriggerStay enemy",
                              "enemy TriggerStay bullet", "bullet TriggerStay enemy"}));
    MoveBulletTo(5.0f);
    StepFrames(1);
    EXPECT_EQ(TakeLog(), (Log{"enemy TriggerExit bullet", "bullet TriggerExit enemy"}));
    StepFrames(2);
    EXPECT_TRUE(TakeLog().empty());
}

TEST_F(ContactTest, BodyMovedByVelocityEntersTriggers) {
    // Both are triggers here, and two triggers report each other just as a trigger and a solid do.
    // Only the bullet listens, so each change gives a single line.
    enemy = Sphere("enemy", Vector3(0, 0, 0), 0.5f, true);
    bullet = Sphere("bullet", Vector3(0, 0, -2), 0.25f, true);
    Rigidbody* rb = Body(bullet, false);
    rb->velocity = Vector3(0, 0, 50);  // 1 unit per step
    Listen(bullet);
    StepFrames(1);  // at -1: apart
    EXPECT_TRUE(TakeLog().empty());
    StepFrames(1);  // at 0: inside
    EXPECT_EQ(TakeLog(), Log{"bullet TriggerEnter enemy"});
    StepFrames(1);  // at 1: 0.75 apart from the centre, touching no more
    EXPECT_EQ(TakeLog(), Log{"bullet TriggerExit enemy"});
}

TEST_F(ContactTest, MessagesNeedARigidbodyOnOneSide) {
    SphereCollider* a = Sphere("a", Vector3(0, 0, 0), 1.0f, true);
    SphereCollider* b = Sphere("b", Vector3(0.5f, 0, 0), 1.0f, true);
    SphereCollider* c = Sphere("c", Vector3(-0.5f, 0, 0), 1.0f);
    Listen(a);
    Listen(b);
    Listen(c);
    StepFrames(2);
    EXPECT_TRUE(TakeLog().empty());

    // A rigidbody on one side of a trigger pair is enough, kinematic or not.
    Body(b, true);
    StepFrames(1);
    // a and c overlap as well, yet neither has a rigidbody, so that pair stays silent while both
    // pairs with b report.
    EXPECT_EQ(TakeLog(),
              (Log{"a TriggerEnter b", "b TriggerEnter a", "b TriggerEnter c", "c TriggerEnter b"}));
}

TEST_F(ContactTest, SolidPairsNeedANonKinematicBody) {
    SphereCollider* wall = Sphere("wall", Vector3(0, 0, 0), 1.0f);
    // The centres are 1.5 apart, exactly the sum of the radii 1.0 and 0.5: surfaces that just meet
    // count as touching.
    SphereCollider* mover = Sphere("mover", Vector3(1.5f, 0, 0), 0.5f);
    Rigidbody* rb = Body(mover, true);
    Listen(wall);
    Listen(mover);
    StepFrames(2);
    EXPECT_TRUE(TakeLog().empty()) << "kinematic against static sends nothing";

    // Nothing moves here: the change of this flag alone makes the next step begin the contact.
    rb->isKinematic = false;
    StepFrames(1);
    EXPECT_EQ(TakeLog(), (Log{"wall CollisionEnter mover", "mover CollisionEnter wall"}));
    StepFrames(1);
    EXPECT_EQ(TakeLog(), (Log{"wall CollisionStay mover", "mover CollisionStay wall"}));
}

TEST_F(ContactTest, CollisionDescribesTheOtherSideSeenFromTheReceiver) {
    SphereCollider* wall = Sphere("wall", Vector3(0, 0, 0), 1.0f);
    GameObject* root = Make("hero", Vector3(0, 0, -3));
    Rigidbody* rb = root->AddComponent<Rigidbody>();
    rb->useGravity = false;
    // The hero's only collider sits on this child and the rigidbody on the parent, so the checks
    // below can tell which of the two each field names.
    GameObject* part = Make("hero part", Vector3(0, 0, -3), root);
    part->AddComponent<SphereCollider>()->radius = 0.5f;
    ContactLog* wallLog = Listen(wall);
    ContactLog* heroLog = Listen(root);
    rb->velocity = Vector3(0, 0, 50);
    // The first step brings the hero from -3 to -2. The second would reach -1 but ends near -1.5,
    // where the radii 1.0 and 0.5 meet.
    StepFrames(2);  // stopped at the wall's surface

    EXPECT_EQ(TakeLog(), (Log{"wall CollisionEnter hero", "hero CollisionEnter wall"}));
    const Collision& seenByWall = wallLog->lastCollision;
    EXPECT_EQ(seenByWall.gameObject.get(), root);  // the rigidbody's object, not the child
    EXPECT_EQ(seenByWall.rigidbody.get(), rb);
    EXPECT_EQ(seenByWall.collider->gameObject(), part);
    ASSERT_EQ(seenByWall.contactCount(), 1);
    EXPECT_NEAR(seenByWall.contacts[0].normal.z, 1.0f, 1e-3f);  // from the hero towards the wall
    EXPECT_NEAR(seenByWall.contacts[0].point.z, -1.0f, 0.01f);
    EXPECT_GE(seenByWall.contacts[0].separation, 0.0f);
    EXPECT_LT(seenByWall.contacts[0].separation, 0.01f);
    EXPECT_GT(seenByWall.relativeVelocity.z, 0.0f);  // the hero (the other side) came in along +z

    // From the hero's side the same contact is mirrored: the wall has no rigidbody, so that field
    // is null, and the normal points the other way.
    const Collision& seenByHero = heroLog->lastCollision;
    EXPECT_EQ(seenByHero.gameObject->name, "wall");
    EXPECT_EQ(seenByHero.rigidbody.get(), nullptr);
    EXPECT_NEAR(seenByHero.contacts[0].normal.z, -1.0f, 1e-3f);
    EXPECT_EQ(seenByHero.contacts[0].thisCollider->gameObject(), part);
    EXPECT_GT(seenByHero.impulse.sqrMagnitude(), 0.0f);
}

TEST_F(ContactTest, DisablingAColliderExitsOnBothSidesAtTheNextStep) {
    MakeBulletAndEnemy();
    MoveBulletTo(0.5f);
    StepFrames(1);
    TakeLog();
    // Switching a collider off leaves its object active, so the enemy's own listener still hears
    // the Exit, one step later.
    enemy->SetEnabled(false);
    EXPECT_TRUE(TakeLog().empty());
    StepFrames(1);
    EXPECT_EQ(TakeLog(), (Log{"enemy TriggerExit bullet", "bullet TriggerExit enemy"}));
    // Nothing has moved, so the pair still overlaps and begins anew with Enter. The enemy is told
    // first again although its collider is the one that came back.
    enemy->SetEnabled(true);
    StepFrames(1);
    EXPECT_EQ(TakeLog(), (Log{"enemy TriggerEnter bullet", "bullet TriggerEnter enemy"}));
}

TEST_F(ContactTest, DeactivatingAnObjectExitsOnlyOnTheActiveSide) {
    MakeBulletAndEnemy();
    MoveBulletTo(0.5f);
    StepFrames(1);
    TakeLog();
    // An inactive object gets no messages, not even the Exit of its own contact, unlike one whose
    // collider alone is disabled.
    bullet->gameObject()->SetActive(false);
    StepFrames(1);
    EXPECT_EQ(TakeLog(), Log{"enemy TriggerExit bullet"});
    bullet->gameObject()->SetActive(true);
    StepFrames(1);
    EXPECT_EQ(TakeLog(), (Log{"enemy TriggerEnter bullet", "bullet TriggerEnter enemy"}));
    enemy->gameObject()->SetActive(false);
    StepFrames(1);
    EXPECT_EQ(TakeLog(), Log{"bullet TriggerExit enemy"});
}

TEST_F(ContactTest, DestroyingEitherSideExitsOnTheOtherSideOnly) {
    for (const bool destroyBullet : {true, false}) {
        MakeBulletAndEnemy();
        MoveBulletTo(0.5f);
        StepFrames(1);
        TakeLog();
        engine::Ref<Collider> gone = destroyBullet ? static_cast<Collider*>(bullet) : enemy;
        // The Exit doesn't wait for another step: it comes with the destruction at the end of the
        // frame, so one frame logs both Stay and Exit.
        engine::Destroy(gone->gameObject());
        StepFrames(1);  // still touching in this frame's step; destroyed at its end
        EXPECT_EQ(TakeLog(), (Log{"enemy TriggerStay bullet", "bullet TriggerStay enemy",
                                  destroyBullet ? "enemy TriggerExit bullet" : "bullet TriggerExit enemy"}));
        EXPECT_FALSE(gone);
        StepFrames(1);
        EXPECT_TRUE(TakeLog().empty());
        // Removes the survivor so that the next round starts without it. Its contact has already
        // ended, so even this immediate destruction sends nothing.
        engine::DestroyImmediate(destroyBullet ? enemy->gameObject() : bullet->gameObject());
        EXPECT_TRUE(TakeLog().empty()) << "no contact is left";
    }
}

TEST_F(ContactTest, DestroyedSolidGivesAnExitWhoseColliderReadsNullAfterwards) {
    SphereCollider* wall = Sphere("wall", Vector3(0, 0, 0), 1.0f);
    // The gap is 1.505 - 1.5 = 0.005, and a solid pair this close already counts as a contact.
    SphereCollider* mover = Sphere("mover", Vector3(0, 0, -1.505f), 0.5f);
    Body(mover, false);
    ContactLog* moverLog = Listen(mover);
    StepFrames(1);
    EXPECT_EQ(TakeLog(), Log{"mover CollisionEnter wall"});
    engine::Destroy(wall->gameObject());
    StepFrames(1);
    EXPECT_EQ(TakeLog(), (Log{"mover CollisionStay wall", "mover CollisionExit wall"}));
    // The stored Collision outlives the wall: its collider reference reads null once the wall is
    // destroyed, and this Exit carries no contact points.
    EXPECT_FALSE(moverLog->lastCollision.collider);
    EXPECT_TRUE(moverLog->lastCollision.contacts.empty());
}

TEST_F(ContactTest, LayerMatrixAndIgnoredPairsKeepContactsAway) {
    MakeBulletAndEnemy();
    enemy->gameObject()->layer = 8;
    bullet->gameObject()->layer = 12;
    Physics::IgnoreLayerCollision(8, 12);
    EXPECT_TRUE(Physics::GetIgnoreLayerCollision(12, 8));
    MoveBulletTo(0.5f);
    StepFrames(2);
    EXPECT_TRUE(TakeLog().empty());

    // The layer rule is lifted but the pair rule now holds: either one is enough to keep the
    // contact away.
    Physics::IgnoreLayerCollision(8, 12, false);
    Physics::IgnoreCollision(enemy, bullet);
    EXPECT_TRUE(Physics::GetIgnoreCollision(bullet, enemy));
    StepFrames(1);
    EXPECT_TRUE(TakeLog().empty());

    Physics::IgnoreCollision(enemy, bullet, false);
    StepFrames(1);
    EXPECT_EQ(TakeLog(), (Log{"enemy TriggerEnter bullet", "bullet TriggerEnter enemy"}));
    // Ignoring layers whose colliders already touch ends the contact at the next step, as if they
    // had moved apart.
    Physics::IgnoreLayerCollision(12, 8);
    StepFrames(1);
    EXPECT_EQ(TakeLog(), (Log{"enemy TriggerExit bullet", "bullet TriggerExit enemy"}));
}

TEST_F(ContactTest, ChildColliderMessagesReachTheRigidbodyObjectToo) {
    GameObject* hero = Make("hero", Vector3(0, 0, 0));
    Body(hero->AddComponent<SphereCollider>(), true);
    GameObject* aura = Make("aura", Vector3(0, 0, 0), hero);
    SphereCollider* auraCollider = aura->AddComponent<SphereCollider>();
    // The aura reaches x = 3 and the enemy's near edge is at x = 2, so they overlap. The aura also
    // covers the hero's own collider, but the two belong to one body and send each other nothing.
    auraCollider->radius = 3.0f;
    auraCollider->isTrigger = true;
    Listen(hero);
    Listen(aura);
    Sphere("enemy", Vector3(2.5f, 0, 0), 0.5f);
    StepFrames(1);
    EXPECT_EQ(TakeLog(), (Log{"aura TriggerEnter enemy", "hero TriggerEnter enemy"}));
}

TEST_F(ContactTest, MessagesGoOutInTheOrderPairsFirstTouched) {
    SphereCollider* hero = Sphere("hero", Vector3(0, 0, 0), 0.5f, true);
    Body(hero, true);
    Listen(hero);
    // Made before `early` but moved in after it, so an order by creation would give a different
    // log.
    SphereCollider* late = Sphere("late", Vector3(10, 0, 0), 0.5f);
    SphereCollider* early = Sphere("early", Vector3(10, 0, 0), 0.5f);
    early->transform()->SetPosition(Vector3(0.5f, 0, 0));
    StepFrames(1);
    late->transform()->SetPosition(Vector3(-0.5f, 0, 0));
    StepFrames(1);
    StepFrames(1);
    EXPECT_EQ(TakeLog(), (Log{"hero TriggerEnter early", "hero TriggerStay early", "hero TriggerEnter late",
                              "hero TriggerStay early", "hero TriggerStay late"}));
}

// Ended pairs leave the world's list only now and then; until they do, one that ends and touches again
// over and over must still give one exit and one enter each time, in its new place at the end of the order.
TEST_F(ContactTest, PairThatKeepsLeavingAndReturningJoinsAtTheEndEachTime) {
    SphereCollider* hero = Sphere("hero", Vector3(0, 0, 0), 0.5f, true);
    Body(hero, true);
    Listen(hero);
    SphereCollider* blinker = Sphere("blinker", Vector3(0.5f, 0, 0), 0.5f);
    // This step is for the blinker alone, so its pair begins before those of the sixteen others
    // and stands first in the order.
    StepFrames(1);
    constexpr int32_t kStill = 16;
    // Heights run from 0 to 0.75, less than the 1.0 that the two radii allow, so all sixteen keep
    // touching the hero.
    for (int32_t i = 0; i < kStill; ++i) Sphere("s" + std::to_string(i), Vector3(0, 0.05f * i, 0), 0.5f);
    StepFrames(1);
    TakeLog();
    auto stays = [] {
        Log out;
        for (int32_t i = 0; i < kStill; ++i) out.push_back("hero TriggerStay s" + std::to_string(i));
        return out;
    };
    // First the blinker stands before the others; once it has come back, after them.
    blinker->transform()->SetPosition(Vector3(10, 0, 0));
    StepFrames(1);
    Log expected{"hero TriggerExit blinker"};
    for (const std::string& line : stays()) expected.push_back(line);
    EXPECT_EQ(TakeLog(), expected);
    for (int32_t round = 0; round < 6; ++round) {
        blinker->transform()->SetPosition(Vector3(0.5f, 0, 0));
        StepFrames(1);
        // A pair that comes back is a new one: its Enter follows all sixteen Stay lines, and so
        // does the Exit after it.
        expected = stays();
        expected.push_back("hero TriggerEnter blinker");
        EXPECT_EQ(TakeLog(), expected) << "round " << round;
        blinker->transform()->SetPosition(Vector3(10, 0, 0));
        StepFrames(1);
        expected = stays();
        expected.push_back("hero TriggerExit blinker");
        EXPECT_EQ(TakeLog(), expected) << "round " << round;
        // Counts only pairs that touch now, so an ended pair still waiting in the list must not
        // show up here.
        EXPECT_EQ(PhysicsWorld::Current().contactCount(), kStill) << "round " << round;
    }
}

TEST_F(ContactTest, GrowingCapsuleTriggerReachesWhatStandsInFrontOfIt) {
    // A jet along the object's forward axis that grows from its origin: the centre moves forward by
    // half of what the length gains, so the back end stays put.
    CapsuleCollider* jet = Capsule("jet", Vector3(0, 0, 0), 0.3f, 0.0f, 2);
    jet->isTrigger = true;
    Body(jet, true);
    jet->transform()->SetRotation(Quaternion::Euler(0, 90, 0));  // forward is +x
    SphereCollider* hero = Sphere("hero", Vector3(4.1f, 0, 0), 0.5f);
    Listen(hero);
    // Stays at -1 if the jet never reaches the hero, which then fails the check. The loop ends at
    // the first frame that logs anything.
    int32_t enteredAt = -1;
    for (int32_t frame = 0; frame < 40 && enteredAt < 0; ++frame) {
        jet->height += 0.25f;
        jet->center = Vector3(0, 0, jet->height * 0.5f);
        StepFrames(1);
        if (!TakeLog().empty()) enteredAt = frame;
    }
    // The tip (at the length) reaches the hero's surface at x 3.6 on the 15th growth (3.75).
    EXPECT_EQ(enteredAt, 14);
    // Along y the capsule stands at x = 1.875, half its length of 3.75, and with radius 0.3
    // reaches only x = 2.175, short of the hero's surface at 3.6.
    jet->direction = 1;  // turned upright, it leaves the hero
    StepFrames(1);
    EXPECT_EQ(TakeLog(), Log{"hero TriggerExit jet"});
}

TEST_F(ContactTest, ColliderSwitchedBetweenSolidAndTriggerChangesItsMessages) {
    SphereCollider* hero = Sphere("hero", Vector3(0, 0, 0), 0.5f);
    // Not kinematic, because the enemy has no rigidbody: once both are solid, a kinematic hero
    // would get no CollisionEnter.
    Body(hero, false);
    Sphere("enemy", Vector3(0.99f, 0, 0), 0.5f, true);
    Listen(hero);
    StepFrames(1);
    EXPECT_EQ(TakeLog(), Log{"hero TriggerEnter enemy"});
    // No position is changed here, only the kind of contact, so a single step sends the Exit of
    // the old kind and then the Enter of the new one.
    GameObject::Find("enemy")->GetComponent<SphereCollider>()->isTrigger = false;
    StepFrames(1);
    EXPECT_EQ(TakeLog(), (Log{"hero TriggerExit enemy", "hero CollisionEnter enemy"}));
}

// Destroys and disables things from inside its contact messages.
class Vandal : public engine::Behaviour {
public:
    int32_t calls = 0;
    void OnTriggerEnter(Collider& other) override {
        ++calls;
        engine::DestroyImmediate(other.gameObject());
        // With this collider off, the Enter messages of its other pairs still due in the same step
        // are dropped, which keeps `calls` at 1.
        gameObject()->GetComponent<Collider>()->SetEnabled(false);
    }
    void OnTriggerStay(Collider& other) override { ++calls; }
};

TEST_F(ContactTest, CallbacksMayDestroyAndDisableSafely) {
    SphereCollider* hero = Sphere("hero", Vector3(0, 0, 0), 1.0f, true);
    Body(hero, true);
    Vandal* vandal = hero->gameObject()->AddComponent<Vandal>();
    std::vector<engine::Ref<GameObject>> victims;
    // Victims at x 0, 0.2, 0.4 and 0.6 all overlap the hero, so four pairs begin in one step and
    // three are still waiting when the first callback runs.
    for (int32_t i = 0; i < 4; ++i) {
        SphereCollider* v = Sphere("victim", Vector3(0.2f * static_cast<float>(i), 0, 0), 0.5f, true);
        Listen(v);
        victims.emplace_back(v->gameObject());
    }
    StepFrames(3);
    EXPECT_EQ(vandal->calls, 1);
    EXPECT_FALSE(victims[0]);
    EXPECT_TRUE(victims[1]);
    // The hero's side comes first; its collider was off before the other pairs' turn, so no victim
    // heard anything, and nothing is left touching.
    EXPECT_TRUE(TakeLog().empty());
    EXPECT_EQ(PhysicsWorld::Current().contactCount(), 0);
}

// Contact handlers declared every way a game class declares them: none at all, one kept protected, one
// kept private in a subclass, one only inherited from a class between.
class NoHandlers : public engine::Behaviour {
public:
    int32_t updates = 0;

protected:
    void Update() override { ++updates; }
};

class EnterNote : public engine::Behaviour {
public:
    // May stay null: Note then records nothing.
    std::vector<std::string>* log = nullptr;
    std::string label;

protected:
    void OnTriggerEnter(Collider& other) override { Note("TriggerEnter", other); }
    void Note(const char* message, const Collider& other) {
        if (log)
            log->push_back(gameObject()->name + " " + label + " " + message + " " + other.gameObject()->name);
    }
};

class EnterAndExitNote : public EnterNote {
private:
    void OnTriggerExit(Collider& other) override { Note("TriggerExit", other); }
};

// Overrides nothing itself, so what it handles comes wholly from the two classes above it.
class InheritedNote : public EnterAndExitNote {};

TEST_F(ContactTest, EachClassHandlesTheContactMessagesItOrAClassBetweenOverrides) {
    using engine::Behaviour;
    using engine::ContactMessage;
    const uint8_t enter = engine::ContactMessageBit(ContactMessage::TriggerEnter);
    const uint8_t enterExit = enter | engine::ContactMessageBit(ContactMessage::TriggerExit);
    // The set is worked out for the type, with no object needed, and protected or private
    // overrides count like public ones.
    EXPECT_EQ(Behaviour::ContactMessagesOf<NoHandlers>(), 0);
    EXPECT_EQ(Behaviour::ContactMessagesOf<EnterNote>(), enter);
    EXPECT_EQ(Behaviour::ContactMessagesOf<EnterAndExitNote>(), enterExit);
    EXPECT_EQ(Behaviour::ContactMessagesOf<InheritedNote>(), enterExit);
    // Six bits, as many as the messages in these logs: Enter, Stay and Exit, for triggers and for
    // collisions.
    EXPECT_EQ(Behaviour::ContactMessagesOf<ContactLog>(), 0x3f);

    // What an added behaviour reports is its own class's set.
    GameObject* go = Make("probe", Vector3(0, 0, 0));
    const Behaviour* inherited = go->AddComponent<InheritedNote>();
    EXPECT_TRUE(inherited->HandlesContact(ContactMessage::TriggerExit));
    EXPECT_FALSE(inherited->HandlesContact(ContactMessage::TriggerStay));
    EXPECT_FALSE(inherited->HandlesContact(ContactMessage::CollisionEnter));
}

TEST_F(ContactTest, HandlersHearTheirMessagesInComponentOrderAmongBehavioursThatHandleNone) {
    SphereCollider* hero = Sphere("hero", Vector3(0, 0, 0), 0.5f, true);
    Body(hero, true);
    GameObject* go = hero->gameObject();
    // The order in which components are added here is the order expected in the log. Behaviours
    // without handlers stand before and between the others, where a mistake in passing over them
    // would show.
    auto* quiet = go->AddComponent<NoHandlers>();
    auto* exits = go->AddComponent<InheritedNote>();
    exits->log = &log;
    exits->label = "first";
    go->AddComponent<NoHandlers>();
    auto* enters = go->AddComponent<EnterNote>();
    enters->log = &log;
    enters->label = "second";
    Listen(hero);
    SphereCollider* enemy = Sphere("enemy", Vector3(5, 0, 0), 0.5f);
    StepFrames(1);
    EXPECT_TRUE(TakeLog().empty());
    enemy->transform()->SetPosition(Vector3(0.5f, 0, 0));
    StepFrames(2);
    // The second step is a Stay, which neither note class overrides, so only the ContactLog adds a
    // line for it.
    EXPECT_EQ(TakeLog(), (Log{"hero first TriggerEnter enemy", "hero second TriggerEnter enemy",
                              "hero TriggerEnter enemy", "hero TriggerStay enemy"}));
    enemy->transform()->SetPosition(Vector3(5, 0, 0));
    StepFrames(1);
    // EnterNote has no Exit handler, so "second" is missing here.
    EXPECT_EQ(TakeLog(), (Log{"hero first TriggerExit enemy", "hero TriggerExit enemy"}));
    // The behaviours without handlers kept their other calls.
    EXPECT_EQ(quiet->updates, 4);
}

}  // namespace
}  // namespace physics_test

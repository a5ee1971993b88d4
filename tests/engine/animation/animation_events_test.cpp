/*
 * Checks how an animation event finds the methods it calls. The fixture registers member functions
 * under event names, class by class. Tests then build game objects, send an event by bare name or
 * as a filled AnimationEvent, and compare the number Send returns with what the components
 * recorded. The last test makes no direct Send call: it lets an Animator play a clip, which covers
 * the way from a time on the clip to the handler on a component beside it.
 */
#include "engine/animation/animation_event_registry.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "engine/animation/animator.h"
#include "engine/core/game_object.h"
#include "tests/engine/animation/event_probe.h"
#include "tests/support/engine_test.h"

namespace {

using animation_test::EventProbe;
using engine::AnimationEvent;
using engine::AnimationEvents;
using engine::GameObject;

// An enemy controller base class registering the attack event; a derived class overrides it and a
// second derived class inherits the base handler.
class EnemyBase : public engine::Behaviour {
public:
    std::vector<std::string> log;
    void Attack() { log.push_back("base"); }
    void Shout(const std::string& text) { log.push_back("shout:" + text); }
    // Ten times the value, cut to an integer, keeps float formatting out of the log: 1.5 is logged
    // as speed:15.
    void Speed(float value) { log.push_back("speed:" + std::to_string(static_cast<int32_t>(value * 10))); }
};
class Archer : public EnemyBase {
public:
    // Named differently from the base method, so the override exists only in the registrations and
    // C++ name hiding plays no part in it.
    void ArcherAttack() { log.push_back("archer"); }
};
class Bat : public EnemyBase {};

// A relay on interface objects: a second class handling a name the probe also handles.
class UIRelay : public engine::Behaviour {
public:
    int32_t hits = 0;
    void Hit() { ++hits; }
};

class AnimationEventsTest : public test_support::EngineTest {
protected:
    AnimationEventsTest() {
        EventProbe::RegisterHandlers();
        AnimationEvents::Register<EnemyBase>("Attack", &EnemyBase::Attack);
        AnimationEvents::Register<EnemyBase>("Shout", &EnemyBase::Shout);
        AnimationEvents::Register<EnemyBase>("Speed", &EnemyBase::Speed);
        // Archer derives from EnemyBase, so two Attack entries apply to it. The tests expect this
        // one, made for the class itself, to be called.
        AnimationEvents::Register<Archer>("Attack", &Archer::ArcherAttack);
        AnimationEvents::Register<UIRelay>("Hit", &UIRelay::Hit);
    }
};

TEST_F(AnimationEventsTest, EventReachesEveryComponentOfTheObjectThatRegisteredTheName) {
    GameObject* object = GameObject::Create("Hero");
    auto* probe = object->AddComponent<EventProbe>();
    auto* relay = object->AddComponent<UIRelay>();
    auto* enemy = object->AddComponent<EnemyBase>();
    GameObject* bystander = GameObject::Create("Bystander");
    auto* other = bystander->AddComponent<EventProbe>();

    // Two receivers: the probe and the relay. The enemy has no Hit handler, and the bystander's
    // probe sits on another object.
    EXPECT_EQ(AnimationEvents::Send(*object, "Hit"), 2);
    EXPECT_EQ(probe->Count("Hit"), 1);
    EXPECT_EQ(relay->hits, 1);
    EXPECT_TRUE(enemy->log.empty());
    EXPECT_TRUE(other->calls.empty());

    // Disabled behaviours receive them too; destroyed ones do not.
    relay->SetEnabled(false);
    EXPECT_EQ(AnimationEvents::Send(*object, "Hit"), 2);
    // The relay pointer dangles from here on, so only the returned count is checked: the probe
    // alone is left.
    engine::DestroyImmediate(relay);
    EXPECT_EQ(AnimationEvents::Send(*object, "Hit"), 1);
}

TEST_F(AnimationEventsTest, NearestClassRegistrationWins) {
    GameObject* object = GameObject::Create("Enemies");
    auto* archer = object->AddComponent<Archer>();
    auto* bat = object->AddComponent<Bat>();
    // The count is per component, not per matching registration: the archer matches two entries
    // but is called once, and the bat adds the second call.
    EXPECT_EQ(AnimationEvents::Send(*object, "Attack"), 2);
    EXPECT_EQ(archer->log, (std::vector<std::string>{"archer"}));
    EXPECT_EQ(bat->log, (std::vector<std::string>{"base"}));
    EXPECT_TRUE(AnimationEvents::Handles(*bat, "Attack"));
    EXPECT_FALSE(AnimationEvents::Handles(*bat, "Hit"));
}

TEST_F(AnimationEventsTest, HandlersReceiveTheEventsArgument) {
    GameObject* object = GameObject::Create("Enemy");
    auto* enemy = object->AddComponent<EnemyBase>();
    auto* probe = object->AddComponent<EventProbe>();
    AnimationEvent shout;
    shout.functionName = "Shout";
    shout.stringParameter = "Charge";
    AnimationEvent speed;
    speed.functionName = "Speed";
    speed.floatParameter = 1.5f;
    AnimationEvent damage;
    damage.functionName = "Damage";
    damage.intParameter = 42;
    AnimationEvents::Send(*object, shout);
    AnimationEvents::Send(*object, speed);
    AnimationEvents::Send(*object, damage);
    EXPECT_EQ(enemy->log, (std::vector<std::string>{"shout:Charge", "speed:15"}));
    // The probe saw only Damage, as Shout and Speed went to the enemy. The assert also stops the
    // test before calls[0] is read from an empty list.
    ASSERT_EQ(probe->calls.size(), 1u);
    EXPECT_EQ(probe->calls[0].intValue, 42);
}

TEST_F(AnimationEventsTest, UnhandledEventIsReportedOnceAndCallsNothing) {
    GameObject* object = GameObject::Create("Empty");
    EXPECT_EQ(AnimationEvents::Send(*object, "NoSuchHandler"), 0);
    EXPECT_EQ(AnimationEvents::Send(*object, "NoSuchHandler"), 0);
    EXPECT_FALSE(AnimationEvents::IsRegistered("NoSuchHandler"));
    EXPECT_TRUE(AnimationEvents::IsRegistered("Hit"));
    int32_t reports = 0;
    for (const std::string& m : engine().System<engine::AnimationSystem>().messages()) {
        // The quotes are part of the search text, so only a message with exactly this quoted name
        // counts. Two sends must leave one such message.
        reports += m.find("\"NoSuchHandler\"") != std::string::npos ? 1 : 0;
    }
    EXPECT_EQ(reports, 1);
}

TEST_F(AnimationEventsTest, HandlerThatDestroysAnotherReceiverSkipsIt) {
    GameObject* object = GameObject::Create("Hero");
    auto* probe = object->AddComponent<EventProbe>();
    auto* relay = object->AddComponent<UIRelay>();
    // The probe was added first and its handler runs first, so the relay is gone before its own
    // turn comes.
    probe->onHook = [relay] { engine::DestroyImmediate(relay); };
    // Makes the relay a would-be second receiver. Without this entry the count of 1 below would
    // say nothing about skipping a destroyed component.
    AnimationEvents::Register<UIRelay>("Hook", &UIRelay::Hit);
    EXPECT_EQ(AnimationEvents::Send(*object, "Hook"), 1);
    EXPECT_EQ(object->GetComponent<UIRelay>(), nullptr);
}

TEST_F(AnimationEventsTest, AnimatorClipEventReachesTheObjectsComponents) {
    GameObject* object = GameObject::Create("Goblin");
    auto* enemy = object->AddComponent<Archer>();
    auto* animator = object->AddComponent<engine::Animator>();
    auto clip = std::make_shared<engine::AnimationClipInfo>("Shoot", 0.5f, false);
    clip->AddEvent(0.25f, "Attack");
    auto controller = std::make_shared<engine::AnimatorController>("Archer");
    controller->AddLayer().AddState("Shoot", clip);
    animator->SetRuntimeAnimatorController(controller);
    // Half a second passes the event at 0.25 s once, and the clip does not loop, so a single entry
    // is expected.
    StepSeconds(0.5f);
    EXPECT_EQ(enemy->log, (std::vector<std::string>{"archer"}));
}

}  // namespace

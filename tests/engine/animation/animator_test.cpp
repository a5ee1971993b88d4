/*
 * Tests the Animator, which runs the states of a controller: parameters choose transitions, time
 * moves the current clip, and events passed on the way reach the components of the object.
 * EnemyController builds the state graph that most of the tests share, and the fixture attaches it
 * to an object with a probe. Tests set parameters or call Play, advance by frames or by a direct
 * Update, then read the state info and the probe's calls. Later tests cover inverse kinematics
 * passes, handlers that change the animator during a step, and cross-fades.
 */
#include "engine/animation/animator.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "engine/animation/animation_system.h"
#include "engine/core/game_object.h"
#include "engine/core/object.h"
#include "engine/core/time.h"
#include "tests/engine/animation/event_probe.h"
#include "tests/support/engine_test.h"

namespace {

using animation_test::EventProbe;
using engine::AnimationClipInfo;
using engine::AnimatorCondition;
using engine::AnimatorController;
using engine::GameObject;

// Frames of 1/8 s: binary fractions, so every clip time below is reached exactly.
constexpr float kFrame = 0.125f;

test_support::WorldOptions EighthSecondFrames() {
    test_support::WorldOptions options;
    options.frameTime = kFrame;
    return options;
}

std::shared_ptr<AnimationClipInfo> Clip(std::string name, float length, bool loop) {
    return std::make_shared<AnimationClipInfo>(std::move(name), length, loop);
}

// An enemy-like controller: idle and move loops, an attack clip with a hit at its middle and an end
// marker at its end, returning to idle at its end, a death on a trigger from any state.
std::shared_ptr<AnimatorController> EnemyController() {
    // Each call builds a new controller with new clips, so a test can add states or layers to its
    // own without touching another's.
    auto c = std::make_shared<AnimatorController>("Enemy");
    // The values given here are the defaults that Rebind goes back to: Idle is true and
    // AttackSpeed is 1.
    c->AddBool("Idle", true)
        .AddBool("Attack")
        .AddInt("Combo")
        .AddFloat("MoveSpeed")
        .AddFloat("AttackSpeed", 1.0f);
    c->AddTrigger("Die").AddTrigger("Hurt");
    auto& layer = c->AddLayer();
    auto idle = Clip("Idle", 1.0f, true);
    idle->AddEvent(0.5f, "Step");
    auto attack = Clip("Attack", 1.0f, false);
    attack->AddEvent(0.5f, "Hit").AddEvent(1.0f, "EndAttack");
    // Added first, and no defaultState is named, so this is the state the animator starts in.
    layer.AddState("Idle", idle);
    layer.AddState("Move", Clip("Move", 0.5f, true));
    // The state's speed is multiplied by the AttackSpeed parameter. The other states have no such
    // parameter and ignore it.
    layer.AddState("Attack", attack).speedParameter = "AttackSpeed";
    layer.AddState("Combo", Clip("Combo", 0.5f, false));
    layer.AddState("Hurt", Clip("Hurt", 0.25f, false));
    layer.AddState("Dead", Clip("Dead", 2.0f, false));
    layer.AddTransition("Idle", "Attack", {AnimatorCondition::If("Attack")});
    layer.AddTransition("Move", "Attack", {AnimatorCondition::If("Attack")});
    // The comparison is strict: a MoveSpeed of exactly 0.1 does not leave Idle.
    layer.AddTransition("Idle", "Move", {AnimatorCondition::Greater("MoveSpeed", 0.1f)});
    layer.AddTransition("Move", "Idle", {AnimatorCondition::Less("MoveSpeed", 0.1f)});
    layer.AddTransition("Idle", "Combo", {AnimatorCondition::Equals("Combo", 2)});
    // Exit transitions carry no condition and are taken when the clip ends. Dead has neither an
    // exit nor another way out, so it is final until Play, Rebind or a new controller.
    layer.AddExitTransition("Attack", "Idle");
    layer.AddExitTransition("Combo", "Idle");
    layer.AddExitTransition("Hurt", "Idle");
    // The only transition that tests Hurt. A Hurt trigger set in another state therefore stays
    // pending.
    layer.AddTransition("Attack", "Hurt", {AnimatorCondition::If("Hurt")});
    layer.AddAnyStateTransition("Dead", {AnimatorCondition::If("Die")});
    return c;
}

// Fixture with a probe and an animator on one object. The pointers do not own the components: once
// a test destroys the animator, the member dangles and only the object may be asked for it.
class AnimatorTest : public test_support::EngineTest {
protected:
    AnimatorTest() : EngineTest(EighthSecondFrames()) {
        EventProbe::RegisterHandlers();
        object = GameObject::Create("Goblin");
        probe = object->AddComponent<EventProbe>();
        animator = object->AddComponent<engine::Animator>();
        // Takes effect at once: the first test reads Idle at time 0 before stepping a frame.
        animator->SetRuntimeAnimatorController(EnemyController());
    }

    std::string State() const { return animator->GetCurrentAnimatorStateInfo(0).name; }
    float Normalized() const { return animator->GetCurrentAnimatorStateInfo(0).normalizedTime; }
    // Frames stepped until the first call of `name` reached the probe (0 when none within the limit).
    int32_t FramesUntil(const std::string& name, int32_t limit = 64) {
        // Only asks whether the probe holds a call, not whether it is new. Calls of the same name
        // must be cleared beforehand, or the answer is 1 whatever happens.
        for (int32_t i = 1; i <= limit; ++i) {
            StepFrames(1);
            if (probe->Count(name) > 0) return i;
        }
        return 0;
    }
    bool Reported(const std::string& text) {
        return engine().System<engine::AnimationSystem>().HasReported(text);
    }

    GameObject* object = nullptr;
    EventProbe* probe = nullptr;
    engine::Animator* animator = nullptr;
};

TEST_F(AnimatorTest, StartsInTheDefaultStateWithItsLengthAndTime) {
    const auto info = animator->GetCurrentAnimatorStateInfo(0);
    EXPECT_EQ(info.name, "Idle");
    EXPECT_TRUE(info.IsName("Idle"));
    // The layer was added without a name and answers to Base Layer, so a state can be asked for
    // with or without that prefix.
    EXPECT_TRUE(info.IsName("Base Layer.Idle"));
    EXPECT_FALSE(info.IsName("Move"));
    EXPECT_FLOAT_EQ(info.length, 1.0f);
    EXPECT_FLOAT_EQ(info.normalizedTime, 0.0f);
    EXPECT_TRUE(info.loop);
    EXPECT_TRUE(animator->GetBool("Idle"));
    EXPECT_FLOAT_EQ(animator->GetFloat("AttackSpeed"), 1.0f);

    StepFrames(3);
    // Three frames of 0.125 s on a 1 s clip.
    EXPECT_FLOAT_EQ(Normalized(), 0.375f);
    StepFrames(7);  // 1.25 s: the loop counts its passes
    EXPECT_FLOAT_EQ(Normalized(), 1.25f);
}

TEST_F(AnimatorTest, ParametersOfEveryKindDriveTheirTransitions) {
    // One parameter change and the state expected a frame later. Cases that expect Idle show that
    // a value at the threshold, or another integer, takes no transition.
    struct Case {
        const char* label;
        std::function<void(engine::Animator&)> set;
        const char* expected;
    };
    const std::vector<Case> cases = {
        {"bool", [](engine::Animator& a) { a.SetBool("Attack", true); }, "Attack"},
        {"float above threshold", [](engine::Animator& a) { a.SetFloat("MoveSpeed", 0.5f); }, "Move"},
        {"float at threshold", [](engine::Animator& a) { a.SetFloat("MoveSpeed", 0.1f); }, "Idle"},
        {"int equal", [](engine::Animator& a) { a.SetInteger("Combo", 2); }, "Combo"},
        {"int other", [](engine::Animator& a) { a.SetInteger("Combo", 3); }, "Idle"},
        {"trigger from any state", [](engine::Animator& a) { a.SetTrigger("Die"); }, "Dead"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.label);
        // Puts back parameters as well as the state. Otherwise Attack, left true by the first
        // case, would lead out of Idle again in the next one.
        animator->Rebind();
        ASSERT_EQ(State(), "Idle");
        c.set(*animator);
        StepFrames(1);
        EXPECT_EQ(State(), c.expected);
    }
    // Back from Move once the float falls under its threshold.
    animator->Rebind();
    animator->SetFloat("MoveSpeed", 2.0f);
    StepFrames(1);
    ASSERT_EQ(State(), "Move");
    animator->SetFloat("MoveSpeed", 0.0f);
    StepFrames(1);
    EXPECT_EQ(State(), "Idle");
}

TEST_F(AnimatorTest, TriggerIsConsumedByTheTransitionThatTakesIt) {
    animator->SetTrigger("Die");
    // GetBool also reads triggers, which shows whether one is still pending.
    EXPECT_TRUE(animator->GetBool("Die"));
    StepFrames(1);
    EXPECT_EQ(State(), "Dead");
    EXPECT_FALSE(animator->GetBool("Die"));
    StepFrames(2);
    EXPECT_EQ(State(), "Dead");
    // It does not restart the state it leads to: a trigger set again stays set, unused.
    const float before = Normalized();
    animator->SetTrigger("Die");
    StepFrames(1);
    EXPECT_EQ(State(), "Dead");
    EXPECT_GT(Normalized(), before);
    EXPECT_TRUE(animator->GetBool("Die"));
}

TEST_F(AnimatorTest, TriggerWaitsUntilATransitionTestsItAndResetTriggerCancelsIt) {
    // "Hurt" is tested only from Attack: set in Idle, it waits.
    animator->SetTrigger("Hurt");
    StepFrames(2);
    EXPECT_EQ(State(), "Idle");
    EXPECT_TRUE(animator->GetBool("Hurt"));
    animator->SetBool("Attack", true);
    // Hurt is already pending, yet this frame ends in Attack. Transitions out of the new state are
    // tested in the next frame, which then goes to Hurt.
    StepFrames(1);
    EXPECT_EQ(State(), "Attack");
    StepFrames(1);
    EXPECT_EQ(State(), "Hurt");
    EXPECT_FALSE(animator->GetBool("Hurt"));

    // Also clears Attack, which is still true and would lead out of Idle in the frame stepped
    // below.
    animator->Rebind();
    animator->SetTrigger("Die");
    animator->ResetTrigger("Die");
    StepFrames(1);
    EXPECT_EQ(State(), "Idle");
    EXPECT_FALSE(animator->GetBool("Die"));
}

// The expected frame is 0.5 s divided by the clip time each frame covers, which is 0.125 s times
// both speeds. With both at 2 a frame covers 0.5 s and the hit comes in frame 1; at half speed it
// covers 0.0625 s and the hit comes in frame 8.
TEST_F(AnimatorTest, EventTimingFollowsSpeedAndTheSpeedParameter) {
    struct Case {
        const char* label;
        float animatorSpeed;
        float attackSpeed;
        int32_t hitFrame;  // the attack clip's hit is at 0.5 s of a 1 s clip
    };
    const std::vector<Case> cases = {
        {"speed 1", 1.0f, 1.0f, 4}, {"animator speed 2", 2.0f, 1.0f, 2}, {"speed parameter 2", 1.0f, 2.0f, 2},
        {"both 2", 2.0f, 2.0f, 1},  {"half speed", 0.5f, 1.0f, 8},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.label);
        animator->Rebind();
        // Removes the previous case's hit, which FramesUntil would otherwise find in its first
        // frame.
        probe->calls.clear();
        animator->SetSpeed(c.animatorSpeed);
        animator->SetFloat("AttackSpeed", c.attackSpeed);
        animator->Play("Attack", 0, 0.0f);
        EXPECT_EQ(FramesUntil("Hit"), c.hitFrame);
        EXPECT_EQ(probe->Count("Hit"), 1);
    }
}

TEST_F(AnimatorTest, SpeedParameterScalesTheReportedLength) {
    animator->SetFloat("AttackSpeed", 2.0f);
    animator->Play("Attack");
    const auto info = animator->GetCurrentAnimatorStateInfo(0);
    // The 1 s clip divided by the multiplier of 2, so the length is the time the state really
    // takes.
    EXPECT_FLOAT_EQ(info.length, 0.5f);
    EXPECT_FLOAT_EQ(info.speedMultiplier, 2.0f);
    // A stopped state still reports its clip length, so that waits on it end.
    animator->SetFloat("AttackSpeed", 0.0f);
    EXPECT_FLOAT_EQ(animator->GetCurrentAnimatorStateInfo(0).length, 1.0f);
}

TEST_F(AnimatorTest, NothingAdvancesOrFiresAtTimeScaleZeroUnlessUnscaled) {
    animator->Play("Attack", 0, 0.0f);
    engine::Time::SetTimeScale(0.0f);
    // Twenty frames would be 2.5 s at normal scale, far past the end of the attack.
    StepFrames(20);
    EXPECT_EQ(State(), "Attack");
    EXPECT_FLOAT_EQ(Normalized(), 0.0f);
    EXPECT_TRUE(probe->calls.empty());

    engine::Time::SetTimeScale(1.0f);
    // Still the full four frames, so the paused frames were not saved up and added later.
    EXPECT_EQ(FramesUntil("Hit"), 4);

    // An interface animator follows the real time through a pause.
    animator->Play("Attack", 0, 0.0f);
    // The hit from the first half is still recorded and would end the next wait after one frame.
    probe->calls.clear();
    animator->updateMode = engine::AnimatorUpdateMode::UnscaledTime;
    engine::Time::SetTimeScale(0.0f);
    EXPECT_EQ(FramesUntil("Hit"), 4);
}

TEST_F(AnimatorTest, ClipEndFiresItsLastEventThenTakesTheExitTransition) {
    animator->SetBool("Attack", true);
    StepFrames(1);
    ASSERT_EQ(State(), "Attack");
    // With Attack still true, Idle would have a reason to go straight back once the clip ends.
    animator->SetBool("Attack", false);
    // The frame that took the transition also played 0.125 s of the attack, so six more bring it
    // to seven frames, or 0.875 s.
    StepFrames(6);  // 0.875 s into the attack
    EXPECT_EQ(State(), "Attack");
    EXPECT_EQ(probe->Names(), (std::vector<std::string>{"Hit"}));
    StepFrames(1);  // reaches its end exactly
    EXPECT_EQ(probe->Names(), (std::vector<std::string>{"Hit", "EndAttack"}));
    EXPECT_EQ(State(), "Idle");
    // The last frame was used up exactly by the attack, so nothing is left over for Idle.
    EXPECT_FLOAT_EQ(Normalized(), 0.0f);
}

TEST_F(AnimatorTest, LongStepChainsTheExitTransitionAndPlaysOnInTheNextState) {
    animator->Play("Attack", 0, 0.0f);
    // One step of 1.75 s: the attack uses 1 s and fires Hit and EndAttack, then Idle gets the
    // remaining 0.75 s and passes its Step at 0.5 s.
    animator->Update(1.75f);
    EXPECT_EQ(probe->Names(), (std::vector<std::string>{"Hit", "EndAttack", "Step"}));
    EXPECT_EQ(State(), "Idle");
    EXPECT_FLOAT_EQ(Normalized(), 0.75f);
}

TEST_F(AnimatorTest, LoopingClipFiresItsEventOnEveryPass) {
    StepFrames(24);  // three seconds of a one-second idle with a step at its middle
    EXPECT_EQ(probe->Count("Step"), 3);
    probe->calls.clear();
    // A single step over ten passes must fire once in each of them, not once for the whole step.
    animator->Update(10.0f);
    EXPECT_EQ(probe->Count("Step"), 10);
}

TEST_F(AnimatorTest, PlayAtANormalisedTimeSkipsEarlierEvents) {
    animator->Play("Attack", 0, 0.625f);
    EXPECT_EQ(State(), "Attack");
    EXPECT_FLOAT_EQ(Normalized(), 0.625f);
    // From 0.625 to the end are 0.375 s, or three frames. The Hit at 0.5 lies before the starting
    // point and does not fire.
    EXPECT_EQ(FramesUntil("EndAttack"), 3);
    EXPECT_EQ(probe->Count("Hit"), 0);
}

TEST_F(AnimatorTest, PlayWithoutATimeKeepsAPlayingStateAndRestartsWithOne) {
    animator->Play("Attack");
    StepFrames(2);
    animator->Play("Attack");  // already playing: goes on
    // Two frames of 0.125 s: the second Play did not touch the time.
    EXPECT_FLOAT_EQ(Normalized(), 0.25f);
    StepFrames(2);
    EXPECT_EQ(probe->Count("Hit"), 1);
    // The explicit time is what forces the restart. With -1 in place of a layer index the call
    // still finds the state.
    animator->Play("Attack", -1, 0.0f);  // restarts: the hit comes again
    EXPECT_FLOAT_EQ(Normalized(), 0.0f);
    probe->calls.clear();
    EXPECT_EQ(FramesUntil("Hit"), 4);

    // By hash and on an unknown state: the latter is reported and changes nothing.
    animator->Play(engine::Animator::StringToHash("Move"), 0);
    EXPECT_EQ(State(), "Move");
    animator->Play("Fly");
    EXPECT_EQ(State(), "Move");
    EXPECT_TRUE(Reported("\"Fly\""));
}

TEST_F(AnimatorTest, ControllerSwapAndRebindReturnToDefaults) {
    animator->SetFloat("MoveSpeed", 3.0f);
    StepFrames(3);
    ASSERT_EQ(State(), "Move");

    animator->Rebind();
    // Read without stepping a frame, so Rebind itself returns to the default state.
    EXPECT_EQ(State(), "Idle");
    EXPECT_FLOAT_EQ(Normalized(), 0.0f);
    EXPECT_FLOAT_EQ(animator->GetFloat("MoveSpeed"), 0.0f);
    EXPECT_TRUE(animator->GetBool("Idle"));

    auto other = std::make_shared<AnimatorController>("Chest");
    other->AddTrigger("Open");
    auto& layer = other->AddLayer();
    layer.AddState("Closed", Clip("Closed", 1.0f, true));
    layer.AddState("Opened", Clip("Opened", 0.5f, false));
    layer.defaultState = "Closed";
    layer.AddTransition("Closed", "Opened", {AnimatorCondition::If("Open")});

    animator->SetRuntimeAnimatorController(other);
    EXPECT_EQ(animator->runtimeAnimatorController(), other);
    EXPECT_EQ(State(), "Closed");
    // Parameters belong to the controller: after the swap only the new one's trigger exists, and
    // old names are unknown.
    EXPECT_FALSE(animator->HasParameter("MoveSpeed"));
    EXPECT_EQ(animator->parameterCount(), 1);
    animator->SetTrigger("Open");
    StepFrames(1);
    EXPECT_EQ(State(), "Opened");
    EXPECT_FLOAT_EQ(animator->GetCurrentAnimatorStateInfo(0).length, 0.5f);

    // Without a controller nothing plays and queries read empty.
    animator->SetRuntimeAnimatorController(nullptr);
    EXPECT_FALSE(animator->isInitialized());
    StepFrames(2);
    // The state query may be made without a controller and answers with an empty name.
    EXPECT_EQ(State(), "");
}

TEST_F(AnimatorTest, DisabledAnimatorHoldsAndReEnablingResetsUnlessKeptOnDisable) {
    animator->SetFloat("MoveSpeed", 3.0f);
    StepFrames(1);
    ASSERT_EQ(State(), "Move");
    const float held = Normalized();
    animator->SetEnabled(false);
    StepFrames(4);
    EXPECT_FLOAT_EQ(Normalized(), held);
    animator->SetEnabled(true);
    // Enabling goes back to the default state at once, although MoveSpeed was 3 when the animator
    // was disabled.
    EXPECT_EQ(State(), "Idle");

    animator->SetFloat("MoveSpeed", 3.0f);
    StepFrames(2);
    ASSERT_EQ(State(), "Move");
    // Set before the object goes inactive. This half disables the animator through its object, not
    // through the component, and both state and parameters must survive.
    animator->keepAnimatorStateOnDisable = true;
    object->SetActive(false);
    object->SetActive(true);
    EXPECT_EQ(State(), "Move");
    EXPECT_FLOAT_EQ(animator->GetFloat("MoveSpeed"), 3.0f);
}

TEST_F(AnimatorTest, UnknownParametersAreReportedOnceAndIgnored) {
    animator->SetBool("Jump", true);
    animator->SetBool("Jump", true);
    // The value is not converted: MoveSpeed stays at 0, and the report says the parameter is of
    // another type.
    animator->SetInteger("MoveSpeed", 3);  // a float parameter
    EXPECT_FALSE(animator->GetBool("Jump"));
    EXPECT_FLOAT_EQ(animator->GetFloat("MoveSpeed"), 0.0f);
    const auto& messages = engine().System<engine::AnimationSystem>().messages();
    int32_t jumps = 0;
    // Both SetBool calls and the GetBool above use the unknown name, but only one message may
    // carry it.
    for (const std::string& m : messages) jumps += m.find("\"Jump\"") != std::string::npos ? 1 : 0;
    EXPECT_EQ(jumps, 1);
    EXPECT_TRUE(Reported("another type"));
}

TEST_F(AnimatorTest, IKWeightsAndGoalsAreRecordedAndClamped) {
    using engine::AvatarIKGoal;
    animator->SetIKPositionWeight(AvatarIKGoal::RightHand, 0.75f);
    animator->SetIKRotationWeight(AvatarIKGoal::LeftHand, 4.0f);
    animator->SetIKPosition(AvatarIKGoal::RightHand, engine::Vector3(1.0f, 2.0f, 3.0f));
    animator->SetLookAtWeight(0.5f, 0.25f);
    animator->SetLookAtPosition(engine::Vector3(0.0f, 1.0f, 5.0f));
    EXPECT_FLOAT_EQ(animator->GetIKPositionWeight(AvatarIKGoal::RightHand), 0.75f);
    EXPECT_FLOAT_EQ(animator->GetIKPositionWeight(AvatarIKGoal::LeftFoot), 0.0f);
    // A weight of 4 was set and is held at 1, the upper limit. A goal that was not set, such as
    // the left foot above, reads 0.
    EXPECT_FLOAT_EQ(animator->GetIKRotationWeight(AvatarIKGoal::LeftHand), 1.0f);
    EXPECT_FLOAT_EQ(animator->GetIKPosition(AvatarIKGoal::RightHand).y, 2.0f);
    EXPECT_FLOAT_EQ(animator->lookAtWeight(), 0.5f);
    EXPECT_FLOAT_EQ(animator->lookAtBodyWeight(), 0.25f);
    EXPECT_FLOAT_EQ(animator->lookAtPosition().z, 5.0f);
}

// Sets a hand goal in every inverse-kinematics pass, as a weapon holder would.
class HandHolder : public engine::Behaviour, public engine::AnimatorIKHandler {
public:
    // Layer index of each pass in order of arrival, so its size is also the number of passes.
    std::vector<int32_t> layers;
    void OnAnimatorIK(int32_t layerIndex) override {
        layers.push_back(layerIndex);
        GetComponent<engine::Animator>()->SetIKPositionWeight(engine::AvatarIKGoal::LeftHand, 1.0f);
    }
};

TEST_F(AnimatorTest, IKPassRunsForLayersThatAskForIt) {
    auto* holder = object->AddComponent<HandHolder>();
    StepFrames(1);
    // The enemy controller's only layer leaves ikPass off, so the handler is not called even
    // though it is on the object.
    EXPECT_TRUE(holder->layers.empty());

    auto c = EnemyController();
    auto& upper = c->AddLayer("Upper");
    upper.AddState("Aim", Clip("Aim", 1.0f, true));
    upper.ikPass = true;
    animator->SetRuntimeAnimatorController(c);
    StepFrames(2);
    // Two frames with one pass each, both for index 1, the added layer. Layer 0 still does not ask
    // for a pass.
    EXPECT_EQ(holder->layers, (std::vector<int32_t>{1, 1}));
    EXPECT_EQ(animator->ikPassCount(), 2);
    EXPECT_FLOAT_EQ(animator->GetIKPositionWeight(engine::AvatarIKGoal::LeftHand), 1.0f);
    EXPECT_EQ(animator->GetLayerIndex("Upper"), 1);
}

TEST_F(AnimatorTest, HandlerThatChangesTheAnimatorEndsTheStep) {
    auto c = EnemyController();
    auto hooked = Clip("Hooked", 1.0f, false);
    hooked->AddEvent(0.25f, "Hook").AddEvent(0.5f, "Hit");
    // No transition leads to this state, so only Play reaches it. It is added before the
    // controller is handed to the animator.
    c->layers[0].AddState("Hooked", hooked);
    animator->SetRuntimeAnimatorController(c);

    // Playing another state from the event: the rest of the old clip's events do not fire.
    probe->onHook = [this] { animator->Play("Move"); };
    animator->Play("Hooked");
    // The step covers both events, at 0.25 s and 0.5 s. Only the first fires, because its handler
    // leaves the state.
    animator->Update(0.75f);
    EXPECT_EQ(probe->Names(), (std::vector<std::string>{"Hook"}));
    EXPECT_EQ(State(), "Move");

    // Swapping the controller from the event.
    probe->calls.clear();
    // Replaces the controller whose clip is being played at that moment.
    probe->onHook = [this] { animator->SetRuntimeAnimatorController(EnemyController()); };
    animator->Play("Hooked");
    animator->Update(0.75f);
    // After the hook 0.5 s of the step is left, enough for Idle to reach its Step. No Step is
    // recorded, so the rest of the step is dropped and not played in the new controller.
    EXPECT_EQ(probe->Names(), (std::vector<std::string>{"Hook"}));
    EXPECT_EQ(State(), "Idle");

    // Destroying the animator at once from the event.
    probe->calls.clear();
    // Needed because the previous hook left a plain enemy controller in place, which has no Hooked
    // state.
    animator->SetRuntimeAnimatorController(c);
    probe->onHook = [this] { engine::DestroyImmediate(animator); };
    animator->Play("Hooked");
    // The event is reached in the second frame, which destroys the animator during its own update.
    // The remaining frames must run without it, and the checks below use only the probe and the
    // object.
    StepFrames(4);
    EXPECT_EQ(probe->Names(), (std::vector<std::string>{"Hook"}));
    EXPECT_EQ(object->GetComponent<engine::Animator>(), nullptr);
    StepFrames(2);
}

TEST_F(AnimatorTest, FiredEventsAreRecordedAndTestsCanFireByName) {
    StepFrames(4);
    EXPECT_EQ(animator->firedEvents(), (std::vector<std::string>{"Step"}));
    EXPECT_EQ(animator->FireEvent("Hit"), 1);
    EXPECT_EQ(probe->Count("Hit"), 1);
    // Zero receivers is an ordinary result, but the name is reported just as for an event from a
    // clip.
    EXPECT_EQ(animator->FireEvent("Nobody"), 0);
    EXPECT_TRUE(Reported("\"Nobody\""));
    animator->fireEvents = false;
    // Moves Idle from 0.5 s to 1.5 s, where Step would come again. The count stays at 1 because
    // firing is switched off.
    StepFrames(8);
    EXPECT_EQ(probe->Count("Step"), 1);
}

TEST_F(AnimatorTest, CrossFadeSwitchesAtOnceAndRecordsTheFade) {
    // The duration is a share of the current state's length, not the target's: 0.5 of the 1 s idle
    // is 0.5 s, while half of Dead would be 1 s.
    animator->CrossFade("Dead", 0.5f);  // half the idle's length
    EXPECT_EQ(State(), "Dead");
    EXPECT_TRUE(animator->IsInTransition(0));
    EXPECT_FLOAT_EQ(animator->GetAnimatorTransitionInfo(0).duration, 0.5f);
    EXPECT_EQ(animator->GetAnimatorTransitionInfo(0).fromStateHash, engine::Animator::StringToHash("Idle"));
    // During the fade Dead is both the current and the next state. Once the fade is over, the next
    // state reads as empty.
    EXPECT_EQ(animator->GetNextAnimatorStateInfo(0).name, "Dead");
    StepFrames(2);
    EXPECT_TRUE(animator->IsInTransition(0));
    // Two frames are 0.25 s of the 0.5 s fade. Two more complete it.
    EXPECT_FLOAT_EQ(animator->GetAnimatorTransitionInfo(0).normalizedTime, 0.5f);
    StepFrames(2);
    EXPECT_FALSE(animator->IsInTransition(0));
    EXPECT_EQ(animator->GetNextAnimatorStateInfo(0).name, "");
}

}  // namespace

/*
 * Tests the Animation component, which plays clips by name without a controller. The fixture puts
 * a probe and an Animation on one object with two clips. Tests start a clip, step a known number
 * of frames and compare the events the probe recorded with the clip's state. Since frame length
 * and event times are binary fractions, expected results follow from counting frames. A probe hook
 * also lets one test change the component from inside an event.
 */
#include "engine/animation/animation.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "engine/animation/animation_system.h"
#include "engine/core/engine.h"
#include "engine/core/game_object.h"
#include "engine/core/time.h"
#include "tests/engine/animation/event_probe.h"
#include "tests/support/engine_test.h"

namespace {

using animation_test::EventProbe;
using engine::AnimationClipInfo;
using engine::GameObject;
using engine::WrapMode;

// Four frames make exactly 0.5 s and eight make exactly 1 s, so an event or a clip end at those
// times falls on a frame and not just beside it.
constexpr float kFrame = 0.125f;

test_support::WorldOptions EighthSecondFrames() {
    test_support::WorldOptions options;
    options.frameTime = kFrame;
    return options;
}

std::shared_ptr<AnimationClipInfo> Clip(std::string name, float length, bool loop) {
    return std::make_shared<AnimationClipInfo>(std::move(name), length, loop);
}

// A chest with a one-second opening clip (a hit at its middle) and a looping half-second glow.
class LegacyAnimationTest : public test_support::EngineTest {
protected:
    LegacyAnimationTest() : EngineTest(EighthSecondFrames()) {
        EventProbe::RegisterHandlers();
        open = Clip("Open", 1.0f, false);
        open->AddEvent(0.5f, "Hit").AddEvent(1.0f, "EndAttack");
        glow = Clip("Glow", 0.5f, true);
        glow->AddEvent(0.0f, "Step");
        // Lives until the constructor returns, so creating the object, adding the clips and
        // clearing playAutomatically all happen within one build scope. The first test relies on
        // nothing playing after that.
        engine::Engine::BuildScope build;
        object = GameObject::Create("Chest");
        probe = object->AddComponent<EventProbe>();
        animation = object->AddComponent<engine::Animation>();
        animation->SetClip(open);
        animation->AddClip(glow);
        animation->playAutomatically = false;
    }

    std::shared_ptr<AnimationClipInfo> open;
    std::shared_ptr<AnimationClipInfo> glow;
    GameObject* object = nullptr;
    EventProbe* probe = nullptr;
    engine::Animation* animation = nullptr;
};

TEST_F(LegacyAnimationTest, NamedClipPlaysOnceFiresItsEventsAndStops) {
    EXPECT_FALSE(animation->isPlaying());
    // The clip given to SetClip counts along with the one given to AddClip.
    EXPECT_EQ(animation->GetClipCount(), 2);
    ASSERT_TRUE(animation->Play("Open"));
    EXPECT_TRUE(animation->IsPlaying("Open"));
    StepFrames(4);
    EXPECT_EQ(probe->Names(), (std::vector<std::string>{"Hit"}));
    EXPECT_FLOAT_EQ(animation->GetState("Open")->normalizedTime(), 0.5f);
    StepFrames(4);
    EXPECT_EQ(probe->Names(), (std::vector<std::string>{"Hit", "EndAttack"}));
    EXPECT_FALSE(animation->IsPlaying("Open"));
    // A clip that ends by itself is rewound: its time reads 0, not the 1 s it reached.
    EXPECT_FLOAT_EQ((*animation)["Open"]->time, 0.0f);
}

TEST_F(LegacyAnimationTest, LoopingClipRepeatsItsEventsAndPlayingAnotherStopsIt) {
    ASSERT_TRUE(animation->Play("Glow"));
    StepFrames(8);  // 1 s: passes starting at 0, 0.5 and 1
    EXPECT_EQ(probe->Count("Step"), 3);
    EXPECT_TRUE(animation->IsPlaying("Glow"));
    animation->Play();  // the default clip
    EXPECT_FALSE(animation->IsPlaying("Glow"));
    EXPECT_TRUE(animation->IsPlaying("Open"));
}

TEST_F(LegacyAnimationTest, WrapModesDecideTheEnd) {
    animation->GetState("Open")->wrapMode = WrapMode::ClampForever;
    animation->Play("Open");
    // Twelve frames are 1.5 s, half a second past the end. The clip still counts as playing, yet
    // its end event does not fire again.
    StepFrames(12);
    EXPECT_TRUE(animation->IsPlaying("Open"));
    EXPECT_EQ(probe->Count("EndAttack"), 1);

    animation->Stop();
    probe->calls.clear();
    // The state's wrap mode decides here, although the clip itself was made as not looping.
    // Sixteen frames are two passes, with hits at 0.5 s and 1.5 s.
    animation->GetState("Open")->wrapMode = WrapMode::Loop;
    animation->Play("Open");
    StepFrames(16);
    EXPECT_EQ(probe->Count("Hit"), 2);
    EXPECT_TRUE(animation->isPlaying());
}

TEST_F(LegacyAnimationTest, UnknownClipIsRefusedAndTimeScaleZeroHolds) {
    EXPECT_FALSE(animation->Play("Close"));
    EXPECT_TRUE(engine().System<engine::AnimationSystem>().HasReported("\"Close\""));
    animation->Play("Open");
    engine::Time::SetTimeScale(0.0f);
    // At normal scale these eight frames would play the whole clip and fire both of its events.
    StepFrames(8);
    EXPECT_FLOAT_EQ(animation->GetState("Open")->time, 0.0f);
    EXPECT_TRUE(probe->calls.empty());
}

TEST_F(LegacyAnimationTest, DisablingStopsAndPlayAutomaticallyStartsTheDefaultClip) {
    animation->Play("Glow");
    animation->SetEnabled(false);
    EXPECT_FALSE(animation->isPlaying());
    // Set before enabling, since enabling is the moment that starts the clip. The default clip
    // starts, not the Glow that was playing when the component was disabled.
    animation->playAutomatically = true;
    animation->SetEnabled(true);
    EXPECT_TRUE(animation->IsPlaying("Open"));
}

TEST_F(LegacyAnimationTest, HandlerThatRemovesTheClipEndsTheStep) {
    auto hooked = Clip("Hooked", 1.0f, false);
    hooked->AddEvent(0.25f, "Hook").AddEvent(0.5f, "Hit");
    animation->AddClip(hooked);
    // Removes the clip while Advance is still working through it. The 1 s step would also cover
    // the Hit at 0.5 s, so its absence shows that the step ended at the hook.
    probe->onHook = [this] { animation->RemoveClip("Hooked"); };
    animation->Play("Hooked");
    animation->Advance(1.0f);
    EXPECT_EQ(probe->Names(), (std::vector<std::string>{"Hook"}));
    EXPECT_EQ(animation->GetClip("Hooked"), nullptr);
    // Frames after the removal must run without the clip the component was playing.
    StepFrames(2);
}

}  // namespace

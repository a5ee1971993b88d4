/*
 * Checks how SkeletonAnimation keeps its tracks, loops, completions, queued entries, skin and
 * colours while time moves on in frames of 0.125 s. The fixture builds one figure with a skin and
 * a looping start animation, so a test begins with "normal" on track 0. Tests set or queue entries
 * through AnimationState, step frames and read the entries back; failures are looked up as reports
 * in AnimationSystem.
 */
#include "engine/animation/skeleton_animation.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "engine/animation/animation_system.h"
#include "engine/core/engine.h"
#include "engine/core/game_object.h"
#include "engine/core/time.h"
#include "tests/support/engine_test.h"

namespace {

using engine::GameObject;
using engine::SkeletonAnimation;
using engine::SkeletonDataAsset;
using engine::TrackEntry;

// The animation lengths 2, 1 and 0.5 s are whole numbers of these frames (16, 8 and 4), and
// eighths add up exactly in binary.
constexpr float kFrame = 0.125f;

test_support::WorldOptions EighthSecondFrames() {
    test_support::WorldOptions options;
    options.frameTime = kFrame;
    return options;
}

// A hero portrait: a two-second idle face, two shorter emotions and a second skin.
std::shared_ptr<SkeletonDataAsset> Portrait() {
    auto data = std::make_shared<SkeletonDataAsset>("Hero_3");
    data->AddAnimation("normal", 2.0f).AddAnimation("emotion1", 1.0f).AddAnimation("emotion2", 0.5f);
    // The list gets "skin1" here, yet the tests also use "default", which an unknown skin name
    // falls back to.
    data->skins.push_back("skin1");
    return data;
}

class SkeletonAnimationTest : public test_support::EngineTest {
protected:
    SkeletonAnimationTest() : EngineTest(EighthSecondFrames()) {
        // The fields below are plain members set after AddComponent. They must be set before the
        // scope closes, since the figure initialises itself from them without a call to Initialize
        // in the fixture.
        engine::Engine::BuildScope build;
        object = GameObject::Create("HeroSpine");
        figure = object->AddComponent<SkeletonAnimation>();
        figure->skeletonDataAsset = Portrait();
        figure->initialSkinName = "skin1";
        figure->startingAnimation = "normal";
        figure->startingLoop = true;
    }

    bool Reported(const std::string& text) {
        return engine().System<engine::AnimationSystem>().HasReported(text);
    }

    GameObject* object = nullptr;
    SkeletonAnimation* figure = nullptr;
};

TEST_F(SkeletonAnimationTest, CreationInitialisesSkinAndStartingAnimation) {
    EXPECT_TRUE(figure->valid());
    EXPECT_EQ(figure->initializeCount(), 1);
    EXPECT_EQ(figure->skeleton().skinName, "skin1");
    auto entry = figure->AnimationState().GetCurrent(0);
    ASSERT_NE(entry, nullptr);
    EXPECT_EQ(entry->animationName(), "normal");
    EXPECT_TRUE(entry->loop);
    EXPECT_FLOAT_EQ(entry->animationEnd(), 2.0f);

    // Initialising again keeps what it built unless told to overwrite or given other data.
    figure->AnimationState().SetAnimation(0, "emotion1", false);
    // The "emotion1" set just before shows whether anything was rebuilt: it survives when the
    // state is kept and gives way to "normal" when it is not.
    figure->Initialize(false);
    EXPECT_EQ(figure->CurrentAnimationName(0), "emotion1");
    figure->Initialize(true);
    EXPECT_EQ(figure->CurrentAnimationName(0), "normal");
    EXPECT_EQ(figure->initializeCount(), 2);
    // A new asset object with the same content still counts as other data, so even
    // Initialize(false) builds again.
    figure->skeletonDataAsset = Portrait();
    figure->Initialize(false);
    EXPECT_EQ(figure->initializeCount(), 3);
}

TEST_F(SkeletonAnimationTest, TracksRecordTheirAnimationLoopAndTiming) {
    auto& state = figure->AnimationState();
    auto face = state.SetAnimation(0, "emotion1", false);
    // A second track runs beside the first: its entry neither replaces the face nor waits for it.
    auto blink = state.SetAnimation(1, "emotion2", true);
    ASSERT_NE(face, nullptr);
    ASSERT_NE(blink, nullptr);
    EXPECT_EQ(state.trackCount(), 2);
    EXPECT_EQ(blink->trackIndex(), 1);
    EXPECT_TRUE(blink->loop);
    int32_t faceCompletions = 0;
    face->Complete.Add([&faceCompletions](TrackEntry&) { ++faceCompletions; });

    StepFrames(6);  // 0.75 s
    EXPECT_FLOAT_EQ(face->trackTime(), 0.75f);
    EXPECT_FALSE(face->isComplete());
    // In 0.75 s the 0.5 s loop has finished one pass, while the 1 s face is not yet through.
    EXPECT_EQ(blink->completions(), 1);
    StepFrames(10);                 // 2 s
    EXPECT_EQ(faceCompletions, 1);  // once for an animation that does not loop
    // 2 s / 0.5 s = 4 passes of the loop.
    EXPECT_EQ(blink->completions(), 4);
    EXPECT_TRUE(face->isCurrent());  // it holds its last pose
    EXPECT_EQ(figure->CurrentAnimationName(1), "emotion2");
}

TEST_F(SkeletonAnimationTest, TimeScalesMultiplyAndTimeScaleZeroHolds) {
    struct Case {
        const char* label;
        float figureScale;
        float stateScale;
        float entryScale;
        float expectedTrackTime;  // after 0.5 s
    };
    // Expected time is 0.5 s times the three scales, so in "state and entry" 0.5 * 1 * 2 * 0.5 =
    // 0.5 and the two cancel out.
    const std::vector<Case> cases = {
        {"all 1", 1.0f, 1.0f, 1.0f, 0.5f},
        {"figure 2", 2.0f, 1.0f, 1.0f, 1.0f},
        {"state and entry", 1.0f, 2.0f, 0.5f, 0.5f},
        {"entry 0", 1.0f, 1.0f, 0.0f, 0.0f},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.label);
        figure->timeScale = c.figureScale;
        figure->AnimationState().timeScale = c.stateScale;
        // A new entry for each case starts at track time 0, so no time carries over from the case
        // before.
        auto entry = figure->AnimationState().SetAnimation(0, "normal", true);
        entry->timeScale = c.entryScale;
        StepFrames(4);
        EXPECT_FLOAT_EQ(entry->trackTime(), c.expectedTrackTime);
    }
    figure->timeScale = 1.0f;
    figure->AnimationState().timeScale = 1.0f;
    auto entry = figure->AnimationState().SetAnimation(0, "normal", true);
    engine::Time::SetTimeScale(0.0f);
    StepFrames(4);
    // With the game's time scale at 0 the entry stands still although its own three scales are 1.
    EXPECT_FLOAT_EQ(entry->trackTime(), 0.0f);
    figure->unscaledTime = true;  // an interface figure plays on through a pause
    StepFrames(4);
    EXPECT_FLOAT_EQ(entry->trackTime(), 0.5f);
}

TEST_F(SkeletonAnimationTest, QueuedAnimationFollowsTheOneBeforeIt) {
    auto& state = figure->AnimationState();
    std::vector<std::string> log;
    auto face = state.SetAnimation(0, "emotion1", false);
    face->End.Add([&log](TrackEntry& e) { log.push_back("end:" + e.animationName()); });
    auto back = state.AddAnimation(0, "normal", true, 0.0f);
    ASSERT_NE(back, nullptr);
    back->Start.Add([&log](TrackEntry& e) { log.push_back("start:" + e.animationName()); });
    // The delay of 0 passed to AddAnimation is replaced by one that waits for the end of the entry
    // before it, here the 1 s of "emotion1".
    EXPECT_FLOAT_EQ(back->delay, 1.0f);
    // Seven frames are 0.875 s, one frame short of the handover.
    StepFrames(7);
    EXPECT_EQ(figure->CurrentAnimationName(0), "emotion1");
    StepFrames(2);  // 1.125 s: the queued face took over at 1 s
    EXPECT_EQ(figure->CurrentAnimationName(0), "normal");
    // The queued entry counts its time from the handover: 1.125 - 1.0 = 0.125 s.
    EXPECT_FLOAT_EQ(back->trackTime(), 0.125f);
    // End of the old entry is raised before Start of the new one.
    EXPECT_EQ(log, (std::vector<std::string>{"end:emotion1", "start:normal"}));
    EXPECT_FALSE(face->isCurrent());
}

TEST_F(SkeletonAnimationTest, CompleteCallbackMaySetTheNextAnimation) {
    auto& state = figure->AnimationState();
    auto face = state.SetAnimation(0, "emotion2", false);
    // Replaces the entry on the very track whose Complete is being raised; the track must accept
    // that and not complete the old entry again.
    face->Complete.Add([this](TrackEntry&) { figure->AnimationState().SetAnimation(0, "normal", true); });
    // "emotion2" lasts four frames, so the fifth already runs with the entry set by the callback.
    StepFrames(5);
    EXPECT_EQ(figure->CurrentAnimationName(0), "normal");
    EXPECT_EQ(face->completions(), 1);
    state.ClearTracks();
    EXPECT_EQ(figure->CurrentAnimationName(0), "");
}

TEST_F(SkeletonAnimationTest, ColourAndSkinAreRecorded) {
    figure->color = engine::Color(0.5f, 0.5f, 0.5f, 1.0f);
    // The figure's colour and the skeleton's colour are two separate values: setting one must
    // leave the other alone, as the 0.5 read back below shows.
    figure->skeleton().SetColor(engine::Color(1.0f, 0.0f, 0.0f, 0.25f));
    figure->skeleton().SetSkin("default");
    figure->skeleton().SetSlotsToSetupPose();
    EXPECT_FLOAT_EQ(figure->color.r, 0.5f);
    EXPECT_FLOAT_EQ(figure->skeleton().GetColor().a, 0.25f);
    EXPECT_FLOAT_EQ(figure->skeleton().g, 0.0f);
    EXPECT_EQ(figure->skeleton().skinName, "default");
    EXPECT_EQ(figure->skeleton().setupPoseCount, 1);
}

TEST_F(SkeletonAnimationTest, UnknownNamesAndMissingDataAreReportedAndGiveNothing) {
    EXPECT_EQ(figure->AnimationState().SetAnimation(0, "dance", false), nullptr);
    EXPECT_TRUE(Reported("\"dance\""));
    EXPECT_EQ(figure->AnimationState().SetAnimation(-1, "normal", false), nullptr);
    // Neither the unknown name nor the negative track index disturbs what already plays on track
    // 0.
    EXPECT_EQ(figure->CurrentAnimationName(0), "normal");

    figure->initialSkinName = "golden";
    // Changing initialSkinName has no effect on a built skeleton by itself; the overwrite makes
    // the figure read it again.
    figure->Initialize(true);
    EXPECT_EQ(figure->skeleton().skinName, "default");
    EXPECT_TRUE(Reported("\"golden\""));

    figure->skeletonDataAsset = nullptr;
    figure->Initialize(true);
    EXPECT_FALSE(figure->valid());
    // Without data the figure is not valid, but AnimationState can still be called and refuses the
    // animation with null.
    EXPECT_EQ(figure->AnimationState().SetAnimation(0, "normal", false), nullptr);
    // Frames must also pass without failing on a figure that has no data.
    StepFrames(2);
    EXPECT_EQ(figure->CurrentAnimationName(0), "");
}

TEST_F(SkeletonAnimationTest, InterfaceVariantBehavesTheSame) {
    GameObject* panel = GameObject::Create("Panel");
    auto* graphic = panel->AddComponent<engine::SkeletonGraphic>();
    graphic->skeletonDataAsset = Portrait();
    graphic->startingAnimation = "emotion1";
    // The component was added outside a BuildScope, so its fields were set after creation and it
    // has to be initialised explicitly.
    graphic->Initialize(true);
    // Eight frames are 1 s, the full length of "emotion1".
    StepFrames(8);
    auto entry = graphic->AnimationState().GetCurrent(0);
    ASSERT_NE(entry, nullptr);
    EXPECT_TRUE(entry->isComplete());
}

}  // namespace

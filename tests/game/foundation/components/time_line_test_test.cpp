/*
 * Plays a timeline whose signal must pause the director that runs it. Content registration comes
 * first, then the receiver is linked to its director, and only then does playback start.
 */
#include <gtest/gtest.h>

#include <memory>

#include "content/content.h"
#include "engine/animation/animation_event_registry.h"
#include "engine/animation/playable_director.h"
#include "engine/animation/timeline_asset.h"
#include "engine/core/game_object.h"
#include "game/foundation/components/time_line_test.h"
#include "tests/support/engine_test.h"

namespace {

class TimeLineTestTest : public test_support::EngineTest {};

// The cut scene's signal reaches its receiver only through the handler content registers at start-up.
TEST_F(TimeLineTestTest, ContentRegistersTheCutSceneSignalThatHoldsTheTimeline) {
    content::RegisterContent();
    auto* object = engine::GameObject::Create("Boss Cut Scene");
    auto* director = object->AddComponent<engine::PlayableDirector>();
    // Playback must start only with the explicit Play call below, once the signal is in the
    // timeline.
    director->playOnAwake = false;
    auto* hook = object->AddComponent<TimeLineTest>();
    hook->playableDirector = director;
    ASSERT_TRUE(engine::AnimationEvents::Handles(*hook, "AAAAAAAAAAAAAAAAAAAAA"));

    auto timeline = std::make_shared<engine::TimelineAsset>("Boss Appearance", 3.0);
    timeline->AddSignal(0.5, "AAAAAAAAAAAAAAAAAAAAA");
    director->Play(timeline);
    ASSERT_EQ(director->state(), engine::PlayState::Playing);
    // One second passes the signal at 0.5 s but not the timeline's end at 3 s, so a stop before
    // 1.0 can only come from the signal.
    StepSeconds(1.0f);
    EXPECT_EQ(director->state(), engine::PlayState::Paused);
    EXPECT_LT(director->time(), 1.0);
}

}  // namespace

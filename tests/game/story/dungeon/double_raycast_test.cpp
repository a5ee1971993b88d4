/*
 * Feeds pointer presses and lifts to the touch effect and checks when its particle burst plays and
 * where. It is tried first on a camera and particle system wired by hand, then on those the
 * dungeon scene places. Frames are stepped between press and lift, because a pair inside one frame
 * is expected to play nothing. The expected position comes from the effect's own camera, so the
 * checks hold wherever that camera stands.
 */
#include "game/story/dungeon/double_raycast.h"

#include <gtest/gtest.h>

#include <vector>

#include "engine/core/game_object.h"
#include "engine/core/scene_manager.h"
#include "engine/core/transform.h"
#include "engine/input/input_injector.h"
#include "engine/rendering/camera.h"
#include "engine/rendering/particle_system.h"
#include "game/story/dungeon/dungeon_game_manager.h"
#include "tests/game/story/dungeon/dungeon_fixture.h"
#include "tests/support/engine_test.h"

namespace {

class DoubleRaycastTest : public test_support::EngineTest {
protected:
    DoubleRaycastTest() {
        engine::GameObject* view = engine::GameObject::Create("EffectCamera");
        camera = view->AddComponent<engine::Camera>();
        engine::GameObject* burst = engine::GameObject::Create("TouchEffect");
        particles = burst->AddComponent<engine::ParticleSystem>();
        // Stopped up front so that a later isPlaying can only come from a touch.
        particles->Stop();
        touch = engine::GameObject::Create("DoubleRaycast")->AddComponent<DoubleRaycast>();
        touch->effectCamera = camera;
        touch->touchEffect = particles;
        StepFrames(1);
    }

    engine::Camera* camera = nullptr;
    engine::ParticleSystem* particles = nullptr;
    DoubleRaycast* touch = nullptr;
};

TEST_F(DoubleRaycastTest, TheLiftedFingerPlaysTheBurstAtDepthOneUnderIt) {
    const engine::Vector2 press(200.0f, 300.0f);
    // Far from the press point, so the position check below fails if the burst is placed where the
    // finger went down.
    const engine::Vector2 lift(420.0f, 160.0f);
    engine::InputInjector::PointerDown(0, press);
    StepFrames(1);
    EXPECT_FALSE(particles->isPlaying());  // the press alone plays nothing
    engine::InputInjector::PointerMove(0, lift);
    StepFrames(1);
    engine::InputInjector::PointerUp(0, lift);
    StepFrames(1);
    EXPECT_TRUE(particles->isPlaying());
    // The z of 1 is the distance from the camera at which the screen point is turned into a world
    // position.
    const engine::Vector3 expected = camera->ScreenToWorldPoint(engine::Vector3(lift.x, lift.y, 1.0f));
    EXPECT_LT(engine::Vector3::Distance(particles->transform()->position(), expected), 1e-4f);
}

TEST_F(DoubleRaycastTest, APressAndLiftWithinOneFramePlaysNothing) {
    const engine::Vector2 at(300.0f, 300.0f);
    engine::InputInjector::PointerDown(0, at);
    engine::InputInjector::PointerUp(0, at);
    // The second frame also catches a burst that would start one frame late.
    StepFrames(2);
    EXPECT_FALSE(particles->isPlaying());
}

// The dungeon scene as the content builds it places the touch effect, and a lifted finger plays it.
class DungeonSceneTouchTest : public dungeon_test::DungeonRunTest {
protected:
    // The loaded scene brings its own manager, so SetUp stops early and game, ui, modes and the
    // buttons stay null here.
    bool BuildsRun() const override { return false; }
};

TEST_F(DungeonSceneTouchTest, TheScenesTouchEffectPlaysWhereTheFingerIsLifted) {
    engine::SceneManager::LoadScene("Dungeon_Stage");
    StepFrames(2);
    ASSERT_NE(DungeonGameManager::Current(), nullptr);
    const std::vector<DoubleRaycast*> placed = engine::FindObjectsOfType<DoubleRaycast>();
    ASSERT_EQ(placed.size(), 1u);
    DoubleRaycast& effect = *placed[0];
    ASSERT_TRUE(effect.effectCamera && effect.touchEffect);
    engine::ParticleSystem& burst = *effect.touchEffect;
    EXPECT_FALSE(burst.isPlaying()) << "nothing plays before a touch";
    const engine::Vector2 lift(640.0f, 220.0f);
    engine::InputInjector::PointerDown(0, lift);
    StepFrames(1);
    EXPECT_FALSE(burst.isPlaying());
    engine::InputInjector::PointerUp(0, lift);
    StepFrames(1);
    EXPECT_TRUE(burst.isPlaying());
    const engine::Vector3 expected =
        effect.effectCamera->ScreenToWorldPoint(engine::Vector3(lift.x, lift.y, 1.0f));
    EXPECT_LT(engine::Vector3::Distance(burst.transform()->position(), expected), 1e-4f);
}

}  // namespace

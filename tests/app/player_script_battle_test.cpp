// The battle actions of player scripts: holding and letting go of the move stick, and waiting for a
// condition of the run, parsed and played against a stage with a hero.
#include <gtest/gtest.h>

#include <optional>
#include <string>

#include "app/player_script.h"
#include "app/player_script_runner.h"
#include "engine/core/time.h"
#include "engine/storage/player_prefs.h"
#include "engine/ui/rect_transform.h"
#include "game/hero/joy_stick.h"
#include "tests/game/hero/hero_fixture.h"

namespace {

using Kind = PlayerScript::Kind;

// The two later forms reuse fields of the plain actions instead of having their own: the offer
// number of a pick is carried in angle, and an optional limit is carried in seconds with hasLimit
// telling whether it was written.
TEST(PlayerScriptBattleParse, ReadsTheStickAndRunConditionActions) {
    PlayerScript::Error error;
    const std::optional<PlayerScript> script = PlayerScript::Parse(
        "stick_hold 90 1.5\n"
        "stick_release\n"
        "wait_until room_cleared\n"
        "wait_until panel_open 20\n"
        "if_active Canvas/JoyStick stick_hold -45 0\n"
        "fight\n"
        "walk_to_gate 30\n"
        "pick\n"
        "pick 2\n",
        &error);
    ASSERT_TRUE(script) << error.ToString();
    const auto& actions = script->actions();
    // Nine lines give nine actions: if_active adds none of its own, it becomes the condition of
    // the stick_hold on its line.
    ASSERT_EQ(actions.size(), 9u);
    EXPECT_EQ(actions[7].kind, Kind::Pick);
    // A pick without a number means offer 0, so it can't be told from "pick 0" by this field.
    EXPECT_FLOAT_EQ(actions[7].angle, 0.0f);
    EXPECT_EQ(actions[8].kind, Kind::Pick);
    EXPECT_FLOAT_EQ(actions[8].angle, 2.0f);
    EXPECT_EQ(actions[5].kind, Kind::Fight);
    // Without this flag a missing limit would look the same as a limit of 0 seconds.
    EXPECT_FALSE(actions[5].hasLimit);
    EXPECT_EQ(actions[6].kind, Kind::WalkToGate);
    EXPECT_TRUE(actions[6].hasLimit);
    EXPECT_FLOAT_EQ(actions[6].seconds, 30.0f);
    EXPECT_EQ(actions[0].kind, Kind::StickHold);
    EXPECT_FLOAT_EQ(actions[0].angle, 90.0f);
    EXPECT_FLOAT_EQ(actions[0].seconds, 1.5f);
    EXPECT_EQ(actions[1].kind, Kind::StickRelease);
    EXPECT_EQ(actions[2].kind, Kind::WaitUntil);
    EXPECT_EQ(actions[2].text, "room_cleared");
    EXPECT_FALSE(actions[2].hasLimit);
    EXPECT_EQ(actions[3].text, "panel_open");
    EXPECT_TRUE(actions[3].hasLimit);
    EXPECT_FLOAT_EQ(actions[3].seconds, 20.0f);
    // The sign survives parsing: -45 stays -45 and is not turned into 315.
    EXPECT_FLOAT_EQ(actions[4].angle, -45.0f);
    ASSERT_TRUE(actions[4].condition);
}

TEST(PlayerScriptBattleParse, EachBadBattleLineIsAnErrorNamingItsLine) {
    struct Case {
        const char* line;
        const char* message;
    };
    // Messages are compared whole, so rewording one in the parser means changing it here too. The
    // cases cover a missing argument, one too many, text that is no number, nan, and numbers out
    // of range such as 400 degrees or offer 3.
    const Case cases[] = {
        {"stick_hold 90", "expected stick_hold ANGLE SECONDS"},
        {"stick_hold up 1", "\"up\" is not an angle of degrees from -360 to 360"},
        {"stick_hold 400 1", "\"400\" is not an angle of degrees from -360 to 360"},
        {"stick_hold nan 1", "\"nan\" is not an angle of degrees from -360 to 360"},
        {"stick_hold 0 -1", "\"-1\" is not a number of seconds from 0 to 86400"},
        {"stick_release now", "expected stick_release"},
        {"wait_until", "expected wait_until room_cleared|panel_open [SECONDS]"},
        {"wait_until boss_dead", "the run's condition is room_cleared or panel_open, not \"boss_dead\""},
        {"wait_until room_cleared soon", "\"soon\" is not a number of seconds from 0 to 86400"},
        {"wait_until room_cleared 1 2", "expected wait_until room_cleared|panel_open [SECONDS]"},
        {"fight hard", "\"hard\" is not a number of seconds from 0 to 86400"},
        {"fight 1 2", "expected fight [SECONDS]"},
        {"walk_to_gate -3", "\"-3\" is not a number of seconds from 0 to 86400"},
        {"pick 3", "the offer to pick is 0, 1 or 2, not \"3\""},
        {"pick -1", "the offer to pick is 0, 1 or 2, not \"-1\""},
        {"pick 0 1", "expected pick [0|1|2]"},
    };
    for (const Case& c : cases) {
        PlayerScript::Error error;
        const std::string text = std::string("wait 1\n") + c.line + "\n";
        EXPECT_FALSE(PlayerScript::Parse(text, &error)) << c.line;
        EXPECT_EQ(error.line, 2) << c.line;
        EXPECT_EQ(error.message, c.message) << c.line;
    }
}

// A stage with a move stick and a hero at (0, 0, 5); scripts are played a frame at a time.
class BattleScriptTest : public hero_test::HeroTest {
protected:
    // The preference is stored and the component added while the object is inactive, so that by
    // the time the stick becomes active its setting and its RectTransform are in place. Keep this
    // order.
    void MakeStick() {
        engine::PlayerPrefs::SetFloat("DashSens", 0.5f);
        engine::GameObject* object = engine::GameObject::Create<engine::RectTransform>("JoyStick");
        object->SetActive(false);
        object->AddComponent<JoyStick>();
        object->SetActive(true);
    }

    // Parses the text and plays it with a new runner on the stage as it stands, so a second call
    // in one test starts its script afresh but keeps the hero, the room and the UI as the first
    // left them. The result is Running if maxFrames are used up first, which a test may expect on
    // purpose.
    PlayerScriptRunner::State Play(const std::string& text, int32_t maxFrames = 2000) {
        PlayerScript::Error error;
        std::optional<PlayerScript> script = PlayerScript::Parse(text, &error);
        EXPECT_TRUE(script) << error.ToString();
        // The frames are the clock unless a test holds the wall clock itself.
        runner.emplace(std::move(*script),
                       [this] { return wallClock ? *wallClock : double(engine::Time::unscaledTime()); });
        for (int32_t frame = 0; frame < maxFrames; ++frame) {
            // The runner acts first, then the hook, then the frame is stepped. The hook is
            // therefore not called in the round where the script ends, and what it changes is seen
            // by the runner on the next Advance.
            if (runner->Advance() != PlayerScriptRunner::State::Running) break;
            if (onFrame) onFrame(frame);
            StepFrames(1);
        }
        return runner->state();
    }

    // Kept after Play returns so that a test can read failure(); the next Play replaces it.
    std::optional<PlayerScriptRunner> runner;
    // Stays set from one Play to the next, with the frame number starting at 0 again. May be
    // empty.
    std::function<void(int32_t)> onFrame;
    // Seconds of a wall clock that the test moves by hand; while empty, unscaled frame time is
    // used.
    std::optional<double> wallClock;
};

// The script goes on waiting after the stick is let go, so the upper bound on x and the Idle state
// at the end check that the walk stopped with the release. Angle 90 is along +x, which is why z
// has to stay at 5.
TEST_F(BattleScriptTest, HoldingTheStickWalksTheHeroThatWayUntilLetGo) {
    MakeStage();
    MakeStick();
    SpawnHero(engine::Vector3(0.0f, 0.0f, 5.0f));
    onFrame = [&](int32_t frame) {
        // This is what makes room_cleared hold, and so lets the script finish before its limit of
        // 10 seconds.
        if (frame == 200) room->livingEnemyCount = 0;
    };
    EXPECT_EQ(Play("stick_hold 90 1\nstick_release\nwait_until room_cleared 10\n"),
              PlayerScriptRunner::State::Finished)
        << runner->failure();
    const engine::Vector3 at = heroObject->transform()->position();
    EXPECT_GT(at.x, 3.0f);
    EXPECT_LT(at.x, 7.5f);
    EXPECT_NEAR(at.z, 5.0f, 1e-3f);
    EXPECT_FALSE(JoyStick::instance->isDrag);
    EXPECT_EQ(hero->state, CharacterStatus::CharacterState::Idle);
}

// The hold lasts 0 seconds, so press and release come as close together as a script can put them.
TEST_F(BattleScriptTest, AShortHoldIsAFlickThatDashes) {
    MakeStage();
    MakeStick();
    SpawnHero();
    bool dashed = false;
    // Collected over the frames, because the dash may be over again by the time the script ends;
    // the cooldown is read directly afterwards.
    onFrame = [&](int32_t) { dashed = dashed || controller->isDash; };
    EXPECT_EQ(Play("stick_hold 0 0\nstick_release\nwait 0.2\n"), PlayerScriptRunner::State::Finished);
    EXPECT_TRUE(dashed);
    EXPECT_TRUE(JoyStick::instance->isDashCool);
}

TEST_F(BattleScriptTest, AConditionThatNeverHoldsStopsTheScriptAtItsLimit) {
    MakeStage();
    MakeStick();
    SpawnHero();
    // The limit on the line wins over the script's timeout: the failure names 0.5 s, not 1 s.
    EXPECT_EQ(Play("timeout 1\nwait_until panel_open 0.5\n"), PlayerScriptRunner::State::Failed);
    EXPECT_EQ(runner->failure(), "line 2: the run's condition panel_open did not hold within 0.5 s");
    // With no limit of its own the wait falls back on the timeout, here 0.3 s.
    EXPECT_EQ(Play("timeout 0.3\nwait_until room_cleared\n"), PlayerScriptRunner::State::Failed);
    EXPECT_EQ(runner->failure(), "line 2: the run's condition room_cleared did not hold within 0.3 s");
    // Makes panel_open hold, so the same wait that failed above now finishes.
    ui->OnUIPanel = true;
    EXPECT_EQ(Play("wait_until panel_open 0.5\n"), PlayerScriptRunner::State::Finished);
    // A pick with no level-up choice open waits for one until the limit.
    EXPECT_EQ(Play("timeout 0.3\npick\n"), PlayerScriptRunner::State::Failed);
    EXPECT_EQ(runner->failure(), "line 2: no level-up choice to pick from within 0.3 s");
}

// A headless run plays its frames faster than real time, while what it waits for (a server's reply, a
// scene loaded after one) comes in real time: a wait gives up only once the wall clock is past its
// limit too.
TEST_F(BattleScriptTest, AWaitOutlastsItsFrameTimeUntilTheWallClockPassesItsLimit) {
    MakeStage();
    MakeStick();
    SpawnHero();
    wallClock = 0.0;
    onFrame = [&](int32_t frame) {
        // 0.2 is still short of the 0.3 limit, so the script has to be Running after all 400
        // frames however much frame time has gone by.
        if (frame == 300) *wallClock = 0.2;
    };
    EXPECT_EQ(Play("timeout 0.3\nwait_until panel_open\n", 400), PlayerScriptRunner::State::Running);
    // Put back before the second Play, so that the jump to 0.4 is a full 0.4 seconds after its
    // start. Starting from the 0.2 left above, only 0.2 seconds would pass and the limit of 0.3
    // would not be reached.
    wallClock = 0.0;
    onFrame = [&](int32_t frame) {
        if (frame == 100) *wallClock = 0.4;
    };
    EXPECT_EQ(Play("timeout 0.3\nwait_until panel_open\n"), PlayerScriptRunner::State::Failed);
    EXPECT_EQ(runner->failure(), "line 2: the run's condition panel_open did not hold within 0.3 s");
}

// MakeStick is left out on purpose. Both actions have to fail with a message of their own instead
// of being passed over.
TEST_F(BattleScriptTest, StickActionsWithoutABattleStickFail) {
    MakeStage();
    EXPECT_EQ(Play("stick_hold 0 1\n"), PlayerScriptRunner::State::Failed);
    EXPECT_EQ(runner->failure(), "line 1: no battle stick in the scene to hold");
    EXPECT_EQ(Play("stick_release\n"), PlayerScriptRunner::State::Failed);
    EXPECT_EQ(runner->failure(), "line 1: no battle stick in the scene to let go");
}

}  // namespace

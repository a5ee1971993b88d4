// A screen action that names the object it means in its comment ("# aim PATH"): the script goes on
// when the point hits that object (or something inside it), and otherwise fails at that line saying
// what the point hit and where the named object lies, so that a moved button is re-aimed at a glance.
#include <gtest/gtest.h>

#include <string>

#include "app/player_script.h"
#include "app/player_script_runner.h"
#include "engine/core/time.h"
#include "engine/ui/button.h"
#include "engine/ui/image.h"
#include "tests/engine/ui/ui_fixture.h"

namespace {

using engine::Vector2;

TEST(PlayerScriptAimParse, TheCommentOfAScreenActionNamesItsAim) {
    const struct {
        const char* line;
        const char* aim;
    } cases[] = {
        {"tap 10 20 # aim Canvas/Button", "Canvas/Button"},
        {"tap 10 20   # aim \"Canvas/Touch Button\" turns the page", "Canvas/Touch Button"},
        {"press 10 20 # aim Stick", "Stick"},
        {"drag 10 20 30 40 0.5 # aim \"Scroll View\"", "Scroll View"},
        // A comment that is not an aim is the reader's.
        {"tap 10 20 # the guest button", ""},
        {"wait 1 # the aim of this wait is said in prose", ""},
    };
    for (const auto& c : cases) {
        PlayerScript::Error error;
        const std::optional<PlayerScript> script = PlayerScript::Parse(c.line, &error);
        ASSERT_TRUE(script) << c.line << ": " << error.ToString();
        ASSERT_EQ(script->actions().size(), 1u) << c.line;
        EXPECT_EQ(script->actions()[0].aim, c.aim) << c.line;
    }
    const struct {
        const char* line;
        const char* message;
    } faults[] = {
        {"tap 10 20 # aim", "expected # aim PATH"},
        {"tap 10 20 #aim", "expected # aim PATH"},
        {"tap 10 20 # aim \"\"", "expected # aim PATH"},
        {"release # aim Stick", "only a tap, a press or a drag aims at an object"},
        {"wait 1 # aim Stick", "only a tap, a press or a drag aims at an object"},
        {"click Button # aim Button", "only a tap, a press or a drag aims at an object"},
    };
    for (const auto& f : faults) {
        PlayerScript::Error error;
        EXPECT_FALSE(PlayerScript::Parse(std::string("wait 1\n") + f.line, &error)) << f.line;
        EXPECT_EQ(error.line, 2) << f.line;
        EXPECT_EQ(error.message, f.message) << f.line;
    }
}

// A wait for the run may watch two conditions, either of which ends it, with or without its own limit.
TEST(PlayerScriptWaitUntilParse, TakesOneConditionOrTwoThenALimit) {
    const struct {
        const char* line;
        const char* conditions;
        bool hasLimit;
        float seconds;
    } cases[] = {
        {"wait_until room_cleared", "room_cleared", false, 0.0f},
        {"wait_until room_cleared panel_open", "room_cleared panel_open", false, 0.0f},
        {"wait_until panel_open room_cleared 5", "panel_open room_cleared", true, 5.0f},
        {"wait_until panel_open 2.5", "panel_open", true, 2.5f},
    };
    for (const auto& c : cases) {
        PlayerScript::Error error;
        const std::optional<PlayerScript> script = PlayerScript::Parse(c.line, &error);
        ASSERT_TRUE(script) << c.line << ": " << error.ToString();
        EXPECT_EQ(script->actions()[0].text, c.conditions) << c.line;
        EXPECT_EQ(script->actions()[0].hasLimit, c.hasLimit) << c.line;
        EXPECT_FLOAT_EQ(script->actions()[0].seconds, c.seconds) << c.line;
    }
    PlayerScript::Error error;
    EXPECT_FALSE(PlayerScript::Parse("wait_until room_cleared panel_open soon", &error));
    EXPECT_EQ(error.message, "\"soon\" is not a number of seconds from 0 to 86400");
    EXPECT_FALSE(PlayerScript::Parse("wait_until room_cleared boss_dead 5", &error));
    EXPECT_EQ(error.message, "expected wait_until room_cleared|panel_open [SECONDS]");
}

// A 200 x 100 button at reference x 290..490, y 910..1010, with a label inside it, and a second one
// at x 590..790.
class PlayerScriptAimTest : public ui_test::UiTest {
protected:
    void SetUp() override {
        UiTest::SetUp();
        engine::RectTransform* left = MakeRect("Left", Vector2(200.0f, 100.0f));
        left->SetAnchoredPosition(Vector2(-150.0f, 0.0f));
        left->gameObject()->AddComponent<engine::Image>();
        left->gameObject()->AddComponent<engine::Button>()->onClick.AddListener([this] { ++clicks; });
        MakeRect("Label", Vector2(100.0f, 50.0f), left)->gameObject()->AddComponent<engine::Image>();
        engine::RectTransform* right = MakeRect("Right", Vector2(200.0f, 100.0f));
        right->SetAnchoredPosition(Vector2(150.0f, 0.0f));
        right->gameObject()->AddComponent<engine::Image>();
        hidden = MakeRect("Hidden", Vector2(100.0f, 100.0f))->gameObject();
        hidden->SetActive(false);
        StepFrames(1);
    }

    PlayerScriptRunner::State Play(const std::string& text, std::string* failure) {
        PlayerScript::Error error;
        std::optional<PlayerScript> script = PlayerScript::Parse(text, &error);
        EXPECT_TRUE(script) << error.ToString();
        if (!script) return PlayerScriptRunner::State::Failed;
        // The frames are the clock: the fixture steps them faster than real time.
        PlayerScriptRunner runner(std::move(*script), [] { return double(engine::Time::unscaledTime()); });
        for (int32_t frame = 0; frame < 200 && runner.Advance() == PlayerScriptRunner::State::Running;
             ++frame)
            StepFrames(1);
        StepFrames(2);
        *failure = runner.failure();
        return runner.state();
    }

    int32_t clicks = 0;
    engine::GameObject* hidden = nullptr;
};

TEST_F(PlayerScriptAimTest, AMissedAimFailsSayingWhatWasHitAndWhereTheAimLies) {
    const struct {
        const char* script;
        int32_t clicks;
        // Empty: the script finishes.
        const char* failure;
    } cases[] = {
        {"tap 390 960 # aim Canvas/Left", 1, ""},
        // The label inside the button is part of it.
        {"tap 390 960 # aim Left", 1, ""},
        {"tap 300 1000 # aim Left", 1, ""},
        {"tap 540 960 # aim Left", 0,
         "line 1: the point (540, 960) meant \"Left\" but hit nothing; \"Left\" lies at x 290..490, "
         "y 910..1010 now (its centre 390 960)"},
        {"tap 690 960 # aim Left", 0,
         "line 1: the point (690, 960) meant \"Left\" but hit \"Canvas/Right\"; \"Left\" lies at x 290..490, "
         "y 910..1010 now (its centre 390 960)"},
        {"tap 390 960\ntap 390 960 # aim Hidden", 1,
         "line 2: the point (390, 960) meant \"Hidden\" but hit \"Canvas/Left/Label\"; \"Hidden\" is not "
         "active now"},
        {"press 690 960 # aim Left\nrelease", 0,
         "line 1: the point (690, 960) meant \"Left\" but hit \"Canvas/Right\"; \"Left\" lies at x 290..490, "
         "y 910..1010 now (its centre 390 960)"},
    };
    for (const auto& c : cases) {
        clicks = 0;
        std::string failure;
        const PlayerScriptRunner::State state = Play(c.script, &failure);
        EXPECT_EQ(state, *c.failure ? PlayerScriptRunner::State::Failed : PlayerScriptRunner::State::Finished)
            << c.script;
        EXPECT_EQ(failure, c.failure) << c.script;
        EXPECT_EQ(clicks, c.clicks) << c.script;
    }
}

}  // namespace

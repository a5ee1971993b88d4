// The player script's screen actions: taps, drags and a held finger at points of the 1080 x 1920
// reference screen (y down, as on a screenshot), going through the engine's pointer path and its hit
// testing over the canvas, with no window.
#include <unistd.h>

#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

#include "app/client_run.h"
#include "app/player_script.h"
#include "app/player_script_runner.h"
#include "engine/core/behaviour.h"
#include "engine/core/time.h"
#include "engine/ui/button.h"
#include "engine/ui/event_handlers.h"
#include "engine/ui/image.h"
#include "engine/ui/input_field.h"
#include "engine/ui/pointer_event_data.h"
#include "engine/ui/scroll_rect.h"
#include "engine/ui/text.h"
#include "game/story/tutorial_joystick.h"
#include "tests/engine/ui/ui_fixture.h"
#include "tests/support/test_world.h"
#include "tools/local_backend/local_backend.h"

namespace {

using engine::Vector2;
using Kind = PlayerScript::Kind;

TEST(PlayerScriptPointerParse, ReadsEachScreenActionWithItsPoints) {
    PlayerScript::Error error;
    const std::optional<PlayerScript> script = PlayerScript::Parse(
        "tap 540 960\n"
        "drag 0 1920 1080 0 0.5\n"
        "press 100.5 200\n"
        "move 300 400 1.5\n"
        "move 10 20\n"
        "release\n",
        &error);
    ASSERT_TRUE(script) << error.ToString();
    const std::optional<PlayerScript> typed = PlayerScript::Parse("keys \"Ann B\"\n", &error);
    ASSERT_TRUE(typed) << error.ToString();
    ASSERT_EQ(typed->actions().size(), 1u);
    EXPECT_EQ(typed->actions()[0].kind, Kind::Keys);
    EXPECT_EQ(typed->actions()[0].text, "Ann B");
    ASSERT_TRUE(script) << error.ToString();
    const std::vector<PlayerScript::Action>& actions = script->actions();
    ASSERT_EQ(actions.size(), 6u);
    const struct {
        Kind kind;
        float x, y, toX, toY, seconds;
    } expected[] = {
        {Kind::Tap, 540, 960, 0, 0, 0},      {Kind::Drag, 0, 1920, 1080, 0, 0.5f},
        {Kind::Press, 100.5f, 200, 0, 0, 0}, {Kind::Move, 300, 400, 0, 0, 1.5f},
        {Kind::Move, 10, 20, 0, 0, 0},       {Kind::Release, 0, 0, 0, 0, 0},
    };
    for (size_t i = 0; i < actions.size(); ++i) {
        EXPECT_EQ(actions[i].kind, expected[i].kind) << i;
        EXPECT_FLOAT_EQ(actions[i].x, expected[i].x) << i;
        EXPECT_FLOAT_EQ(actions[i].y, expected[i].y) << i;
        EXPECT_FLOAT_EQ(actions[i].toX, expected[i].toX) << i;
        EXPECT_FLOAT_EQ(actions[i].toY, expected[i].toY) << i;
        EXPECT_FLOAT_EQ(actions[i].seconds, expected[i].seconds) << i;
        EXPECT_EQ(actions[i].line, static_cast<int32_t>(i) + 1);
    }
}

TEST(PlayerScriptPointerParse, BadScreenActionsAreErrorsNamingTheirLine) {
    const struct {
        const char* line;
        const char* message;
    } cases[] = {
        {"tap 540", "expected tap X Y"},
        {"tap 1 2 3", "expected tap X Y"},
        {"tap 1081 10", "is not a point of the 1080 x 1920 screen"},
        {"tap 10 1921", "is not a point of the 1080 x 1920 screen"},
        {"tap -1 10", "is not a point of the 1080 x 1920 screen"},
        {"tap x 10", "is not a point of the 1080 x 1920 screen"},
        {"tap nan 10", "is not a point of the 1080 x 1920 screen"},
        {"drag 1 2 3 4", "expected drag X Y TO_X TO_Y SECONDS"},
        {"drag 1 2 3 5000 1", "is not a point of the 1080 x 1920 screen"},
        {"drag 1 2 3 4 -1", "is not a number of seconds"},
        {"press 1", "expected press X Y"},
        {"move 1 2 3 4", "expected move X Y [SECONDS]"},
        {"move 1 2 soon", "is not a number of seconds"},
        {"release now", "expected release"},
        {"keys", "expected keys TEXT"},
        {"keys a b", "expected keys TEXT"},
    };
    for (const auto& c : cases) {
        PlayerScript::Error error;
        EXPECT_FALSE(PlayerScript::Parse(std::string("wait 1\n") + c.line, &error)) << c.line;
        EXPECT_EQ(error.line, 2) << c.line;
        EXPECT_NE(error.message.find(c.message), std::string::npos) << c.line << ": " << error.message;
    }
}

// Records what reaches it through the pointer path, in the engine's screen pixels.
class PointerProbe : public engine::Behaviour,
                     public engine::IPointerDownHandler,
                     public engine::IDragHandler,
                     public engine::IPointerUpHandler {
public:
    std::vector<Vector2> downs;
    std::vector<Vector2> drags;
    std::vector<Vector2> ups;

    void OnPointerDown(engine::PointerEventData& data) override { downs.push_back(data.position); }
    void OnDrag(engine::PointerEventData& data) override { drags.push_back(data.position); }
    void OnPointerUp(engine::PointerEventData& data) override { ups.push_back(data.position); }
};

// Two buttons side by side across the middle of the screen, one near its top, a scroll view low down
// and a pad that records the pointer.
class PlayerScriptPointerTest : public ui_test::UiTest {
protected:
    void SetUp() override {
        UiTest::SetUp();
        // 200 x 100 at screen x 290..490 and 590..790, y 910..1010 (reference y 910..1010 too).
        left = MakeButton("Left", Vector2(-150.0f, 0.0f), &leftClicks);
        right = MakeButton("Right", Vector2(150.0f, 0.0f), &rightClicks);
        // At screen y 1510..1610 from the bottom: reference y 310..410 from the top.
        top = MakeButton("Top", Vector2(0.0f, 600.0f), &topClicks);

        // A 200 x 200 view centred at screen (540, 460), reference (540, 1460), its content 1000 high.
        view = MakeRect("Scroll View", Vector2(200.0f, 200.0f));
        view->SetAnchoredPosition(Vector2(0.0f, -500.0f));
        view->gameObject()->AddComponent<engine::Image>();
        content = MakeRect("Content", Vector2(200.0f, 1000.0f), view);
        content->SetAnchors(Vector2(0.5f, 1.0f), Vector2(0.5f, 1.0f));
        content->SetPivot(Vector2(0.5f, 1.0f));
        content->SetAnchoredPosition(Vector2::zero);
        auto* scroll = view->gameObject()->AddComponent<engine::ScrollRect>();
        scroll->content = content;
        scroll->horizontal = false;
        scroll->vertical = true;
        scroll->inertia = false;

        // A 300 x 300 pad centred at screen (540, 1260), reference (540, 660).
        engine::RectTransform* pad = MakeRect("Pad", Vector2(300.0f, 300.0f));
        pad->SetAnchoredPosition(Vector2(-300.0f, 300.0f));
        pad->gameObject()->AddComponent<engine::Image>();
        probe = pad->gameObject()->AddComponent<PointerProbe>();
        StepFrames(1);
    }

    engine::RectTransform* MakeButton(const std::string& name, Vector2 at, int32_t* clicks) {
        engine::RectTransform* rect = MakeRect(name, Vector2(200.0f, 100.0f));
        rect->SetAnchoredPosition(at);
        rect->gameObject()->AddComponent<engine::Image>();
        auto* button = rect->gameObject()->AddComponent<engine::Button>();
        button->onClick.AddListener([clicks]() { ++*clicks; });
        return rect;
    }

    // Plays the script to its end (or its failure) one frame at a time.
    PlayerScriptRunner::State Play(const std::string& text, std::string* failure = nullptr) {
        PlayerScript::Error error;
        std::optional<PlayerScript> script = PlayerScript::Parse(text, &error);
        EXPECT_TRUE(script) << error.ToString();
        if (!script) return PlayerScriptRunner::State::Failed;
        // The frames are the clock: the fixture steps them faster than real time.
        PlayerScriptRunner runner(std::move(*script), [] { return double(engine::Time::unscaledTime()); });
        for (int32_t frame = 0; frame < 2000 && runner.Advance() == PlayerScriptRunner::State::Running;
             ++frame)
            StepFrames(1);
        // What the last action set off.
        StepFrames(2);
        if (failure) *failure = runner.failure();
        return runner.state();
    }

    int32_t leftClicks = 0;
    int32_t rightClicks = 0;
    int32_t topClicks = 0;
    engine::RectTransform* left = nullptr;
    engine::RectTransform* right = nullptr;
    engine::RectTransform* top = nullptr;
    engine::RectTransform* view = nullptr;
    engine::RectTransform* content = nullptr;
    PointerProbe* probe = nullptr;
};

TEST_F(PlayerScriptPointerTest, ATapHitsTheButtonUnderItAndNoOtherOne) {
    const struct {
        const char* script;
        int32_t left, right, top;
    } cases[] = {
        {"tap 390 960", 1, 0, 0},
        {"tap 295 1005", 1, 0, 0},
        {"tap 690 960", 0, 1, 0},
        // Between the two buttons, and just past their edges: nothing.
        {"tap 540 960", 0, 0, 0},
        {"tap 390 1015", 0, 0, 0},
        {"tap 285 960", 0, 0, 0},
        // Points are measured from the top of the screen: the button near the top, not its mirror image.
        {"tap 540 360", 0, 0, 1},
        {"tap 540 1560", 0, 0, 0},
        {"tap 390 960\ntap 690 960\ntap 390 960", 2, 1, 0},
    };
    for (const auto& c : cases) {
        leftClicks = rightClicks = topClicks = 0;
        EXPECT_EQ(Play(c.script), PlayerScriptRunner::State::Finished) << c.script;
        EXPECT_EQ(leftClicks, c.left) << c.script;
        EXPECT_EQ(rightClicks, c.right) << c.script;
        EXPECT_EQ(topClicks, c.top) << c.script;
    }
}

TEST_F(PlayerScriptPointerTest, ATapOnABlockedButtonDoesNotClickIt) {
    // A panel laid over the left button takes the tap, as it would take a finger.
    engine::RectTransform* cover = MakeRect("Cover", Vector2(400.0f, 300.0f));
    cover->SetAnchoredPosition(Vector2(-150.0f, 0.0f));
    cover->gameObject()->AddComponent<engine::Image>();
    StepFrames(1);
    EXPECT_EQ(Play("tap 390 960"), PlayerScriptRunner::State::Finished);
    EXPECT_EQ(leftClicks, 0);
}

TEST_F(PlayerScriptPointerTest, ADragMovesTheScrollViewUnderIt) {
    const float before = content->anchoredPosition().y;
    // 150 pixels up the screen over a quarter of a second: the content follows, less the drag threshold.
    EXPECT_EQ(Play("drag 540 1500 540 1350 0.25"), PlayerScriptRunner::State::Finished);
    const float moved = content->anchoredPosition().y - before;
    EXPECT_GT(moved, 120.0f);
    EXPECT_LE(moved, 150.0f);
    // A drag beside the view moves nothing.
    const float after = content->anchoredPosition().y;
    EXPECT_EQ(Play("drag 900 1500 900 1300 0.25"), PlayerScriptRunner::State::Finished);
    EXPECT_FLOAT_EQ(content->anchoredPosition().y, after);
    EXPECT_EQ(leftClicks + rightClicks + topClicks, 0);
}

TEST_F(PlayerScriptPointerTest, APressedFingerIsHeldMovedAndLiftedWhereTheScriptSays) {
    // The pad's centre is screen (240, 1260): reference (240, 660).
    EXPECT_EQ(Play("press 240 660\n"
                   "move 340 660 0.5\n"
                   "wait 0.5\n"),
              PlayerScriptRunner::State::Finished);
    ASSERT_EQ(probe->downs.size(), 1u);
    EXPECT_NEAR(probe->downs[0].x, 240.0f, 0.01f);
    EXPECT_NEAR(probe->downs[0].y, 1260.0f, 0.01f);
    // Held: no release yet, and the move came in steps over the half second.
    EXPECT_TRUE(probe->ups.empty());
    ASSERT_GE(probe->drags.size(), 10u);
    EXPECT_NEAR(probe->drags.back().x, 340.0f, 0.01f);
    EXPECT_NEAR(probe->drags.back().y, 1260.0f, 0.01f);
    EXPECT_LT(probe->drags.front().x, 300.0f);
}

TEST_F(PlayerScriptPointerTest, AFingerIsLiftedByReleaseAndATapMeanwhileIsASecondFinger) {
    EXPECT_EQ(Play("press 240 660\n"
                   "move 240 560\n"
                   "tap 690 960\n"
                   "release\n"),
              PlayerScriptRunner::State::Finished);
    EXPECT_EQ(rightClicks, 1);
    ASSERT_EQ(probe->ups.size(), 1u);
    // Lifted where it was moved to: screen y 1360 is reference y 560.
    EXPECT_NEAR(probe->ups[0].y, 1360.0f, 0.01f);
}

TEST_F(PlayerScriptPointerTest, AHeldFingerPushesTheStickUnderItAndReleaseLetsItGo) {
    // The stick's area: 1080 x 400 across the bottom of the screen (reference y 1520..1920).
    engine::RectTransform* area = MakeRect("Stick Area", Vector2(1080.0f, 400.0f));
    area->SetAnchoredPosition(Vector2(0.0f, -760.0f));
    area->gameObject()->AddComponent<engine::Image>();
    auto* stick = area->gameObject()->AddComponent<TutorialJoystick>();
    StepFrames(1);
    // Pressed, pushed 300 pixels to the right and let go: the stick is let go, after pointing right.
    EXPECT_EQ(Play("press 540 1800\nmove 840 1800 0.3\nrelease"), PlayerScriptRunner::State::Finished);
    EXPECT_FALSE(stick->isPress);
    EXPECT_FALSE(stick->isDrag);
    EXPECT_GT(stick->dashDir.x, 0.99f);
    // Pressed, then pushed 150 pixels up the screen and held: the knob stops at the rim, pointing up.
    EXPECT_EQ(Play("press 540 1800\nmove 540 1650 0.3\nwait 0.2"), PlayerScriptRunner::State::Finished);
    EXPECT_TRUE(stick->isPress);
    EXPECT_TRUE(stick->isDrag);
    EXPECT_NEAR(stick->handlePos.x, 0.0f, 0.5f);
    EXPECT_NEAR(stick->handlePos.y, stick->radius, 0.5f);
    EXPECT_GT(stick->dir.y, 0.99f);
}

TEST_F(PlayerScriptPointerTest, KeysGoToTheFieldATapHasFocusedAndNowhereElse) {
    // A 400 x 80 field centred at screen (540, 1760), reference (540, 160).
    engine::RectTransform* box = MakeRect("Nickname", Vector2(400.0f, 80.0f));
    box->SetAnchoredPosition(Vector2(0.0f, 800.0f));
    box->gameObject()->AddComponent<engine::Image>();
    engine::RectTransform* label = MakeRect("Text", Vector2(400.0f, 80.0f), box);
    auto* field = box->gameObject()->AddComponent<engine::InputField>();
    field->textComponent = label->gameObject()->AddComponent<engine::Text>();
    StepFrames(1);
    // Typed before any tap, or after a tap beside the field: no field has the focus.
    EXPECT_EQ(Play("keys Lost\ntap 540 260\nkeys Lost"), PlayerScriptRunner::State::Finished);
    EXPECT_EQ(field->text(), "");
    EXPECT_EQ(Play("tap 540 160\nkeys \"Ann B\""), PlayerScriptRunner::State::Finished);
    EXPECT_EQ(field->text(), "Ann B");
}

TEST_F(PlayerScriptPointerTest, AFingerMovedOrLiftedWithoutAPressFailsTheScriptAtItsLine) {
    const struct {
        const char* script;
        const char* message;
    } cases[] = {
        {"wait 0.1\nmove 10 10", "line 2: no finger is down to move"},
        {"release", "line 1: no finger is down to release"},
        {"press 10 10\npress 20 20", "line 2: a finger is down already"},
    };
    for (const auto& c : cases) {
        std::string failure;
        EXPECT_EQ(Play(c.script, &failure), PlayerScriptRunner::State::Failed) << c.script;
        EXPECT_EQ(failure.rfind(c.message, 0), 0u) << c.script << ": " << failure;
    }
    EXPECT_EQ(leftClicks + rightClicks + topClicks, 0);
}

// A person waits in real time: while the game is paused (its clock stopped) a script's wait and the
// limit of a wait run on, so a script that pauses, waits and presses Resume plays through.
TEST_F(PlayerScriptPointerTest, WaitsAndTheirLimitsRunOnWhileTheGameIsPaused) {
    left->GetComponent<engine::Button>()->onClick.AddListener([]() { engine::Time::SetTimeScale(0.0f); });
    right->GetComponent<engine::Button>()->onClick.AddListener([]() { engine::Time::SetTimeScale(1.0f); });
    const struct {
        const char* script;
        PlayerScriptRunner::State state;
        const char* failure;
        float timeScale;
    } cases[] = {
        {"tap 390 960  # aim Canvas/Left (pause)\nwait 0.5\ntap 690 960  # aim Canvas/Right (resume)",
         PlayerScriptRunner::State::Finished, "", 1.0f},
        {"tap 390 960\ntimeout 0.5\nwait_active Canvas/Nothing", PlayerScriptRunner::State::Failed,
         "line 3: \"Canvas/Nothing\" did not become active within 0.5 s", 0.0f},
    };
    for (const auto& c : cases) {
        engine::Time::SetTimeScale(1.0f);
        std::string failure;
        EXPECT_EQ(Play(c.script, &failure), c.state) << c.script << ": " << failure;
        EXPECT_EQ(failure, c.failure) << c.script;
        EXPECT_EQ(engine::Time::timeScale(), c.timeScale) << c.script;
    }
    engine::Time::SetTimeScale(1.0f);
}

// The smoke script signs a new player up by taps at screen points and the keyboard only; once the
// backend counts the first-play tutorial as done, a tap on the start button takes the same player to
// the lobby.
TEST(PointerSmokeScript, SignsUpANewPlayerAndReachesTheLobbyByTaps) {
    const std::filesystem::path folder =
        std::filesystem::temp_directory_path() / ("pointer_smoke_test_" + std::to_string(::getpid()));
    std::filesystem::remove_all(folder);
    std::filesystem::create_directories(folder);
    local_backend::LocalBackend backend;
    std::string error;
    ASSERT_TRUE(backend.Start(0, (folder / "backend.sqlite").string(), &error)) << error;
    engine::FakeClock clock(test_support::kDefaultClockStart);
    ClientRun::Options options;
    options.contentRoot = std::filesystem::path(SOURCE_ROOT) / "content" / "data";
    options.settings = (folder / "settings.sqlite").string();
    options.backendHost = backend.baseUrl();
    options.clock = &clock;
    options.deviceId = "pointer-smoke-device";
    options.settleSeconds = 0.5f;
    options.log = [](const std::string&) {};
    PlayerScript::Error scriptError;
    options.script = PlayerScript::Load(options.contentRoot / "scripts" / "pointer_smoke.txt", &scriptError);
    ASSERT_TRUE(options.script) << scriptError.ToString();
    for (const PlayerScript::Action& action : options.script->actions()) {
        EXPECT_TRUE(action.kind == Kind::Tap || action.kind == Kind::Keys || action.kind == Kind::Wait ||
                    action.kind == Kind::WaitScene || action.kind == Kind::WaitActive)
            << "line " << action.line << " acts otherwise than by a finger or the keyboard";
    }
    const ClientRun::Result first = ClientRun::Run(options);
    EXPECT_EQ(first.exitCode, 0);
    EXPECT_EQ(first.endScene, "Tutorial");
    std::optional<local_backend::Account> account;
    ASSERT_TRUE(backend.WithStore([&account](local_backend::BackendStore& store) {
        account = store.FindByDevice("pointer-smoke-device");
        if (!account) return false;
        account->record["tutorial_index"] = 6;
        account->record["score"] = 10;
        return store.SetRecord(account->userIndex, account->record);
    }));
    // The nickname typed into the field that the tap focused.
    EXPECT_EQ(account->nickname, "Finger1");

    options.script = PlayerScript::Parse(
        "wait_scene Login\n"
        "wait_active login_ui/login_Panel/Start_Button\n"
        "wait 1\n"
        "tap 540 1420\n"
        "wait_scene Lobby\n",
        &scriptError);
    ASSERT_TRUE(options.script) << scriptError.ToString();
    const ClientRun::Result second = ClientRun::Run(options);
    backend.Stop();
    EXPECT_EQ(second.exitCode, 0);
    EXPECT_EQ(second.endScene, "Lobby");
    std::filesystem::remove_all(folder);
}

}  // namespace

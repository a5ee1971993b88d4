/*
 * Queues scripted pointer, key and focus events through InputInjector and checks what Input, the
 * event system and the UI buttons make of them. Queued events take effect while frames run, so a
 * test injects first, then steps frames and reads the state. The fixture's buttons log their
 * clicks into one shared list, and a probe behaviour logs what Input reports during Update. The
 * test_support helpers run the frames they need themselves, which is why some checks follow them
 * directly.
 */
#include <gtest/gtest.h>

#include <vector>

#include "engine/core/behaviour.h"
#include "engine/input/input.h"
#include "engine/input/input_injector.h"
#include "engine/input/input_system.h"
#include "engine/input/screen.h"
#include "engine/ui/button.h"
#include "engine/ui/canvas_group.h"
#include "engine/ui/event_system.h"
#include "engine/ui/image.h"
#include "engine/ui/scroll_rect.h"
#include "tests/engine/ui/ui_fixture.h"
#include "tests/support/ui_input.h"

namespace {

using engine::Button;
using engine::CanvasGroup;
using engine::Input;
using engine::InputInjector;
using engine::KeyCode;
using engine::RectTransform;
using engine::Vector2;

// Records, per frame, what Input reports to Update, and the application messages.
class InputProbe : public engine::Behaviour {
public:
    // Frame numbers are stored instead of flags so that a test can check on which frame a state
    // was seen, not just that it was.
    std::vector<int32_t> backDownFrames;
    std::vector<int32_t> backHeldFrames;
    std::vector<int32_t> backUpFrames;
    std::vector<int32_t> touchCounts;
    // Kept in order of arrival. The two messages carry opposite values: losing focus logs false
    // here and true in pauseMessages.
    std::vector<bool> focusMessages;
    std::vector<bool> pauseMessages;

    void OnApplicationFocus(bool hasFocus) override { focusMessages.push_back(hasFocus); }
    void OnApplicationPause(bool paused) override { pauseMessages.push_back(paused); }

protected:
    // The three key lists grow only on frames where their query is true, while touchCounts gains
    // an entry on each Update, zero touches included, so its entries line up with the frames
    // stepped.
    void Update() override {
        const int32_t frame = engine::Time::frameCount();
        if (Input::GetKeyDown(KeyCode::Escape)) backDownFrames.push_back(frame);
        if (Input::GetKey(KeyCode::Escape)) backHeldFrames.push_back(frame);
        if (Input::GetKeyUp(KeyCode::Escape)) backUpFrames.push_back(frame);
        touchCounts.push_back(Input::touchCount());
    }
};

class InputInjectorTest : public ui_test::UiTest {
protected:
    // A 200 x 100 button at the screen centre, counting its clicks.
    Button* MakeButton(const std::string& name, engine::Transform* parent = nullptr) {
        RectTransform* rt = MakeRect(name, Vector2(200.0f, 100.0f), parent);
        rt->gameObject()->AddComponent<engine::Image>();
        auto* button = rt->gameObject()->AddComponent<Button>();
        // The label is copied into the listener, so a click is logged under the name passed here
        // even if the object is renamed afterwards. The listener also holds the fixture, which
        // must outlive the button's last click.
        button->onClick.AddListener([this, name] { clicks.push_back(name); });
        return button;
    }

    InputProbe* MakeProbe() { return engine::GameObject::Create("Probe")->AddComponent<InputProbe>(); }

    // Labels in click order, shared by the buttons of a test. An unwanted second click or a click
    // on the wrong button shows up here.
    std::vector<std::string> clicks;
};

TEST_F(InputInjectorTest, ClickButtonClicksAnInteractableButtonOnce) {
    MakeButton("Ok");
    // Queued tells that the button was found and a tap was sent. Whether it clicked can be seen in
    // clicks alone.
    EXPECT_EQ(test_support::ClickButton(world(), "Canvas/Ok"), InputInjector::ClickResult::Queued);
    EXPECT_EQ(clicks, std::vector<std::string>{"Ok"});
    // A path that matches no object sends no tap, so the count stays at 1.
    EXPECT_EQ(test_support::ClickButton(world(), "Canvas/Missing"), InputInjector::ClickResult::NotFound);
    EXPECT_EQ(clicks.size(), 1u);
}

struct BlockCase {
    const char* name;
    bool buttonInteractable;
    bool groupInteractable;
    bool groupBlocksRaycasts;
    // Labels as given to MakeButton, in order. An empty list means that the tap was swallowed and
    // did not reach the background either.
    std::vector<std::string> expectedClicks;
};

TEST_F(InputInjectorTest, ButtonsClickOnlyWhenInteractableAndReachable) {
    // A popup panel with a button over a full-screen button behind it.
    const BlockCase cases[] = {
        {"open popup", true, true, true, {"Popup/Ok"}},
        {"button switched off", false, true, true, {}},
        {"group not interactable", true, false, true, {}},
        // A group that lets rays through: the tap reaches what lies behind.
        {"group lets rays through", true, true, false, {"Background"}},
    };
    for (const BlockCase& c : cases) {
        SCOPED_TRACE(c.name);
        // The cases share one fixture, so clicks left from the previous case would otherwise be
        // counted again.
        clicks.clear();
        Button* background = MakeButton("Background");
        // Covers the whole screen and is created before the popup, so it lies behind it. Any tap
        // that passes through the popup is caught and logged as "Background".
        static_cast<RectTransform*>(background->transform())->SetSizeDelta(Vector2(1080.0f, 1920.0f));
        RectTransform* popup = MakeRect("Popup", Vector2(600.0f, 600.0f));
        auto* group = popup->gameObject()->AddComponent<CanvasGroup>();
        group->interactable = c.groupInteractable;
        group->blocksRaycasts = c.groupBlocksRaycasts;
        Button* ok = MakeButton("Popup/Ok", popup);
        // "Popup/Ok" was just the click label. The object needs the plain name "Ok" for the path
        // Canvas/Popup/Ok to lead to it.
        ok->gameObject()->name = "Ok";
        ok->interactable = c.buttonInteractable;

        // The result is Queued even for a button that is switched off or covered by a group
        // setting, because the tap is aimed at the button's place on the screen and the event
        // system decides who receives it.
        EXPECT_EQ(test_support::ClickButton(world(), "Canvas/Popup/Ok"), InputInjector::ClickResult::Queued);
        EXPECT_EQ(clicks, c.expectedClicks);
        // Removed at once, so that the next case's lookup of Canvas/Popup/Ok cannot find this
        // case's popup.
        engine::DestroyImmediate(popup->gameObject());
        engine::DestroyImmediate(background->gameObject());
    }
}

TEST_F(InputInjectorTest, ReleasingAwayFromTheButtonDoesNotClick) {
    MakeButton("Ok");
    // The last argument of the move and the release is a delay in frames, so press, move and
    // release fall on three successive frames. The press hits the button's centre; the release is
    // 540 higher, far beyond its half height of 50.
    InputInjector::PointerDown(0, Vector2(540.0f, 960.0f));
    InputInjector::PointerMove(0, Vector2(540.0f, 1500.0f), 1);
    InputInjector::PointerUp(0, Vector2(540.0f, 1500.0f), 2);
    StepFrames(3);
    EXPECT_TRUE(clicks.empty());
}

TEST_F(InputInjectorTest, DraggingAScrollViewMovesItAndDoesNotClickTheButtonUnderTheFinger) {
    RectTransform* view = MakeRect("List", Vector2(400.0f, 400.0f));
    view->gameObject()->AddComponent<engine::Image>();
    RectTransform* content = MakeRect("Content", Vector2(400.0f, 2000.0f), view);
    // With anchors and pivot at the top centre, an anchored position of zero puts the content's
    // top edge on the view's top edge, and a positive y means scrolled upwards.
    content->SetAnchors(Vector2(0.5f, 1.0f), Vector2(0.5f, 1.0f));
    content->SetPivot(Vector2(0.5f, 1.0f));
    content->SetAnchoredPosition(Vector2::zero);
    auto* scroll = view->gameObject()->AddComponent<engine::ScrollRect>();
    scroll->content = content;
    scroll->horizontal = false;
    // Inertia would keep the content gliding after the release and blur the exact distance checked
    // below.
    scroll->inertia = false;
    // A row button 200 below the content's top edge: under the view's centre.
    Button* row = MakeButton("Row", content);
    auto* rowRect = static_cast<RectTransform*>(row->transform());
    rowRect->SetAnchors(Vector2(0.5f, 1.0f), Vector2(0.5f, 1.0f));
    rowRect->SetAnchoredPosition(Vector2(0.0f, -200.0f));
    StepFrames(1);

    EXPECT_EQ(test_support::DragScrollView(world(), "Canvas/List", Vector2(0.0f, 150.0f), 10, true),
              InputInjector::ClickResult::Queued);
    // The press landed on the row, so the list stays empty only because the drag took the pointer
    // over from the button.
    EXPECT_TRUE(clicks.empty());
    // Ten moves of 15 pixels: the first one starts the drag, the other nine move the content.
    EXPECT_NEAR(content->anchoredPosition().y, 135.0f, 1e-3f);

    // A plain tap on the row still clicks it.
    EXPECT_EQ(test_support::ClickButton(world(), "Canvas/List/Content/Row"),
              InputInjector::ClickResult::Queued);
    // The scroll moved the row's centre from the view's centre to 135 above it. It now spans 85 to
    // 185, still inside the view's half height of 200, so the tap can reach it.
    EXPECT_EQ(clicks, std::vector<std::string>{"Row"});
}

TEST_F(InputInjectorTest, BackKeyIsDownForOneFrameAndUpTheNext) {
    InputProbe* probe = MakeProbe();
    StepFrames(1);
    // Events queued now are seen by the next frame, hence the + 1.
    const int32_t first = engine::Time::frameCount() + 1;
    test_support::PressBack(world());
    StepFrames(2);
    EXPECT_EQ(probe->backDownFrames, std::vector<int32_t>{first});
    // On the frame that reports the key as up, GetKey is already false, so a short press is held
    // for a single frame.
    EXPECT_EQ(probe->backHeldFrames, std::vector<int32_t>{first});
    EXPECT_EQ(probe->backUpFrames, std::vector<int32_t>{first + 1});

    // A key held across frames is down once and held throughout.
    InputInjector::KeyDown(KeyCode::Escape);
    // Down with no delay and up with a delay of 3 leaves the key held on three frames and released
    // on the fourth. Five steps cover all of it.
    InputInjector::KeyUp(KeyCode::Escape, 3);
    StepFrames(5);
    EXPECT_EQ(probe->backDownFrames.size(), 2u);
    EXPECT_EQ(probe->backHeldFrames.size(), 1u + 3u);
}

TEST_F(InputInjectorTest, SeveralPointersAreTrackedAsTouchesWithTheirPhases) {
    InputProbe* probe = MakeProbe();
    StepFrames(1);
    // Drops the entry of the warm-up frame, so that the final comparison starts at the press.
    probe->touchCounts.clear();
    InputInjector::PointerDown(0, Vector2(100.0f, 100.0f));
    InputInjector::PointerDown(1, Vector2(900.0f, 100.0f));
    StepFrames(1);
    // An assertion, since the reads by index below make sense only with two touches present.
    ASSERT_EQ(Input::touchCount(), 2);
    EXPECT_EQ(Input::GetTouch(0).phase, engine::TouchPhase::Began);
    EXPECT_EQ(Input::GetTouch(1).fingerId, 1);
    EXPECT_TRUE(Input::GetMouseButtonDown(0));

    InputInjector::PointerMove(1, Vector2(950.0f, 120.0f));
    StepFrames(1);
    // A finger without an event in this frame stays listed as Stationary.
    EXPECT_EQ(Input::GetTouch(0).phase, engine::TouchPhase::Stationary);
    EXPECT_EQ(Input::GetTouch(1).phase, engine::TouchPhase::Moved);
    // Measured from the previous frame: 950 - 900 = 50 and 120 - 100 = 20.
    EXPECT_EQ(Input::GetTouch(1).deltaPosition, Vector2(50.0f, 20.0f));
    EXPECT_TRUE(Input::GetMouseButton(0));
    EXPECT_FALSE(Input::GetMouseButtonDown(0));

    InputInjector::PointerUp(0, Vector2(100.0f, 100.0f));
    StepFrames(1);
    EXPECT_EQ(Input::GetTouch(0).phase, engine::TouchPhase::Ended);
    // Mouse button 0 follows pointer 0: it goes up although pointer 1 is still down.
    EXPECT_TRUE(Input::GetMouseButtonUp(0));
    StepFrames(1);
    EXPECT_EQ(Input::touchCount(), 1);
    // The default fingerId equals that of a real pointer 0, so a caller has to check touchCount
    // before trusting an index.
    EXPECT_EQ(Input::GetTouch(5).fingerId, 0);  // out of range: a default touch
    // Frames in order: began, moved, ended, gone. The ended touch still counts on the frame that
    // reports its end.
    EXPECT_EQ(probe->touchCounts, (std::vector<int32_t>{2, 2, 2, 1}));
}

TEST_F(InputInjectorTest, LosingFocusCancelsThePressAndSendsTheApplicationMessages) {
    MakeButton("Ok");
    InputProbe* probe = MakeProbe();
    StepFrames(1);
    InputInjector::PointerDown(0, Vector2(540.0f, 960.0f));
    InputInjector::KeyDown(KeyCode::Escape);
    StepFrames(1);
    // Without a registered press the later check for "not down" would pass for the wrong reason.
    ASSERT_TRUE(engine::EventSystem::current()->IsPointerDown(0));

    InputInjector::LoseFocus();
    StepFrames(1);
    EXPECT_FALSE(engine::EventSystem::current()->IsPointerDown(0));
    EXPECT_EQ(Input::GetTouch(0).phase, engine::TouchPhase::Canceled);
    // The key is released by the loss of focus itself; no KeyUp was sent.
    EXPECT_FALSE(Input::GetKey(KeyCode::Escape));
    EXPECT_EQ(probe->focusMessages, std::vector<bool>{false});
    EXPECT_EQ(probe->pauseMessages, std::vector<bool>{true});

    // The finger coming up later clicks nothing.
    InputInjector::PointerUp(0, Vector2(540.0f, 960.0f));
    // Both events are queued before the next frame runs, so the late release and the return of
    // focus are handled in the same stretch of frames.
    InputInjector::RegainFocus();
    StepFrames(2);
    EXPECT_TRUE(clicks.empty());
    EXPECT_EQ(probe->focusMessages, (std::vector<bool>{false, true}));
    EXPECT_EQ(probe->pauseMessages, (std::vector<bool>{true, false}));
}

TEST_F(InputInjectorTest, ScreenComesFromTheConfigurationAndRootCanvasesFollowIt) {
    engine::ScreenConfig config;
    config.width = 720;
    config.height = 1280;
    config.dpi = 320.0f;
    // Leaves 40 pixels free at both ends of the height: 40 + 1200 + 40 = 1280.
    config.safeArea = engine::Rect(0.0f, 40.0f, 720.0f, 1200.0f);
    engine::Screen::Apply(config);
    EXPECT_EQ(engine::Screen::width(), 720);
    EXPECT_EQ(engine::Screen::height(), 1280);
    EXPECT_FLOAT_EQ(engine::Screen::dpi(), 320.0f);
    EXPECT_EQ(engine::Screen::safeArea(), engine::Rect(0.0f, 40.0f, 720.0f, 1200.0f));
    // No frame is stepped between Apply and this check: the root canvas takes the new size during
    // the call.
    EXPECT_EQ(canvas->rectTransform()->rect().size(), Vector2(720.0f, 1280.0f));

    // Without a safe area it follows the full screen again.
    config.safeArea.reset();
    config.width = 0;  // raised to 1
    engine::Screen::Apply(config);
    EXPECT_EQ(engine::Screen::width(), 1);
    // The full-screen default is built from the raised width, 1, and not from the configured 0.
    EXPECT_EQ(engine::Screen::safeArea(), engine::Rect(0.0f, 0.0f, 1.0f, 1280.0f));

    // A button is tapped at its place on the new screen.
    config.width = 720;
    engine::Screen::Apply(config);
    MakeButton("Ok");
    StepFrames(1);
    // The button sits at the centre of the canvas: 720 / 2 and 1280 / 2.
    EXPECT_EQ(InputInjector::ScreenPointOf(engine::GameObject::Find("Canvas/Ok")), Vector2(360.0f, 640.0f));
    test_support::ClickButton(world(), "Canvas/Ok");
    EXPECT_EQ(clicks.size(), 1u);
}

// Uses TEST instead of the fixture, so no world is set up here. The static calls must then answer
// with defaults: no keys, no touches, a width of 1080 and NotFound.
TEST(InputWithoutEngine, ReadsAsNothingPressed) {
    EXPECT_FALSE(Input::GetKeyDown(KeyCode::Escape));
    EXPECT_EQ(Input::touchCount(), 0);
    EXPECT_EQ(engine::Screen::width(), 1080);
    EXPECT_EQ(InputInjector::ClickButton("Canvas/Ok"), InputInjector::ClickResult::NotFound);
}

}  // namespace

// The window itself, under SDL's dummy video driver (the offscreen one loads EGL, which leaks inside the
// system's libraries): what it shows, and the input it feeds to the engine (taps and drags on buttons,
// fingers, the back key, the application's focus).
#include "engine/window/window_front_end.h"

#include <SDL.h>

#include <cstdlib>
#include <cstring>
#include <vector>

#include "engine/core/engine.h"
#include "engine/input/input_system.h"
#include "engine/input/key_code.h"
#include "engine/ui/button.h"
#include "tests/engine/window/window_fixture.h"

namespace window_test {
namespace {

using engine::Color;
using engine::Vector2;

// The fixture opens a real SDL window over a scene with one button and counts that button's
// clicks. A test queues SDL events with Push and then calls Frame, which carries them through the
// window into the engine's input and on to the button.
class WindowFrontEndTest : public WindowTest {
protected:
    void SetUp() override {
        // SDL reads the driver's name when its video part starts, so the variable has to be set
        // before Open. The final 1 replaces a value already present in the environment.
        WindowTest::SetUp();
        ::setenv("SDL_VIDEODRIVER", "dummy", 1);
        MakeBackground(Color(0.1f, 0.1f, 0.1f, 1.0f));
        engine::Image* image = MakeImage("Button", Vector2(0.0f, -100.0f), Vector2(160.0f, 80.0f),
                                         Color(0.9f, 0.5f, 0.1f, 1.0f));
        button = image->gameObject()->AddComponent<engine::Button>();
        button->onClick.AddListener([this] { ++clicks; });
        StepFrames(1);
        engine::WindowFrontEnd::Options options;
        options.window = true;
        options.windowHeight = kHeight;  // one window pixel per screen pixel
        frontEnd = std::make_unique<engine::WindowFrontEnd>(options);
        std::string error;
        ASSERT_TRUE(frontEnd->Open(&error)) << error;
        frontEnd->Present();
        // Polling them here keeps them out of the first Frame a test runs, which then carries what
        // the test pushed.
        Frame();  // the window's own opening events
    }

    void TearDown() override { frontEnd.reset(); }

    // One frame as the client runs it: the window's events, a step, the picture.
    bool Frame() {
        // The answer is kept while the step and the picture still run, so the frame in which the
        // window closes is a complete one.
        const bool open = frontEnd->PollEvents();
        engine().Step();
        frontEnd->Present();
        return open;
    }

    // SDL_PushEvent returns 1 when the event was queued, 0 when a filter dropped it and a negative
    // number on an error. SDL copies the event into its queue, so the local parameter need not
    // outlive the call.
    static void Push(SDL_Event event) { ASSERT_EQ(SDL_PushEvent(&event), 1) << SDL_GetError(); }

    // SDL_Event is a union, so the fields filled in must be those of the member that belongs to
    // the type. A motion carries the left button as held, which makes it part of a drag.
    static SDL_Event Mouse(uint32_t type, int32_t x, int32_t y) {
        SDL_Event e{};
        e.type = type;
        if (type == SDL_MOUSEMOTION) {
            e.motion.x = x;
            e.motion.y = y;
            e.motion.state = SDL_BUTTON_LMASK;
        } else {
            e.button.button = SDL_BUTTON_LEFT;
            e.button.x = x;
            e.button.y = y;
            e.button.clicks = 1;
            e.button.state = type == SDL_MOUSEBUTTONDOWN ? SDL_PRESSED : SDL_RELEASED;
        }
        return e;
    }

    // SDL gives a finger's place as fractions of the window from 0 to 1, not in pixels. The id
    // ties the lift to the touch that began it.
    static SDL_Event Finger(uint32_t type, int64_t finger, float x, float y) {
        SDL_Event e{};
        e.type = type;
        e.tfinger.fingerId = finger;
        e.tfinger.x = x;
        e.tfinger.y = y;
        return e;
    }

    static SDL_Event Key(uint32_t type, SDL_Keycode key) {
        SDL_Event e{};
        e.type = type;
        e.key.keysym.sym = key;
        e.key.state = type == SDL_KEYDOWN ? SDL_PRESSED : SDL_RELEASED;
        return e;
    }

    // The button's centre in window pixels (y down).
    static constexpr int32_t kButtonX = kWidth / 2;
    // The scene puts the button at y -100 with y up, so it lies 100 pixels below the centre here.
    // Being 80 high, it reaches 40 pixels above and below this point.
    static constexpr int32_t kButtonY = kHeight / 2 + 100;

    engine::Button* button = nullptr;
    int32_t clicks = 0;
    std::unique_ptr<engine::WindowFrontEnd> frontEnd;
};

TEST_F(WindowFrontEndTest, TheWindowShowsThePaintedFrame) {
    SDL_Surface* surface = SDL_GetWindowSurface(frontEnd->window());
    ASSERT_NE(surface, nullptr);
    ASSERT_EQ(surface->h, kHeight);
    auto pixel = [surface](int32_t x, int32_t y) {
        uint32_t value = 0;
        SDL_LockSurface(surface);
        // Rows are pitch bytes apart, which may be more than the width times the pixel size, so
        // the offset must not be worked out from the width.
        const auto* row = static_cast<const uint8_t*>(surface->pixels) + y * surface->pitch;
        std::memcpy(&value, row + x * surface->format->BytesPerPixel, surface->format->BytesPerPixel);
        SDL_UnlockSurface(surface);
        uint8_t r = 0, g = 0, b = 0;
        SDL_GetRGB(value, surface->format, &r, &g, &b);
        return Color(r / 255.0f, g / 255.0f, b / 255.0f, 1.0f);
    };
    EXPECT_TRUE(SameColor(pixel(kButtonX, kButtonY), Color(0.9f, 0.5f, 0.1f)));
    EXPECT_TRUE(SameColor(pixel(10, 10), Color(0.1f, 0.1f, 0.1f)));
}

TEST_F(WindowFrontEndTest, AClickAtTheButtonsPlacePressesIt) {
    const struct {
        const char* what;
        std::vector<SDL_Event> down;
        std::vector<SDL_Event> up;
        int32_t clicks;
    } cases[] = {
        {"mouse on the button",
         {Mouse(SDL_MOUSEBUTTONDOWN, kButtonX, kButtonY)},
         {Mouse(SDL_MOUSEBUTTONUP, kButtonX, kButtonY)},
         1},
        {"mouse beside it",
         {Mouse(SDL_MOUSEBUTTONDOWN, 20, kButtonY)},
         {Mouse(SDL_MOUSEBUTTONUP, 20, kButtonY)},
         0},
        {"a drag off the button",
         {Mouse(SDL_MOUSEBUTTONDOWN, kButtonX, kButtonY)},
         {Mouse(SDL_MOUSEMOTION, kButtonX, 40), Mouse(SDL_MOUSEBUTTONUP, kButtonX, 40)},
         0},
        {"a finger on the button",
         {Finger(SDL_FINGERDOWN, 7, 0.5f, static_cast<float>(kButtonY) / kHeight)},
         {Finger(SDL_FINGERUP, 7, 0.5f, static_cast<float>(kButtonY) / kHeight)},
         1},
    };
    // Press and release go in separate frames, as from a slow hand. The third frame leaves room
    // for a release that follows a motion in the same batch, as in the drag case.
    for (const auto& c : cases) {
        clicks = 0;
        for (const SDL_Event& e : c.down) Push(e);
        Frame();
        for (const SDL_Event& e : c.up) Push(e);
        Frame();
        Frame();
        EXPECT_EQ(clicks, c.clicks) << c.what;
    }
}

// Input hands over one phase per step: Began in the first frame and Ended in the second, although
// both events were queued together. Without that spreading, a quick tap could vanish between two
// steps.
TEST_F(WindowFrontEndTest, APressAndReleaseBeforeOneStepAreSeenInTwoFrames) {
    Push(Mouse(SDL_MOUSEBUTTONDOWN, kButtonX, kButtonY));
    Push(Mouse(SDL_MOUSEBUTTONUP, kButtonX, kButtonY));
    Frame();
    engine::InputSystem& input = engine::InputSystem::Get();
    ASSERT_EQ(input.touches().size(), 1u);
    EXPECT_EQ(input.touches()[0].phase, engine::TouchPhase::Began);
    Frame();
    ASSERT_EQ(input.touches().size(), 1u);
    EXPECT_EQ(input.touches()[0].phase, engine::TouchPhase::Ended);
    Frame();
    EXPECT_EQ(clicks, 1);
}

TEST_F(WindowFrontEndTest, EscapeIsTheBackKeyAndFocusIsTheApplications) {
    engine::InputSystem& input = engine::InputSystem::Get();
    Push(Key(SDL_KEYDOWN, SDLK_ESCAPE));
    Frame();
    EXPECT_TRUE(input.GetKeyDown(engine::KeyCode::Escape));
    Push(Key(SDL_KEYUP, SDLK_ESCAPE));
    Frame();
    EXPECT_TRUE(input.GetKeyUp(engine::KeyCode::Escape));
    EXPECT_FALSE(input.GetKey(engine::KeyCode::Escape));

    SDL_Event lost{};
    lost.type = SDL_WINDOWEVENT;
    lost.window.event = SDL_WINDOWEVENT_FOCUS_LOST;
    Push(lost);
    Frame();
    Frame();
    EXPECT_FALSE(engine().focused());
    // Copying the first event keeps its SDL_WINDOWEVENT type, so the subtype is the one field to
    // change.
    SDL_Event gained = lost;
    gained.window.event = SDL_WINDOWEVENT_FOCUS_GAINED;
    Push(gained);
    Frame();
    Frame();
    EXPECT_TRUE(engine().focused());
}

TEST_F(WindowFrontEndTest, ClosingTheWindowEndsTheRun) {
    SDL_Event quit{};
    quit.type = SDL_QUIT;
    Push(quit);
    // PollEvents reports the quit by returning false, and Frame passes that on after finishing its
    // step.
    EXPECT_FALSE(Frame());
}

}  // namespace
}  // namespace window_test

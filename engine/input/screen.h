#pragma once

#include <cstdint>
#include <optional>

#include "engine/math/rect.h"

namespace engine {

enum class ScreenOrientation : int32_t {
    Portrait = 1,
    PortraitUpsideDown = 2,
    LandscapeLeft = 3,
    LandscapeRight = 4,
    AutoRotation = 5,
};

// The screen of the device, as the application's configuration describes it (the headless run has no
// real one). The safe area follows the full screen unless one is given.
struct ScreenConfig {
    int32_t width = 1080;
    int32_t height = 1920;
    float dpi = 420.0f;
    std::optional<Rect> safeArea;
    ScreenOrientation orientation = ScreenOrientation::Portrait;
};

// The game-facing view of the screen, kept by the UI system of the current engine (root canvases
// follow its size).
class Screen {
public:
    static void Apply(const ScreenConfig& config);

    static int32_t width();
    static int32_t height();
    static float dpi();
    static Rect safeArea();
    static ScreenOrientation orientation();
    static void SetOrientation(ScreenOrientation orientation);
    // Sizes below 1 are raised to 1.
    static void SetResolution(int32_t width, int32_t height, bool fullScreen);
    static bool fullScreen();
    // SleepTimeout values: -1 never sleep, -2 the system's setting.
    static int32_t sleepTimeout();
    static void SetSleepTimeout(int32_t timeout);

    static constexpr int32_t kNeverSleep = -1;
    static constexpr int32_t kSystemSetting = -2;
};

}  // namespace engine

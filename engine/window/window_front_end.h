#pragma once

#include <cstdint>
#include <filesystem>
#include <memory>
#include <string>

#include "engine/window/frame_pacer.h"
#include "engine/window/scene_painter.h"
#include "engine/window/window_input.h"

struct SDL_Window;

namespace engine {

class PaintTarget;

// The SDL2 front end of a run: a window that shows each frame painted from the engine's state and feeds
// its input into the engine, paced against the wall clock; and screenshots of a frame as PNG files,
// which need no window (nor a display). The engine and the game do not know it is there.
class WindowFrontEnd {
public:
    struct Options {
        // Open a window; without one, only screenshots are taken.
        bool window = false;
        // The window's height in pixels; 0 fits it to the display (its width follows the screen's shape).
        int32_t windowHeight = 0;
        // Picture scale of screenshots: their size is the engine's screen size times this.
        float screenshotScale = 0.5f;
        // The game's frame time and longest frame (the engine's), for the pacing.
        float frameSeconds = 1.0f / 60.0f;
        float maximumFrameSeconds = 1.0f / 3.0f;
    };

    explicit WindowFrontEnd(Options options);
    ~WindowFrontEnd();
    WindowFrontEnd(const WindowFrontEnd&) = delete;
    WindowFrontEnd& operator=(const WindowFrontEnd&) = delete;

    // Starts SDL's video and opens the window (when asked for); false with `error` set when it cannot.
    bool Open(std::string* error);

    // Before each engine step: hands the window's waiting events to the engine's input. False once the
    // window has been closed.
    bool PollEvents();
    // After each engine step: paints the frame into the window.
    void Present();
    // Waits until the next frame is due; the wall seconds to step the engine by.
    float NextFrameSeconds() { return pacer_.NextFrame(); }

    // Paints the current frame at the screenshot scale and writes it as a PNG file.
    bool SaveScreenshot(const std::filesystem::path& path, std::string* error);

    // Puts `text` on the desktop's clipboard (nothing without a window).
    void CopyText(const std::string& text);

    ScenePainter& painter() { return painter_; }
    WindowInput& input() { return input_; }
    SDL_Window* window() const { return window_; }

private:
    Options options_;
    ScenePainter painter_;
    WindowInput input_;
    FramePacer pacer_;
    SDL_Window* window_ = nullptr;
    bool videoStarted_ = false;
    std::unique_ptr<PaintTarget> frame_;
};

}  // namespace engine

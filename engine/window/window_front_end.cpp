/*
 * Opens an SDL window, feeds its events to the input and paints each frame into an off-screen
 * target, which is then copied, centred, onto the window's surface. PollEvents belongs before an
 * engine step and Present after it, since Present also refreshes the layout by which the next
 * events' window positions become screen positions. Without a window both return early, while
 * SaveScreenshot still works, painting into a target of its own.
 */
#include "engine/window/window_front_end.h"

#include <SDL.h>

#include <algorithm>
#include <cmath>
#include <string>

#include "engine/input/screen.h"
#include "engine/window/paint_target.h"
#include "engine/window/png_writer.h"

namespace engine {

namespace {

constexpr int32_t kDefaultWindowHeight = 900;

}  // namespace

WindowFrontEnd::WindowFrontEnd(Options options)
    : options_(options), pacer_(options.frameSeconds, options.maximumFrameSeconds) {}

WindowFrontEnd::~WindowFrontEnd() {
    // Members are destroyed only after this body, so without the reset the frame's SDL surface and
    // renderer would outlive the video subsystem.
    frame_.reset();
    if (window_) SDL_DestroyWindow(window_);
    if (videoStarted_) SDL_QuitSubSystem(SDL_INIT_VIDEO);
}

void WindowFrontEnd::CopyText(const std::string& text) {
    if (window_) SDL_SetClipboardText(text.c_str());
}

bool WindowFrontEnd::Open(std::string* error) {
    if (!options_.window) return true;
    if (SDL_InitSubSystem(SDL_INIT_VIDEO) != 0) {
        if (error) *error = std::string("cannot start the window's video: ") + SDL_GetError();
        return false;
    }
    // Set before the later checks, so that the destructor stops the video even when Open fails
    // further down.
    videoStarted_ = true;
    // Without a display SDL falls back to a driver that shows nothing; a window nobody can see is an
    // error, unless that driver was asked for by name (tests).
    const char* driver = SDL_GetCurrentVideoDriver();
    const char* asked = SDL_getenv("SDL_VIDEODRIVER");
    const std::string chosen = driver ? driver : "";
    if ((chosen == "offscreen" || chosen == "dummy") && !(asked && *asked)) {
        if (error) *error = "no display to open a window on (--screenshot writes pictures without one)";
        return false;
    }
    const int32_t screenWidth = std::max(Screen::width(), 1);
    const int32_t screenHeight = std::max(Screen::height(), 1);
    int32_t height = options_.windowHeight;
    if (height <= 0) {
        height = kDefaultWindowHeight;
        SDL_Rect usable;
        if (SDL_GetDisplayUsableBounds(0, &usable) == 0 && usable.h > 200) {
            height = std::min(height, static_cast<int32_t>(usable.h * 0.9f));
        }
    }
    // A 1080 x 1920 screen at a height of 900 gives 506.25, rounded to 506.
    const int32_t width = std::max(
        1, static_cast<int32_t>(std::lround(static_cast<float>(height) * screenWidth / screenHeight)));
    window_ = SDL_CreateWindow("rpg client", SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, width, height,
                               SDL_WINDOW_RESIZABLE);
    if (!window_) {
        if (error) *error = std::string("cannot open the window: ") + SDL_GetError();
        return false;
    }
    // Events can be polled before the first Present, so until then the frame is taken to fill the
    // window.
    input_.SetLayout(width, height, 0, 0, width, height);
    return true;
}

bool WindowFrontEnd::PollEvents() {
    if (!window_) return true;
    bool open = true;
    SDL_Event event;
    // At most a bounded number per frame, so a flood of events cannot hold the frame.
    for (int32_t i = 0; i < 1024 && SDL_PollEvent(&event); ++i) {
        if (!input_.Handle(event)) open = false;
    }
    return open;
}

void WindowFrontEnd::Present() {
    input_.EndFrame();
    if (!window_) return;
    SDL_Surface* surface = SDL_GetWindowSurface(window_);
    if (!surface) return;
    const int32_t screenWidth = std::max(Screen::width(), 1);
    const int32_t screenHeight = std::max(Screen::height(), 1);
    // The smaller ratio keeps the whole screen visible: a 1000 x 900 surface and a 1080 x 1920
    // screen give 0.46875, so a frame 506 wide with bars of 247 on either side.
    const float scale = std::min(static_cast<float>(surface->w) / static_cast<float>(screenWidth),
                                 static_cast<float>(surface->h) / static_cast<float>(screenHeight));
    // The width is compared as well, because a screen that only became wider can leave both scale
    // and height unchanged.
    if (!frame_ || std::abs(frame_->scale() - scale) > 1e-4f || frame_->screenHeight() != screenHeight ||
        frame_->width() != std::max(1, static_cast<int32_t>(std::lround(screenWidth * scale)))) {
        frame_ = std::make_unique<PaintTarget>(screenWidth, screenHeight, scale);
    }
    painter_.Paint(*frame_);
    // The frame keeps the screen's shape, centred in the window.
    SDL_Rect dest{(surface->w - frame_->width()) / 2, (surface->h - frame_->height()) / 2, frame_->width(),
                  frame_->height()};
    // Must come before the blit, which writes its clipped rectangle back into dest.
    input_.SetLayout(surface->w, surface->h, dest.x, dest.y, dest.w, dest.h);
    SDL_FillRect(surface, nullptr, SDL_MapRGB(surface->format, 0, 0, 0));
    if (frame_->surface()) {
        // SDL may still hold batched draw calls; the flush carries them out before the pixels are
        // copied.
        SDL_RenderFlush(frame_->renderer());
        SDL_BlitSurface(frame_->surface(), nullptr, surface, &dest);
    }
    SDL_UpdateWindowSurface(window_);
}

bool WindowFrontEnd::SaveScreenshot(const std::filesystem::path& path, std::string* error) {
    PaintTarget picture(Screen::width(), Screen::height(), options_.screenshotScale);
    if (!picture.ok()) {
        if (error) *error = std::string("cannot paint the screenshot: ") + SDL_GetError();
        return false;
    }
    painter_.Paint(picture);
    return PngWriter::Write(path, picture.width(), picture.height(), picture.Rgba(), error);
}

}  // namespace engine

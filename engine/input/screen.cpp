/*
 * Gives static access to the display settings that the current engine's UISystem holds; nothing is
 * stored here. Getters read a fresh copy of the metrics through Current, and setters pass their
 * values on to the UISystem. Without a current engine, getters return the DisplayMetrics defaults
 * and setters do nothing, so a value set that early is not remembered.
 */
#include "engine/input/screen.h"

#include "engine/ui/ui_system.h"

namespace engine {

namespace {
// Without an engine, the defaults of a fresh UI system.
DisplayMetrics Current() {
    const UISystem* ui = Engine::CurrentOrNull() ? &UISystem::Get() : nullptr;
    return ui ? ui->display() : DisplayMetrics{};
}
}  // namespace

void Screen::Apply(const ScreenConfig& config) {
    if (!Engine::CurrentOrNull()) return;
    UISystem& ui = UISystem::Get();
    ui.SetScreenSize(config.width, config.height);
    ui.SetDpi(config.dpi);
    if (config.safeArea) {
        ui.SetSafeArea(*config.safeArea);
    } else {
        // A configuration without a safe area clears one set earlier instead of keeping it.
        ui.ResetSafeArea();
    }
    ui.SetOrientation(static_cast<int32_t>(config.orientation));
}

int32_t Screen::width() {
    return Current().width;
}
int32_t Screen::height() {
    return Current().height;
}
float Screen::dpi() {
    return Current().dpi;
}
Rect Screen::safeArea() {
    return Current().safeArea;
}
ScreenOrientation Screen::orientation() {
    return static_cast<ScreenOrientation>(Current().orientation);
}
bool Screen::fullScreen() {
    return Current().fullScreen;
}
int32_t Screen::sleepTimeout() {
    return Current().sleepTimeout;
}

void Screen::SetOrientation(ScreenOrientation orientation) {
    if (Engine::CurrentOrNull()) UISystem::Get().SetOrientation(static_cast<int32_t>(orientation));
}

// Changes only size and full-screen mode; unlike Apply, it makes no call for dpi, safe area or
// orientation.
void Screen::SetResolution(int32_t width, int32_t height, bool fullScreen) {
    if (!Engine::CurrentOrNull()) return;
    UISystem& ui = UISystem::Get();
    ui.SetScreenSize(width, height);
    ui.SetFullScreen(fullScreen);
}

void Screen::SetSleepTimeout(int32_t timeout) {
    if (Engine::CurrentOrNull()) UISystem::Get().SetSleepTimeout(timeout);
}

}  // namespace engine

/*
 * Turns the safe area from pixels into anchor fractions of the screen. NotchTest applies them
 * once, while MobileResolution polls each frame and compares with the last area it saw.
 */
#include "game/lobby/widgets/safe_area_panels.h"

#include "engine/input/screen.h"

void FitToSafeArea(engine::RectTransform& panel, const engine::Rect& safeArea) {
    const float width = static_cast<float>(engine::Screen::width());
    const float height = static_cast<float>(engine::Screen::height());
    // Guards the divisions below; a screen without a size leaves the anchors as they were.
    if (width <= 0.0f || height <= 0.0f) return;
    // On a screen 2000 high, a safe area at y 100 with height 1800 gives vertical anchors 0.05 and
    // 0.95.
    panel.SetAnchorMin(engine::Vector2(safeArea.x / width, safeArea.y / height));
    panel.SetAnchorMax(
        engine::Vector2((safeArea.x + safeArea.width) / width, (safeArea.y + safeArea.height) / height));
}

void NotchTest::Awake() {
    if (Change_Panel) FitToSafeArea(*Change_Panel, engine::Screen::safeArea());
}

engine::Rect MobileResolution::GetSafeArea() {
    return engine::Screen::safeArea();
}

void MobileResolution::Awake() {
    Refresh();
}

void MobileResolution::Update() {
    Refresh();
}

void MobileResolution::Refresh() {
    const engine::Rect area = GetSafeArea();
    if (area.x == LastSafeArea.x && area.y == LastSafeArea.y && area.width == LastSafeArea.width &&
        area.height == LastSafeArea.height) {
        return;
    }
    LastSafeArea = area;
    ++applyCount;
    if (Panel) FitToSafeArea(*Panel, area);
}

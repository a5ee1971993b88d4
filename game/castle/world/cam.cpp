/*
 * Fits the camera's viewport to the frame at start and clears to black before each cull.
 */
#include "game/castle/world/cam.h"

#include "engine/core/game_object.h"
#include "engine/input/screen.h"
#include "engine/math/color.h"
#include "engine/rendering/rendering_system.h"

void Cam::Start() {
    auto* camera = GetComponent<engine::Camera>();
    if (!camera || engine::Screen::height() <= 0) return;
    const float a =
        (static_cast<float>(engine::Screen::width()) / static_cast<float>(engine::Screen::height())) /
        0.5625f;
    engine::Rect rect = camera->rect();
    // At 1080x2400, a is 0.45 / 0.5625 = 0.8: the height becomes 0.8 and y 0.1, which centres the
    // picture.
    if (a < 1.0f) {
        rect.height = a;
        rect.y = (1.0f - a) / 2.0f;
    } else {
        rect.width = 1.0f / a;
        rect.x = (1.0f - 1.0f / a) / 2.0f;
    }
    camera->SetRect(rect);
}

void Cam::OnPreCull() {
    engine::GL::Clear(true, true, engine::Color::black);
}

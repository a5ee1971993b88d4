/*
 * Scrolls an image's texture by advancing its material offset each frame, with a separate speed
 * per axis; without an image the offsets still grow but nothing moves.
 */
#include "game/shop/background_flow.h"

#include <memory>

#include "engine/core/game_object.h"
#include "engine/core/time.h"
#include "engine/math/vector2.h"
#include "engine/rendering/material.h"

void Background_Flow::Start() {
    renderer = gameObject()->GetComponent<engine::Image>();
    if (!renderer) return;
    // Works on a copy, so other images sharing the material do not scroll too.
    renderer->material = renderer->material ? std::make_shared<engine::Material>(*renderer->material)
                                            : std::make_shared<engine::Material>();
}

void Background_Flow::Update() {
    const float elapsed = engine::Time::deltaTime();
    offset += elapsed * speed;
    offset_y += elapsed * speed_y;
    if (renderer && renderer->material)
        renderer->material->SetMainTextureOffset(engine::Vector2(offset, offset_y));
}

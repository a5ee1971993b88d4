/*
 * Watches the mouse button every frame and, when it is released, turns the pointer's screen
 * position into a world point through the effect camera, moves the one particle system there and
 * plays it.
 */
#include "game/story/dungeon/double_raycast.h"

#include "engine/core/game_object.h"
#include "engine/core/transform.h"
#include "engine/input/input.h"
#include "engine/rendering/camera.h"
#include "engine/rendering/particle_system.h"

void DoubleRaycast::Update() {
    if (!engine::Input::GetMouseButtonUp(0) || engine::Input::GetMouseButtonDown(0)) return;
    if (!effectCamera || !touchEffect) return;
    const engine::Vector3 screen = engine::Input::mousePosition();
    const engine::Vector3 at = effectCamera->ScreenToWorldPoint(engine::Vector3(screen.x, screen.y, 1.0f));
    touchEffect->transform()->SetPosition(at);
    touchEffect->Play();
}

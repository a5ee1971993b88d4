/*
 * Copies the root's x and z but drops its height, so jumps don't lift the effect.
 */
#include "game/hero/player_effect_pos.h"

void PlayerEffectPos::FixedUpdate() {
    if (!rootTransform) return;
    const engine::Vector3 root = rootTransform->position();
    calcVec = engine::Vector3(root.x, 0.2f, root.z);
    transform()->SetPosition(calcVec);
}

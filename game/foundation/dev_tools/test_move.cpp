/*
 * Picks an animator state by number whenever the component is enabled.
 */
#include "game/foundation/dev_tools/test_move.h"

#include <string>

void Test_Move::OnEnable() {
    if (order < 1 || order > 4) return;
    if (engine::Animator* animator = anim.get()) animator->Play("cube_move_" + std::to_string(order));
}

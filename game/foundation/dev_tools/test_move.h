#pragma once

#include <cstdint>

#include "engine/animation/animator.h"
#include "engine/core/behaviour.h"
#include "engine/core/ref.h"

// Developer animation test: plays "cube_move_<order>" for order 1 to 4 each time it is enabled.
class Test_Move : public engine::Behaviour {
public:
    int32_t order = 0;
    engine::Ref<engine::Animator> anim;

protected:
    void OnEnable() override;
};

#pragma once

#include <cstdint>

#include "engine/core/behaviour.h"
#include "engine/core/coroutine.h"
#include "engine/core/game_object.h"
#include "engine/core/ref.h"
#include "engine/math/vector3.h"

// An instant beam: one frame after it is fired it checks once whether the hero stands in its line, within
// 50 units, and hurts him once.
class LaserBullet : public engine::Behaviour {
public:
    engine::Vector3 dir;
    int32_t damage = 0;
    int32_t enemyType = 0;
    engine::Ref<engine::GameObject> hitEffect;
    engine::Vector3 startPos;

    void Init(const engine::Vector3& d, const engine::Vector3& start);

private:
    engine::Routine Beam();
};

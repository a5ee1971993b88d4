#pragma once

#include <cstdint>

#include "engine/core/behaviour.h"
#include "engine/math/vector3.h"

// The lich king's chain strike: resolved the moment it is placed, it hurts and slows the hero when he
// stands within about 3.16 units of its point (squared distance below 10), and goes 2 s later.
class LichKingBossChainBullet : public engine::Behaviour {
public:
    int32_t damage = 0;

    void Init(const engine::Vector3& pos, int32_t dmg);
};

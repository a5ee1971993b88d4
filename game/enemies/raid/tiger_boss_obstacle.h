#pragma once

#include <cstdint>

#include "engine/core/behaviour.h"
#include "engine/core/resources.h"

// An obstacle of the tiger's arena that fires an electric bullet at the hero when the arena triggers it.
class TigerBossObstacle : public engine::Behaviour {
public:
    const engine::Prefab* elecBullet = nullptr;
    int32_t damage = 0;

    void ElecAttack(int32_t damage);
};

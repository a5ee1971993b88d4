#pragma once

#include <cstdint>

#include "engine/core/behaviour.h"

// The spearman boss's blade: a hit box of its own that hurts the hero at each contact while its collider
// is on.
class SpearBossWeapon : public engine::Behaviour {
public:
    int32_t damage = 0;

    void OnTriggerEnter(engine::Collider& other) override;
};

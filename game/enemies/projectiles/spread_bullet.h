#pragma once

#include <cstdint>

#include "game/enemies/framework/temp_bullet.h"

namespace engine {
class Prefab;
}

// A straight bullet that bursts at its first contact into `count` children flying off in random
// directions that do not start into a wall closer than 3 units. At the hero it only hurts him.
class SpreadBullet : public TempBullet {
public:
    const engine::Prefab* childBullet = nullptr;  // a TempBullet or a SpreadChildBullet
    int32_t count = 0;

    // Draws of a child's direction before the last one drawn is taken even though a near wall blocks it.
    static constexpr int32_t kMaxDirectionDraws = 32;

    void OnTriggerEnter(engine::Collider& other) override;

private:
    engine::Vector3 DrawChildDirection(const engine::Vector3& from) const;
};

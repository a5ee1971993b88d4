#pragma once

#include <cstdint>

#include "engine/core/behaviour.h"
#include "game/enemies/framework/temp_bullet.h"

// The burning area a bomb of type 1 and some bullets leave: it hurts the hero every physics step while he
// stands in it (the damage intake's own guard decides how often that counts) until its lifetime ends or the
// stage moves to the next room.
class BombRemain : public engine::Behaviour {
public:
    int32_t type = 0;  // non-zero: the lifetime is destoryTime
    float destoryTime = 0.0f;
    int32_t damage = 0;
    int32_t enemyType = 0;

    // Stores the damage and kind, scales a boss remain 1.5 and fixes the lifetime: destoryTime when type is
    // set, else 5 s for a boss remain and 3 s for a normal one.
    void Init(int32_t dmg, int32_t kind);
    // The lifetime Init fixed (0 before Init).
    float lifetime() const { return lifetime_; }

    void OnTriggerStay(engine::Collider& other) override;

protected:
    void FixedUpdate() override;

private:
    float lifetime_ = 0.0f;
    enemy_projectile::ProjectileLimits limits_;
};

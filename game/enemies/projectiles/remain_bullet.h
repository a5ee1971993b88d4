#pragma once

#include <cstdint>

#include "game/enemies/framework/temp_bullet.h"

namespace engine {
class Prefab;
}

// A straight bullet that leaves a burning patch where it first touches anything: a small one (scale 0.75)
// burning 2 s for bulletType 0, a full-size one burning 4 s otherwise.
class RemainBullet : public TempBullet {
public:
    int32_t bulletType = 0;
    const engine::Prefab* remainEffect = nullptr;  // carries a BombRemain

    void OnTriggerEnter(engine::Collider& other) override;

private:
    void LayPatch();
};

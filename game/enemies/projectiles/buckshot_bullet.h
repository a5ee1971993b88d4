#pragma once

#include "engine/core/coroutine.h"
#include "game/enemies/framework/temp_bullet.h"

namespace engine {
class Prefab;
}

// A straight bullet that bursts 0.2 to 0.35 s after its first frame into three bullets at -20, 0 and +20
// degrees of its facing.
class BuckshotBullet : public TempBullet {
public:
    const engine::Prefab* childBullet = nullptr;

protected:
    void Start() override;

private:
    engine::Routine Burst();
};

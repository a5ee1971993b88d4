#pragma once

#include "engine/core/coroutine.h"
#include "engine/math/vector3.h"
#include "game/enemies/framework/temp_bullet.h"

// A straight bullet that flies 0.3 s, halts for 0.5 s and flies on, either towards the hero or in a random
// direction (an even chance).
class StopBullet : public TempBullet {
public:
    engine::Vector3 randomDir;  // the last random direction drawn

    // Draws of a random direction before a zero one is taken as it is (the bullet then keeps its course).
    static constexpr int32_t kMaxDirectionDraws = 16;

protected:
    void Start() override;

private:
    engine::Routine Pause();
};

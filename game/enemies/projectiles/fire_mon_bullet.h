#pragma once

#include "engine/core/ref.h"
#include "game/enemies/framework/temp_bullet.h"

class BombRemain;

// A straight bullet that leaves a burning remain where it stops.
class FireMonBullet : public TempBullet {
public:
    engine::Ref<BombRemain> tempRemain;  // on a hidden child, optional
    bool isDestroy = false;

    void OnTriggerEnter(engine::Collider& other) override;
};

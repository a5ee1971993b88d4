#pragma once

#include "game/enemies/framework/temp_bullet.h"

// A straight bullet that flies through everything but walls and the hero; at either it stops, shows its
// hit and goes a second later.
class PenetrateBullet : public TempBullet {
public:
    void OnTriggerEnter(engine::Collider& other) override;
};

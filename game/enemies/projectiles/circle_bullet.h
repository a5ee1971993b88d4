#pragma once

#include "engine/core/ref.h"
#include "game/enemies/framework/temp_bullet.h"

class Rotator;

// A spinning straight bullet: its hit effect shows only when it meets the hero.
class CircleBullet : public TempBullet {
public:
    engine::Ref<Rotator> myRotator;

    void OnTriggerEnter(engine::Collider& other) override;
};

#pragma once

#include "engine/core/coroutine.h"
#include "game/enemies/framework/temp_bullet.h"

namespace engine {
class Prefab;
}

// A rolling bomb: it rolls at where the hero stood, hurts him on contact, and at a room wall leaves a wall
// of bombs along that wall.
class BombBossRotateBullet : public TempBullet {
public:
    const engine::Prefab* wallBomb = nullptr;  // the wall of bombs

    void OnTriggerEnter(engine::Collider& other) override;

protected:
    void Start() override;

private:
    engine::Routine HitHero();
};

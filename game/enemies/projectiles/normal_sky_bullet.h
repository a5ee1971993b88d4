#pragma once

#include <cstdint>

#include "engine/core/behaviour.h"
#include "engine/core/coroutine.h"
#include "engine/core/game_object.h"
#include "engine/core/ref.h"

class TempBullet;

// A strike from the sky: a mark on the ground at the hero's spot, then the bullet held above it falls
// straight down onto it, with the creator's damage and attacker kind. The holder goes 2 s (type 0) or 5 s
// (other types) after the release.
class NormalSkyBullet : public engine::Behaviour {
public:
    engine::Ref<engine::GameObject> warningMark;
    engine::Ref<TempBullet> tempBullet;  // placed above the mark
    int32_t damage = 0;
    int32_t enemyType = 0;
    int32_t type = 0;
    float warningDelayTime = 0.0f;  // 0 means 0.75 s
    float tempDelay = 0.0f;

    void Init(int32_t dmg, int32_t kind) {
        damage = dmg;
        enemyType = kind;
    }

protected:
    void Start() override;

private:
    engine::Routine Drop();
};

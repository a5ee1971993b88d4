#pragma once

#include <cstdint>

#include "engine/core/behaviour.h"
#include "engine/core/coroutine.h"
#include "engine/core/game_object.h"
#include "engine/core/ref.h"

// An eruption under the hero after a warning: it hurts him if he is still within range when it erupts.
class EruptionBullet : public engine::Behaviour {
public:
    engine::Ref<engine::GameObject> warningMark;
    engine::Ref<engine::GameObject> bulletEffect;
    int32_t damage = 0;
    int32_t enemyType = 0;
    float eruptionRange = 0.0f;
    float eruptionDelay = 0.0f;
    int32_t soundType = 99;

    void Init(int32_t dmg, int32_t kind, float range, float delay);

private:
    engine::Routine Erupt();
};

#pragma once

#include <cstdint>
#include <vector>

#include "engine/core/behaviour.h"
#include "engine/core/coroutine.h"
#include "engine/core/ref.h"

namespace engine {
class Collider;
}

// Hero 6's frost blast: 0.2 s after its start every enemy unit within 2 takes a skill hit and a freeze;
// the blast is removed 1 s later.
class PvpHero6Active : public engine::Behaviour {
public:
    static constexpr float kDelay = 0.2f;
    static constexpr float kRadius = 2.0f;
    static constexpr float kRemoveAfter = 1.0f;

    int32_t damage = 0, criRate = 0, criDamage = 0;
    std::vector<engine::Ref<engine::Collider>> explosionColliders;
    bool isMine = true;
    bool canDamaged = true;
    float iceTime = 1.0f;

    void Init(int32_t damage, bool isMine, int32_t criRate, int32_t criDamage, float iceTime);

private:
    engine::Routine Blast();
};

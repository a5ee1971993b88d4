#pragma once

#include <cstdint>
#include <vector>

#include "engine/core/behaviour.h"
#include "engine/core/coroutine.h"
#include "engine/core/ref.h"

namespace engine {
class ParticleSystem;
}

class FlameJet;

// A stage hazard: a row of flame jets fired on a fixed cycle for as long as its room exists: all at once
// (attackType 0), one after another (1), two after two (2), or one after another and then all at once (3).
class FireTrap : public engine::Behaviour {
public:
    int32_t attackType = 0;
    float startDelayTime = 0.5f;
    float adurationTime = 2.0f;
    float delayTimeV = 1.5f;
    float intervalTime = 0.3f;
    std::vector<engine::Ref<engine::ParticleSystem>> attackParticle;
    std::vector<engine::Ref<FlameJet>> traps;

    // The groups in which the jets start (and end) for a firing order of `count` jets, and whether a wait
    // of intervalTime follows each group.
    struct Group {
        std::vector<int32_t> jets;
        bool waitAfter;
    };
    static std::vector<Group> Groups(int32_t attackType, int32_t count);

protected:
    void Start() override;
    engine::Routine Cycle();
    void Ignite(int32_t i);
    void Extinguish(int32_t i);
};

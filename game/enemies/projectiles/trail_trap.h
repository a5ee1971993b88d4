#pragma once

#include <cstdint>

#include "engine/core/behaviour.h"
#include "engine/core/coroutine.h"
#include "engine/core/ref.h"
#include "engine/math/vector3.h"
#include "engine/rendering/particle_system.h"

namespace engine {
class BoxCollider;
}

class TempArea;

// A damage strip that stretches behind a moving point: its box reaches back from the point to where it
// started, and the area on the same object deals its damage. 8.5 s after the movement ends its box goes
// off, and the strip a second later.
class TrailTrap : public engine::Behaviour {
public:
    engine::Vector3 startPos;
    float moveDis = 0.0f;   // the strip's current length
    float deltaDis = 0.0f;  // its length at the first update
    engine::Ref<engine::BoxCollider> myCollider;
    engine::Vector3 calcVec;
    engine::Ref<engine::ParticleSystem> particle;
    engine::ParticleModuleRef<engine::ParticleEmissionModule> particleEmission;
    engine::Ref<TempArea> tempArea;
    bool isFirst = true;

    void Init(const engine::Vector3& start, int32_t damage);
    // Called as the leading point moves.
    void UpdatePos(const engine::Vector3& pos);
    void EndMove();

private:
    engine::Routine Fade();
};

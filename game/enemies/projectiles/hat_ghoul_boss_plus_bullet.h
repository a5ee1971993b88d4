#pragma once

#include <cstdint>
#include <vector>

#include "engine/core/behaviour.h"
#include "engine/core/coroutine.h"
#include "engine/core/game_object.h"
#include "engine/core/ref.h"
#include "engine/math/vector3.h"

namespace engine {
class Collider;
}

// A boss's cross-shaped strike: a warning mark, then a steep lobbed arc onto its end point, where the cross
// of trigger volumes is harmful for a single frame.
class HatGhoulBossPlusBullet : public engine::Behaviour {
public:
    int32_t damage = 0;
    int32_t soundType = 999;
    engine::Ref<engine::GameObject> bulletEffect;
    engine::Ref<engine::GameObject> hitEffect;
    engine::Ref<engine::GameObject> shadow;
    engine::Vector3 shadowVec;
    engine::Vector3 startPos;
    engine::Vector3 endPos;
    float firingAngle = 70.0f;
    float gravity = 100.0f;
    float speed = 1.0f;
    engine::Ref<engine::GameObject> warningMark;
    std::vector<engine::Ref<engine::Collider>> colliders;  // the cross
    float rotateY = 0.0f;

    void InitBomb(const engine::Vector3& end, int32_t dmg);

    void OnTriggerEnter(engine::Collider& other) override;

private:
    engine::Routine Strike();
};

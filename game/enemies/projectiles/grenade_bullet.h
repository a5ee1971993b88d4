#pragma once

#include <cstdint>
#include <vector>

#include "engine/core/behaviour.h"
#include "engine/core/coroutine.h"
#include "engine/core/game_object.h"
#include "engine/core/ref.h"
#include "engine/math/vector3.h"

namespace engine {
class Prefab;
}

class TempBullet;

// A grenade that climbs to a point 20 units above the hero's spot and rains 3 to 6 volleys of straight
// bullets down on it.
class GrenadeBullet : public engine::Behaviour {
public:
    engine::Vector3 desPos;
    int32_t damage = 0;
    std::vector<engine::Ref<engine::GameObject>> bombEffects;  // entry 0 is shown at the end
    engine::Ref<engine::GameObject> myParticle;
    engine::Ref<engine::GameObject> shadow;
    engine::Vector3 shadowVec;
    float fireDelay = 0.25f;
    const engine::Prefab* bullet = nullptr;  // the rain's TempBullet
    engine::Ref<TempBullet> tempBullet;
    engine::Vector3 dir;
    engine::Vector3 calcVec;
    engine::Ref<engine::GameObject> warningCircle;

    void Init(const engine::Vector3& des, int32_t damge);

private:
    engine::Routine Rain();
    void Shoot(const engine::Vector3& facing, float speed);
    engine::Vector3 target_;
};

#pragma once

#include <array>
#include <cstdint>

#include "engine/core/behaviour.h"
#include "engine/core/coroutine.h"
#include "engine/core/ref.h"
#include "engine/core/resources.h"
#include "engine/core/transform.h"
#include "engine/math/vector3.h"

class TigerBossAfterimageBullet;
class TigerBossController;

// The tiger's afterimage ultimate: three volleys of two or three charges from the arena's edges and
// corners, then the boss's warning circle and its return.
class TigerBossAfterimageUltimate : public engine::Behaviour {
public:
    engine::Ref<TigerBossController> tigerBossController;
    const engine::Prefab* bulletPrefab = nullptr;  // the charge
    engine::Ref<TigerBossAfterimageBullet> tempBullet;
    engine::Vector3 spawnPos;
    engine::Vector3 moveDir;
    std::array<engine::Ref<engine::Transform>, 4> diagonalTransforms;
    int32_t damage = 0;
    int32_t preIdx = -1;
    float attackDelay = 0.35f;
    float attackDelay2 = 0.75f;
    float endDelay = 1.5f;
    int32_t spawned = 0;  // charges made (read by tests)

    // Sets the damage and runs the volleys.
    void StartUltimate(int32_t damage, int32_t diff);
    engine::Routine UltimateCoroutine();
    // One charge from a side drawn unlike the previous one; aimed at the hero when `aimed`.
    void SpawnBullet(bool aimed);
};

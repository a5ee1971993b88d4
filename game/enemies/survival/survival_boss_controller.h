#pragma once

#include <array>
#include <cstdint>

#include "engine/core/coroutine.h"
#include "engine/core/game_object.h"
#include "engine/core/ref.h"
#include "engine/core/resources.h"
#include "engine/core/transform.h"
#include "engine/math/vector3.h"
#include "game/enemies/framework/enemy_controller.h"

class SurvivalBossReturnBullet;

// The survival arena's boss: it chooses among five patterns by its distance to the hero (a ring then a
// half circle, a star of telegraphed shots, three scythes, three returning blades, and a teleport onto
// the hero that goes on with the ring) and drives them through its animation, whose key frames call the
// steps below. Its stats, damage intake and death are a survival enemy status's without a horde
// controller.
class SurvivalBossController : public EnemyController {
public:
    // Binds the handlers that its clips' events call by name (content calls it at start-up).
    static void RegisterAnimationEvents();
    // The distances of the choice: from kFarRange on only the teleport, from kNearRange on no ring.
    static constexpr float kNearRange = 8.0f;
    static constexpr float kFarRange = 13.0f;
    static constexpr int32_t kTeleport = 4;
    // The longest an attack waits for its animation's end step before it ends on its own.
    static constexpr float kAttackLimit = 8.0f;

    int32_t randomNum = 0;
    int32_t preNum = -1;
    float tempDis = 0.0f;
    engine::Ref<engine::Transform> spawnPos;
    engine::Ref<engine::GameObject> warningDonut, donutEffect;
    engine::Ref<engine::GameObject> warningHalfCircle, halfCircleEffect;
    const engine::Prefab* warningBulletPrefab = nullptr;
    engine::Ref<engine::Transform> starAttackParent;
    std::array<engine::Ref<engine::Transform>, 5> starAttackPositions;
    float starExplosionDelay0 = 1.25f;
    float starExplosionDelay1 = 0.75f;
    engine::Ref<engine::GameObject> starExplosionWarning, starExplosionEffect;
    const engine::Prefab* scythePrefab = nullptr;
    const engine::Prefab* returnBulletPrefab = nullptr;
    std::array<engine::Ref<SurvivalBossReturnBullet>, 3> tempReturnBullets;
    engine::Vector3 calcPos;
    engine::Vector3 playerPos;
    engine::Ref<engine::GameObject> teleportEffect, teleportWarning;
    engine::Vector3 teleportPos;

    // The pattern for a hero `distance` away after `previous`: the teleport from kFarRange on; below it
    // any of the near patterns but the previous one (the ring only below kNearRange). `roll` in [0, 1)
    // picks among the candidates.
    static int32_t ChoosePattern(float distance, int32_t previous, float roll);
    // The ring strike hits a hero above 5.5 and below 10 units away.
    static bool RingHits(float distance);
    // The half-circle strike hits a hero less than 8 units away in front of the boss (heights ignored).
    static bool HalfCircleHits(const engine::Vector3& boss, const engine::Vector3& forward,
                               const engine::Vector3& hero);

    engine::Routine AttackCoroutine() override;
    void EnemyAnimatorControl() override;

    // ---- the animation's steps ----
    void DoubleAttack1();
    void OnDoubleAttack2Warning();
    void DoubleAttack2();
    void StarAttack();
    void ScytheAttack();
    void ReturnScytheAttack();
    void TeleportAttack();
    void EndAttackAni();

protected:
    void Start() override;

private:
    engine::Routine StarExplosion();
    engine::Routine AttackDelay();
    void HitHero();
    bool attackEnding_ = false;
    bool attackRunning_ = false;
};

#pragma once

#include <cstdint>
#include <vector>

#include "engine/core/coroutine.h"
#include "engine/core/ref.h"
#include "engine/core/resources.h"
#include "game/enemies/framework/enemy_controller.h"

namespace engine {
class ParticleSystem;
}

class TempBullet;

// The skeleton king: walks up to the hero for its close attacks and picks one of five patterns: a slash, a
// slash with five flying blades, an aimed aura strike with three shots, a roar that hurts all around, or
// a summons of two minions (at most every 15 s, and never while more than 5 enemies live in the room).
class SkeletonKingBossController : public EnemyController {
public:
    int32_t randomNum = 0;  // 0 slash, 1 blade slash, 2 aura strike, 3 roar, 4 summons
    float dis = 0.0f;
    std::vector<engine::Ref<engine::Transform>> spawnPos;
    const engine::Prefab* slashPrefab = nullptr;
    const engine::Prefab* bulletPrefab = nullptr;
    engine::Ref<TempBullet> tempBullet;
    engine::CoroutineHandle container;
    engine::Ref<engine::GameObject> roarEffect;
    engine::Ref<engine::GameObject> auraMeleeEffect;
    std::vector<const engine::Prefab*> monsters;
    std::vector<engine::Ref<engine::GameObject>> summonEffect;
    std::vector<engine::Ref<engine::ParticleSystem>> summonEffectParticleSystem;
    engine::Ref<EnemyStatus> summonedEnemy;
    bool canSummon = true;
    float summonDelay = 15.0f;
    float summonSoundDely = 0.75f;

    // The most living enemies a room may hold for the summons to be chosen.
    static constexpr int32_t kCrowdedRoom = 5;
    // Whether a drawn summons goes ahead.
    static bool CanSummonNow(int32_t livingEnemyCount, bool canSummon);
    // Slash and roar need the hero within 5 units; farther, the boss walks up first.
    static bool NeedsApproach(int32_t pattern, float distance);

    engine::Routine AttackCoroutine() override;
    void Attack() override;
    void Attack2();
    void EndAttackAni();
    void EndAimingPlayer();
    void EnemyAnimatorControl() override;
    void MoveState() override;

protected:
    void Start() override;
    void OnDestroy() override;
    engine::Routine AimingCoroutine();
    engine::Routine SummonSound();
    engine::Routine SummonCooldown();
    engine::Routine EndAttackCoroutine();
    void MeleeBlow();
    void Summon();
    float GroundDistance();
    bool ended_ = false;
};

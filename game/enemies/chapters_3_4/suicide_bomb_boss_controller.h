#pragma once

#include <array>
#include <cstdint>

#include "engine/core/ref.h"
#include "engine/core/resources.h"
#include "game/enemies/framework/enemy_controller.h"

namespace engine {
class ParticleSystem;
}

class BombBossRotateBullet;
class SuicideBombBossBomb;

// The bomb boss: roams the room in straight lines, turning away from walls; a roaming frame calls up a
// one-hit minion every 10 s or else drops a time bomb every 7 s, and every 5 s it stops and throws a
// tumbling bomb at the hero.
class SuicideBombBossController : public EnemyController {
public:
    engine::Vector3 randomDir;
    bool canChangePattern = true;
    float nextPatternDelay = 5.0f;
    bool canSummon = true;
    float summonDelay = 10.0f;
    bool canInstallBomb = true;
    float installDelay = 7.0f;
    const engine::Prefab* summonEnemyPrefab = nullptr;
    engine::Ref<EnemyStatus> summonedEnemy;
    engine::Vector3 summonPos;
    engine::Ref<engine::ParticleSystem> summonEffect;
    std::array<const engine::Prefab*, 3> explosionBomb{};
    engine::Ref<SuicideBombBossBomb> tempExplosionBomb;
    const engine::Prefab* rotateBomb = nullptr;
    engine::Ref<engine::Transform> spawnPos;
    engine::Ref<BombBossRotateBullet> tempRotateBomb;

    void SetRandomMoveDir();
    engine::Routine AttackCoroutine() override;
    void MoveState() override;
    void TumbleBombAttack();
    void EndAttackAni();
    void OnTriggerEnter(engine::Collider& other) override;

protected:
    void Start() override;
    void OnDestroy() override;
    engine::Routine Cooldown(bool& flag, float seconds);
    bool ended_ = false;
};

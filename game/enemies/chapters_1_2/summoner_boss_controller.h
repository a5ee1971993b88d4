#pragma once

#include <array>
#include <cstdint>
#include <vector>

#include "engine/core/ref.h"
#include "engine/core/resources.h"
#include "engine/math/vector3.h"
#include "game/enemies/framework/enemy_controller.h"

namespace engine {
class ParticleSystem;
}

// The summoner boss: calls up pairs of 3000-HP enemies (one 3 units toward the hero, one 70 % of the way
// to it) while at most four of its summons live and its 15 s cooldown has passed; otherwise it strengthens
// its living summons (+100 damage), heals them (+800 HP) or lobs a bomb at the hero. It never walks.
class SummonerBossController : public EnemyController {
public:
    // Binds the handlers that its clips' events call by name (content calls it at start-up).
    static void RegisterAnimationEvents();
    // A drawn action (0 strengthen, 1 heal, 2 to 9 bomb) that is not the previous drawn one: u (uniform
    // in [0, 1)) picks among the nine others.
    static int32_t DrawAction(int32_t preRanNum, float u);
    // Where the summons of a pair stand: 3 units toward the hero, and 70 % of the way to it.
    static engine::Vector3 NearSpot(const engine::Vector3& boss, const engine::Vector3& hero);
    static engine::Vector3 FarSpot(const engine::Vector3& boss, const engine::Vector3& hero);
    static constexpr int32_t kSummonHp = 3000;

    std::vector<const engine::Prefab*> monsters;  // 0 placed near the boss, 1 toward the hero
    std::vector<engine::Ref<EnemyStatus>> summondEnemyList;
    std::array<engine::Ref<EnemyStatus>, 2> summonedEnemys;
    int32_t summonEnemyCount = 0;
    bool canSummon = true;
    float summonDelay = 15.0f;
    int32_t randomNum = -1;
    int32_t preRanNum = -1;
    std::array<engine::Ref<engine::GameObject>, 2> summonEffects;
    std::array<engine::Ref<engine::ParticleSystem>, 2> summonEffectParticleSystems;
    engine::Ref<engine::ParticleSystem> healEffectParticleSystem;
    engine::Ref<engine::ParticleSystem> rageEffectParticleSystem;
    engine::Ref<engine::Transform> spawnPos;
    const engine::Prefab* bullet = nullptr;
    engine::Vector3 desPos;
    bool endAttackAni = false;

    engine::Routine AttackCoroutine() override;
    void EnemyAnimatorControl() override;
    void MoveState() override;

    // Animation events.
    void SummonEnemy();
    void SetAttackPos();
    void Attack() override;
    void EndAni() { endAttackAni = true; }

    // Action 0 adds 100 damage to every living summon, action 1 800 HP (without a cap at the maximum).
    void BuffSummons(int32_t action);
    // The living enemies of its list.
    int32_t LivingSummons() const;

protected:
    void Start() override;

private:
    engine::Routine SummonCooldown();
    EnemyStatus* SummonOne(const engine::Prefab* prefab, const engine::Vector3& at);
};

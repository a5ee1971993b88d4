#pragma once

#include <cstdint>
#include <vector>

#include "engine/core/ref.h"
#include "engine/core/resources.h"
#include "game/enemies/framework/enemy_controller.h"

class SlimeSplitStatus;

namespace engine {
class ParticleSystem;
}

// The summoner: wanders, and calls up one ally beside it, on the side toward the hero, while at most two
// of its summons live and its 10 s cooldown has passed. A summoner whose `type` is not 0 calls up a
// splitting slime with its tree. Summons join the room like the enemies it started with.
class SummonerController : public EnemyController {
public:
    // Binds the handlers that its clips' events call by name (content calls it at start-up).
    static void RegisterAnimationEvents();
    std::vector<const engine::Prefab*> monsters;  // entry `type` is summoned
    int32_t type = 0;
    std::vector<engine::Ref<EnemyStatus>> summondEnemyList;      // type 0
    std::vector<engine::Ref<SlimeSplitStatus>> splitStatusList;  // other types
    int32_t summonEnemyCount = 0;
    bool canSummon = true;
    float summonDelay = 10.0f;
    engine::Ref<engine::GameObject> summonEffect;
    engine::Ref<engine::ParticleSystem> summonEffectParticleSystem;
    engine::Ref<EnemyStatus> summonEnemyStatus;
    engine::Ref<EnemyController> summonEnemyController;
    bool endAttackAni = false;

    engine::Routine AttackCoroutine() override;
    void MoveState() override;

    // Adds the living summons of its list to the running count (without clearing it first).
    void CalcSummonEnemyCount();
    // Animation event of the summon clip.
    void SummonEnemy();

protected:
    void Start() override;

private:
    engine::Routine SummonCooldown();
    engine::Routine SummonPlacement();
    // Gives a summoned status the room's summon numbers and registers it with the room.
    static void JoinRoom(EnemyStatus& status);
};

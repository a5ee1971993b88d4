#pragma once

#include "game/enemies/raid/dragon_boss_controller.h"

namespace engine {
class Collider;
}

// The exhibition's copy of the raid dragon, a boss of an exhibition boss room: the raid dragon's
// patterns, projectiles, clips and timings at difficulty 1 for the whole fight, with the enemy
// framework's status, so hits take its HP and it can die. Its damage keeps its first value (nothing
// grows it), the roar that opens the fight ignores hits, the meteor ultimate does not, and its final
// attack, which nothing here starts, would end the run.
class VitrineDragonController : public DragonBossController {
public:
    // Binds the handlers that its clips' events call by name (content calls it at start-up).
    static void RegisterAnimationEvents();
    // The roar: hits are ignored while it plays (the framework ignores a jumping enemy).
    void EnemyAnimatorControl() override;
    void OnTriggerEnter(engine::Collider& other) override;
    // The framework's death, then the breath volumes and the big-breath warning hidden and every timed
    // sequence of the dragon stopped.
    void DeadEnemy() override;

    // ---- animation events that differ from the raid dragon's ----
    void MeteorUltimate();
    void FinalAttack();
    void EndFinalAttackAni();

protected:
    void Start() override;
    // The fight stays at its first difficulty and damage.
    void GrowWithTurn() override {}
};

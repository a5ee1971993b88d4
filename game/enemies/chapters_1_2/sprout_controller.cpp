/*
 * Runs the sprout's attack turns, each starting from AttackCoroutine and ending when
 * isAttackCoroutine is lowered. One draw in ten is a summoning turn; the others start a fan or
 * spiral routine, which outlives AttackCoroutine and lowers the flag itself. Both patterns shoot
 * through Fire and return to idle through EndAttack.
 */
#include "game/enemies/chapters_1_2/sprout_controller.h"

#include "engine/core/game_object.h"
#include "engine/core/random.h"
#include "engine/core/transform.h"
#include "game/battle_core/battle_stage.h"
#include "game/battle_core/stage_info.h"
#include "game/enemies/framework/roster_routines.h"
#include "game/enemies/framework/roster_services.h"
#include "game/enemies/framework/temp_bullet.h"

engine::Routine SproutController::AttackCoroutine() {
    isAttackCoroutine = true;
    roster::FaceHero(*this);
    if (enemyStatus) enemyStatus->state = CharacterState::Attack;
    EnemyAnimatorControl();
    randomNum = engine::Random::Range(0, 10);
    if (randomNum == 0) {
        const StageInfo* room = roster::CurrentRoom();
        // A count of 1 means that the sprout is the last one living in the room.
        const bool alone = room && room->livingEnemyCount == 1;
        if (alone) SummonsMonster();
        co_await engine::NextFrame{};
        if (enemyStatus) enemyStatus->state = CharacterState::Idle;
        EnemyAnimatorControl();
        // A turn without a summon skips the delay, so the sprout is free to attack again after a
        // single frame.
        if (alone) co_await engine::WaitForSeconds{attackDelay};
        isAttackCoroutine = false;
        co_return;
    }
    // The chosen pattern runs on and clears the flag when it is done.
    if (engine::Random::Range(0, 2) == 1)
        StartCoroutine(FanCoroutine());
    else
        StartCoroutine(SpiralCoroutine());
    co_await engine::NextFrame{};
}

void SproutController::SummonsMonster() {
    if (monsters.empty()) return;
    const engine::Prefab* pick =
        monsters[static_cast<size_t>(engine::Random::Range(0, static_cast<int32_t>(monsters.size())))];
    // The offset is in world axes, 1.3 along z and up to 1 to either side, whatever way the sprout
    // faces.
    const engine::Vector3 at =
        Root()->position() + engine::Vector3(engine::Random::Range(-1.0f, 1.0f), 0.0f, 1.3f);
    engine::GameObject* made = roster::SpawnInRoom(pick, at);
    EnemyStatus* status = made ? made->GetComponent<EnemyStatus>() : nullptr;
    // The new plant is added to the stage's monsters only if it carries a status.
    if (BattleStage* game = roster::Stage(); game && status) game->AddMonster(status);
}

void SproutController::Fire(const engine::Prefab* prefab, const engine::Transform& spawn) {
    if (!enemyStatus) return;
    engine::GameObject* made = roster::Spawn(prefab, spawn.position(), spawn.rotation());
    tempBullet = made ? made->GetComponent<TempBullet>() : nullptr;
    if (!tempBullet) return;
    // The direction comes from the spawn point, so for the spiral the body must turn before each
    // shot.
    tempBullet->UpdateDir(spawn.forward());
    tempBullet->damage = enemyStatus->damage;
    tempBullet->enemyType = enemyStatus->enemyType;
}

engine::Routine SproutController::SpiralCoroutine() {
    cnt = 0;
    const engine::Prefab* prefab = bullets.empty() ? nullptr : bullets[0];
    // With the default 15 degrees per shot, 24 shots make 360, one full turn.
    while (cnt < 24) {
        Root()->Rotate(rotateVec3);
        if (!spawns.empty() && spawns[0]) Fire(prefab, *spawns[0]);
        ++cnt;
        co_await engine::NextFrame{};
    }
    EndAttack();
    co_await engine::WaitForSeconds{attackDelay};
    isAttackCoroutine = false;
}

engine::Routine SproutController::FanCoroutine() {
    const engine::Prefab* prefab = bullets.size() > 1 ? bullets[1] : nullptr;
    for (const auto& spawn : spawns) {
        if (spawn) Fire(prefab, *spawn);
    }
    co_await engine::NextFrame{};
    EndAttack();
    // The sprout is already idle here, but the raised flag marks the attack as unfinished until
    // the delay is over.
    co_await engine::WaitForSeconds{attackDelay};
    isAttackCoroutine = false;
}

void SproutController::EndAttack() {
    // A sprout killed during its pattern keeps its state.
    if (enemyStatus && enemyStatus->living) enemyStatus->state = CharacterState::Idle;
    EnemyAnimatorControl();
}

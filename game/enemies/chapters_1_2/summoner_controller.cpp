/*
 * Drives an enemy that calls up allies through an animation event. AttackCoroutine checks the
 * limit and the cooldown, starts the clip and waits for endAttackAni, which SummonEnemy sets.
 * SummonEnemy creates the ally, enters it in the room through JoinRoom and hides it, and
 * SummonPlacement then positions and reveals it. The two coroutines hand over the newcomer through
 * summonEnemyStatus and summonEnemyController, which hold one summon at a time.
 */
#include "game/enemies/chapters_1_2/summoner_controller.h"

#include "engine/animation/animation_event_registry.h"
#include "engine/core/game_object.h"
#include "engine/core/transform.h"
#include "engine/navigation/nav_mesh_agent.h"
#include "engine/rendering/particle_system.h"
#include "game/battle_core/battle_stage.h"
#include "game/battle_core/hp_bar.h"
#include "game/enemies/chapters_1_2/slime_split_status.h"
#include "game/enemies/framework/roster_routines.h"
#include "game/enemies/framework/roster_services.h"
#include "game/enemies/framework/split.h"

void SummonerController::Start() {
    // No start delay.
    targetLayer = roster::kPlayerMask;
    waitTime = 1.5f;
    summondEnemyList.clear();
    splitStatusList.clear();
}

void SummonerController::CalcSummonEnemyCount() {
    if (type == 0) {
        for (const auto& e : summondEnemyList) summonEnemyCount += e && e->living ? 1 : 0;
    } else {
        for (const auto& e : splitStatusList) summonEnemyCount += e && e->living ? 1 : 0;
    }
}

engine::Routine SummonerController::AttackCoroutine() {
    isAttackCoroutine = true;
    // CalcSummonEnemyCount adds to this field, so it must start from zero here: two living summons
    // on top of an old 2 would read as 4 and block the summon.
    summonEnemyCount = 0;
    CalcSummonEnemyCount();
    if (summonEnemyCount > 2 || !canSummon) {
        // Refusing still takes one frame and then clears both flags, so the enemy is free to act
        // again.
        co_await engine::NextFrame{};
        isAttackCoroutine = false;
        if (enemyStatus) enemyStatus->isWait = false;
        co_return;
    }
    roster::FaceHero(*this);
    if (enemyStatus) enemyStatus->state = CharacterState::Attack;
    EnemyAnimatorControl();
    endAttackAni = false;
    // The limit covers a clip that is interrupted before its SummonEnemy event; the coroutine then
    // goes on without a summon.
    co_await engine::WaitUntil([this] { return endAttackAni; }, roster::kEventLimit);
    if (enemyStatus) {
        // The summoner may have died during the wait, and a dead one must keep its state.
        if (enemyStatus->living) enemyStatus->state = CharacterState::Idle;
        EnemyAnimatorControl();
        enemyStatus->isWait = true;
    }
    co_await engine::WaitForSeconds{attackDelay};
    co_await engine::NextFrame{};
    isAttackCoroutine = false;
    if (enemyStatus) enemyStatus->isWait = false;
}

void SummonerController::MoveState() {
    if (!enemyStatus) return;
    CalcSummonEnemyCount();
    if (summonEnemyCount <= 2 && canSummon) {
        // The flag stops a second AttackCoroutine from starting while one is still in its clip or
        // delay.
        if (!isAttackCoroutine) StartCoroutine(AttackCoroutine());
        return;
    }
    if (enemyStatus->state != CharacterState::Move) NavRandomMove();
    // The random heading is chosen on entering the Move state, but the velocity is set again on
    // each call that gets this far.
    if (navMeshAgent) navMeshAgent->SetVelocity(calcNaviRandomMoveVec3 * navMeshAgent->speed);
}

// The numbers are written before AddMonster, so the room receives a status that is already
// complete and at full health. Without a stage the status keeps its own numbers and is only marked
// as summoned.
void SummonerController::JoinRoom(EnemyStatus& status) {
    status.isSummoned = true;
    if (BattleStage* game = roster::Stage()) {
        status.damage = game->GetSummonEnemyDamage();
        status.maxHp = game->GetSummonEnemyHp();
        status.currentHp = status.maxHp;
        game->AddMonster(&status);
    }
}

void SummonerController::SummonEnemy() {
    if (enemyStatus) roster::PlayAttackSound(*enemyStatus);
    ++summonEnemyCount;
    StartCoroutine(SummonCooldown());
    // A negative type turns into a huge index here, so the single bounds check rejects it as well
    // as one past the end.
    const size_t which = static_cast<size_t>(type);
    const engine::Prefab* prefab = which < monsters.size() ? monsters[which] : nullptr;
    engine::GameObject* made = roster::SpawnInRoom(prefab, Root()->position());
    // Cleared first so that a failed spawn cannot make the block below act on the previous summon.
    summonEnemyStatus = nullptr;
    if (made && type == 0) {
        summonEnemyStatus = made->GetComponent<EnemyStatus>();
        if (summonEnemyStatus) {
            JoinRoom(*summonEnemyStatus);
            summondEnemyList.push_back(summonEnemyStatus);
        }
    } else if (made) {
        Split* split = made->GetComponent<Split>();
        auto* parent = split ? dynamic_cast<SlimeSplitStatus*>(split->parent.get()) : nullptr;
        if (parent) {
            JoinRoom(*parent);
            // Only the parent is listed, so a slime and all its children count as one summon, and
            // as none once the parent is dead.
            splitStatusList.push_back(parent);
            summonEnemyStatus = parent;
            for (const auto& child : split->children) {
                if (!child) continue;
                // Each child is linked to its parent before it joins the room, where it counts as
                // a monster of its own.
                child->isSplit = true;
                child->splitParent = parent;
                JoinRoom(*child);
            }
        }
    }
    if (summonEnemyStatus) {
        summonEnemyController = summonEnemyStatus->enemyController;
        // Controller and HP bar stay hidden until SummonPlacement has moved the ally, so it
        // neither acts nor shows at the spawn point.
        if (summonEnemyController) summonEnemyController->gameObject()->SetActive(false);
        if (summonEnemyStatus->myHpBar) summonEnemyStatus->myHpBar->gameObject()->SetActive(false);
        StartCoroutine(SummonPlacement());
    }
    endAttackAni = true;
}

engine::Routine SummonerController::SummonCooldown() {
    canSummon = false;
    co_await engine::WaitForSeconds{summonDelay};
    canSummon = true;
}

engine::Routine SummonerController::SummonPlacement() {
    EnemyController* summoned = summonEnemyController.get();
    EnemyStatus* status = summonEnemyStatus.get();
    if (summoned && status) {
        // An enabled agent keeps its own idea of the position and could pull the ally back, so it
        // is off during the move.
        if (summoned->navMeshAgent) summoned->navMeshAgent->SetEnabled(false);
        engine::Vector3 hero;
        const engine::Vector3 at = Root()->position();
        const engine::Vector3 toward = roster::HeroPosition(hero)
                                           ? roster::DirTo(roster::Flat(at), roster::Flat(hero))
                                           : Root()->forward();
        // With the summoner at x = 0 and the hero at x = 10 on the same z, the ally stands at x =
        // 1.5. Without a hero it goes straight ahead.
        status->transform()->SetPosition(at + toward * 1.5f);
        if (summoned->navMeshAgent) summoned->navMeshAgent->SetEnabled(true);
        summoned->gameObject()->SetActive(true);
        if (status->myHpBar) status->myHpBar->gameObject()->SetActive(true);
    }
    co_await engine::NextFrame{};
    // The ally may be gone after the frame's wait, so the reference is tested again instead of
    // using the raw pointer taken above.
    if (summonEnemyStatus) {
        if (summonEffect) summonEffect->transform()->SetPosition(summonEnemyStatus->transform()->position());
        summonEnemyStatus = nullptr;
    }
    if (summonEffectParticleSystem) summonEffectParticleSystem->Play();
}

void SummonerController::RegisterAnimationEvents() {
    using engine::AnimationEvents;
    using Self = SummonerController;
    AnimationEvents::Register<Self>("SummonEnemy", &Self::SummonEnemy);
}

/*
 * Drives the final attack from its start to the next hero's turn. The clip's events normally call
 * FinalAttack and EndFinalAttackAni; a watch coroutine calls them itself when the time limit
 * passes first.
 */
#include "game/enemies/raid/raid_boss_controller.h"

#include "engine/animation/animator.h"
#include "game/enemies/framework/enemy_status.h"
#include "game/enemies/framework/raid_boss_hooks.h"
#include "game/hero/player_status.h"

void RaidBossController::StartFinalAttackAni() {
    PlayFinalAttackStart();
    RaidBossHooks::longShake(5.0f, 0.3f);
    RaidBossHooks::wideBossFraming();
    // Set before the watch starts, whose wait would otherwise be over at once.
    finalAttackRunning_ = true;
    finalHitDone_ = false;
    if (animator) animator->SetTrigger("FinalAttack");
    StartCoroutine(FinalAttackWatchCoroutine());
}

engine::Routine RaidBossController::FinalAttackWatchCoroutine() {
    auto over = [this] { return !finalAttackRunning_; };
    engine::WaitUntil<decltype(over)> wait(over, kEventLimit);
    const bool ended = co_await wait;
    if (ended) co_return;
    // The clip never sent its events: the hero still falls and the next one comes.
    ++forcedEnds;
    // If the blow's event did arrive, only the end is missing and the hero must not fall twice.
    if (!finalHitDone_) FinalAttack();
    EndFinalAttackAni();
}

void RaidBossController::FinalAttack() {
    finalHitDone_ = true;
    FinalBlow();
    if (PlayerStatus* hero = PlayerStatus::instance) hero->RaidDeath();
}

void RaidBossController::EndFinalAttackAni() {
    // A repeated end event stops here, so the next hero is called in once.
    if (!finalAttackRunning_) return;
    ClearFinalAttack();
    // Hero 20's weakening ends with its hero.
    if (enemyStatus) enemyStatus->OffHero20ActiveEffect();
    RaidBossHooks::shakeAmount(0.15f);
    finalAttackRunning_ = false;
    RaidBossHooks::startInitNewHero();
    if (animator) animator->SetTrigger("EndFinalAttack");
    useUltimateCnt = 0;
    totalAttackCnt = 0;
    attackCount = 0;
    ResetForNextHero();
}

#pragma once

#include <cstdint>

#include "engine/core/coroutine.h"
#include "game/enemies/framework/enemy_controller.h"

// What the raid's bosses share: they cannot die, count their attacks and ultimates through a hero's turn,
// and when a turn ends and another hero follows, kill the leaving hero with a scripted final attack and
// start afresh for the next one. Each boss adds its patterns, the sound and the effects of its final
// attack and what it resets.
class RaidBossController : public EnemyController {
public:
    // The event limit of every clip (a boss's longest, with its strikes or volleys, takes about 7 s).
    static constexpr float kEventLimit = 12.0f;

    int32_t randomNum = 0;
    int32_t attackCount = 0;
    int32_t useUltimateCnt = 0;
    int32_t totalAttackCnt = 0;
    bool isEndUltimate = true;

    // Attacks whose clip never sent its end event, ended by the time limit instead (read by tests).
    int32_t forcedEnds = 0;
    bool finalAttackRunning() const { return finalAttackRunning_; }

    // ---- the final attack, started by the raid manager ----
    // The boss's clip with a long shake and the wide framing; if the clip never sends its events, the
    // hero still falls and the next one comes after the event limit.
    void StartFinalAttackAni();
    // Animation events: the blow that kills the hero, and the end that hands over to the next one.
    void FinalAttack();
    void EndFinalAttackAni();

protected:
    // The final attack's opening sound.
    virtual void PlayFinalAttackStart() = 0;
    // The boss's own part of the blow (its effects and sound), before the hero falls.
    virtual void FinalBlow() = 0;
    // What the boss clears before the next hero is called in (its effects, its place).
    virtual void ClearFinalAttack() {}
    // The boss's counts and damage for the next hero's turn, after its end clip has been started.
    virtual void ResetForNextHero() = 0;

private:
    engine::Routine FinalAttackWatchCoroutine();

    bool finalAttackRunning_ = false;
    bool finalHitDone_ = false;
};

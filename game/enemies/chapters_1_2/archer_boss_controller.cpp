/*
 * Runs the boss's volley in two halves joined by an animation event. AttackCoroutine draws the
 * volley size and raises aiming, during which Update turns the boss and redraws the lines; it then
 * starts the clip and waits. The clip's event calls Attack, which fires one arrow along each line
 * in use and sets endAttackAni to let the coroutine go on to its rest.
 */
#include "game/enemies/chapters_1_2/archer_boss_controller.h"

#include <algorithm>

#include "engine/animation/animation_event_registry.h"
#include "engine/animation/animator.h"
#include "engine/core/game_object.h"
#include "engine/core/random.h"
#include "engine/core/transform.h"
#include "game/enemies/framework/roster_routines.h"
#include "game/enemies/framework/roster_services.h"
#include "game/enemies/framework/temp_bullet.h"
#include "game/enemies/framework/warning_line.h"
#include "game/enemies/projectiles/reflect_bullet.h"

void ArcherBossController::Start() {
    if (animator) animator->SetFloat("AttackSpeed", 2.0f);
    if (enemyStatus) enemyStatus->aniAttackSpeed = 2.0f;
    BossStartDelay();
}

void ArcherBossController::Update() {
    EnemyController::Update();
    if (!enemyStatus || roster::StageHalted() || enemyStatus->isWait || enemyStatus->iced ||
        enemyStatus->stunned || enemyStatus->state != CharacterState::Attack || !aiming)
        return;
    roster::FaceHero(*this);
    // A volley larger than the bound lines is cut to their number; Attack applies the same limit,
    // so each arrow has a line.
    const size_t n = std::min(warnningLines.size(), static_cast<size_t>(randomNum));
    for (size_t i = 0; i < n; ++i) {
        if (!warnningLines[i]) continue;
        warnningLines[i]->EraseLine();
        warnningLines[i]->DrawLine(LineSegments(randomNum));
    }
}

engine::Routine ArcherBossController::AttackCoroutine() {
    isAttackCoroutine = true;
    roster::FaceHero(*this);
    if (enemyStatus) enemyStatus->state = CharacterState::Attack;
    // Draws 0 and 1 give one arrow, 2 to 4 three, 5 and 6 five, and 7 seven, so three is the
    // likeliest at 3 in 8.
    randomNum = VolleySize(engine::Random::Range(0, 8));
    aiming = true;
    co_await engine::WaitForSeconds{aimingTime};
    aiming = false;
    for (const auto& line : warnningLines) {
        if (line) line->EraseLine();
    }
    // Cleared before the clip starts, or the flag left by the previous volley would end the wait
    // at once.
    endAttackAni = false;
    EnemyAnimatorControl();
    roster::PlayAttackNumber(6);
    co_await engine::WaitUntil([this] { return endAttackAni; }, roster::kEventLimit);
    engine::Routine rest = roster::AttackRest(*this, roster::RestIdle::WhileLiving);
    co_await rest;
}

void ArcherBossController::Attack() {
    if (!enemyStatus) return;
    roster::PlayAttackSound(*enemyStatus);
    const engine::Vector3 at = spawnPos ? spawnPos->position() : Root()->position();
    const size_t n = std::min(warnningLines.size(), static_cast<size_t>(randomNum));
    for (size_t i = 0; i < n; ++i) {
        if (!warnningLines[i]) continue;
        engine::GameObject* made = roster::Spawn(bullet, at);
        TempBullet* arrow = made ? made->GetComponent<TempBullet>() : nullptr;
        if (!arrow) continue;
        // The lines were already erased by AttackCoroutine, so firing relies on their facing and
        // reflectDirs outlasting EraseLine.
        arrow->UpdateDir(warnningLines[i]->transform()->forward());
        arrow->SetSpeed(3.5f);
        arrow->damage = enemyStatus->damage;
        arrow->enemyType = 1;
        // The arrow flies the path its line showed: one bounce for a three-arrow volley, two otherwise,
        // along the directions the line found at the walls. The count comes first, since the directions
        // are stored by the count in force.
        if (auto* reflecting = dynamic_cast<ReflectBullet*>(arrow)) {
            if (randomNum == 3) reflecting->SetReflectCount(1);
            reflecting->SetReflectDir(warnningLines[i]->reflectDirs[0], warnningLines[i]->reflectDirs[1]);
        }
    }
    endAttackAni = true;
}

void ArcherBossController::DeadEnemy() {
    EnemyController::DeadEnemy();
    aiming = false;
    // Death can come in mid-aim, before the coroutine reaches its own erasing.
    for (const auto& line : warnningLines) {
        if (line) line->gameObject()->SetActive(false);
    }
}

void ArcherBossController::RegisterAnimationEvents() {
    using engine::AnimationEvents;
    using Self = ArcherBossController;
    // The name must match the clip's event: Attack is what sets endAttackAni.
    AnimationEvents::Register<Self>("Attack", &Self::Attack);
}

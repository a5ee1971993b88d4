/*
 * Aims and fires the archer's arrow. AttackCoroutine and Update work on the same flags through
 * ShotOf: the shared attack routine runs the shot while FollowAim is called on every update. The
 * clip's Attack event then erases the line, shoots and sets `endAttackAni`.
 */
#include "game/enemies/chapters_1_2/goblin_archer_controller.h"

#include "engine/animation/animation_event_registry.h"
#include "engine/core/game_object.h"
#include "engine/core/transform.h"
#include "engine/navigation/nav_mesh_agent.h"
#include "game/enemies/framework/roster_routines.h"
#include "game/enemies/framework/roster_services.h"
#include "game/enemies/framework/temp_bullet.h"
#include "game/enemies/framework/warning_line.h"
#include "game/enemies/projectiles/reflect_bullet.h"

namespace {
// The aimed shot's flags, times and warning lines on the controller.
roster::AimedShot ShotOf(GoblinArcherController& c) {
    // Flags and line go by pointer, so the shared routines act on the controller's own members.
    // The single line is passed as an array of one.
    return {&c.aiming, &c.canDrawLine, &c.endAttackAni, c.aimingTime, c.drawLineTime, {&c.warnningLine, 1}};
}
}  // namespace

void GoblinArcherController::Update() {
    EnemyController::Update();
    roster::FollowAim(*this, ShotOf(*this), type);
}

engine::Routine GoblinArcherController::AttackCoroutine() {
    engine::Routine attack = roster::AimedShotAttack(*this, ShotOf(*this));
    co_await attack;
}

void GoblinArcherController::Attack() {
    if (!enemyStatus) return;
    roster::PlayAttackSound(*enemyStatus);
    canDrawLine = false;
    // The line's transform and reflectDirs are still read below, so EraseLine must leave both
    // intact.
    if (warnningLine) warnningLine->EraseLine();
    const engine::Vector3 at = spawnPos ? spawnPos->position() : Root()->position();
    engine::Vector3 dir;
    if (type == 3)
        dir = warnningLine ? warnningLine->transform()->forward() : Root()->forward();
    else if (type == 1)
        dir = Root()->forward();
    // Another type fires nothing and leaves `dir` unused, but still plays the sound and ends the
    // attack.
    if (type == 1 || type == 3) {
        TempBullet* shot = roster::ShootTempBullet(bullet, at, dir, 3.0f, *enemyStatus);
        // The reflecting arrow bounces along the two directions its warning line found at the walls.
        auto* reflecting = type == 3 ? dynamic_cast<ReflectBullet*>(shot) : nullptr;
        if (reflecting && warnningLine)
            reflecting->SetReflectDir(warnningLine->reflectDirs[0], warnningLine->reflectDirs[1]);
    }
    endAttackAni = true;
}

void GoblinArcherController::MoveState() {
    roster::Wander(*this);
}

void GoblinArcherController::DeadEnemy() {
    EnemyController::DeadEnemy();
    // Death can come in the middle of aiming, so the aim flag is dropped and the line's object
    // hidden.
    aiming = false;
    if (warnningLine) warnningLine->gameObject()->SetActive(false);
}

void GoblinArcherController::RegisterAnimationEvents() {
    using engine::AnimationEvents;
    using Self = GoblinArcherController;
    AnimationEvents::Register<Self>("Attack", &Self::Attack);
}

/*
 * Plugs the archer girl's flags and lines into the shared aimed-shot routines. FollowAim runs each
 * frame beside AimedShotAttack, and the clip's event calls Attack, which fires and raises
 * endAttackAni.
 */
#include "game/enemies/chapters_1_2/archer_girl_controller.h"

#include "engine/animation/animation_event_registry.h"
#include "engine/core/game_object.h"
#include "engine/core/transform.h"
#include "engine/navigation/nav_mesh_agent.h"
#include "game/enemies/framework/roster_routines.h"
#include "game/enemies/framework/roster_services.h"
#include "game/enemies/framework/temp_bullet.h"
#include "game/enemies/framework/warning_line.h"

namespace {
// The aimed shot's flags, times and warning lines on the controller.
roster::AimedShot ShotOf(ArcherGirlController& c) {
    // The flags go by address, so the shared routines and Attack work on the same values.
    return {&c.aiming, &c.canDrawLine, &c.endAttackAni, c.aimingTime, c.drawLineTime, c.warnningLineArr};
}
}  // namespace

void ArcherGirlController::Update() {
    EnemyController::Update();
    roster::FollowAim(*this, ShotOf(*this), 1);
}

engine::Routine ArcherGirlController::AttackCoroutine() {
    engine::Routine attack = roster::AimedShotAttack(*this, ShotOf(*this), roster::RestIdle::WhileLiving);
    co_await attack;
}

void ArcherGirlController::Attack() {
    if (!enemyStatus) return;
    roster::PlayAttackSound(*enemyStatus);
    canDrawLine = false;
    // The loop runs over the lines: one without a spawn point is erased but fires nothing, and a
    // spawn point beyond the last line does not fire.
    for (size_t i = 0; i < warnningLineArr.size(); ++i) {
        if (warnningLineArr[i]) warnningLineArr[i]->EraseLine();
        const engine::Transform* spawn = i < spawns.size() ? spawns[i].get() : nullptr;
        if (!spawn) continue;
        roster::ShootTempBullet(bullet, spawn->position(), spawn->forward(), 3.0f, *enemyStatus);
    }
    endAttackAni = true;
}

void ArcherGirlController::MoveState() {
    roster::Wander(*this);
}

void ArcherGirlController::DeadEnemy() {
    EnemyController::DeadEnemy();
    // Aiming may still be on at death, so the flag is dropped along with the lines.
    aiming = false;
    for (const auto& line : warnningLineArr)
        if (line) line->gameObject()->SetActive(false);
}

void ArcherGirlController::RegisterAnimationEvents() {
    using engine::AnimationEvents;
    using Self = ArcherGirlController;
    AnimationEvents::Register<Self>("Attack", &Self::Attack);
}

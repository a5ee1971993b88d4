/*
 * Runs the citizen's attack as an exchange between a coroutine and a clip event: AttackCoroutine
 * hands `endAttackAni` to the shared clip routine, and Attack sets it once the shots are out.
 * Movement is left to the shared wandering routine.
 */
#include "game/enemies/chapters_1_2/citizen_controller.h"

#include "engine/animation/animation_event_registry.h"
#include "engine/core/game_object.h"
#include "engine/core/transform.h"
#include "engine/navigation/nav_mesh_agent.h"
#include "game/enemies/framework/roster_routines.h"
#include "game/enemies/framework/roster_services.h"
#include "game/enemies/framework/temp_bullet.h"

engine::Routine CitizenController::AttackCoroutine() {
    isAttackCoroutine = true;
    roster::FaceHero(*this);
    // A citizen that fires nothing (type below 1) never sees its flag set: the limit ends its attack.
    engine::Routine attack = roster::ClipEventAttack(*this, endAttackAni);
    co_await attack;
}

void CitizenController::Attack() {
    if (!enemyStatus) return;
    roster::PlayAttackSound(*enemyStatus);
    if (type < 1) return;
    // Both bounds count: with type 3 and two spawn points the loop stops after index 1. An unset
    // spawn point is skipped without ending the volley.
    for (int32_t i = 0; i < type && i < static_cast<int32_t>(spawns.size()); ++i) {
        const engine::Transform* spawn = spawns[static_cast<size_t>(i)].get();
        if (!spawn) continue;
        if (TempBullet* shot =
                roster::ShootTempBullet(bullet, spawn->position(), spawn->forward(), 1.0f, *enemyStatus))
            shot->transform()->SetLocalScale(shot->transform()->localScale() * 1.2f);
    }
    // Set even when no bullet could be made, so the event still ends the attack.
    endAttackAni = true;
}

void CitizenController::MoveState() {
    roster::Wander(*this);
}

void CitizenController::RegisterAnimationEvents() {
    using engine::AnimationEvents;
    using Self = CitizenController;
    AnimationEvents::Register<Self>("Attack", &Self::Attack);
}

/*
 * Moves toward the hero until an attack can start, then leaves the timing of the throw to the
 * clip's events. desPos carries the target from the aiming step to the throw, and endAttackAni,
 * handed to the shared attack routine, reports that the throw is done.
 */
#include "game/enemies/chapters_1_2/wizard_controller.h"

#include "engine/animation/animation_event_registry.h"
#include "engine/core/game_object.h"
#include "engine/core/transform.h"
#include "engine/navigation/nav_mesh_agent.h"
#include "game/enemies/framework/roster_routines.h"
#include "game/enemies/framework/roster_services.h"
#include "game/enemies/projectiles/bomb.h"

void WizardController::Start() {
    // No start delay; obstacles do not block its aim.
    targetLayer = roster::kFlyingSight;
}

void WizardController::OutAttackRange() {
    MoveToPlayer();
}

void WizardController::InAttackRangeCanNotAttack() {
    MoveToPlayer();
}

engine::Routine WizardController::AttackCoroutine() {
    isAttackCoroutine = true;
    engine::Vector3 hero;
    if (roster::HeroPosition(hero)) {
        SetRotation(hero - Root()->position());
        // Stored before the clip starts, so the throw has a current target even if no SetAttackPos
        // event precedes it.
        desPos = hero;
    }
    engine::Routine attack = roster::ClipEventAttack(*this, endAttackAni);
    co_await attack;
}

void WizardController::SetAttackPos() {
    engine::Vector3 hero;
    // Without a hero the earlier target stays in force.
    if (!roster::HeroPosition(hero)) return;
    SetRotation(hero - Root()->position());
    desPos = hero;
}

void WizardController::Attack() {
    if (!enemyStatus) return;
    roster::PlayAttackSound(*enemyStatus);
    const engine::Vector3 from = spawnPos ? spawnPos->position() : Root()->position();
    engine::GameObject* made = roster::Spawn(bullet, from);
    if (Bomb* bomb = made ? made->GetComponentInChildren<Bomb>(true) : nullptr) {
        bomb->InitBomb(from, desPos, type, 0.5f, 1.5f);
        bomb->damage = enemyStatus->damage;
        bomb->enemyType = enemyStatus->enemyType;
    }
    // Raised even when no bomb was made, so a missing prefab or component does not hold up the
    // attack.
    endAttackAni = true;
}

void WizardController::MoveState() {
    roster::Wander(*this);
}

void WizardController::RegisterAnimationEvents() {
    using engine::AnimationEvents;
    using Self = WizardController;
    AnimationEvents::Register<Self>("SetAttackPos", &Self::SetAttackPos);
    AnimationEvents::Register<Self>("Attack", &Self::Attack);
}

/*
 * Cycles one bomb at a time through load, pause and launch. ReloadBullet puts a bomb on the arm
 * and starts ReloadDelay, which lowers isAttackCoroutine; AttackCoroutine then triggers the clip,
 * whose events aim, launch and load again. The counter loads_ tells the waiting AttackCoroutine
 * that the next load has happened.
 */
#include "game/enemies/chapters_1_2/catapult_controller.h"

#include "engine/animation/animation_event_registry.h"
#include "engine/animation/animator.h"
#include "engine/core/game_object.h"
#include "engine/core/object.h"
#include "engine/core/transform.h"
#include "engine/physics/sphere_collider.h"
#include "game/enemies/framework/roster_routines.h"
#include "game/enemies/framework/roster_services.h"
#include "game/enemies/projectiles/bomb.h"

void CatapultController::Start() {
    // No start delay; and no attack before the first load.
    targetLayer = roster::kPlayerMask;
    isAttackCoroutine = true;
}

void CatapultController::ReloadBullet() {
    // The load is counted even when no bomb could be made, so a waiting AttackCoroutine still
    // ends.
    ++loads_;
    engine::GameObject* made = bullet ? engine::Instantiate(*bullet, Root()) : nullptr;
    bomb = made ? made->GetComponentInChildren<Bomb>(true) : nullptr;
    if (bomb) {
        engine::Transform* arm = spawnPos ? spawnPos.get() : Root();
        bomb->transform()->SetPosition(arm->position());
        bomb->transform()->SetLocalScale(bombScale);
        bomb->StartCatapultBullet(arm);
        // The collider stays off while the bomb rests on the arm; Attack switches it on at launch.
        if (bomb->myCollider) bomb->myCollider->SetEnabled(false);
    }
    StartCoroutine(ReloadDelay());
}

engine::Routine CatapultController::ReloadDelay() {
    co_await engine::WaitForSeconds{attackDelay};
    // Only a living catapult returns to Idle, so the delay cannot overwrite the state of one that
    // died meanwhile.
    if (enemyStatus && enemyStatus->living) enemyStatus->state = CharacterState::Idle;
    isAttackCoroutine = false;
    if (enemyStatus) enemyStatus->isWait = false;
}

engine::Routine CatapultController::AttackCoroutine() {
    if (!bomb) co_return;
    isAttackCoroutine = true;
    roster::FaceHero(*this);
    if (enemyStatus) {
        enemyStatus->state = CharacterState::Attack;
        enemyStatus->isWait = true;
    }
    if (animator) animator->SetTrigger("Attack");
    // The attack clip ends with the next load, whose delay frees the catapult; at the event limit it
    // loads in the clip's place.
    const int32_t before = loads_;
    // The count is compared rather than the bomb reference, because bomb still refers to the
    // launched one until the next load.
    const bool reloaded =
        co_await engine::WaitUntil([this, before] { return loads_ != before; }, roster::kEventLimit);
    if (reloaded) co_return;
    // A bomb still on the arm is removed before loading, or two would sit there; one already shot
    // is left to its flight.
    if (bomb && !bomb->shootBomb) engine::Destroy(bomb->gameObject());
    ReloadBullet();
}

void CatapultController::SetAttackPos() {
    engine::Vector3 hero;
    if (!roster::HeroPosition(hero)) return;
    SetRotation(hero - Root()->position());
    // The target is fixed at this event, so the bomb lands where the hero stood, not where the
    // hero is at launch.
    desPos = hero;
}

void CatapultController::Attack() {
    if (!bomb || !enemyStatus) return;
    if (bomb->myCollider) bomb->myCollider->SetEnabled(true);
    roster::PlayAttackSound(*enemyStatus);
    const engine::Vector3 from = spawnPos ? spawnPos->position() : Root()->position();
    // Launched, the bomb leaves the arm and lives on by itself, whatever becomes of the catapult.
    bomb->transform()->SetParent(nullptr, true);
    bomb->InitBomb(from, desPos, type, 0.5f, 1.5f);
    bomb->damage = enemyStatus->damage;
    bomb->enemyType = enemyStatus->enemyType;
}

void CatapultController::RegisterAnimationEvents() {
    using engine::AnimationEvents;
    using Self = CatapultController;
    AnimationEvents::Register<Self>("SetAttackPos", &Self::SetAttackPos);
    AnimationEvents::Register<Self>("Attack", &Self::Attack);
    AnimationEvents::Register<Self>("ReloadBullet", &Self::ReloadBullet);
}

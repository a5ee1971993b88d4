/*
 * Runs the bat's dash as a chain of steps: AttackCoroutine raises isAttackCoroutine,
 * StartDashAttack fixes the direction and lays the trail, and DashCoroutine sets isDash after
 * waitTime. From then on FixedUpdate moves the body along dashDir until OnCollisionEnter meets a
 * wall and lowers isAttackCoroutine again. Wandering takes a separate path, in which Update
 * applies randomMoveDir while the state is RandomMove.
 */
#include "game/enemies/chapters_1_2/bat_controller.h"

#include "engine/core/game_object.h"
#include "engine/core/object.h"
#include "engine/core/random.h"
#include "engine/core/time.h"
#include "engine/core/transform.h"
#include "engine/navigation/nav_mesh_agent.h"
#include "engine/physics/collision.h"
#include "engine/physics/physics.h"
#include "engine/physics/rigidbody.h"
#include "game/enemies/framework/roster_routines.h"
#include "game/enemies/framework/roster_services.h"
#include "game/enemies/framework/trail_maker.h"

void BatController::Start() {
    // The bat has no start delay.
    targetLayer = roster::kFlyingSight;
}

bool BatController::Moving() const {
    return enemyStatus && enemyStatus->living && !roster::StageHalted() && !enemyStatus->isWait &&
           !enemyStatus->iced && !enemyStatus->locked && !enemyStatus->stunned;
}

void BatController::Update() {
    EnemyController::Update();
    if (!Moving() || enemyStatus->state != CharacterState::RandomMove || !rigidbody) return;
    rigidbody->SetPosition(rigidbody->position() +
                           randomMoveDir * (enemyStatus->currentMoveSpeed * engine::Time::deltaTime()));
}

void BatController::FixedUpdate() {
    if (!enemyStatus || !enemyStatus->living || !rigidbody) return;
    // Velocity is cleared before the Moving test, so a living bat that is iced, stunned or halted
    // does not drift from an earlier push.
    rigidbody->velocity = engine::Vector3::zero;
    if (!Moving() || enemyStatus->state != CharacterState::Attack || !enemyStatus->isDash) return;
    // At 25 units a second and a fixed step of 0.02 seconds this advances half a unit per step.
    rigidbody->MovePosition(rigidbody->position() + dashDir * (dashSpeed * engine::Time::fixedDeltaTime()));
    rigidbody->velocity = engine::Vector3::zero;
}

engine::Routine BatController::AttackCoroutine() {
    isAttackCoroutine = true;
    roster::FaceHero(*this);
    if (enemyStatus) enemyStatus->state = CharacterState::Attack;
    EnemyAnimatorControl();
    StartDashAttack();
    co_await engine::NextFrame{};
    // The flag stays set until the dash ends.
}

void BatController::StartDashAttack() {
    engine::Vector3 hero;
    if (!roster::HeroPosition(hero)) return;
    const engine::Vector3 at = Root()->position();
    // The direction is fixed before the telegraph wait, so the dash follows the trail even if the
    // hero has moved since.
    dashDir = roster::DirTo(at, hero);
    SetRotation(dashDir);
    // An older trail must go before the reference is overwritten, or nothing here could destroy it
    // later.
    DestroyTrail();
    if (engine::GameObject* made = roster::Spawn(trailMaker, engine::Vector3(at.x, 0.3f, at.z))) {
        trail = made->GetComponent<TrailMaker>();
        if (trail) trail->InitTrail(dashDir, engine::Vector3::zero, 1);
    }
    StartCoroutine(DashCoroutine());
}

engine::Routine BatController::DashCoroutine() {
    co_await engine::WaitForSeconds{waitTime};
    DestroyTrail();
    if (!enemyStatus) co_return;
    roster::PlayMoveSound(*enemyStatus);
    // FixedUpdate dashes only with both the Attack state and isDash set, so the state is set again
    // after the wait.
    enemyStatus->state = CharacterState::Attack;
    EnemyAnimatorControl();
    enemyStatus->isDash = true;
}

void BatController::OnCollisionEnter(const engine::Collision& collision) {
    if (!enemyStatus || !enemyStatus->isDash || !collision.gameObject) return;
    // Touching anything but a wall, the hero included, leaves the dash running.
    if (!collision.gameObject->CompareTag("Wall")) return;
    ResetDashAttack();
    dashDir = engine::Vector3::zero;
    StartCoroutine(roster::HoldWait(*this, attackDelay));
    isAttackCoroutine = false;
}

void BatController::ResetDashAttack() {
    EnemyController::ResetDashAttack();
    StartCoroutine(roster::HoldWait(*this, attackDelay));
    isAttackCoroutine = false;
}

void BatController::MoveState() {
    // A bat already in RandomMove keeps its current flight instead of starting a second one over
    // it.
    if (enemyStatus && enemyStatus->state != CharacterState::RandomMove)
        StartCoroutine(RandomMoveCoroutine());
}

engine::Routine BatController::RandomMoveCoroutine() {
    engine::Routine wander = roster::TimedWander(
        *this, randomMoveDir, [this] { return FreeRandomDirection(Root()->position() + Root()->up(), 2.0f); },
        randomMoveTime, std::nullopt, roster::WanderEnd::Always);
    co_await wander;
}

void BatController::DeadEnemy() {
    EnemyController::DeadEnemy();
    // Death during the telegraph would otherwise leave the trail lying in the room.
    DestroyTrail();
}

void BatController::DestroyTrail() {
    if (trail) engine::Destroy(trail->gameObject());
    trail = nullptr;
}

/*
 * Flies the falcon in two ways, chosen by its state. On a random leg RandomMoveCoroutine sets the
 * direction and Update makes the steps; in an attack FixedUpdate makes them for as long as isDash
 * is set. An attack runs from AttackCoroutine through StartDashAttack to DashAttackCoroutine,
 * which raises isDash and starts DashWatch. A wall contact or the watch then ends it through
 * ResetDashAttack.
 */
#include "game/enemies/chapters_5_6/falcon_controller.h"

#include "engine/core/game_object.h"
#include "engine/core/object.h"
#include "engine/core/random.h"
#include "engine/core/time.h"
#include "engine/core/transform.h"
#include "engine/navigation/nav_mesh_agent.h"
#include "engine/physics/collider.h"
#include "engine/physics/collision.h"
#include "engine/physics/rigidbody.h"
#include "game/battle_core/battle_stage.h"
#include "game/enemies/framework/roster_routines.h"
#include "game/enemies/framework/roster_services.h"
#include "game/enemies/framework/trail_maker.h"
#include "game/enemies/projectiles/falcon_bullet.h"

namespace {
using State = CharacterStatus::CharacterState;
}  // namespace

int32_t FalconController::ShotCount(int32_t type_, int32_t roll) {
    // Any type but 0 counts as the larger one: type 2 with roll 1 gives 5 shots.
    return (type_ == 0 ? 3 : 4) + (roll != 0 ? 1 : 0);
}

void FalconController::Start() {
    EnemyController::Start();
    targetLayer = roster::kFlyingSight;
}

// A falcon without a status counts as halted, so callers that get false may use enemyStatus.
bool FalconController::Halted() const {
    if (roster::StageHalted() || !enemyStatus) return true;
    return enemyStatus->isWait || enemyStatus->iced || enemyStatus->locked || enemyStatus->stunned;
}

void FalconController::Update() {
    EnemyController::Update();
    if (!enemyStatus || !enemyStatus->living || Halted()) return;
    if (enemyStatus->state != State::RandomMove) return;
    roster::DrivenStep(rigidbody.get(), roster::RootOf(*this),
                       randomMoveDir * (enemyStatus->currentMoveSpeed * engine::Time::deltaTime()));
}

void FalconController::FixedUpdate() {
    if (!enemyStatus || !enemyStatus->living) return;
    // Cleared even while halted, so that a push from a contact doesn't leave the falcon drifting.
    if (rigidbody) rigidbody->velocity = engine::Vector3::zero;
    // A halt only suspends the dash: isDash stays set, and the run goes on along the same dashDir
    // afterwards.
    if (Halted() || enemyStatus->state != State::Attack || !enemyStatus->isDash) return;
    // At 25 units per second and a physics step of 0.02 s this is 0.5 units a step.
    const engine::Vector3 step = dashDir * (dashSpeed * engine::Time::fixedDeltaTime());
    if (rigidbody) {
        // Moved through the simulation, so the room's walls stop it and report the contact.
        rigidbody->MovePosition(rigidbody->position() + step);
        rigidbody->velocity = engine::Vector3::zero;
    } else {
        roster::RootOf(*this)->SetPosition(roster::RootOf(*this)->position() + step);
    }
}

void FalconController::MoveState() {
    // The coroutine sets RandomMove itself, so this test keeps a second leg from starting on top
    // of a running one.
    if (enemyStatus && enemyStatus->state != State::RandomMove) StartCoroutine(RandomMoveCoroutine());
}

engine::Routine FalconController::RandomMoveCoroutine() {
    if (enemyStatus) enemyStatus->state = State::RandomMove;
    const engine::Vector3 dir =
        FreeRandomDirection(roster::RootOf(*this)->position() + engine::Vector3::up, 2.0f);
    EnemyAnimatorControl();
    randomMoveDir = dir;
    SetRotation(dir);
    co_await engine::WaitForSeconds{randomMoveTime};
    if (enemyStatus) enemyStatus->state = State::Idle;
    EnemyAnimatorControl();
    // The falcon rests between legs: isWait makes Halted true, which holds Update's movement until
    // waitTime is over.
    if (enemyStatus) enemyStatus->isWait = true;
    co_await engine::WaitForSeconds{waitTime};
    if (enemyStatus) enemyStatus->isWait = false;
}

// Returns one frame after launching the dash, with isAttackCoroutine still set; ResetDashAttack
// clears it when the dash is over.
engine::Routine FalconController::AttackCoroutine() {
    isAttackCoroutine = true;
    roster::FaceHero(*this);
    if (enemyStatus) enemyStatus->state = State::Attack;
    StartDashAttack();
    co_await engine::NextFrame{};
}

void FalconController::StartDashAttack() {
    engine::Vector3 hero;
    engine::Transform* root = roster::RootOf(*this);
    // Fixed here for the whole attack. Trail, decoy and dash share this line, so a hero who moves
    // during the telegraph can leave it. Without a hero the falcon goes straight ahead.
    dashDir = roster::HeroPosition(hero) ? roster::DirTo(root->position(), hero) : root->forward();
    SetRotation(dashDir);
    const engine::Vector3 at = root->position();
    trailVec3 = engine::Vector3(at.x, 0.3f, at.z);
    if (trailMaker) {
        engine::GameObject* made = engine::Instantiate(*trailMaker);
        if (made) made->transform()->SetPosition(trailVec3);
        trail = made ? made->GetComponent<TrailMaker>() : nullptr;
        if (trail) trail->InitTrail(dashDir, engine::Vector3::zero, 1);
    }
    StartCoroutine(DashAttackCoroutine());
}

engine::Routine FalconController::DashAttackCoroutine() {
    // The telegraph time, in which the trail lies on the floor and the falcon hasn't yet started
    // its run.
    co_await engine::WaitForSeconds{waitTime};
    DestroyTrail();
    EnemyAnimatorControl();
    if (bulletPrefab && enemyStatus) {
        const engine::Vector3 at = spawnPos ? spawnPos->position() : roster::RootOf(*this)->position();
        engine::GameObject* made = roster::Spawn(bulletPrefab, at);
        if (FalconBullet* decoy = made ? made->GetComponent<FalconBullet>() : nullptr) {
            // The integer draw gives 0 or 1, the roll that ShotCount expects.
            decoy->Init(enemyStatus->damage, ShotCount(type, engine::Random::Range(0, 2)), dashDir);
            tempFalconBullet = decoy;
        }
    }
    if (!enemyStatus) co_return;
    roster::PlayMoveSound(*enemyStatus);
    enemyStatus->state = State::Attack;
    EnemyAnimatorControl();
    // Has to be set before DashWatch starts, since its loop ends as soon as it finds the flag
    // down.
    enemyStatus->isDash = true;
    // A watch left from an earlier dash would take the new isDash for its own and cut this run
    // short by the time it had already counted.
    StopCoroutine(dashWatch_);
    dashWatch_ = StartCoroutine(DashWatch());
}

// The dash ends at a wall; failing that after its limit, or at once when the run leaves the room.
engine::Routine FalconController::DashWatch() {
    // Remembered at the start, so that any later difference means the falcon's run has left the
    // room.
    StageInfo* room = roster::CurrentRoom();
    float ran = 0.0f;
    while (enemyStatus && enemyStatus->isDash) {
        const BattleStage* game = roster::Stage();
        const bool left =
            roster::CurrentRoom() != room || (game && game->gameState == GameState::MoveNextStage);
        // With the default speed and limit an unhindered dash covers about 25 * 4 = 100 units.
        // Time spent halted counts toward the limit as well.
        if (left || ran >= dashLimit) {
            EndDash();
            co_return;
        }
        co_await engine::NextFrame{};
        ran += engine::Time::deltaTime();
    }
}

void FalconController::EndDash() {
    // Does nothing once the dash is over, so a wall contact in the same frame doesn't lead to a
    // second reset.
    if (!enemyStatus || !enemyStatus->isDash) return;
    ResetDashAttack();
}

void FalconController::OnCollisionEnter(const engine::Collision& collision) {
    if (!enemyStatus || !enemyStatus->isDash) return;
    // Only objects tagged "Wall" stop the dash; the falcon's contacts with others leave it
    // running.
    if (!collision.gameObject || !collision.gameObject->CompareTag("Wall")) return;
    ResetDashAttack();
}

void FalconController::ResetDashAttack() {
    if (navMeshAgent) navMeshAgent->SetEnabled(true);
    if (enemyStatus) {
        enemyStatus->isDash = false;
        enemyStatus->state = State::Idle;
    }
    EnemyAnimatorControl();
    dashDir = engine::Vector3::zero;
    // A running dash watch sees the dash over and ends on its next frame.
    StartCoroutine(roster::HoldWait(*this, attackDelay));
    // The attack counts as over from here, although the wait started above may still be running.
    isAttackCoroutine = false;
}

void FalconController::DestroyTrail() {
    if (trail) engine::Destroy(trail->gameObject());
    // Cleared so that a second call, such as the one from DeadEnemy, finds nothing to destroy.
    trail = nullptr;
}

void FalconController::DeadEnemy() {
    EnemyController::DeadEnemy();
    // Death during the telegraph would otherwise leave the trail lying in the room.
    DestroyTrail();
}

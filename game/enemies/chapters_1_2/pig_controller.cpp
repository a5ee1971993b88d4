/*
 * Alternates the pig between a random walk and a charge, with coroutines timing each phase and the
 * per-frame methods doing the moving. Update carries the walk along randomDir in the RandomMove
 * state; FixedUpdate carries the charge along dashDir in the Attack state while isDash is set. A
 * walk hands over to WaitCoroutine, and a charge to DashCoroutine, which rests for attackDelay and
 * starts the next walk.
 */
#include "game/enemies/chapters_1_2/pig_controller.h"

#include "engine/core/game_object.h"
#include "engine/core/random.h"
#include "engine/core/time.h"
#include "engine/core/transform.h"
#include "engine/navigation/nav_mesh_agent.h"
#include "engine/physics/collision.h"
#include "engine/physics/physics.h"
#include "engine/physics/rigidbody.h"
#include "game/enemies/framework/roster_routines.h"
#include "game/enemies/framework/roster_services.h"

namespace {
// Layers 4, 9 and 19: what the walk refuses to walk into.
constexpr int32_t kWalkBlockers = (1 << 4) | (1 << 9) | (1 << 19);
}  // namespace

engine::Vector3 PigController::AxisOf(int32_t n) {
    return roster::WalkAxis(n);
}

void PigController::Start() {
    // The pig has no start delay; walls and obstacles do not hide the hero from its charge decision.
    targetLayer = roster::kPlayerMask;
    // Stops the walk held by this handle, so that a restart does not leave two of them setting
    // randomDir and the state.
    if (randomMoveCoroutine.running()) StopCoroutine(randomMoveCoroutine);
    randomMoveCoroutine = StartCoroutine(RandomMoveCoroutine());
}

bool PigController::Halted() const {
    // The null test comes first, so a false answer also tells the callers that enemyStatus can be
    // read.
    return !enemyStatus || roster::StageHalted() || enemyStatus->isWait || enemyStatus->iced ||
           enemyStatus->locked || enemyStatus->stunned;
}

void PigController::Update() {
    EnemyController::Update();
    if (Halted() || enemyStatus->state != CharacterState::RandomMove) return;
    const engine::Vector3 step = randomDir * (enemyStatus->currentMoveSpeed * engine::Time::deltaTime());
    if (rigidbody) {
        rigidbody->SetPosition(rigidbody->position() + step);
        rigidbody->velocity = engine::Vector3::zero;
    } else {
        Root()->SetPosition(Root()->position() + step);
    }
    if (navMeshAgent) navMeshAgent->SetVelocity(engine::Vector3::zero);
}

void PigController::FixedUpdate() {
    if (!enemyStatus || !enemyStatus->living) return;
    // Done before the halt test, so contacts do not push a living pig along while it is frozen or
    // waiting.
    if (rigidbody) rigidbody->velocity = engine::Vector3::zero;
    if (Halted() || enemyStatus->state != CharacterState::Attack || !enemyStatus->isDash) return;
    // At the default values a full charge covers about 7.5 * 0.5 = 3.75 units.
    const engine::Vector3 step = dashDir * (dashSpeed * engine::Time::fixedDeltaTime());
    if (rigidbody) {
        rigidbody->MovePosition(rigidbody->position() + step);
        rigidbody->velocity = engine::Vector3::zero;
    } else {
        Root()->SetPosition(Root()->position() + step);
    }
    if (navMeshAgent) navMeshAgent->SetVelocity(engine::Vector3::zero);
}

engine::Routine PigController::RandomMoveCoroutine() {
    // Being frozen, locked or stunned postpones the walk instead of using up its waitTime.
    while (enemyStatus && (enemyStatus->iced || enemyStatus->locked || enemyStatus->stunned))
        co_await engine::NextFrame{};
    if (!enemyStatus) co_return;
    enemyStatus->state = CharacterState::RandomMove;
    EnemyAnimatorControl();
    if (navMeshAgent) navMeshAgent->SetEnabled(false);
    SetRandomDir();
    co_await engine::WaitForSeconds{waitTime};
    if (!enemyStatus) co_return;
    if (enemyStatus->living) enemyStatus->state = CharacterState::Idle;
    EnemyAnimatorControl();
    if (navMeshAgent) navMeshAgent->SetEnabled(true);
    isAttackCoroutine = false;
    StartCoroutine(WaitCoroutine());
}

void PigController::SetRandomDir() {
    randomDir = roster::DrawFreeAxis(Root()->position() + Root()->up(), kWalkBlockers, randomNum);
    SetRotation(randomDir);
}

engine::Routine PigController::AttackCoroutine() {
    isAttackCoroutine = true;
    roster::FaceHero(*this);
    if (enemyStatus) enemyStatus->state = CharacterState::Attack;
    EnemyAnimatorControl();
    Attack();
    co_await engine::NextFrame{};
    // The flag stays set until the dash sequence clears it.
}

void PigController::Attack() {
    if (enemyStatus) enemyStatus->state = CharacterState::Attack;
    EnemyAnimatorControl();
    StartDashAttack();
}

void PigController::StartDashAttack() {
    if (!enemyStatus) return;
    if (navMeshAgent) navMeshAgent->SetEnabled(false);
    engine::Vector3 hero;
    // Both points are flattened, so a height difference does not tilt the charge; without a hero
    // it goes straight ahead.
    dashDir = roster::HeroPosition(hero) ? roster::DirTo(roster::Flat(Root()->position()), roster::Flat(hero))
                                         : Root()->forward();
    SetRotation(dashDir);
    // Set after dashDir, because this flag lets FixedUpdate move the pig and OnCollisionEnter stop
    // it.
    enemyStatus->isDash = true;
    roster::PlayMoveSound(*enemyStatus);
    StartCoroutine(DashCoroutine());
}

engine::Routine PigController::DashCoroutine() {
    co_await engine::WaitForSeconds{dashTime};
    ResetDashAttack();
    dashDir = engine::Vector3::zero;
    // Makes Halted answer true for the rest; it has to fall before the next walk, or Update would
    // refuse to move.
    if (enemyStatus) enemyStatus->isWait = true;
    co_await engine::WaitForSeconds{attackDelay};
    if (enemyStatus) enemyStatus->isWait = false;
    isAttackCoroutine = false;
    StartCoroutine(RandomMoveCoroutine());
}

void PigController::OnCollisionEnter(const engine::Collision& collision) {
    if (!enemyStatus || !enemyStatus->isDash || !collision.gameObject) return;
    if (collision.gameObject->CompareTag("Wall") || collision.gameObject->CompareTag("Obstacle"))
        dashDir = engine::Vector3::zero;
}

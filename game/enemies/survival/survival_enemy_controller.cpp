/*
 * Moves a horde enemy towards the hero and, for type 1, adds a telegraphed dash. Update picks
 * between chasing and attacking by state and distance; a dash goes from AttackCoroutine through
 * StartDashAttack to DashSequence, while FixedUpdate moves the body. EndDashAttack returns it to
 * Idle and starts the recharge. canDash marks a ready dash and isDash one in motion. ResetEnemy
 * and DeadEnemy bracket one life, including the use of a trail from the run.
 */
#include "game/enemies/survival/survival_enemy_controller.h"

#include "engine/animation/animator.h"
#include "engine/core/game_object.h"
#include "engine/core/random.h"
#include "engine/core/time.h"
#include "engine/core/transform.h"
#include "engine/navigation/nav_mesh_agent.h"
#include "engine/physics/collision.h"
#include "engine/physics/rigidbody.h"
#include "game/battle_core/battle_events.h"
#include "game/battle_core/battle_stage.h"
#include "game/enemies/framework/trail_maker.h"
#include "game/enemies/survival/survival_run.h"
#include "game/foundation/design_data/data_manager.h"
#include "game/foundation/sound/sound_manager.h"
#include "game/hero/player_status.h"

namespace {

// The body is light while it dashes and almost immovable otherwise, so other bodies can hardly
// push it.
constexpr float kDashMass = 100.0f;
constexpr float kStandMass = 999999.0f;

const PlayerStatus* Hero() {
    return PlayerStatus::instance;
}

}  // namespace

bool SurvivalEnemyController::Held() const {
    const BattleStage* game = BattleStage::Current();
    return BattleEvents::Paused() ||
           (game && (game->gameState == GameState::MoveNextStage || game->gameState == GameState::End));
}

void SurvivalEnemyController::Update() {
    // 1. The body never drifts on its own.
    if (rigidbody) rigidbody->velocity = engine::Vector3::zero;
    if (!enemyStatus) return;
    // 2. Held under a panel and while the run changes stage or ends.
    if (Held()) {
        // StopMoveToPlayer is called only while a chase is on and the agent is enabled.
        if (isMoveToPlayer && navMeshAgent && navMeshAgent->enabled()) StopMoveToPlayer();
        return;
    }
    // 3. A dead enemy lets go of its agent and switches its controller off.
    if (!enemyStatus->living) {
        if (navMeshAgent && navMeshAgent->enabled()) {
            navMeshAgent->SetVelocity(engine::Vector3::zero);
            navMeshAgent->updatePosition = false;
            SetEnabled(false);
        }
        return;
    }
    // 4. A free enemy acts by its state.
    if (enemyStatus->isWait || enemyStatus->iced || enemyStatus->stunned) return;
    if (enemyStatus->state == CharacterState::Move) {
        MoveState();
        return;
    }
    // A dash holds the Attack state from its wind-up to EndDashAttack, so Update starts nothing
    // else meanwhile.
    if (enemyStatus->state != CharacterState::Idle) return;
    const PlayerStatus* hero = Hero();
    if (!hero) return;
    const float d = engine::Vector3::Distance(Root()->position(), hero->transform()->position());
    // isAttackCoroutine keeps a second attack from starting; in both cases the enemy goes on
    // chasing.
    if (d > kDashRange || isAttackCoroutine) {
        MoveState();
        return;
    }
    StartCoroutine(AttackCoroutine());
}

void SurvivalEnemyController::MoveState() {
    const PlayerStatus* hero = Hero();
    if (myType == 1 && canDash && hero) {
        const float d = engine::Vector3::Distance(Root()->position(), hero->transform()->position());
        if (d > kDashRange) {
            // Too far for a dash: the ready dash is given up and recharges.
            canDash = false;
            // A running recharge is stopped first, so there is one timer and it counts the full
            // dashDelay from now.
            StopCoroutine(recharge_);
            recharge_ = StartCoroutine(DashRecharge());
        } else {
            // Near enough: stands and waits for its attack sequence.
            StopMoveToPlayer();
            return;
        }
    }
    MoveToPlayer();
}

// Only a type 1 enemy with a ready dash attacks here; any other just keeps moving, even within
// dash range.
engine::Routine SurvivalEnemyController::AttackCoroutine() {
    if (myType == 1 && canDash && Hero()) {
        isAttackCoroutine = true;
        engine::Vector3 dir = Hero()->transform()->position() - Root()->position();
        SetRotation(dir.normalized());
        if (enemyStatus) enemyStatus->state = CharacterState::Attack;
        StartDashAttack();
    } else {
        MoveState();
    }
    co_await engine::NextFrame{};
}

void SurvivalEnemyController::StartDashAttack() {
    const PlayerStatus* hero = Hero();
    canDash = false;
    const engine::Vector3 at = Root()->position();
    // The direction is fixed before the wind-up, so a hero who steps aside during waitTime is not
    // followed.
    dashDir = hero ? (hero->transform()->position() - at).normalized() : Root()->forward();
    SetRotation(dashDir);
    if (trailMaker) {
        trailVec3 = engine::Vector3(at.x, 0.3f, at.z);
        trailMaker->transform()->SetPosition(trailVec3);
        // The trail maker is reused from dash to dash, so its old trail is cleared before it is
        // shown again.
        trailMaker->ClearTrail();
        trailMaker->gameObject()->SetActive(true);
        trailMaker->InitTrail(dashDir, engine::Vector3::zero, 1);
    }
    StopCoroutine(dash_);
    dash_ = StartCoroutine(DashSequence());
}

engine::Routine SurvivalEnemyController::DashSequence() {
    co_await engine::WaitForSeconds{waitTime};
    // The agent is off during the dash, as it would otherwise steer the same body that FixedUpdate
    // moves.
    if (navMeshAgent) navMeshAgent->SetEnabled(false);
    if (rigidbody) rigidbody->mass = kDashMass;
    if (trailMaker) trailMaker->gameObject()->SetActive(false);
    if (SoundManager* sound = SoundManager::instance; sound && enemyStatus && DataManager::instance) {
        const auto& table = DataManager::instance->enemyInfo;
        if (auto row = table.find(enemyStatus->enemyId); row != table.end())
            sound->PlayEnemyMove(row->second.moveSoundType);
    }
    if (enemyStatus) enemyStatus->state = CharacterState::Attack;
    EnemyAnimatorControl();
    // Set last: from here on FixedUpdate moves the body and a wall can end the dash.
    isDash = true;
    co_await engine::WaitForSeconds{dashTime};
    // A wall may already have ended the dash during the wait.
    if (isDash) EndDashAttack();
}

engine::Routine SurvivalEnemyController::DashRecharge() {
    co_await engine::WaitForSeconds{dashDelay};
    canDash = true;
}

void SurvivalEnemyController::EndDashAttack() {
    // The wall and the timer both lead here; the second call finds isDash false and changes
    // nothing.
    if (!isDash) return;
    isDash = false;
    if (navMeshAgent) navMeshAgent->SetEnabled(true);
    if (enemyStatus) enemyStatus->state = CharacterState::Idle;
    EnemyAnimatorControl();
    isAttackCoroutine = false;
    dashDir = engine::Vector3::zero;
    if (rigidbody) {
        rigidbody->mass = kStandMass;
        rigidbody->velocity = engine::Vector3::zero;
    }
    StopCoroutine(recharge_);
    // The recharge counts from the end of the dash, not from its start.
    recharge_ = StartCoroutine(DashRecharge());
}

void SurvivalEnemyController::FixedUpdate() {
    if (!enemyStatus || !enemyStatus->living || Held()) return;
    // A frozen, locked or stunned dasher skips the step, and the lost distance is not made up
    // later.
    if (enemyStatus->isWait || enemyStatus->iced || enemyStatus->locked || enemyStatus->stunned) return;
    if (enemyStatus->state != CharacterState::Attack || !isDash || !rigidbody) return;
    // The step is speed times the fixed time: at a dashSpeed of 10 and 0.02 s it is 0.2 units.
    rigidbody->MovePosition(Root()->position() + dashDir * (dashSpeed * engine::Time::fixedDeltaTime()));
    rigidbody->velocity = engine::Vector3::zero;
}

void SurvivalEnemyController::OnCollisionEnter(const engine::Collision& collision) {
    if (isDash && collision.gameObject && collision.gameObject->CompareTag("Wall")) EndDashAttack();
}

// Prepares the enemy for another life: the agent and controller that death switched off come back
// on, and dash flags and timers left from before are cleared.
void SurvivalEnemyController::ResetEnemy() {
    SetEnabled(true);
    if (navMeshAgent) navMeshAgent->SetEnabled(true);
    if (animator) {
        animator->SetBool("Idle", true);
        animator->SetBool("Move", false);
        animator->SetBool("Attack", false);
    }
    isAttackCoroutine = false;
    isMoveToPlayer = false;
    if (navMeshAgent) {
        navMeshAgent->updatePosition = true;
        if (enemyStatus) navMeshAgent->speed = enemyStatus->moveSpeed;
    }
    canDash = false;
    isDash = false;
    StopCoroutine(dash_);
    StopCoroutine(recharge_);
    if (myType != 1) return;
    // A trail is asked for only when none is held, so repeated resets do not take a second one.
    if (SurvivalRun* run = SurvivalRun::Current(); run && !trailMaker) trailMaker = run->GetTrailMaker();
    // A draw of 50 or more starts with a recharge, 49 or less can dash at once, so dashers that
    // appear together do not all dash together.
    if (engine::Random::Range(0, 100) > 49)
        recharge_ = StartCoroutine(DashRecharge());
    else
        canDash = true;
}

void SurvivalEnemyController::DeadEnemy() {
    EnemyController::DeadEnemy();
    StopAllCoroutines();
    // The chase is stopped while the agent is still enabled; the last step switches the agent off.
    if (isMoveToPlayer && navMeshAgent && navMeshAgent->enabled()) StopMoveToPlayer();
    isDash = false;
    if (myType == 1 && trailMaker) {
        trailMaker->gameObject()->SetActive(false);
        // The trail is handed back by its flag and the reference dropped, or two dashers could end
        // up drawing with the same trail.
        trailMaker->isUsed = false;
        trailMaker = nullptr;
    }
    if (navMeshAgent) navMeshAgent->SetEnabled(false);
}

/*
 * Runs the sting's volleys and its short random flights. AttackCoroutine starts the clip and
 * waits, while the clip's events fire the shots through Attack and report the end through
 * EndAttackAni. Between attacks, RandomMoveCoroutine picks a direction and times the flight, and
 * Update makes the actual steps for as long as the state is RandomMove. The state and
 * randomMoveDir are the link between the two.
 */
#include "game/enemies/chapters_1_2/sting_controller.h"

#include "engine/animation/animation_event_registry.h"
#include "engine/core/game_object.h"
#include "engine/core/random.h"
#include "engine/core/time.h"
#include "engine/core/transform.h"
#include "engine/physics/collider.h"
#include "engine/physics/physics.h"
#include "engine/physics/rigidbody.h"
#include "game/enemies/framework/roster_routines.h"
#include "game/enemies/framework/roster_services.h"
#include "game/enemies/framework/temp_bullet.h"

void StingController::Start() {
    EnemyController::Start();
    targetLayer = roster::kFlyingSight;
    // A summoned sting gets a rage flight time of 1 second in place of the configured one.
    if (enemyStatus && enemyStatus->isSummoned) rageRandomMoveTime = 1.0f;
}

void StingController::Update() {
    EnemyController::Update();
    // These conditions hold back the step but not the timer in RandomMoveCoroutine, so time spent
    // frozen or stunned still counts toward the flight.
    if (!enemyStatus || !enemyStatus->living || roster::StageHalted() || enemyStatus->isWait ||
        enemyStatus->iced || enemyStatus->locked || enemyStatus->stunned ||
        enemyStatus->state != CharacterState::RandomMove)
        return;
    engine::Transform* root = Root();
    // Scaled by the frame time, so the distance flown does not depend on the frame rate.
    const engine::Vector3 step = randomMoveDir * (enemyStatus->currentMoveSpeed * engine::Time::deltaTime());
    if (rigidbody)
        rigidbody->SetPosition(rigidbody->position() + step);
    else
        root->SetPosition(root->position() + step);
}

engine::Routine StingController::AttackCoroutine() {
    isAttackCoroutine = true;
    roster::FaceHero(*this);
    if (enemyStatus) enemyStatus->state = CharacterState::Attack;
    EnemyAnimatorControl();
    endAttackAnimation = false;
    // The limit lets the attack end even if the clip sends no end event.
    co_await engine::WaitUntil([this] { return endAttackAnimation; }, roster::kEventLimit);
    if (enemyStatus) {
        if (enemyStatus->living) enemyStatus->state = CharacterState::Idle;
        EnemyAnimatorControl();
    }
    co_await engine::WaitForSeconds{attackDelay};
    isAttackCoroutine = false;
}

void StingController::Attack() {
    if (!enemyStatus) return;
    roster::PlayAttackSound(*enemyStatus);
    // One volley is one shot per set spawn point, each along that point's own forward.
    for (const auto& spawn : spawns) {
        if (!spawn) continue;
        engine::GameObject* made = roster::Spawn(bullet, spawn->position(), spawn->rotation());
        if (TempBullet* shot = made ? made->GetComponent<TempBullet>() : nullptr) {
            shot->UpdateDir(spawn->forward());
            shot->SetSpeed(0.7f);
            shot->damage = enemyStatus->damage;
            shot->enemyType = enemyStatus->enemyType;
        }
    }
}

void StingController::EndAttackAni() {
    endAttackAnimation = true;
}

void StingController::MoveState() {
    // The guard keeps a second flight routine from starting while one is under way.
    if (enemyStatus && enemyStatus->state != CharacterState::RandomMove)
        StartCoroutine(RandomMoveCoroutine());
}

engine::Routine StingController::RandomMoveCoroutine() {
    if (!enemyStatus) co_return;
    enemyStatus->state = CharacterState::RandomMove;
    EnemyAnimatorControl();
    const engine::Vector3 at = Root()->position();
    // The ray starts at ground level plus the root's up vector, so the sting's own height does not
    // matter.
    const engine::Vector3 from = engine::Vector3(at.x, 0.0f, at.z) + Root()->up();
    // Up to ten directions are tried, and the first without a wall within 2 units wins. If all ten
    // are blocked, the previous direction stays in use.
    for (int32_t attempt = 0; attempt < 10; ++attempt) {
        engine::Vector3 pick = engine::Random::RangeXZ(-2.0f, 2.0f, 0.0f, -2.0f, 2.0f);
        // A pick too short to normalize becomes zero, which means hovering in place.
        pick = pick.magnitude() < 0.00001f ? engine::Vector3::zero : pick.normalized();
        engine::RaycastHit hit;
        const bool blocked = engine::Physics::Raycast(from, pick, hit, 2.0f) && hit.collider &&
                             hit.collider->gameObject()->CompareTag("Wall");
        if (!blocked) {
            randomMoveDir = pick;
            SetRotation(randomMoveDir);
            break;
        }
    }
    co_await engine::WaitForSeconds{enemyStatus->isRage ? rageRandomMoveTime : randomMoveTime};
    // Another action may have changed the state during the flight; it is then left alone, and no
    // wait is started.
    if (!enemyStatus || enemyStatus->state != CharacterState::RandomMove) co_return;
    enemyStatus->state = CharacterState::Idle;
    EnemyAnimatorControl();
    StartCoroutine(WaitCoroutine());
}

void StingController::RegisterAnimationEvents() {
    using engine::AnimationEvents;
    using Self = StingController;
    // The clip's event calls Attack at the moment of firing, so AttackCoroutine does not shoot by
    // itself.
    AnimationEvents::Register<Self>("Attack", &Self::Attack);
    AnimationEvents::Register<Self>("EndAttackAni", &Self::EndAttackAni);
}

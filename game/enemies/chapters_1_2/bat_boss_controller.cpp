/*
 * Drives a flying boss that picks between a series of dashes, a dash ending in a wave, and a wave
 * alone. Dash fixes the direction and lays a trail, DashCoroutine raises isDash once the trail has
 * arrived, and FixedUpdate carries the body until a wall is hit. WaitCoroutine follows each wall
 * hit or wave and either calls Attack for another dash or returns to wandering. dashCount,
 * non-zero only during a series, and randomNum carry the choice between these steps.
 */
#include "game/enemies/chapters_1_2/bat_boss_controller.h"

#include "engine/core/game_object.h"
#include "engine/core/object.h"
#include "engine/core/random.h"
#include "engine/core/time.h"
#include "engine/core/transform.h"
#include "engine/physics/collision.h"
#include "engine/physics/physics.h"
#include "engine/physics/rigidbody.h"
#include "game/battle_core/battle_events.h"
#include "game/enemies/framework/roster_routines.h"
#include "game/enemies/framework/roster_services.h"
#include "game/enemies/framework/temp_bullet.h"
#include "game/enemies/framework/trail_maker.h"

void BatBossController::Start() {
    targetLayer = roster::kFlyingSight;
    waitTime = 0.25f;
    BossStartDelay();
}

bool BatBossController::Moving() const {
    return enemyStatus && enemyStatus->living && !roster::StageHalted() && !enemyStatus->isWait &&
           !enemyStatus->iced && !enemyStatus->stunned;
}

void BatBossController::Update() {
    EnemyController::Update();
    if (!Moving() || enemyStatus->state != CharacterState::RandomMove || !rigidbody) return;
    rigidbody->SetPosition(rigidbody->position() +
                           randomMoveDir * (enemyStatus->currentMoveSpeed * engine::Time::deltaTime()));
}

void BatBossController::FixedUpdate() {
    if (!enemyStatus || !enemyStatus->living || !rigidbody) return;
    // Velocity is cleared every step so that pushes from collisions don't make the body drift; its
    // movement comes from the explicit position changes.
    rigidbody->velocity = engine::Vector3::zero;
    if (!BattleEvents::HudShown()) return;
    if (!Moving() || enemyStatus->state != CharacterState::Attack || !enemyStatus->isDash) return;
    const float dt = engine::Time::fixedDeltaTime();
    rigidbody->MovePosition(rigidbody->position() + dashDir * (dashSpeed * dt));
    rigidbody->velocity = engine::Vector3::zero;
    dashTime += dt;
    if (dashTime > 5.0f) {
        dashTime = 0.0f;
        enemyStatus->isDash = false;
        roster::CameraShake();
        EnemyController::ResetDashAttack();
        dashDir = engine::Vector3::zero;
    }
}

void BatBossController::Attack() {
    // Inside a series no new draw is made. randomNum is held at 0 so that the wall hit leads to
    // the pause and not to a wave.
    if (dashCount != 0) {
        randomNum = 0;
        ++dashCount;
        Dash();
        return;
    }
    // 0 starts a series, 1 is a single dash with a wave at the wall, and 2 is a wave on the spot.
    randomNum = engine::Random::Range(0, 3);
    if (randomNum == 0) {
        ++dashCount;
        Dash();
    } else if (randomNum == 1) {
        Dash();
    } else {
        WaveAttack();
    }
}

void BatBossController::Dash() {
    if (!enemyStatus) return;
    enemyStatus->state = CharacterState::Attack;
    EnemyAnimatorControl();
    engine::Vector3 hero;
    const engine::Vector3 at = Root()->position();
    // The direction is fixed here, before the trail and the wait, so a hero who moves aside
    // afterwards is not followed. Without a hero the boss dashes straight ahead.
    dashDir = roster::HeroPosition(hero) ? roster::DirTo(at, hero) : Root()->forward();
    SetRotation(dashDir);
    DestroyTrail();
    if (engine::GameObject* made = roster::Spawn(trailMaker, engine::Vector3(at.x, 0.3f, at.z))) {
        trail = made->GetComponent<TrailMaker>();
        if (trail) trail->InitTrail(dashDir, engine::Vector3::zero, 1);
    }
    StartCoroutine(DashCoroutine());
}

engine::Routine BatBossController::DashCoroutine() {
    // A trail that could not be made, or is already gone, counts as arrived, so the dash still
    // takes place.
    co_await engine::WaitUntil([this] { return !trail || trail->isArrive; }, roster::kEventLimit);
    co_await engine::WaitForSeconds{waitTime};
    if (!enemyStatus) co_return;
    roster::PlayMoveSound(*enemyStatus);
    DestroyTrail();
    enemyStatus->state = CharacterState::Attack;
    EnemyAnimatorControl();
    // The clock and the flag are set only now, since FixedUpdate starts moving the body as soon as
    // isDash is true.
    dashTime = 0.0f;
    enemyStatus->isDash = true;
    dashSpeed = DashSpeed(roster::Difficulty(), randomNum);
}

void BatBossController::OnCollisionEnter(const engine::Collision& collision) {
    if (!enemyStatus || !enemyStatus->isDash || !collision.gameObject) return;
    if (!collision.gameObject->CompareTag("Wall")) return;
    dashTime = 0.0f;
    roster::CameraShake();
    EnemyController::ResetDashAttack();
    dashDir = engine::Vector3::zero;
    // The wave attack starts WaitCoroutine itself; falling through would run two pauses side by
    // side, each able to start the next move.
    if (randomNum == 1) {
        if (enemyModelTF) enemyModelTF->SetLocalRotation(engine::Quaternion::identity);
        WaveAttack();
        return;  // the wave attack ends in the pause sequence
    }
    StartCoroutine(WaitCoroutine());
}

void BatBossController::MakeWave(const engine::Vector3& dir, float speed) {
    const engine::Vector3 at = Root()->position() + engine::Vector3::up;
    if (!enemyStatus) return;
    waveBullet = roster::ShootTempBullet(waveTemplate, at, dir, speed, *enemyStatus);
}

void BatBossController::WaveAttack() {
    if (!enemyStatus) return;
    roster::PlayAttackSound(*enemyStatus);
    roster::FaceHero(*this);
    const engine::Vector3 facing = Root()->forward();
    const int32_t difficulty = roster::Difficulty();
    const float speed = WaveSpeed(difficulty);
    MakeWave(facing, speed);
    // A count of 3 adds waves 30 degrees to either side of the facing; with another count the
    // middle wave flies alone.
    if (WaveCount(difficulty) == 3) {
        MakeWave(roster::TurnY(facing, 30.0f), speed);
        MakeWave(roster::TurnY(facing, -30.0f), speed);
    }
    StartCoroutine(WaitCoroutine());
}

engine::Routine BatBossController::WaitCoroutine() {
    if (!enemyStatus) co_return;
    enemyStatus->isWait = true;
    co_await engine::WaitForSeconds{0.25f};
    if (!enemyStatus) co_return;
    enemyStatus->isWait = false;
    // The limit is drawn anew after each dash as 2 or 3. A count of 1 is below both, a count of 2
    // only below 3, and a count of 3 below neither, so a series has two or three dashes.
    if (dashCount != 0 && dashCount < engine::Random::Range(2, 4)) {
        Attack();
        co_return;
    }
    enemyStatus->isWait = true;
    co_await engine::WaitForSeconds{0.25f};
    if (!enemyStatus) co_return;
    enemyStatus->isWait = false;
    // Left non-zero, the count would make the next Attack carry on the old series instead of
    // drawing a new move.
    dashCount = 0;
    if (enemyStatus->state != CharacterState::RandomMove) StartCoroutine(RandomMoveCoroutine());
}

engine::Routine BatBossController::RandomMoveCoroutine() {
    engine::Routine wander = roster::TimedWander(
        *this, randomMoveDir, [this] { return FreeRandomDirection(Root()->position() + Root()->up(), 2.0f); },
        randomMoveTime, 0.25f, roster::WanderEnd::Always);
    co_await wander;
}

void BatBossController::DeadEnemy() {
    EnemyController::DeadEnemy();
    // The trail is a separate object that would otherwise stay in the scene when the boss dies
    // while preparing a dash.
    DestroyTrail();
}

void BatBossController::DestroyTrail() {
    if (trail) engine::Destroy(trail->gameObject());
    trail = nullptr;
}

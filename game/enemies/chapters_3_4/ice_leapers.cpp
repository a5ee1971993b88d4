/*
 * Implements three enemies that close in on the hero by a leap or a dash. The bunny runs its whole
 * jump in one coroutine that moves the model and the root separately, while the ghost and the wolf
 * set a state and a direction that Update uses for roaming and FixedUpdate for dashing. An attack
 * sets isAttackCoroutine at its start, and whatever ends the move must clear it, or no further
 * attack is released. The dashes of ghost and wolf also have a watch coroutine that ends them
 * after a time limit or when the room changes.
 */
#include "game/enemies/chapters_3_4/ice_leapers.h"

#include <algorithm>

#include "engine/animation/animation_event_registry.h"
#include "engine/core/game_object.h"
#include "engine/core/random.h"
#include "engine/core/time.h"
#include "engine/core/transform.h"
#include "engine/navigation/nav_mesh_agent.h"
#include "engine/physics/capsule_collider.h"
#include "engine/physics/collision.h"
#include "engine/physics/physics.h"
#include "engine/physics/rigidbody.h"
#include "game/battle_core/battle_stage.h"
#include "game/battle_core/hp_bar.h"
#include "game/battle_core/stage_info.h"
#include "game/enemies/framework/roster_routines.h"
#include "game/enemies/framework/roster_services.h"
#include "game/enemies/framework/temp_bullet.h"
#include "game/enemies/framework/trail_maker.h"
#include "game/foundation/sound/sound_manager.h"

namespace {

using State = CharacterStatus::CharacterState;

// Walls, obstacles and layer 4: what the wolf's roaming ray must not meet.
constexpr int32_t kWolfRoamMask = (1 << 4) | (1 << 9) | (1 << 19);
constexpr int32_t kWolfDashSound = 14;

// Any one of these stops the roaming and dashing steps below, but leaves the state and the
// direction as they are, so the move resumes afterwards.
bool Hindered(const EnemyStatus& s) {
    return s.isWait || s.iced || s.locked || s.stunned;
}

// The room changes: the run moves on to the next room.
bool RoomChanging() {
    const BattleStage* game = roster::Stage();
    return game && game->gameState == GameState::MoveNextStage;
}

}  // namespace

// ---- ice bunny ----

engine::Vector3 IceBunnyController::LandingPoint(const engine::Vector3& hero, bool hasRoom, int32_t roomSize,
                                                 bool tower) {
    // The clamps below work on this slightly shifted point; without a room it is returned
    // unclamped.
    engine::Vector3 p = hero + engine::Vector3(0.01f, 0.1f, 0.01f);
    if (!hasRoom) return p;
    // A hero at x = 7 gives 7.01, which is pulled in to 5.7, so the bunny lands inside the side
    // limits.
    p.x = std::clamp(p.x, -5.7f, 5.7f);
    if (tower) {
        // In tower mode the rooms follow each other every 40 units along z: a roomSize of 2 gives
        // a base of 80 and a landing range of 80 to 98.
        const float base = static_cast<float>(roomSize) * 40.0f;
        p.z = std::clamp(p.z, base, base + 18.0f);
    } else if (roomSize != 0) {
        p.z = std::clamp(p.z, 0.0f, 18.0f);
    } else {
        // Outside tower mode a roomSize of 0 has its own range further along z; other sizes use 0
        // to 18.
        p.z = std::clamp(p.z, 72.0f, 85.0f);
    }
    return p;
}

void IceBunnyController::Start() {
    targetLayer = roster::kFlyingSight;
    const BattleStage* game = roster::Stage();
    // Only a bunny that appears within the first half second of the stage gets the start delay;
    // one that appears later acts at once.
    if (game && engine::Time::time() - game->stageStartTime < 0.5f) StartCoroutine(StartDealyCoroutine());
    // The agent must not turn the body, because this class sets the facing itself with FaceHero
    // and SetRotation.
    if (navMeshAgent) navMeshAgent->updateRotation = false;
    canJumpAttack = true;
}

void IceBunnyController::OutAttackRange() {
    MoveToPlayer();
}

void IceBunnyController::InAttackRangeCanNotAttack() {
    MoveToPlayer();
}

void IceBunnyController::MoveState() {
    MoveToPlayer();
    engine::Vector3 hero;
    if (!enemyStatus || !roster::HeroPosition(hero)) return;
    const engine::Vector3 at = roster::Flat(roster::RootOf(*this)->position());
    // Stops walking only when a jump is ready; during the cooldown the bunny keeps following the
    // hero even inside its range.
    if (engine::Vector3::Distance(at, hero) <= enemyStatus->attackRange && canJumpAttack) StopMoveToPlayer();
}

engine::Routine IceBunnyController::AttackCoroutine() {
    isAttackCoroutine = true;
    roster::FaceHero(*this);
    if (enemyStatus) enemyStatus->state = State::Attack;
    EnemyAnimatorControl();
    Attack();
    co_await engine::NextFrame{};
}

void IceBunnyController::Attack() {
    // AttackCoroutine has already claimed the attack, so it is given back here; otherwise the
    // bunny would stay locked in an attack that never runs.
    if (!canJumpAttack) {
        isAttackCoroutine = false;
        MoveToPlayer();
        return;
    }
    StopMoveToPlayer();
    // The cooldown runs beside the jump and counts from take-off, so the flight time is part of
    // it.
    StartCoroutine(JumpCooldown());
    StartCoroutine(JumpCoroutine());
}

engine::Routine IceBunnyController::JumpCooldown() {
    canJumpAttack = false;
    // The upper bound is exclusive: the wait is a whole number of seconds from 5 to 9.
    const float wait = static_cast<float>(engine::Random::Range(5, 10));
    co_await engine::WaitForSeconds{wait};
    canJumpAttack = true;
}

engine::Routine IceBunnyController::JumpCoroutine() {
    if (!enemyStatus) co_return;
    // From here to the landing the bunny has no collider, is invincible and hides its shadow and
    // health bar. Each of these is undone after the descent, so an early exit in between would
    // leave them switched off.
    if (capsuleCollider) capsuleCollider->SetEnabled(false);
    enemyStatus->state = State::Jump;
    enemyStatus->isInvincibility = true;
    enemyStatus->SetOutLineEffect(1);
    if (myShadow) myShadow->SetActive(false);
    if (HpBar* bar = enemyStatus->myHpBar.get()) {
        bar->StopHpEffect();
        bar->gameObject()->SetActive(false);
    }
    // Disabled before the root is moved by hand further down, so that the agent does not hold it
    // to its old place.
    if (navMeshAgent) navMeshAgent->SetEnabled(false);
    // The bunny's own position is the starting value for the case that there is no hero to aim at.
    engine::Vector3 hero = roster::RootOf(*this)->position();
    roster::HeroPosition(hero);
    const StageInfo* room = roster::CurrentRoom();
    // Fixed at take-off and marked by the warning circle; a hero who moves away during the flight
    // is not followed.
    desPos = LandingPoint(hero, room != nullptr, room ? room->size : 0, roster::TowerMode());
    // A running hit animation is stopped and the model reset to zero, because the flight adds to
    // the local position and would carry an offset along to the landing.
    if (hitAniCoroutine.running()) StopCoroutine(hitAniCoroutine);
    if (enemyModelTF) enemyModelTF->SetLocalPosition(engine::Vector3::zero);
    if (warningCircle) {
        warningCircle->transform()->SetPosition(desPos + warnigCirclePos);
        warningCircle->SetActive(true);
    }
    roster::PlayAttackSound(*enemyStatus);
    // The flight counts frames: one unit up per frame, a pause, one unit down per frame.
    for (int32_t frame = 0; frame < kFlightFrames; ++frame) {
        if (enemyModelTF) enemyModelTF->SetLocalPosition(enemyModelTF->localPosition() + engine::Vector3::up);
        co_await engine::NextFrame{};
    }
    co_await engine::WaitForSeconds{jumpAttackDelay};
    if (warningCircle) warningCircle->SetActive(false);
    // The root moves while the model is still kFlightFrames units above it, so the jump across the
    // room happens overhead and the model then comes down on the new spot.
    roster::RootOf(*this)->SetPosition(desPos);
    // Takes exactly as many steps down as up, which returns the model to local height zero.
    for (int32_t frame = 0; frame < kFlightFrames; ++frame) {
        if (enemyModelTF) enemyModelTF->SetLocalPosition(enemyModelTF->localPosition() - engine::Vector3::up);
        co_await engine::NextFrame{};
    }
    // Checked again because the status may be gone after the frames spent waiting.
    if (!enemyStatus) co_return;
    roster::PlayEnemyDamaged();
    if (HpBar* bar = enemyStatus->myHpBar.get()) bar->gameObject()->SetActive(true);
    if (myShadow) myShadow->SetActive(true);
    if (jumpEffect) jumpEffect->SetActive(true);
    // The collider and the agent return only now, with the root already at the landing point, so
    // the agent starts from there.
    if (capsuleCollider) capsuleCollider->SetEnabled(true);
    if (navMeshAgent) navMeshAgent->SetEnabled(true);
    enemyStatus->state = State::Idle;
    EnemyAnimatorControl();
    SetRotation(engine::Vector3(0.0f, 0.0f, -1.0f));
    StartCoroutine(WaitCoroutine());
    // Released after WaitCoroutine has been started, so the pause is under way before another
    // attack can begin.
    isAttackCoroutine = false;
    enemyStatus->isInvincibility = false;
    enemyStatus->ResetOutLineEffect();
}

// ---- ice ghost ----

bool IceGhostController::Halted() const {
    return roster::StageHalted();
}

void IceGhostController::Start() {
    targetLayer = roster::kFlyingSight;
    bulletAttackCount = 0;
    // Together with the shot limit of type + 1 this sets the fire pattern: type 0 shoots once
    // after about 0.3 s of dash, type 1 twice, after about 0.2 and 0.4 s.
    bulletTime = type == 0 ? 0.3f : 0.2f;
}

void IceGhostController::MoveState() {
    // Called again while a wander is running, this must do nothing, or a second coroutine would
    // start beside the first.
    if (!enemyStatus || enemyStatus->state == State::RandomMove) return;
    StartCoroutine(RandomMoveCoroutine());
}

engine::Routine IceGhostController::RandomMoveCoroutine() {
    // A dash that starts meanwhile keeps its state.
    engine::Routine wander = roster::FlatWander(*this, randomMoveDir, randomMoveTime);
    co_await wander;
}

void IceGhostController::Update() {
    EnemyController::Update();
    if (!enemyStatus || !enemyStatus->living || Halted() || Hindered(*enemyStatus)) return;
    // Only the wander is moved here; the dash belongs to FixedUpdate, so the two never push the
    // body in the same state.
    if (enemyStatus->state != State::RandomMove) return;
    const engine::Vector3 step = randomMoveDir * (enemyStatus->currentMoveSpeed * engine::Time::deltaTime());
    if (rigidbody)
        rigidbody->MovePosition(rigidbody->position() + step);
    else
        roster::RootOf(*this)->SetPosition(roster::RootOf(*this)->position() + step);
}

engine::Routine IceGhostController::AttackCoroutine() {
    isAttackCoroutine = true;
    roster::FaceHero(*this);
    if (enemyStatus) enemyStatus->state = State::Attack;
    EnemyAnimatorControl();
    // Both counters restart with each attack, or a ghost that used up its shots in one dash would
    // not shoot in the next.
    tempTime = 0.0f;
    bulletAttackCount = 0;
    engine::Vector3 hero;
    engine::Transform* root = roster::RootOf(*this);
    // Chosen before the wind-up and kept for the dash, so the trail drawn now shows the path the
    // ghost will take.
    dashDir = roster::HeroPosition(hero) ? roster::DirTo(root->position(), hero) : root->forward();
    SetRotation(dashDir);
    // Removes a trail left from an earlier attack, since the reference is about to be replaced.
    if (trail) engine::Destroy(trail->gameObject());
    const engine::Vector3 at = root->position();
    if (trailMaker) {
        // The trail keeps the rotation its template gives it.
        engine::GameObject* made = engine::Instantiate(*trailMaker);
        if (made) made->transform()->SetPosition(engine::Vector3(at.x, 0.3f, at.z));
        trail = made ? made->GetComponent<TrailMaker>() : nullptr;
        if (trail) trail->InitTrail(dashDir, engine::Vector3::zero, 1);
    }
    StartCoroutine(DashAttackCoroutine());
    co_await engine::NextFrame{};
}

engine::Routine IceGhostController::DashAttackCoroutine() {
    // During this wait isDash is not yet set, so the ghost stands still and the trail serves as
    // the warning.
    co_await engine::WaitForSeconds{waitTime};
    if (trail) engine::Destroy(trail->gameObject());
    trail = nullptr;
    if (!enemyStatus) co_return;
    roster::PlayMoveSound(*enemyStatus);
    // Set again after the wait, because FixedUpdate moves the ghost only in this state.
    enemyStatus->state = State::Attack;
    EnemyAnimatorControl();
    enemyStatus->isDash = true;
    StartCoroutine(DashWatch());
}

// A dash that meets no wall ends after the limit, and at once when the room changes.
engine::Routine IceGhostController::DashWatch() {
    const bool over = co_await engine::WaitUntil(
        [this] { return !enemyStatus || !enemyStatus->isDash || RoomChanging(); }, kDashLimit);
    // The wait also ends when a wall has already finished the dash; leaving here keeps EndDash
    // from running a second time and starting another rest.
    if (!enemyStatus || !enemyStatus->isDash) co_return;
    (void)over;
    EndDash();
}

void IceGhostController::FixedUpdate() {
    if (!enemyStatus || !enemyStatus->living) return;
    // Clears whatever speed collisions gave the body, even while the ghost is halted, so only the
    // steps below move it.
    if (rigidbody) rigidbody->velocity = engine::Vector3::zero;
    if (Halted() || Hindered(*enemyStatus)) return;
    if (enemyStatus->state != State::Attack || !enemyStatus->isDash) return;
    const float dt = engine::Time::fixedDeltaTime();
    engine::Transform* root = roster::RootOf(*this);
    if (rigidbody) {
        rigidbody->MovePosition(rigidbody->position() + dashDir * (dashSpeed * dt));
        rigidbody->velocity = engine::Vector3::zero;
    } else {
        root->SetPosition(root->position() + dashDir * (dashSpeed * dt));
    }
    // Counts dash time only: the returns above skip it while the ghost is halted or hindered.
    tempTime += dt;
    if (tempTime >= bulletTime && bulletAttackCount < type + 1) {
        engine::Vector3 hero;
        const engine::Vector3 from = spawnPos ? spawnPos->position() : root->position();
        if (roster::HeroPosition(hero))
            roster::ShootTempBullet(bulletPrefab, from,
                                    roster::DirTo(roster::Flat(root->position()), roster::Flat(hero)), 0.35f,
                                    *enemyStatus);
        // Reset even when there was no hero to aim at, so a missed chance still uses up one shot.
        tempTime = 0.0f;
        ++bulletAttackCount;
    }
}

void IceGhostController::OnCollisionEnter(const engine::Collision& collision) {
    if (!enemyStatus || !enemyStatus->isDash || !collision.gameObject) return;
    // Obstacles do not end the ghost's dash; only walls do.
    if (!collision.gameObject->CompareTag("Wall")) return;
    EndDash();
}

void IceGhostController::EndDash() {
    ResetDashAttack();
    dashDir = engine::Vector3::zero;
    // Holds the ghost for attackDelay in a separate coroutine, while the attack itself is released
    // at once.
    StartCoroutine(roster::HoldWait(*this, attackDelay));
    isAttackCoroutine = false;
}

void IceGhostController::DeadEnemy() {
    EnemyController::DeadEnemy();
    // The trail was created without a parent, so it would stay in the room if the ghost died
    // during the wind-up.
    if (trail) engine::Destroy(trail->gameObject());
    trail = nullptr;
}

// ---- ice wolf ----

engine::Vector3 IceWolfController::AxisOf(int32_t n) {
    return roster::WalkAxis(n);
}

// The body moves by its physics so that walls and obstacles meet it; its velocity stays zero.
void IceWolfController::MoveBody(const engine::Vector3& delta) {
    if (rigidbody) {
        rigidbody->MovePosition(rigidbody->position() + delta);
        rigidbody->velocity = engine::Vector3::zero;
    } else {
        roster::RootOf(*this)->SetPosition(roster::RootOf(*this)->position() + delta);
    }
}

bool IceWolfController::Halted() const {
    return roster::StageHalted();
}

void IceWolfController::Start() {
    targetLayer = roster::kPlayerMask;
    StartRoaming();
}

void IceWolfController::StartRoaming() {
    // Keeps one roaming coroutine at a time; an older one would otherwise wake later and set the
    // state to Idle in the middle of the new roam.
    if (asdasd.running()) StopCoroutine(asdasd);
    asdasd = StartCoroutine(RandomMoveCoroutine());
}

engine::Routine IceWolfController::RandomMoveCoroutine() {
    // Roaming does not begin while the wolf is iced, locked or stunned. isWait is left out here,
    // but Update still takes no step while it is set.
    while (enemyStatus && (enemyStatus->iced || enemyStatus->locked || enemyStatus->stunned))
        co_await engine::NextFrame{};
    if (!enemyStatus) co_return;
    enemyStatus->state = State::RandomMove;
    EnemyAnimatorControl();
    // Update moves the body itself during a roam, so the agent is off until the roam ends.
    if (navMeshAgent) navMeshAgent->SetEnabled(false);
    engine::Transform* root = roster::RootOf(*this);
    // The ray starts one up vector above the root rather than at floor level.
    randomDir = roster::DrawFreeAxis(root->position() + root->up(), kWolfRoamMask, randomNum);
    SetRotation(randomDir);
    // waitTime is the length of the roam; Update walks along randomDir meanwhile.
    co_await engine::WaitForSeconds{waitTime};
    if (!enemyStatus) co_return;
    enemyStatus->state = State::Idle;
    EnemyAnimatorControl();
    if (navMeshAgent) navMeshAgent->SetEnabled(true);
    isAttackCoroutine = false;
    StartCoroutine(WaitCoroutine());
}

void IceWolfController::MoveState() {
    if (enemyStatus && enemyStatus->state != State::RandomMove) StartRoaming();
}

void IceWolfController::OutAttackRange() {
    if (enemyStatus && enemyStatus->state != State::RandomMove) StartRoaming();
}

void IceWolfController::Update() {
    EnemyController::Update();
    if (!enemyStatus || Halted() || Hindered(*enemyStatus)) return;
    if (enemyStatus->state != State::RandomMove) return;
    const engine::Vector3 step = randomDir * (enemyStatus->currentMoveSpeed * engine::Time::deltaTime());
    MoveBody(step);
    if (navMeshAgent && navMeshAgent->enabled()) navMeshAgent->SetVelocity(engine::Vector3::zero);
}

// Only turns the wolf and starts the clip. The dash begins when the clip's event calls Attack, and
// isAttackCoroutine is held until then and beyond, up to EndDash.
engine::Routine IceWolfController::AttackCoroutine() {
    isAttackCoroutine = true;
    roster::FaceHero(*this);
    if (enemyStatus) enemyStatus->state = State::Attack;
    EnemyAnimatorControl();
    co_await engine::NextFrame{};
}

void IceWolfController::Attack() {
    if (!enemyStatus) return;
    enemyStatus->state = State::Attack;
    EnemyAnimatorControl();
    if (navMeshAgent) navMeshAgent->SetEnabled(false);
    engine::Vector3 hero;
    engine::Transform* root = roster::RootOf(*this);
    // Both points are flattened, so a difference in height does not tilt the dash; without a hero
    // the wolf dashes the way it faces.
    dashDir = roster::HeroPosition(hero) ? roster::DirTo(roster::Flat(root->position()), roster::Flat(hero))
                                         : roster::Flat(root->forward());
    SetRotation(dashDir);
    enemyStatus->isDash = true;
    if (dashEffect) dashEffect->SetActive(true);
    roster::PlayMoveSound(*enemyStatus);
    if (SoundManager::instance) SoundManager::instance->PlayEnemyMove(kWolfDashSound);
    // If the clip raises its event again during a dash, the direction is renewed but no second
    // watch is started.
    if (!dashing_) {
        dashing_ = true;
        StartCoroutine(DashWatch());
    }
}

// A dash whose clip never calls EndDash ends after the limit, and at once when the room changes.
engine::Routine IceWolfController::DashWatch() {
    co_await engine::WaitUntil([this] { return !dashing_ || !enemyStatus || RoomChanging(); }, kDashLimit);
    // EndDash clears dashing_, so after a normal end the watch wakes up and leaves without calling
    // it again.
    if (dashing_) EndDash();
}

void IceWolfController::FixedUpdate() {
    if (!enemyStatus || !enemyStatus->living) return;
    if (rigidbody) rigidbody->velocity = engine::Vector3::zero;
    if (Halted() || Hindered(*enemyStatus)) return;
    if (enemyStatus->state != State::Attack || !enemyStatus->isDash) return;
    MoveBody(dashDir * (dashSpeed * engine::Time::fixedDeltaTime()));
    if (navMeshAgent && navMeshAgent->enabled()) navMeshAgent->SetVelocity(engine::Vector3::zero);
}

// A wall or an obstacle stops the movement but not the dash: isDash stays set with a zero
// direction, and the wolf stays in place until the clip or the watch calls EndDash.
void IceWolfController::OnCollisionEnter(const engine::Collision& collision) {
    if (!enemyStatus || !enemyStatus->isDash || !collision.gameObject) return;
    if (collision.gameObject->CompareTag("Wall") || collision.gameObject->CompareTag("Obstacle"))
        dashDir = engine::Vector3::zero;
}

void IceWolfController::EndDash() {
    // Cleared first so that the watch sees the dash as finished.
    dashing_ = false;
    ResetDashAttack();
    isAttackCoroutine = false;
    dashDir = engine::Vector3::zero;
    if (dashEffect) dashEffect->SetActive(false);
    StartCoroutine(WaitCoroutine());
}

// The wolf's dash depends on these two names: the clip's "Attack" event starts it and "EndDash"
// closes it.
void IceWolfController::RegisterAnimationEvents() {
    using engine::AnimationEvents;
    using Self = IceWolfController;
    AnimationEvents::Register<Self>("Attack", &Self::Attack);
    AnimationEvents::Register<Self>("EndDash", &Self::EndDash);
}

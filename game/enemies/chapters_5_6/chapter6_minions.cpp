/*
 * Runs the movement and attacks of a group of enemies on top of EnemyController and the shared
 * roster helpers. An attack begins in AttackCoroutine, which marks isAttackCoroutine, turns the
 * enemy to the hero and sets the animator state. Apart from the crawler, which attacks by walking
 * and leaves a bomb when it dies, the animation clips then call back into the methods registered
 * at the bottom to shoot, dash, spin or finish. Flags in enemyStatus (state, isWait, isDash)
 * connect those callbacks to the per-frame movement in Update, FixedUpdate and the coroutines.
 * Because a clip may not deliver its closing event, time limits end the attack in its place, and a
 * flag such as ended_ or fanEnded_ keeps the ending from running twice.
 */
#include "game/enemies/chapters_5_6/chapter6_minions.h"

#include <algorithm>

#include "engine/animation/animation_event_registry.h"
#include "engine/animation/animator.h"
#include "engine/core/game_object.h"
#include "engine/core/random.h"
#include "engine/core/time.h"
#include "engine/core/transform.h"
#include "engine/math/quaternion.h"
#include "engine/navigation/nav_mesh_agent.h"
#include "engine/physics/collider.h"
#include "engine/physics/collision.h"
#include "engine/physics/physics.h"
#include "engine/physics/rigidbody.h"
#include "engine/rendering/renderer.h"
#include "game/battle_core/battle_stage.h"
#include "game/battle_core/stage_info.h"
#include "game/enemies/framework/roster_routines.h"
#include "game/enemies/framework/roster_services.h"
#include "game/enemies/framework/temp_bullet.h"
#include "game/enemies/framework/trail_maker.h"
#include "game/enemies/projectiles/bomb.h"
#include "game/enemies/projectiles/normal_sky_bullet.h"
#include "game/enemies/projectiles/parabola_bullet.h"
#include "game/foundation/sound/sound_manager.h"

namespace {

using State = CharacterStatus::CharacterState;

// Layer 4, walls and obstacles: what a Cerveros's roaming ray must not meet.
constexpr int32_t kRoamMask = (1 << 4) | (1 << 9) | (1 << 19);
constexpr int32_t kDevilFanSound = 18;
constexpr int32_t kSkyStrikeSound = 4;
constexpr int32_t kSpinSound = 10;

// Differs from Frozen by isWait, the rest between attacks. Code that tests this one stands still
// during a rest, while code that tests Frozen carries on through it.
bool Hindered(const EnemyStatus& s) {
    return s.isWait || s.iced || s.locked || s.stunned;
}

// Leaves isWait out on purpose of the callers' logic: the Cerveros can begin roaming and keep
// dashing while isWait is set, and is held back here just by ice, a lock or a stun.
bool Frozen(const EnemyStatus& s) {
    return s.iced || s.locked || s.stunned;
}

// Without a stage this is false, so dashes and charges are then ended by their other conditions.
bool RoomChanging() {
    const BattleStage* game = roster::Stage();
    return game && game->gameState == GameState::MoveNextStage;
}

// The body moves by its physics so that walls meet it; its velocity stays zero.
void MoveBody(EnemyController& enemy, const engine::Vector3& delta) {
    if (enemy.rigidbody) {
        enemy.rigidbody->MovePosition(enemy.rigidbody->position() + delta);
        enemy.rigidbody->velocity = engine::Vector3::zero;
    } else {
        // Without a rigidbody the root is placed directly, so this step does not go through
        // physics.
        roster::RootOf(enemy)->SetPosition(roster::RootOf(enemy)->position() + delta);
    }
}

// Clears the looping states before a trigger is set, so that none of these bools still asks for
// its own state while the Fire clip should play.
void SetAttackBoolsOff(engine::Animator* animator) {
    if (!animator) return;
    animator->SetBool("Idle", false);
    animator->SetBool("Move", false);
    animator->SetBool("Attack", false);
}

// Turns the enemy's root to look straight at the hero, height included.
void LookAtHero(EnemyController& enemy) {
    roster::FaceHero(enemy, roster::Facing::WithHeight);
}

}  // namespace

engine::Vector3 chapter6::AxisOf(int32_t n) {
    return roster::WalkAxis(n);
}

// ---- Cerveros ----

void CerverosController::Start() {
    // No start delay, also when summoned.
    targetLayer = roster::kPlayerMask;
    StartRoaming();
}

// Stops the earlier walk first, so that one roaming coroutine at most is held here and an old one
// cannot set the state back to Idle in the middle of the new walk.
void CerverosController::StartRoaming() {
    if (randomMoveCoroutine.running()) StopCoroutine(randomMoveCoroutine);
    randomMoveCoroutine = StartCoroutine(RandomMoveCoroutine());
}

// One roaming leg: wait out any freeze, pick a free axis, walk for waitTime, then go Idle and
// rest. The coroutine sets just direction and state; Update does the moving for as long as the
// state is RandomMove.
engine::Routine CerverosController::RandomMoveCoroutine() {
    while (enemyStatus && Frozen(*enemyStatus)) co_await engine::NextFrame{};
    // enemyStatus is tested again after each wait, since it can be gone by the time the coroutine
    // resumes.
    if (!enemyStatus) co_return;
    enemyStatus->state = State::RandomMove;
    EnemyAnimatorControl();
    // The agent is off during the leg because Update moves the body itself, and an active agent
    // would steer it as well.
    if (navMeshAgent) navMeshAgent->SetEnabled(false);
    engine::Transform* root = roster::RootOf(*this);
    // The ray starts one up vector above the root rather than at its feet, and looks for the
    // layers of kRoamMask.
    randomDir = roster::DrawFreeAxis(root->position() + root->up(), kRoamMask, randomNum);
    SetRotation(randomDir);
    co_await engine::WaitForSeconds{waitTime};
    if (!enemyStatus) co_return;
    enemyStatus->state = State::Idle;
    EnemyAnimatorControl();
    if (navMeshAgent) navMeshAgent->SetEnabled(true);
    // A finished leg is followed by the same rest as an attack, which is why StartFireBallAttack
    // has to stop this coroutine as well as the rest itself.
    EndAttackAni();
}

// Does nothing while a leg is running; restarting it would draw a new axis and begin waitTime
// afresh, so with repeated calls the leg might never finish.
void CerverosController::MoveState() {
    if (enemyStatus && enemyStatus->state != State::RandomMove) StartRoaming();
}

void CerverosController::OutAttackRange() {
    if (enemyStatus && enemyStatus->state != State::RandomMove) StartRoaming();
}

void CerverosController::Update() {
    EnemyController::Update();
    if (!enemyStatus || roster::StageHalted() || Hindered(*enemyStatus)) return;
    if (enemyStatus->state != State::RandomMove) return;
    MoveBody(*this, randomDir * (enemyStatus->currentMoveSpeed * engine::Time::deltaTime()));
    if (navMeshAgent && navMeshAgent->enabled()) navMeshAgent->SetVelocity(engine::Vector3::zero);
}

// Only turns the enemy and starts the clip. The clip's events do the rest: StartDashAttack,
// EndDash and finally EndAttackAni, which starts the rest.
engine::Routine CerverosController::AttackCoroutine() {
    isAttackCoroutine = true;
    roster::FaceHero(*this);
    if (enemyStatus) enemyStatus->state = State::Attack;
    EnemyAnimatorControl();
    co_await engine::NextFrame{};
}

// Called by the clip. The direction is fixed here, flattened so that a hero at another height does
// not tilt the dash; with no hero the enemy dashes the way it faces.
void CerverosController::StartDashAttack() {
    if (!enemyStatus) return;
    if (navMeshAgent) navMeshAgent->SetEnabled(false);
    engine::Vector3 hero;
    engine::Transform* root = roster::RootOf(*this);
    dashDir = roster::HeroPosition(hero) ? roster::DirTo(roster::Flat(root->position()), roster::Flat(hero))
                                         : roster::Flat(root->forward());
    SetRotation(dashDir);
    // isDash must be set before DashCoroutine starts, because its loop runs only while the flag is
    // true.
    enemyStatus->isDash = true;
    if (dashEffect) dashEffect->SetActive(true);
    roster::PlayMoveSound(*enemyStatus);
    if (dashCoroutine.running()) StopCoroutine(dashCoroutine);
    // Tells StartFireBallAttack that a driven move has been begun and may need to be closed.
    dashStarted_ = true;
    dashCoroutine = StartCoroutine(DashCoroutine());
}

// Drives the dash frame by frame between BeginDrivenMove and EndDrivenMove. Clearing isDash, as
// EndDash does, is the normal way out: the loop sees it on its next pass and reaches
// EndDrivenMove. Stopping the coroutine from outside skips that last call, so whoever does so must
// make it.
engine::Routine CerverosController::DashCoroutine() {
    dashSpeed = kDashStartSpeed;
    roster::BeginDrivenMove(rigidbody.get());
    float ran = 0.0f;
    while (enemyStatus && enemyStatus->isDash) {
        // A clip that never ends the dash, and the room change, end it here.
        if (ran >= kDashLimit || RoomChanging() || !enemyStatus->living) {
            EndDash();
            break;
        }
        if (!Frozen(*enemyStatus)) {
            engine::Transform* root = roster::RootOf(*this);
            roster::DrivenStep(rigidbody.get(), root,
                               root->forward() * (dashSpeed * engine::Time::deltaTime()));
            // The gain is per frame, not per second: 20 unfrozen frames add 1.0 until
            // kDashTopSpeed caps it. A frozen frame neither moves the enemy nor speeds it up.
            dashSpeed = std::min(dashSpeed + 0.05f, kDashTopSpeed);
        }
        // Counted on frozen frames too, so kDashLimit bounds the whole dash in time and not the
        // distance covered.
        ran += engine::Time::deltaTime();
        co_await engine::NextFrame{};
    }
    roster::EndDrivenMove(rigidbody.get());
}

// Reached from the clip, from DashCoroutine's limits and from StartFireBallAttack. It leaves the
// agent switched off; the end of the next roaming leg switches it on again.
void CerverosController::EndDash() {
    dashDir = engine::Vector3::zero;
    if (enemyStatus) enemyStatus->isDash = false;
    if (dashEffect) dashEffect->SetActive(false);
}

// Restarts the rest instead of adding a second one, since the clip's end and the end of a roaming
// leg both come here.
void CerverosController::EndAttackAni() {
    if (container.running()) StopCoroutine(container);
    container = StartCoroutine(EndAttackCoroutine());
}

engine::Routine CerverosController::EndAttackCoroutine() {
    engine::Routine rest = roster::AttackRest(*this);
    co_await rest;
}

// Cuts off whatever the Cerveros is doing in favour of the Fire clip. Roaming is stopped first,
// because its end would start a rest during the clip.
void CerverosController::StartFireBallAttack() {
    if (!enemyStatus || !enemyStatus->living) return;
    if (randomMoveCoroutine.running()) StopCoroutine(randomMoveCoroutine);
    if (dashStarted_) {
        // Stopping the coroutine keeps it from reaching its own EndDrivenMove, so that call is
        // made here after EndDash has cleared the flag and the effect.
        if (dashCoroutine.running()) StopCoroutine(dashCoroutine);
        EndDash();
        roster::EndDrivenMove(rigidbody.get());
    }
    // A running end-of-attack wait would clear isWait under the fire clip: the clip's end starts a fresh one.
    if (container.running()) StopCoroutine(container);
    // Holds Update's movement for the length of the clip, since Hindered counts isWait.
    enemyStatus->isWait = true;
    roster::FaceHero(*this);
    SetAttackBoolsOff(animator.get());
    if (animator) animator->SetTrigger("Fire");
}

// The clip's release point. The aim is taken now from the muzzle to the hero and flattened, so the
// ball flies level; with no hero nothing is spawned.
void CerverosController::FireBallAttack() {
    if (!enemyStatus) return;
    engine::Transform* root = roster::RootOf(*this);
    engine::Transform* muzzle = spawnPos ? spawnPos.get() : root;
    engine::Vector3 hero;
    if (!roster::HeroPosition(hero)) return;
    calcVec = roster::Flat(hero - muzzle->position());
    engine::GameObject* made = roster::Spawn(bulletPrefab, muzzle->position(), root->rotation());
    TempBullet* ball = made ? made->GetComponent<TempBullet>() : nullptr;
    if (!ball) return;
    ball->UpdateDir(roster::DirTo(engine::Vector3::zero, calcVec));
    ball->SetSpeed(1.0f);
    ball->damage = enemyStatus->damage;
    ball->enemyType = 1;
    tempBullet = ball;
}

// ---- cute devil ----

void CuteDevilController::Start() {
    EnemyController::Start();
    // Set after the base start, so that the value given here is the one that stays.
    targetLayer = roster::kFlyingSight;
}

// Starts no further wander while the state is already RandomMove.
void CuteDevilController::MoveState() {
    if (!enemyStatus || enemyStatus->state == State::RandomMove) return;
    StartCoroutine(RandomMoveCoroutine());
}

engine::Routine CuteDevilController::RandomMoveCoroutine() {
    engine::Routine wander = roster::FlatWander(*this, randomMoveDir, randomMoveTime);
    co_await wander;
}

void CuteDevilController::Update() {
    EnemyController::Update();
    if (!enemyStatus || !enemyStatus->living || roster::StageHalted() || Hindered(*enemyStatus)) return;
    if (enemyStatus->state != State::RandomMove) return;
    MoveBody(*this, randomMoveDir * (enemyStatus->currentMoveSpeed * engine::Time::deltaTime()));
}

// First half of the charge: fix the direction, lay the warning trail along it and hand over to
// DashAttackCoroutine. The hero can step aside during the warning because dashDir is not updated
// afterwards. The animator is not told of the Attack state until the warning is over.
engine::Routine CuteDevilController::AttackCoroutine() {
    isAttackCoroutine = true;
    roster::FaceHero(*this);
    if (enemyStatus) enemyStatus->state = State::Attack;
    engine::Vector3 hero;
    engine::Transform* root = roster::RootOf(*this);
    dashDir = roster::HeroPosition(hero) ? roster::DirTo(root->position(), hero) : root->forward();
    SetRotation(dashDir);
    // A trail left from an earlier attack is removed before the pointer is reused, or it would
    // stay in the scene with nothing here pointing to it.
    if (trail) engine::Destroy(trail->gameObject());
    trail = nullptr;
    const engine::Vector3 at = root->position();
    // The trail lies at a height of 0.3 whatever the devil's own height: from (2, 1.5, 4) it
    // starts at (2, 0.3, 4).
    trailVec3 = engine::Vector3(at.x, 0.3f, at.z);
    if (trailMaker) {
        // The telegraph keeps the rotation its template gives it.
        engine::GameObject* made = engine::Instantiate(*trailMaker);
        if (made) made->transform()->SetPosition(trailVec3);
        trail = made ? made->GetComponent<TrailMaker>() : nullptr;
        if (trail) trail->InitTrail(dashDir, engine::Vector3::zero, 1);
    }
    StartCoroutine(DashAttackCoroutine());
    co_await engine::NextFrame{};
}

// Second half of the charge. The trail goes first, so that it disappears even when the devil has
// died during the wait.
engine::Routine CuteDevilController::DashAttackCoroutine() {
    co_await engine::WaitForSeconds{waitTime};
    if (trail) engine::Destroy(trail->gameObject());
    trail = nullptr;
    if (!enemyStatus || !enemyStatus->living) co_return;
    roster::PlayMoveSound(*enemyStatus);
    enemyStatus->state = State::Attack;
    EnemyAnimatorControl();
    // FixedUpdate moves the charge only with this flag set, and ChargeWatch would finish at once
    // if it were started before it.
    enemyStatus->isDash = true;
    chargeTime_ = 0.0f;
    StartCoroutine(ChargeWatch());
}

// The room change ends a charge at once. Its time limit is counted where it moves (FixedUpdate), so
// that the time it stands iced, stunned or paused does not count towards it; this watch needs no limit
// of its own, since the charge ends by the wall, by that limit or with the room.
engine::Routine CuteDevilController::ChargeWatch() {
    // Wakes on any end of the charge. When the wall or the time limit has already cleared isDash,
    // the test below finds nothing left to do.
    engine::WaitUntil wait([this] { return !enemyStatus || !enemyStatus->isDash || RoomChanging(); });
    co_await wait;
    if (enemyStatus && enemyStatus->isDash) AbandonCharge();
}

// Ends a charge that met no wall: no fan of bullets, just Idle and the attackDelay rest. isDash is
// cleared first, which also lets ChargeWatch finish.
void CuteDevilController::AbandonCharge() {
    if (!enemyStatus) return;
    enemyStatus->isDash = false;
    dashDir = engine::Vector3::zero;
    enemyStatus->state = State::Idle;
    EnemyAnimatorControl();
    StartCoroutine(roster::HoldWait(*this, attackDelay));
    isAttackCoroutine = false;
}

void CuteDevilController::FixedUpdate() {
    if (!enemyStatus || !enemyStatus->living) return;
    // Cleared on each step while the devil lives, even when it is hindered, so that a push from a
    // collision does not make it drift.
    if (rigidbody) rigidbody->velocity = engine::Vector3::zero;
    if (roster::StageHalted() || Hindered(*enemyStatus)) return;
    if (enemyStatus->state != State::Attack || !enemyStatus->isDash) return;
    const float dt = engine::Time::fixedDeltaTime();
    // With a dashDir of length 1, a dashSpeed of 5 and a step of 0.02 seconds, the devil advances
    // 0.1 units.
    MoveBody(*this, dashDir * (dashSpeed * dt));
    // A room whose wall it never meets (a gap, a wall on another layer) would keep it charging for ever.
    chargeTime_ += dt;
    if (chargeTime_ >= kChargeLimit) AbandonCharge();
}

// The wall turns the charge into the bullet fan. Contacts outside a charge, or with things not
// tagged Wall, are ignored. The state stays Attack until EndBulletAttack.
void CuteDevilController::OnCollisionEnter(const engine::Collision& collision) {
    if (!enemyStatus || !enemyStatus->isDash || !collision.gameObject) return;
    if (!collision.gameObject->CompareTag("Wall")) return;
    enemyStatus->isDash = false;
    dashDir = engine::Vector3::zero;
    roster::FaceHero(*this);
    SetAttackBoolsOff(animator.get());
    if (animator) animator->SetTrigger("Fire");
    // Must be cleared before FanWatch starts, or a true left from the last fan would end the watch
    // at once and make EndBulletAttack return early.
    fanEnded_ = false;
    StartCoroutine(FanWatch());
}

// A fan clip that never calls its end still ends the attack.
engine::Routine CuteDevilController::FanWatch() {
    engine::WaitUntil wait([this] { return fanEnded_; }, chapter6::kEventLimit);
    // The wait gives false when kEventLimit ran out before the flag was set; then the ending is
    // called from here.
    const bool came = co_await wait;
    if (!came) EndBulletAttack();
}

// One bullet per spawn point, flying along that point's forward, so the placing of the points
// shapes the fan. Empty points are skipped, and tempBullet keeps just the last bullet made.
void CuteDevilController::BulletAttack() {
    if (!enemyStatus) return;
    roster::PlayAttackNumber(kDevilFanSound);
    for (const auto& point : spawnGameObjects) {
        if (!point) continue;
        engine::GameObject* made = roster::Spawn(bulletPrefab, point->position(), point->rotation());
        TempBullet* b = made ? made->GetComponent<TempBullet>() : nullptr;
        if (!b) continue;
        b->UpdateDir(point->forward());
        b->damage = enemyStatus->damage;
        b->enemyType = enemyStatus->enemyType;
        b->SetSpeed(0.7f);
        tempBullet = b;
    }
}

// Whichever comes first, the clip event or FanWatch, does the work; the later call returns, so the
// rest is not started twice.
void CuteDevilController::EndBulletAttack() {
    if (fanEnded_) return;
    fanEnded_ = true;
    if (enemyStatus) enemyStatus->state = State::Idle;
    EnemyAnimatorControl();
    StartCoroutine(roster::HoldWait(*this, attackDelay));
    isAttackCoroutine = false;
}

void CuteDevilController::DeadEnemy() {
    EnemyController::DeadEnemy();
    // A devil killed during the warning takes its trail with it at once. Setting the pointer to
    // null keeps DashAttackCoroutine from destroying it again.
    if (trail) engine::Destroy(trail->gameObject());
    trail = nullptr;
}

// ---- crawler ----

void ExplosiveBugController::Start() {
    EnemyController::Start();
    targetLayer = roster::kFlyingSight;
}

// The crawler's one way of moving, used for its attack and for each range case. It turns on the
// flat towards the hero and steps forward; with no hero it keeps crawling the way it faces.
void ExplosiveBugController::MoveToPlayer() {
    if (!enemyStatus) return;
    enemyStatus->state = State::Move;
    EnemyAnimatorControl();
    engine::Vector3 hero;
    engine::Transform* root = roster::RootOf(*this);
    if (roster::HeroPosition(hero))
        SetRotation(roster::DirTo(roster::Flat(root->position()), roster::Flat(hero)));
    MoveBody(*this, root->forward() * (enemyStatus->currentMoveSpeed * engine::Time::deltaTime()));
}

void ExplosiveBugController::Attack() {
    MoveToPlayer();
}

void ExplosiveBugController::InAttackRangeCanNotAttack() {
    MoveToPlayer();
}

void ExplosiveBugController::OutAttackRange() {
    MoveToPlayer();
}

void ExplosiveBugController::MoveState() {
    MoveToPlayer();
}

engine::Routine ExplosiveBugController::AttackCoroutine() {
    // Never cleared: the crawler attacks only by crawling from now on.
    isAttackCoroutine = true;
    roster::FaceHero(*this);
    if (enemyStatus) enemyStatus->state = State::Move;
    EnemyAnimatorControl();
    MoveToPlayer();
    co_await engine::NextFrame{};
}

// Leaves the bomb half a unit above the root, under the current room's transform if there is one.
// This is where the crawler's damage value is handed on; its crawling passes no damage.
void ExplosiveBugController::DeadEnemyAfterAni() {
    if (!enemyStatus) return;
    roster::PlayAttackSound(*enemyStatus);
    StageInfo* room = roster::CurrentRoom();
    const engine::Vector3 at = roster::RootOf(*this)->position() + engine::Vector3(0.0f, 0.5f, 0.0f);
    if (bullet) {
        engine::GameObject* made =
            room ? engine::Instantiate(*bullet, room->transform()) : engine::Instantiate(*bullet);
        if (made) {
            made->transform()->SetPosition(at);
            if (Bomb* bomb = made->GetComponent<Bomb>()) {
                // The bomb's values are filled in before ExplosionDelay is called, so that the
                // explosion does not start with the prefab's own.
                bomb->damage = enemyStatus->damage;
                bomb->enemyType = enemyStatus->enemyType;
                bomb->explosionRange = 2.0f;
                bomb->type = myType;
                bomb->ExplosionDelay();
            }
        }
    }
    // Only the first mesh is hidden; the empty test comes first because front() on an empty list
    // is undefined.
    if (!enemyStatus->myMeshes.empty() && enemyStatus->myMeshes.front())
        enemyStatus->myMeshes.front()->SetEnabled(false);
}

// ---- fire mon ----

void FireMonController::MoveState() {
    roster::Wander(*this, roster::WanderSpeed::Unit);
}

engine::Routine FireMonController::AttackCoroutine() {
    isAttackCoroutine = true;
    roster::FaceHero(*this);
    if (enemyStatus) enemyStatus->state = State::Attack;
    // Cleared before the animator starts the clip, so that a true left from the last attack is not
    // taken for the end of this one. EndAttack sets it again, and kEventLimit is passed along for
    // a clip that never does.
    endAttackAni = false;
    EnemyAnimatorControl();
    engine::Routine ending = roster::RestAfterShot(*this, endAttackAni, chapter6::kEventLimit);
    co_await ending;
}

// Strikes where the hero stands at the clip event, not where it stood when the attack began. A
// hero at (3, 1, -2) gets the strike at (3, 0.05, -2), just above height zero.
void FireMonController::Attack() {
    if (!enemyStatus) return;
    engine::Vector3 hero;
    if (!roster::HeroPosition(hero)) return;
    roster::PlayAttackNumber(kSkyStrikeSound);
    engine::GameObject* made = roster::Spawn(bulletPrefab, engine::Vector3(hero.x, 0.05f, hero.z));
    NormalSkyBullet* strike = made ? made->GetComponent<NormalSkyBullet>() : nullptr;
    if (!strike) return;
    strike->Init(enemyStatus->damage, enemyStatus->enemyType);
    tempBullet = strike;
}

void FireMonController::EndAttack() {
    endAttackAni = true;
}

// ---- rock hurler ----

void RockHurlerController::MoveState() {
    roster::Wander(*this, roster::WanderSpeed::Unit);
}

// Chooses the throw before the clip starts. A ray of 100 units goes out from one unit above the
// flattened position; the throw is straight only if the first hit on targetLayer is tagged Player.
// A wall in that mask, a miss or no hero gives the lob.
engine::Routine RockHurlerController::AttackCoroutine() {
    isAttackCoroutine = true;
    calcVec = roster::Flat(roster::RootOf(*this)->position());
    roster::FaceHero(*this);
    isStraight = false;
    engine::Vector3 hero;
    if (roster::HeroPosition(hero)) {
        engine::RaycastHit hit;
        const engine::Vector3 dir = roster::DirTo(calcVec, hero);
        if (engine::Physics::Raycast(calcVec + engine::Vector3::up, dir, hit, 100.0f, targetLayer))
            isStraight = hit.collider && hit.collider->gameObject()->CompareTag("Player");
    }
    if (enemyStatus) enemyStatus->state = State::Attack;
    endAttackAni = false;
    EnemyAnimatorControl();
    engine::Routine ending = roster::RestAfterShot(*this, endAttackAni, chapter6::kEventLimit);
    co_await ending;
}

// Throws at the clip event using the choice stored in isStraight, while the aim itself is taken
// afresh from the hero's present position. Even if the hero has since gone behind cover, a
// straight throw stays straight.
void RockHurlerController::Attack() {
    if (!enemyStatus) return;
    roster::PlayAttackSound(*enemyStatus);
    roster::FaceHero(*this);
    engine::Vector3 hero;
    if (!roster::HeroPosition(hero)) return;
    engine::Transform* root = roster::RootOf(*this);
    engine::Transform* muzzle = spawnPos ? spawnPos.get() : root;
    if (isStraight) {
        engine::GameObject* made = roster::Spawn(bulletPrefab, muzzle->position(), root->rotation());
        TempBullet* rock = made ? made->GetComponent<TempBullet>() : nullptr;
        if (!rock) return;
        rock->UpdateDir(roster::DirTo(roster::Flat(muzzle->position()), roster::Flat(hero)));
        rock->damage = enemyStatus->damage;
        rock->enemyType = 1;
        // Type 0 throws at speed 1.0 and full size. Other types throw the straight rock faster and
        // at three quarters of its size, but their lobbed rock below is a quarter larger.
        if (type == 0) {
            rock->SetSpeed(1.0f);
        } else {
            rock->SetSpeed(1.25f);
            rock->transform()->SetLocalScale(rock->transform()->localScale() * 0.75f);
        }
        tempBullet = rock;
        return;
    }
    engine::GameObject* made = roster::Spawn(bulletPrefab2, muzzle->position());
    ParabolaBullet* lob = made ? made->GetComponent<ParabolaBullet>() : nullptr;
    if (!lob) return;
    // The landing point is copied at release, so later steps of the hero do not change desPos.
    desPos = hero;
    lob->InitBullet(muzzle->position(), desPos, 2.0f);
    lob->damage = enemyStatus->damage;
    lob->enemyType = enemyStatus->enemyType;
    if (type != 0) lob->transform()->SetLocalScale(lob->transform()->localScale() * 1.25f);
    tempParabolaBullet = lob;
}

void RockHurlerController::EndAttack() {
    endAttackAni = true;
}

// ---- lava golem ----

void LavaGolemController::OutAttackRange() {
    MoveToPlayer();
}

void LavaGolemController::InAttackRangeCanNotAttack() {
    MoveToPlayer();
}

void LavaGolemController::MoveState() {
    roster::ChaseAndStop(*this, 1.0f);
}

// Looks at the hero, starts the clip and sets isWait, which EndAttackCoroutine clears after the
// rest. ended_ is reset before EndWatch starts, or the watch would take the last attack's end for
// this one.
engine::Routine LavaGolemController::AttackCoroutine() {
    isAttackCoroutine = true;
    LookAtHero(*this);
    ended_ = false;
    if (enemyStatus) enemyStatus->state = State::Attack;
    EnemyAnimatorControl();
    if (enemyStatus) enemyStatus->isWait = true;
    StartCoroutine(EndWatch());
    co_await engine::NextFrame{};
}

engine::Routine LavaGolemController::EndWatch() {
    engine::WaitUntil wait([this] { return ended_; }, chapter6::kEventLimit);
    const bool came = co_await wait;
    if (!came) EndAttackAnim();
}

// The sound plays on each call, but spinning_ lets only one SpinCoroutine run, so a repeated event
// does not double the hit calls.
void LavaGolemController::StartFistSpinAttack() {
    if (SoundManager::instance) SoundManager::instance->PlayEnemyMove(kSpinSound);
    if (spinning_) return;
    isFistSpin = true;
    StartCoroutine(SpinCoroutine());
}

void LavaGolemController::EndFistSpinAttack() {
    isFistSpin = false;
}

// Calls HitHero on each frame in which the hero is within kSpinReach, measured with height
// included. Ice or a stun skips the hit without ending the spin; the end of the clip's spin or the
// golem's death ends it.
engine::Routine LavaGolemController::SpinCoroutine() {
    spinning_ = true;
    while (isFistSpin && enemyStatus && enemyStatus->living) {
        engine::Vector3 hero;
        if (!enemyStatus->iced && !enemyStatus->stunned && roster::HeroPosition(hero) &&
            engine::Vector3::Distance(roster::RootOf(*this)->position(), hero) <= kSpinReach)
            roster::HitHero(enemyStatus->enemyType, enemyStatus->damage, enemyStatus->enemyAttackType);
        co_await engine::NextFrame{};
    }
    spinning_ = false;
}

// Also clears isFistSpin, so a clip that drops its EndFistSpinAttack event does not leave the
// fists spinning into the rest.
void LavaGolemController::EndAttackAnim() {
    if (ended_) return;
    ended_ = true;
    isFistSpin = false;
    StartCoroutine(EndAttackCoroutine());
}

// isWait and isAttackCoroutine stay set until attackDelay has passed; clearing them earlier would
// cut the rest short.
engine::Routine LavaGolemController::EndAttackCoroutine() {
    if (enemyStatus) enemyStatus->state = State::Idle;
    EnemyAnimatorControl();
    co_await engine::WaitForSeconds{attackDelay};
    if (enemyStatus) enemyStatus->isWait = false;
    isAttackCoroutine = false;
}

void LavaGolemController::DeadEnemy() {
    EnemyController::DeadEnemy();
    isFistSpin = false;
}

// ---- salamander ----

void SalamanderController::OutAttackRange() {
    MoveToPlayer();
}

void SalamanderController::InAttackRangeCanNotAttack() {
    MoveToPlayer();
}

void SalamanderController::MoveState() {
    roster::ChaseAndStop(*this, 0.5f);
}

// Unlike the golem this does not set isWait, because FixedUpdate refuses to move the dash while
// that flag is set.
engine::Routine SalamanderController::AttackCoroutine() {
    isAttackCoroutine = true;
    LookAtHero(*this);
    ended_ = false;
    if (enemyStatus) enemyStatus->state = State::Attack;
    EnemyAnimatorControl();
    if (meleeAttackEffect) meleeAttackEffect->SetActive(true);
    StartCoroutine(EndWatch());
    co_await engine::NextFrame{};
}

engine::Routine SalamanderController::EndWatch() {
    engine::WaitUntil wait([this] { return ended_; }, chapter6::kEventLimit);
    const bool came = co_await wait;
    if (!came) {
        // Both calls are needed: EndAttackAnim does not clear isDash or switch the agent back on,
        // and EndDash does not start the rest.
        EndDash();
        EndAttackAnim();
    }
}

// Shared by the standing thrust and the dash. The cone's width is given as a cosine, so a value
// nearer 1 makes it narrower.
void SalamanderController::SpearHitTest() {
    if (!enemyStatus) return;
    if (roster::HeroInCone(*this, kSpearCosine, kSpearReach)) roster::HitHero(1, enemyStatus->damage, -1);
}

void SalamanderController::SpearMeleeAttack() {
    if (!enemyStatus) return;
    roster::PlayAttackSound(*enemyStatus);
    SpearHitTest();
}

void SalamanderController::StartDashAttack() {
    if (!enemyStatus) return;
    if (meleeAttackEffect2) meleeAttackEffect2->SetActive(true);
    LookAtHero(*this);
    if (navMeshAgent) navMeshAgent->SetEnabled(false);
    // LookAtHero may tilt the root up or down, so forward is flattened before it becomes the dash
    // direction; otherwise the salamander could be driven into the floor or off it.
    dashDir = roster::DirTo(engine::Vector3::zero, roster::Flat(roster::RootOf(*this)->forward()));
    enemyStatus->isDash = true;
    roster::PlayAttackSound(*enemyStatus);
}

// Moves the dash and tests the spear after each step, so a hero met along the way is tested for as
// well as one at the end. The dash has no time count of its own; the clip's EndDash or EndWatch
// stops it.
void SalamanderController::FixedUpdate() {
    if (!enemyStatus || !enemyStatus->living) return;
    if (rigidbody) rigidbody->velocity = engine::Vector3::zero;
    if (roster::StageHalted() || Hindered(*enemyStatus)) return;
    if (enemyStatus->state != State::Attack || !enemyStatus->isDash) return;
    MoveBody(*this, dashDir * (dashSpeed * engine::Time::fixedDeltaTime()));
    if (navMeshAgent && navMeshAgent->enabled()) navMeshAgent->SetVelocity(engine::Vector3::zero);
    SpearHitTest();
}

void SalamanderController::EndDash() {
    // The agent is switched on first, since its velocity is cleared below only if it is enabled;
    // otherwise it could carry on with an old one.
    if (navMeshAgent) navMeshAgent->SetEnabled(true);
    if (enemyStatus) enemyStatus->isDash = false;
    dashDir = engine::Vector3::zero;
    if (rigidbody) rigidbody->velocity = engine::Vector3::zero;
    if (navMeshAgent && navMeshAgent->enabled()) navMeshAgent->SetVelocity(engine::Vector3::zero);
}

// Runs once per attack, for the clip or for EndWatch, and hides both spear effects before the rest
// begins.
void SalamanderController::EndAttackAnim() {
    if (ended_) return;
    ended_ = true;
    if (meleeAttackEffect) meleeAttackEffect->SetActive(false);
    if (meleeAttackEffect2) meleeAttackEffect2->SetActive(false);
    StartCoroutine(EndAttackCoroutine());
}

engine::Routine SalamanderController::EndAttackCoroutine() {
    engine::Routine rest = roster::AttackRest(*this);
    co_await rest;
}

// The strings are the names under which clip events find these methods, so a changed string must
// be changed in the clips too. StartFireBallAttack is not among them and has to be called from
// code.
void CerverosController::RegisterAnimationEvents() {
    using engine::AnimationEvents;
    using Self = CerverosController;
    AnimationEvents::Register<Self>("StartDashAttack", &Self::StartDashAttack);
    AnimationEvents::Register<Self>("EndDash", &Self::EndDash);
    AnimationEvents::Register<Self>("EndAttackAni", &Self::EndAttackAni);
    AnimationEvents::Register<Self>("FireBallAttack", &Self::FireBallAttack);
}

// If EndBulletAttack never arrives, FanWatch makes the same call after kEventLimit.
void CuteDevilController::RegisterAnimationEvents() {
    using engine::AnimationEvents;
    using Self = CuteDevilController;
    AnimationEvents::Register<Self>("BulletAttack", &Self::BulletAttack);
    AnimationEvents::Register<Self>("EndBulletAttack", &Self::EndBulletAttack);
}

void FireMonController::RegisterAnimationEvents() {
    using engine::AnimationEvents;
    using Self = FireMonController;
    AnimationEvents::Register<Self>("Attack", &Self::Attack);
    AnimationEvents::Register<Self>("EndAttack", &Self::EndAttack);
}

void RockHurlerController::RegisterAnimationEvents() {
    using engine::AnimationEvents;
    using Self = RockHurlerController;
    AnimationEvents::Register<Self>("Attack", &Self::Attack);
    AnimationEvents::Register<Self>("EndAttack", &Self::EndAttack);
}

void LavaGolemController::RegisterAnimationEvents() {
    using engine::AnimationEvents;
    using Self = LavaGolemController;
    AnimationEvents::Register<Self>("StartFistSpinAttack", &Self::StartFistSpinAttack);
    AnimationEvents::Register<Self>("EndFistSpinAttack", &Self::EndFistSpinAttack);
    AnimationEvents::Register<Self>("EndAttackAnim", &Self::EndAttackAnim);
}

// A clip with a dash needs StartDashAttack, then EndDash, then EndAttackAnim, since the last does
// not stop the dash itself.
void SalamanderController::RegisterAnimationEvents() {
    using engine::AnimationEvents;
    using Self = SalamanderController;
    AnimationEvents::Register<Self>("SpearMeleeAttack", &Self::SpearMeleeAttack);
    AnimationEvents::Register<Self>("StartDashAttack", &Self::StartDashAttack);
    AnimationEvents::Register<Self>("EndDash", &Self::EndDash);
    AnimationEvents::Register<Self>("EndAttackAnim", &Self::EndAttackAnim);
}

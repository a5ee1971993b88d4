/*
 * Drives the chapter 8 minions: how they open an attack, move during it, hurt the hero or shoot,
 * and come to rest. An attack coroutine sets the state and animation and returns soon after, while
 * the clip's events call the handlers that strike, dash, fire and end the attack. An end flag,
 * cleared at the opening, lets the clip event and the watch started beside it share one ending, so
 * the rest starts once per attack. The wanderer type holds this flow for its derived minions,
 * which add their own strike and clean-up. The micro demon differs: it charges until a wall, a
 * time limit or a room change stops it, and then a second clip fires its volleys.
 */
#include "game/enemies/chapters_7_8/chapter8_minions.h"

#include "engine/animation/animation_event_registry.h"
#include "engine/animation/animator.h"
#include "engine/core/game_object.h"
#include "engine/core/object.h"
#include "engine/core/random.h"
#include "engine/core/time.h"
#include "engine/core/transform.h"
#include "engine/math/quaternion.h"
#include "engine/navigation/nav_mesh_agent.h"
#include "engine/physics/collision.h"
#include "engine/physics/rigidbody.h"
#include "engine/rendering/particle_system.h"
#include "game/enemies/chapters_3_4/flame_jet.h"
#include "game/enemies/chapters_7_8/clip_watch.h"
#include "game/enemies/framework/roster_routines.h"
#include "game/enemies/framework/roster_services.h"
#include "game/enemies/framework/temp_bullet.h"
#include "game/enemies/framework/trail_maker.h"
#include "game/enemies/projectiles/bomb.h"
#include "game/enemies/projectiles/split_sky_bullet.h"
#include "game/foundation/sound/sound_manager.h"

namespace {

using State = CharacterStatus::CharacterState;

void PlayMoveNumber(int32_t n) {
    if (SoundManager::instance) SoundManager::instance->PlayEnemyMove(n);
}

// A null status counts as not held here, whereas MoveHalted below treats it as halted.
bool Held(const EnemyStatus* status) {
    return status && (status->iced || status->locked || status->stunned);
}

// The physics step of a dasher does nothing while the run is halted or the enemy holds.
bool MoveHalted(const EnemyStatus* status) {
    // The null test comes first because the later terms read through the pointer. isWait counts as
    // a halt, so a dash stepped under this test cannot run in an attack opened with `hold`.
    return !status || roster::StageHalted() || status->isWait || Held(status);
}

// The common opening: the attack runs, the enemy faces the hero, state Attack and its animation; `hold`
// holds the frame step through the attack.
void OpenAttack(EnemyController& enemy, bool hold, roster::Facing facing = roster::Facing::Flat) {
    // The state is written before EnemyAnimatorControl so that the call already finds Attack in
    // place. `hold` can only set isWait; passing false leaves an earlier value as it was.
    enemy.isAttackCoroutine = true;
    roster::FaceHero(enemy, facing);
    if (enemy.enemyStatus) enemy.enemyStatus->state = State::Attack;
    enemy.EnemyAnimatorControl();
    if (hold && enemy.enemyStatus) enemy.enemyStatus->isWait = true;
}

// The other object may be gone by the time the contact is reported, so a null one matches no tag.
bool IsTagged(const engine::Collision& collision, const char* tag) {
    const engine::GameObject* other = collision.gameObject.get();
    return other && other->CompareTag(tag);
}

// Vectors shorter than 0.00001 give zero, so a missing direction means standing still. Otherwise
// the length becomes 1: (3, 0, 4) turns into (0.6, 0, 0.8).
engine::Vector3 Unit(const engine::Vector3& v) {
    return v.magnitude() < 0.00001f ? engine::Vector3::zero : v.normalized();
}

// Both movers are cleared, since body and agent each carry a velocity that could push the enemy on
// after a step.
void ZeroVelocity(EnemyController& enemy) {
    if (enemy.rigidbody) enemy.rigidbody->velocity = engine::Vector3::zero;
    if (enemy.navMeshAgent) enemy.navMeshAgent->SetVelocity(engine::Vector3::zero);
}

}  // namespace

// ---- CyclopsController ----

void CyclopsController::Start() {
    // The blow's sight test looks for the hero alone, and the cyclops acts at once after it spawns.
    targetLayer = roster::kPlayerMask;
}

// Opens without the hold because FixedUpdate skips the dash while isWait is set. If the watch has
// to finish the attack in the middle of a dash, EndDash runs first; otherwise the agent would stay
// disabled and isDash set.
engine::Routine CyclopsController::AttackCoroutine() {
    ended_ = false;
    OpenAttack(*this, false, roster::Facing::WithHeight);
    StartCoroutine(chapter7::WatchClipEvent(ended_, [this] {
        if (enemyStatus && enemyStatus->isDash) EndDash();
        EndAttackAnim();
    }));
    co_await engine::NextFrame{};
}

// Out of range or merely not ready to strike, the cyclops keeps closing in; both cases share
// MoveToPlayer.
void CyclopsController::InAttackRangeCanNotAttack() {
    MoveToPlayer();
}

void CyclopsController::OutAttackRange() {
    MoveToPlayer();
}

void CyclopsController::MoveState() {
    roster::FaceHero(*this, roster::Facing::WithHeight);
    roster::ChaseAndStop(*this, 2.0f);
}

// The agent is switched off so that it does not steer against the dash; EndDash switches it on
// again, so the two must stay paired. The direction is taken once from the current facing and
// flattened, because the opening may have tilted the cyclops towards the hero's height.
void CyclopsController::StartDashAttack() {
    if (navMeshAgent) navMeshAgent->SetEnabled(false);
    dashDir = Unit(roster::Flat(roster::RootOf(*this)->forward()));
    if (enemyStatus) enemyStatus->isDash = true;
    PlayMoveNumber(10);
}

// Velocity is cleared before the halt test, so a halted or held cyclops does not drift from an
// earlier push. Movement comes only from the driven step, and only while both the Attack state and
// isDash hold.
void CyclopsController::FixedUpdate() {
    if (!enemyStatus || !enemyStatus->living) return;
    if (rigidbody) rigidbody->velocity = engine::Vector3::zero;
    if (MoveHalted(enemyStatus.get())) return;
    if (enemyStatus->state != State::Attack || !enemyStatus->isDash) return;
    roster::DrivenStep(rigidbody.get(), roster::RootOf(*this),
                       dashDir * dashSpeed * engine::Time::fixedDeltaTime());
    ZeroVelocity(*this);
}

// Reach is measured from the effect's position when there is one, else from the cyclops itself, so
// moving the effect also moves the hit area. A hero at exactly kBlowReach is still hit.
void CyclopsController::MeleeAttack() {
    if (!enemyStatus) return;
    roster::PlayAttackNumber(10);
    engine::Vector3 at = roster::RootOf(*this)->position();
    if (meleeAttackEffect) {
        meleeAttackEffect->SetActive(true);
        at = meleeAttackEffect->transform()->position();
    }
    engine::Vector3 hero;
    if (roster::HeroPosition(hero) && engine::Vector3::Distance(at, hero) <= kBlowReach)
        roster::HitHero(1, enemyStatus->damage, -1);
}

// Also called by the watch when the clip's own event did not come, so it must leave the cyclops
// able to walk: agent on, flag off, no direction or speed left.
void CyclopsController::EndDash() {
    if (navMeshAgent) navMeshAgent->SetEnabled(true);
    if (enemyStatus) enemyStatus->isDash = false;
    dashDir = engine::Vector3::zero;
    ZeroVelocity(*this);
}

// Reached from the clip event and from the watch. The flag turns the second call away, which would
// otherwise start another rest.
void CyclopsController::EndAttackAnim() {
    if (ended_) return;
    ended_ = true;
    if (meleeAttackEffect) meleeAttackEffect->SetActive(false);
    StartCoroutine(roster::AttackRest(*this));
}

// ---- OrcWarriorController ----

engine::Routine OrcWarriorController::AttackCoroutine() {
    ended_ = false;
    // Unlike the cyclops, the orc holds its frame step through the attack: its blow needs no
    // movement.
    OpenAttack(*this, true, roster::Facing::WithHeight);
    StartCoroutine(chapter7::WatchClipEvent(ended_, [this] { EndAttackAnim(); }));
    co_await engine::NextFrame{};
}

void OrcWarriorController::InAttackRangeCanNotAttack() {
    MoveToPlayer();
}

void OrcWarriorController::OutAttackRange() {
    MoveToPlayer();
}

void OrcWarriorController::MoveState() {
    roster::ChaseAndStop(*this, 0.75f);
}

// The hit is decided at the moment of the event, so a hero who has left the cone or its reach by
// then takes nothing, though effect and sound still play.
void OrcWarriorController::Attack() {
    if (!enemyStatus) return;
    if (meleeAttackEffect && !meleeAttackEffect->activeSelf()) meleeAttackEffect->SetActive(true);
    roster::PlayAttackNumber(31);
    if (roster::HeroInCone(*this, kBlowCone, kBlowReach)) roster::HitHero(*enemyStatus);
}

void OrcWarriorController::EndAttackAnim() {
    if (ended_) return;
    ended_ = true;
    if (meleeAttackEffect) meleeAttackEffect->SetActive(false);
    StartCoroutine(roster::AttackRest(*this));
}

// ---- Chapter8Wanderer ----

engine::Routine Chapter8Wanderer::AttackCoroutine() {
    // The flag must be cleared before the watch starts, as the watch works on this same variable.
    // On a forced end FinishMissing runs before EndAttack, so whatever the clip left running is
    // closed before the rest begins.
    ended_ = false;
    OpenAttack(*this, holdsAtOpening());
    StartCoroutine(chapter7::WatchClipEvent(ended_, [this] {
        FinishMissing();
        EndAttack();
    }));
    co_await engine::NextFrame{};
}

// A new wander direction is asked for only when the state is not yet Move; later calls keep the
// stored one. With an agent speed of 3 the velocity has length 3 if wanderAtAgentSpeed() holds,
// and length 1 if not.
void Chapter8Wanderer::MoveState() {
    if (!enemyStatus) return;
    if (enemyStatus->state != State::Move) NavRandomMove();
    if (!navMeshAgent) return;
    const engine::Vector3 dir = Unit(calcNaviRandomMoveVec3);
    navMeshAgent->SetVelocity(wanderAtAgentSpeed() ? dir * navMeshAgent->speed : dir);
}

// Derived versions do their own clean-up and then call this one, which closes the attack and
// starts the rest.
void Chapter8Wanderer::EndAttack() {
    if (ended_) return;
    ended_ = true;
    StartCoroutine(roster::AttackRest(*this));
}

// ---- DemonBombController ----

void DemonBombController::Attack() {
    if (!enemyStatus) return;
    roster::PlayAttackNumber(60);
    engine::Transform* root = roster::RootOf(*this);
    // Without a spawn point the bomb leaves from one unit above the root.
    const engine::Vector3 from = spawnPos ? spawnPos->position() : root->position() + engine::Vector3::up;
    engine::Vector3 hero;
    // With no hero to aim at, the bomb is thrown at a point 5 units ahead, so the attack still
    // plays out.
    if (!roster::HeroPosition(hero)) hero = root->position() + root->forward() * 5.0f;
    engine::GameObject* made = roster::Spawn(bulletPrefab, from);
    Bomb* bomb = made ? made->GetComponent<Bomb>() : nullptr;
    // Spawning may give nothing, or an object without a Bomb; tempBullet then keeps its earlier
    // value.
    if (!bomb) return;
    bomb->InitBomb(from, hero, 1, 0.5f, 1.5f);
    bomb->damage = enemyStatus->damage;
    bomb->enemyType = enemyStatus->enemyType;
    tempBullet = bomb;
}

// ---- DemonGruntController ----

void DemonGruntController::Attack() {
    if (!enemyStatus) return;
    roster::PlayAttackNumber(60);
    // The muzzle gives both position and direction; without one the root's facing aims the shot.
    engine::Transform* muzzle = spawnPos ? spawnPos.get() : roster::RootOf(*this);
    if (TempBullet* b =
            roster::ShootTempBullet(bulletPrefab, muzzle->position(), muzzle->forward(), 0.7f, *enemyStatus))
        tempBullet = b;
}

// ---- StoneGolemController ----

engine::Routine StoneGolemController::AttackCoroutine() {
    // Does not use OpenAttack, because the animation has to wait until the warning has been shown.
    // The spot is fixed here and reused by Attack, so a hero who walks away during the delay
    // escapes. A hero at (4, 1.2, -2) gives the mark (4, 0.03, -2), just above the floor whatever
    // the hero's height.
    ended_ = false;
    isAttackCoroutine = true;
    roster::FaceHero(*this);
    engine::Vector3 hero;
    if (!roster::HeroPosition(hero)) hero = roster::RootOf(*this)->position();
    calcVec = engine::Vector3(hero.x, 0.03f, hero.z);
    if (warningCircle) {
        warningCircle->transform()->SetPosition(calcVec);
        warningCircle->SetActive(true);
    }
    if (enemyStatus) enemyStatus->state = State::Attack;
    const float delay = warningDelay;
    co_await engine::WaitForSeconds{delay};
    // The clip starts only now; its events are watched from here on.
    EnemyAnimatorControl();
    StartCoroutine(chapter7::WatchClipEvent(ended_, [this] { EndAttack(); }));
    co_await engine::NextFrame{};
}

// The rock appears kDropHeight above the marked spot, not above the hero's present place, and the
// circle goes out as it is released.
void StoneGolemController::Attack() {
    if (!enemyStatus) return;
    if (warningCircle) warningCircle->SetActive(false);
    engine::GameObject* made =
        roster::Spawn(bulletPrefab, calcVec + engine::Vector3(0.0f, kDropHeight, 0.0f));
    // The golem whose id is kWholeRockId passes 0 to the rock's Init; other ids using this class
    // pass 1.
    if (SplitSkyBullet* rock = made ? made->GetComponent<SplitSkyBullet>() : nullptr)
        rock->Init(enemyStatus->enemyId == kWholeRockId ? 0 : 1, enemyStatus->damage, enemyStatus->enemyType);
    roster::PlayAttackNumber(10);
}

// Hides the circle too, in case the clip ended without its Attack event. The flag is tested before
// the base call sets it, so a repeated end changes nothing.
void StoneGolemController::EndAttack() {
    if (warningCircle && ended_ == false) warningCircle->SetActive(false);
    Chapter8Wanderer::EndAttack();
}

// ---- DemonFattyController ----

void DemonFattyController::Attack() {
    if (fireSpreadEffect) {
        fireSpreadEffect->gameObject()->SetActive(true);
        fireSpreadEffect->Play();
    }
    if (fireSpreadTrap) fireSpreadTrap->StartFire(false, 0);
    burning_ = true;
    roster::PlayAttackNumber(39);
}

void DemonFattyController::EndSpreadAttack() {
    if (fireSpreadEffect) fireSpreadEffect->Stop();
    if (fireSpreadTrap) fireSpreadTrap->EndFire();
    burning_ = false;
}

void DemonFattyController::FinishMissing() {
    // A jet that the clip never turned off burns no longer than the attack.
    if (burning_) EndSpreadAttack();
}

// ---- DemonImpController ----

void DemonImpController::Start() {
    targetLayer = roster::kPlayerMask;
}

// The direction is random, not aimed at the hero: (0.3, 0, 0.4) becomes (0.6, 0, 0.8), so the
// speed does not depend on the values drawn. endDash must be false before the coroutine starts,
// since its loop runs only while that holds.
void DemonImpController::StartDashAttack() {
    if (navMeshAgent) navMeshAgent->SetEnabled(false);
    randomDir = engine::Vector3(engine::Random::Range(-1.0f, 1.0f), 0.0f, engine::Random::Range(-1.0f, 1.0f));
    dashDir = Unit(engine::Vector3(randomDir.x, 0.0f, randomDir.z));
    if (dashEffect) dashEffect->SetActive(true);
    roster::PlayAttackNumber(61);
    endDash = false;
    StartCoroutine(DashCoroutine());
}

// Moves per rendered frame until EndDash sets the flag, then closes the driven move it began. Only
// Held pauses it; isWait does not, unlike the dashes that use MoveHalted. A held imp keeps looping
// without moving, so the dash resumes if the hold ends first.
engine::Routine DemonImpController::DashCoroutine() {
    engine::Transform* root = roster::RootOf(*this);
    roster::BeginDrivenMove(rigidbody.get());
    while (!endDash) {
        if (!Held(enemyStatus.get())) {
            roster::DrivenStep(rigidbody.get(), root, dashDir * dashSpeed * engine::Time::deltaTime());
            ZeroVelocity(*this);
        }
        co_await engine::NextFrame{};
    }
    roster::EndDrivenMove(rigidbody.get());
}

// Contact stops the movement but not the dash: the loop runs on with a zero direction until
// EndDash, so the agent stays off until then.
void DemonImpController::OnCollisionEnter(const engine::Collision& collision) {
    if (!endDash && (IsTagged(collision, "Wall") || IsTagged(collision, "Obstacle")))
        dashDir = engine::Vector3::zero;
}

void DemonImpController::Attack() {
    if (!enemyStatus) return;
    engine::Transform* muzzle = slashSpawnPos ? slashSpawnPos.get() : roster::RootOf(*this);
    if (TempBullet* b =
            roster::ShootTempBullet(slashPrefab, muzzle->position(), muzzle->forward(), 0.7f, *enemyStatus))
        tempBullet = b;
    roster::PlayAttackNumber(62);
}

// The flag ends the loop at its next test; zeroing the direction makes any step before that empty.
void DemonImpController::EndDash() {
    endDash = true;
    if (navMeshAgent) navMeshAgent->SetEnabled(true);
    dashDir = engine::Vector3::zero;
}

// If the clip's EndDash event was missed, this ends the loop and brings the agent back before the
// attack closes.
void DemonImpController::FinishMissing() {
    if (!endDash) EndDash();
}

void DemonImpController::EndAttack() {
    if (ended_) return;
    if (dashEffect) dashEffect->SetActive(false);
    Chapter8Wanderer::EndAttack();
}

// ---- MicroDemonController ----

void MicroDemonController::Start() {
    EnemyController::Start();
    targetLayer = roster::kFlyingSight;
}

// Starts no clip watch, since the charge ends by wall, limit or room change. isAttackCoroutine
// stays true through charge and volleys and is cleared in EndBulletAttack, or in EndCharge when
// nothing is fired.
engine::Routine MicroDemonController::AttackCoroutine() {
    isAttackCoroutine = true;
    roster::FaceHero(*this);
    if (enemyStatus) enemyStatus->state = State::Attack;
    StartDashAttack();
    co_await engine::NextFrame{};
}

// The direction is fixed before the wait, and the trail shows it, so the hero can step aside.
// Without a hero it is zero and the demon keeps its rotation.
void MicroDemonController::StartDashAttack() {
    engine::Transform* root = roster::RootOf(*this);
    engine::Vector3 hero;
    dashDir = roster::HeroPosition(hero) ? roster::DirTo(root->position(), hero) : engine::Vector3::zero;
    if (dashDir.magnitude() > 0.00001f) SetRotation(dashDir);
    const engine::Vector3 at = root->position();
    trailVec3 = engine::Vector3(at.x, 0.3f, at.z);
    engine::GameObject* made = roster::Spawn(trailMaker, trailVec3);
    if (TrailMaker* t = made ? made->GetComponent<TrailMaker>() : nullptr) {
        trail = t;
        t->InitTrail(dashDir, engine::Vector3::zero, 1);
    }
    StartCoroutine(DashAttackCoroutine());
}

// The trail goes before the living test, so it is removed even if the demon died while waiting.
// isDash is set last and hands the movement to FixedUpdate, with the clock at zero and the room
// noted for comparison.
engine::Routine MicroDemonController::DashAttackCoroutine() {
    const float wait = waitTime;
    co_await engine::WaitForSeconds{wait};
    if (trail) engine::Destroy(trail->gameObject());
    trail = nullptr;
    if (!enemyStatus || !enemyStatus->living) co_return;
    roster::PlayMoveSound(*enemyStatus);
    enemyStatus->state = State::Attack;
    EnemyAnimatorControl();
    enemyStatus->isDash = true;
    chargeTime_ = 0.0f;
    chargeRoom_ = roster::CurrentRoom();
}

// The room test comes before the halt test, so a charge from the last room ends even while the run
// is halted. chargeTime_ grows only on steps that move, so halts and holds do not use up the
// limit.
void MicroDemonController::FixedUpdate() {
    if (!enemyStatus || !enemyStatus->living) return;
    if (rigidbody) rigidbody->velocity = engine::Vector3::zero;
    if (!enemyStatus->isDash) return;
    // A charge that outlives its room ends there: the next room has other walls.
    if (roster::CurrentRoom() != chargeRoom_) {
        EndCharge(false);
        return;
    }
    if (MoveHalted(enemyStatus.get()) || enemyStatus->state != State::Attack) return;
    const float dt = engine::Time::fixedDeltaTime();
    roster::DrivenStep(rigidbody.get(), roster::RootOf(*this), dashDir * dashSpeed * dt);
    chargeTime_ += dt;
    // A room whose wall it never meets (a gap, a wall on another layer) would keep it charging for ever.
    if (chargeTime_ >= kChargeLimit) EndCharge(true);
}

void MicroDemonController::OnCollisionEnter(const engine::Collision& collision) {
    if (enemyStatus && enemyStatus->isDash && IsTagged(collision, "Wall")) EndCharge(true);
}

// isDash is cleared first, so a further wall contact or physics step cannot end the same charge
// twice. With `fire` the attack goes on into the volleys; without it the demon goes idle and
// releases the attack at once, with no rest.
void MicroDemonController::EndCharge(bool fire) {
    if (!enemyStatus) return;
    enemyStatus->isDash = false;
    dashDir = engine::Vector3::zero;
    if (fire) {
        StartBulletAttack();
        return;
    }
    bulletAttackCnt = 0;
    enemyStatus->state = State::Idle;
    EnemyAnimatorControl();
    isAttackCoroutine = false;
}

// Turns to the hero again, since the charge may have carried the demon past. The three flags are
// cleared so that they do not compete with the Fire trigger.
void MicroDemonController::StartBulletAttack() {
    roster::FaceHero(*this);
    if (animator) {
        animator->SetBool("Idle", false);
        animator->SetBool("Move", false);
        animator->SetBool("Attack", false);
        animator->SetTrigger("Fire");
    }
    fireEnded_ = false;
    StartCoroutine(chapter7::WatchClipEvent(fireEnded_, [this] { EndBulletAttack(); }));
}

// The first volley goes straight along the muzzle. Later ones are turned by Euler angles in
// degrees, so a turn of (0, 15, 0) swings the shot 15 degrees about the vertical axis.
engine::Vector3 MicroDemonController::VolleyDir(const engine::Vector3& forward, int32_t volley,
                                                const engine::Vector3& turn) {
    if (volley == 0) return forward;
    return engine::Quaternion::Euler(turn) * forward;
}

// Runs once per volley event. With bulletDir (0, 15, 0), volley 0 flies straight, volley 1 turns
// 15 degrees and volley 2 turns -15. The sign changes before the loop, so all muzzles of a volley
// share one turn.
void MicroDemonController::BulletAttack() {
    if (!enemyStatus) return;
    const int32_t n = bulletAttackCnt++;
    if (n == 2) bulletDir = bulletDir * -1.0f;
    for (const auto& muzzle : spawnGameObjects) {
        if (!muzzle) continue;
        engine::GameObject* made = roster::Spawn(bulletPrefab, muzzle->position(), muzzle->rotation());
        TempBullet* b = made ? made->GetComponent<TempBullet>() : nullptr;
        if (!b) continue;
        b->UpdateDir(VolleyDir(muzzle->forward(), n, bulletDir));
        b->damage = enemyStatus->damage;
        b->enemyType = enemyStatus->enemyType;
        b->SetSpeed(0.7f);
        tempBullet = b;
    }
    roster::PlayAttackNumber(18);
}

// The counter is already 3 after the third volley, so the test matches exactly the clips that
// flipped the sign: -15 goes back to 15 for the next attack. Resetting the counter makes that
// attack begin with a straight volley again.
void MicroDemonController::EndBulletAttack() {
    if (fireEnded_) return;
    fireEnded_ = true;
    // The third volley turned the direction the other way; a clip with fewer volleys leaves it as it was.
    if (bulletAttackCnt >= 3) bulletDir = bulletDir * -1.0f;
    bulletAttackCnt = 0;
    if (enemyStatus) enemyStatus->state = State::Idle;
    EnemyAnimatorControl();
    StartCoroutine(DelayCoroutine());
    isAttackCoroutine = false;
}

// Holds the demon through isWait after its volleys, for attackDelay seconds.
engine::Routine MicroDemonController::DelayCoroutine() {
    if (enemyStatus) enemyStatus->isWait = true;
    const float delay = attackDelay;
    co_await engine::WaitForSeconds{delay};
    if (enemyStatus) enemyStatus->isWait = false;
}

// The state test keeps a second walk from starting while one is under way.
void MicroDemonController::MoveState() {
    if (enemyStatus && enemyStatus->state != State::RandomMove) StartCoroutine(RandomMoveCoroutine());
}

// Only picks the direction and times the walk; Update does the moving. The search for a free
// direction starts one unit above the root.
engine::Routine MicroDemonController::RandomMoveCoroutine() {
    if (!enemyStatus) co_return;
    enemyStatus->state = State::RandomMove;
    randomMoveDir = FreeRandomDirection(roster::RootOf(*this)->position() + engine::Vector3::up, 2.0f);
    EnemyAnimatorControl();
    if (randomMoveDir.magnitude() > 0.00001f) SetRotation(randomMoveDir);
    const float walk = randomMoveTime;
    co_await engine::WaitForSeconds{walk};
    // If something else, such as an attack, changed the state during the walk, the coroutine
    // leaves without touching it; setting Idle here would break that action off.
    if (!enemyStatus || enemyStatus->state != State::RandomMove) co_return;
    enemyStatus->state = State::Idle;
    EnemyAnimatorControl();
    enemyStatus->isWait = true;
    const float rest = waitTime;
    co_await engine::WaitForSeconds{rest};
    if (enemyStatus) enemyStatus->isWait = false;
}

// Steps only in the RandomMove state, so this movement and the charge in FixedUpdate, which needs
// Attack, do not add up.
void MicroDemonController::Update() {
    EnemyController::Update();
    if (!enemyStatus || !enemyStatus->living || MoveHalted(enemyStatus.get())) return;
    if (enemyStatus->state != State::RandomMove) return;
    roster::DrivenStep(rigidbody.get(), roster::RootOf(*this),
                       randomMoveDir * enemyStatus->currentMoveSpeed * engine::Time::deltaTime());
}

// The trail is a separate object, so a demon that dies during the wind-up has to remove it itself.
// Clearing the reference keeps the waiting coroutine from destroying it again.
void MicroDemonController::DeadEnemy() {
    EnemyController::DeadEnemy();
    if (trail) engine::Destroy(trail->gameObject());
    trail = nullptr;
}

// The strings are the names the clips' events call, so renaming a method is harmless but changing
// a string cuts the event off.
void CyclopsController::RegisterAnimationEvents() {
    using engine::AnimationEvents;
    using Self = CyclopsController;
    AnimationEvents::Register<Self>("StartDashAttack", &Self::StartDashAttack);
    AnimationEvents::Register<Self>("MeleeAttack", &Self::MeleeAttack);
    AnimationEvents::Register<Self>("EndDash", &Self::EndDash);
    AnimationEvents::Register<Self>("EndAttackAnim", &Self::EndAttackAnim);
}

void OrcWarriorController::RegisterAnimationEvents() {
    using engine::AnimationEvents;
    using Self = OrcWarriorController;
    AnimationEvents::Register<Self>("Attack", &Self::Attack);
    AnimationEvents::Register<Self>("EndAttackAnim", &Self::EndAttackAnim);
}

// Covers the strike and the end for the wanderer type; the fatty and the imp below bind the
// further events they need.
void Chapter8Wanderer::RegisterAnimationEvents() {
    using engine::AnimationEvents;
    using Self = Chapter8Wanderer;
    AnimationEvents::Register<Self>("Attack", &Self::Attack);
    AnimationEvents::Register<Self>("EndAttack", &Self::EndAttack);
}

void DemonFattyController::RegisterAnimationEvents() {
    using engine::AnimationEvents;
    using Self = DemonFattyController;
    AnimationEvents::Register<Self>("EndSpreadAttack", &Self::EndSpreadAttack);
}

void DemonImpController::RegisterAnimationEvents() {
    using engine::AnimationEvents;
    using Self = DemonImpController;
    AnimationEvents::Register<Self>("StartDashAttack", &Self::StartDashAttack);
    AnimationEvents::Register<Self>("EndDash", &Self::EndDash);
}

// The charge has no event here, because code starts and ends it; only the firing clip calls back.
void MicroDemonController::RegisterAnimationEvents() {
    using engine::AnimationEvents;
    using Self = MicroDemonController;
    AnimationEvents::Register<Self>("BulletAttack", &Self::BulletAttack);
    AnimationEvents::Register<Self>("EndBulletAttack", &Self::EndBulletAttack);
}

/*
 * Runs the attacks and movement of the chapter's zombies, ghouls and ghoul dog. An AttackCoroutine
 * clears ended_, opens the attack through OpenAttack and hands an end callback to WatchClipEvent;
 * after that the animation clip drives the work by calling the handlers bound in
 * RegisterAnimationEvents. The end handler can thus be reached from the clip or from the callback,
 * and ended_ lets just the first call start the rest. Dashes add a second flag, which their
 * per-frame routine polls to know when to stop. The fat zombie also has a suicide run, whose flag
 * isOnExplosion redirects its movement and attack handlers to SuicideCheck.
 */
#include "game/enemies/chapters_7_8/chapter7_minions.h"

#include <algorithm>

#include "engine/animation/animation_event_registry.h"
#include "engine/core/game_object.h"
#include "engine/core/object.h"
#include "engine/core/random.h"
#include "engine/core/time.h"
#include "engine/core/transform.h"
#include "engine/navigation/nav_mesh_agent.h"
#include "engine/physics/collider.h"
#include "engine/physics/collision.h"
#include "engine/physics/physics.h"
#include "engine/physics/rigidbody.h"
#include "game/enemies/chapters_7_8/clip_watch.h"
#include "game/enemies/framework/roster_routines.h"
#include "game/enemies/framework/roster_services.h"
#include "game/enemies/framework/temp_bullet.h"
#include "game/enemies/projectiles/buckshot_bullet.h"
#include "game/enemies/projectiles/parabola_bullet.h"
#include "game/enemies/projectiles/penetrate_return_bullet.h"
#include "game/foundation/sound/sound_manager.h"

namespace {

using State = CharacterStatus::CharacterState;

constexpr float kMeleeRay = 3.5f;

void PlayMoveNumber(int32_t n) {
    if (SoundManager::instance) SoundManager::instance->PlayEnemyMove(n);
}

// The common opening: the attack runs, the enemy faces the hero, state Attack and its animation; `hold`
// holds the frame step through the attack.
void OpenAttack(EnemyController& enemy, bool hold, roster::Facing facing = roster::Facing::Flat) {
    // The state is written before EnemyAnimatorControl, the same order that the walk and the rest
    // of the fat zombie use; keep it when adding steps.
    enemy.isAttackCoroutine = true;
    roster::FaceHero(enemy, facing);
    if (enemy.enemyStatus) enemy.enemyStatus->state = State::Attack;
    enemy.EnemyAnimatorControl();
    if (hold && enemy.enemyStatus) enemy.enemyStatus->isWait = true;
}

// The flat distance from the enemy (at height 0) to the hero; far away without a hero.
float GroundDistance(EnemyController& enemy) {
    engine::Vector3 hero;
    // 1000 lies far beyond kSuicideReach, so a suicide run without a hero goes on instead of
    // ending on the spot.
    if (!roster::HeroPosition(hero)) return 1000.0f;
    return engine::Vector3::Distance(roster::Flat(roster::RootOf(enemy)->position()), hero);
}

// A collision whose game object is gone counts as no blocker, so a dash carries on through it.
bool IsBlocker(const engine::Collision& collision) {
    const engine::GameObject* other = collision.gameObject.get();
    return other && (other->CompareTag("Wall") || other->CompareTag("Obstacle"));
}

// A null status counts as not held, so the loops that test this don't stall on it.
bool Held(const EnemyStatus* status) {
    return status && (status->iced || status->locked || status->stunned);
}

}  // namespace

// ---- ZombieCommonerController ----

engine::Routine ZombieCommonerController::AttackCoroutine() {
    // Has to be cleared before the clip can reach its end event: with ended_ still true,
    // EndAttackAnim would return at once and the rest would not start.
    ended_ = false;
    OpenAttack(*this, true, roster::Facing::WithHeight);
    StartCoroutine(chapter7::WatchClipEvent(ended_, [this] { EndAttackAnim(); }));
    // This routine is over after one frame, while the attack itself goes on in the clip's
    // handlers.
    co_await engine::NextFrame{};
}

void ZombieCommonerController::InAttackRangeCanNotAttack() {
    MoveToPlayer();
}

void ZombieCommonerController::OutAttackRange() {
    MoveToPlayer();
}

void ZombieCommonerController::MoveState() {
    roster::ChaseAndStop(*this, 0.5f);
}

// Sound and effect play whether or not the bite lands. The ray starts one unit above the root and
// follows its forward at this moment; nothing here turns to the hero again, so a hero who has left
// that line is not bitten.
void ZombieCommonerController::MeleeAttack() {
    if (!enemyStatus) return;
    roster::PlayAttackNumber(57);
    if (meleeAttackEffect) meleeAttackEffect->SetActive(true);
    engine::Transform* root = roster::RootOf(*this);
    engine::RaycastHit hit;
    if (engine::Physics::Raycast(root->position() + engine::Vector3::up, root->forward(), hit, kMeleeRay,
                                 roster::kPlayerMask))
        roster::HitHero(*enemyStatus);
}

void ZombieCommonerController::EndAttackAnim() {
    // A second end call must stop here, or two rests would run for one attack.
    if (ended_) return;
    ended_ = true;
    if (meleeAttackEffect) meleeAttackEffect->SetActive(false);
    StartCoroutine(roster::AttackRest(*this));
}

// ---- FattyZombieController ----

void FattyZombieController::Start() {
    EnemyController::Start();
    // Set after the base Start, so this value stands whatever the base start-up leaves there.
    if (enemyStatus) enemyStatus->deadAnimTime = 0.5f;
}

engine::Routine FattyZombieController::AttackCoroutine() {
    // During the suicide run no attack opens: ended_, the attack flag and isWait stay as they are,
    // and the call just advances the chase.
    if (isOnExplosion) {
        SuicideCheck();
        co_return;
    }
    ended_ = false;
    OpenAttack(*this, true);
    StartCoroutine(chapter7::WatchClipEvent(ended_, [this] { EndAttackAnim(); }));
    co_await engine::NextFrame{};
}

void FattyZombieController::InAttackRangeCanNotAttack() {
    MoveToPlayer();
}

void FattyZombieController::OutAttackRange() {
    MoveToPlayer();
}

void FattyZombieController::MoveState() {
    if (isOnExplosion) {
        SuicideCheck();
        return;
    }
    if (!enemyStatus) return;
    // This block runs once when a walk begins; later calls find the state already Move and go
    // straight to the velocity below.
    if (enemyStatus->state != State::Move && navMeshAgent && navMeshAgent->updatePosition) {
        // The framework's random walk, with the timer's handle kept so that the suicide order can stop it.
        enemyStatus->state = State::Move;
        EnemyAnimatorControl();
        navMeshAgent->isStopped = false;
        calcNaviRandomMoveVec3 =
            FreeRandomDirection(roster::RootOf(*this)->position() + engine::Vector3::up, 1.0f);
        // The agent must not steer the rotation, since SetRotation has just turned the body to the
        // walk direction.
        navMeshAgent->updateRotation = false;
        SetRotation(calcNaviRandomMoveVec3);
        randomMoveCoroutine = StartCoroutine(RandomMoveTimer());
    }
    if (navMeshAgent) {
        // A near-zero direction can't be normalised meaningfully, so it becomes a standstill.
        // Otherwise the length drops out: a direction of length 3 with an agent speed of 2 still
        // gives 2 units per second.
        const engine::Vector3 dir = calcNaviRandomMoveVec3.magnitude() < 0.00001f
                                        ? engine::Vector3::zero
                                        : calcNaviRandomMoveVec3.normalized();
        navMeshAgent->SetVelocity(dir * navMeshAgent->speed);
    }
}

// Ends the walk after navRandomMoveTime, but a zombie that is iced, locked or stunned by then
// stays in the walk until it is released. Death also ends that wait, so the loop can't hang on a
// corpse.
engine::Routine FattyZombieController::RandomMoveTimer() {
    co_await engine::WaitForSeconds{navRandomMoveTime};
    while (enemyStatus && enemyStatus->living && Held(enemyStatus.get())) co_await engine::NextFrame{};
    // Going idle and stopping the agent here would halt the chase of a suicide run.
    if (!isOnExplosion) {
        if (enemyStatus) enemyStatus->state = State::Idle;
        EnemyAnimatorControl();
        if (navMeshAgent) {
            navMeshAgent->isStopped = true;
            navMeshAgent->SetVelocity(engine::Vector3::zero);
        }
        StartCoroutine(WaitCoroutine());
    }
    randomMoveCoroutine.reset();
}

// With attackCnt reset per clip, throws 0 and 3 of a five-throw clip turn to the hero, and throws
// 1, 2 and 4 keep the facing they have.
void FattyZombieController::Attack() {
    if (!enemyStatus || isOnExplosion) return;
    if (TurnsBeforeThrow(attackCnt)) roster::FaceHero(*this);
    roster::PlayAttackNumber(58);
    engine::Transform* root = roster::RootOf(*this);
    const engine::Vector3 at = spawnPos ? spawnPos->position() : root->position() + engine::Vector3::up;
    // The shot strays by up to 15 degrees to either side: a zombie facing 90 degrees throws
    // between 75 and 105. The spawned object still gets the root's own rotation; the stray goes in
    // through UpdateDir.
    const engine::Vector3 dir = roster::TurnY(root->forward(), engine::Random::Range(-15.0f, 15.0f));
    engine::GameObject* made = roster::Spawn(bulletPrefab, at, root->rotation());
    if (TempBullet* b = made ? made->GetComponent<TempBullet>() : nullptr) {
        b->SetSpeed(1.35f);
        b->UpdateDir(dir);
        b->damage = enemyStatus->damage;
        b->enemyType = enemyStatus->enemyType;
        b->attackType = enemyStatus->enemyAttackType;
        tempBullet = b;
    }
    // Counts the throw even if no bullet could be made, so the turning rhythm stays tied to the
    // clip.
    ++attackCnt;
}

void FattyZombieController::EndAttackAnim() {
    if (isOnExplosion) {
        SuicideCheck();
        return;
    }
    if (ended_) return;
    ended_ = true;
    attackCnt = 0;
    // The handle is kept so that StartExplosionAttack can cut the rest short.
    waitCoroutine = StartCoroutine(EndAttackCoroutine());
}

// Goes idle at once but frees the enemy for its next attack after attackDelay. Stopped halfway, it
// leaves isWait and isAttackCoroutine set, so whoever stops it has to clear both, as
// StartExplosionAttack does.
engine::Routine FattyZombieController::EndAttackCoroutine() {
    if (enemyStatus) enemyStatus->state = State::Idle;
    EnemyAnimatorControl();
    co_await engine::WaitForSeconds{attackDelay};
    if (enemyStatus) enemyStatus->isWait = false;
    isAttackCoroutine = false;
    waitCoroutine.reset();
}

// One step of the suicide run, repeated from the movement and attack handlers. It chases first and
// measures afterwards; the living test keeps a zombie that is already dead from dying again.
void FattyZombieController::SuicideCheck() {
    MoveToPlayer();
    if (!isOnExplosion || !enemyStatus || !enemyStatus->living) return;
    // A distance of exactly 2 counts. The blast reaches just under 3, so a hero on level ground
    // has to gain about one unit during the death wait to escape it.
    if (GroundDistance(*this) <= kSuicideReach) {
        StopMoveToPlayer();
        enemyStatus->DeadEnemy();
    }
}

void FattyZombieController::StartExplosionAttack() {
    // Raised before anything else, so a clip event or walk step that follows already takes the
    // suicide branch.
    isOnExplosion = true;
    StopCoroutine(waitCoroutine);
    StopCoroutine(randomMoveCoroutine);
    ended_ = true;
    if (!enemyStatus) return;
    // The rest that would have cleared these two may just have been stopped, and an attack may
    // have been open, so both are released here.
    enemyStatus->isWait = false;
    isAttackCoroutine = false;
    enemyStatus->attackRange = 0.0f;
    enemyStatus->moveSpeed = enemyStatus->currentMoveSpeed = 5.0f;
    // The agent keeps a speed of its own, so changing the status alone would not speed up the
    // chase.
    if (navMeshAgent) navMeshAgent->speed = 5.0f;
    SetMoveSpeed(2.0f);
    enemyStatus->enemyAttackType = 0;
    enemyStatus->enemyPatternType = 0;
    attackPercentage = 0.0f;
    idlePercentage = 0.0f;
    // A hero already within reach ends the run inside this call, so the zombie may be dead when
    // the caller gets control back.
    SuicideCheck();
}

void FattyZombieController::DeadEnemy() {
    EnemyController::DeadEnemy();
    // Applies to a death during the suicide run; an ordinary death keeps the effect. The base
    // death comes first in both cases.
    if (isOnExplosion && enemyStatus) enemyStatus->OffDeadEffect();
}

// The corpse bursts after an ordinary death as well as after a suicide run, as isOnExplosion is
// not consulted.
void FattyZombieController::DeadEnemyAfterAni() {
    roster::PlayBulletDestroy(16);
    engine::Transform* root = roster::RootOf(*this);
    const engine::Vector3 at = root->position();
    if (engine::GameObject* blast = roster::Spawn(explosionEffect, at + engine::Vector3(0.0f, 1.5f, 0.0f))) {
        blast->SetActive(true);
        engine::Destroy(blast, 2.0f);
    }
    engine::Vector3 hero;
    // Measured from the corpse's root, not from the raised effect, and strictly: a hero at exactly
    // 3 units is spared.
    if (enemyStatus && roster::HeroPosition(hero) && engine::Vector3::Distance(at, hero) < kBlastReach)
        roster::HitHero(*enemyStatus);
}

// ---- GhoulDogController ----

float GhoulDogController::NextDashSpeed(float speed, float dt) {
    // From 5, a frame of 0.1 s gives 5 + 30 * 0.1 = 8; from 14 the sum would be 17 and is capped
    // at 15. The full climb takes a third of a second.
    return std::min(kTopSpeed, speed + kAcceleration * dt);
}

void GhoulDogController::Start() {
    // The leap's line of sight looks for the hero alone, and the dog acts at once.
    targetLayer = roster::kPlayerMask;
}

engine::Routine GhoulDogController::AttackCoroutine() {
    ended_ = false;
    OpenAttack(*this, true);
    StartCoroutine(chapter7::WatchClipEvent(ended_, [this] {
        // If the leap is still open when this callback runs, it has to be closed first, or the
        // agent would stay disabled and DashCoroutine would keep looping.
        if (!isEndDash) EndDash();
        EndAttackAni();
    }));
    co_await engine::NextFrame{};
}

void GhoulDogController::MoveState() {
    roster::Wander(*this, roster::WanderSpeed::Unit);
}

void GhoulDogController::OnDashEffect() {
    if (dashEffect) dashEffect->SetActive(true);
}

void GhoulDogController::StartDash() {
    roster::PlayAttackNumber(63);
    // The agent is switched off before the body is driven, so that the two don't both move the
    // dog.
    if (navMeshAgent) navMeshAgent->SetEnabled(false);
    // Cleared before the routine starts, because DashCoroutine tests it on its first pass and
    // would quit at once.
    isEndDash = false;
    StartCoroutine(DashCoroutine());
}

engine::Routine GhoulDogController::DashCoroutine() {
    engine::Transform* root = roster::RootOf(*this);
    // The direction is fixed at take-off; the leap doesn't follow a hero who moves aside.
    dashDir = root->forward();
    roster::BeginDrivenMove(rigidbody.get());
    dashSpeed = kStartSpeed;
    bool first = true;
    while (true) {
        // The first step uses kStartSpeed unchanged; acceleration begins with the second frame.
        if (!first) dashSpeed = NextDashSpeed(dashSpeed, engine::Time::deltaTime());
        first = false;
        if (isEndDash) {
            // EndDash has already ended the driven move by this point, so EndDrivenMove has to
            // tolerate a second call.
            roster::EndDrivenMove(rigidbody.get());
            co_return;
        }
        // A held dog stands still, yet its speed goes on climbing and the leap stays open, so on
        // release it moves on at the higher speed.
        const engine::Vector3 step =
            Held(enemyStatus.get()) ? engine::Vector3::zero : dashDir * dashSpeed * engine::Time::deltaTime();
        roster::DrivenStep(rigidbody.get(), root, step);
        co_await engine::NextFrame{};
    }
}

void GhoulDogController::EndDash() {
    if (navMeshAgent) navMeshAgent->SetEnabled(true);
    isEndDash = true;
    roster::EndDrivenMove(rigidbody.get());
    // The crater outlasts the attack clip; RestCoroutine hides it once the rest is over.
    if (craterEffect) craterEffect->SetActive(true);
    PlayMoveNumber(17);
}

void GhoulDogController::EndAttackAni() {
    if (ended_) return;
    ended_ = true;
    if (dashEffect) dashEffect->SetActive(false);
    StartCoroutine(RestCoroutine());
}

engine::Routine GhoulDogController::RestCoroutine() {
    engine::Routine rest = roster::AttackRest(*this);
    co_await rest;
    if (craterEffect) craterEffect->SetActive(false);
}

void GhoulDogController::OnCollisionEnter(const engine::Collision& collision) {
    // Clearing the direction stops the motion but not the leap: the routine keeps running with
    // zero steps, and the agent stays off until EndDash.
    if (!isEndDash && IsBlocker(collision)) dashDir = engine::Vector3::zero;
}

// ---- NormalGghoulController ----

void NormalGghoulController::Start() {
    // Replaces the base Start without calling it, so the base start-up work does not run for this
    // ghoul.
    targetLayer = roster::kPlayerMask;
}

engine::Routine NormalGghoulController::AttackCoroutine() {
    ended_ = false;
    OpenAttack(*this, true);
    StartCoroutine(chapter7::WatchClipEvent(ended_, [this] {
        // Closes a dash that is still open before the attack ends, which gives the agent back.
        if (!endDash) EndDash();
        EndAttack();
    }));
    co_await engine::NextFrame{};
}

void NormalGghoulController::MoveState() {
    roster::Wander(*this, roster::WanderSpeed::Unit);
}

void NormalGghoulController::StartDashAttack() {
    if (navMeshAgent) navMeshAgent->SetEnabled(false);
    engine::Vector3 hero;
    engine::Transform* root = roster::RootOf(*this);
    // Aims once, level with the ground, at the hero's place when the dash starts; without a hero
    // the ghoul dashes straight ahead.
    dashDir = roster::HeroPosition(hero) ? roster::DirTo(roster::Flat(root->position()), roster::Flat(hero))
                                         : root->forward();
    SetRotation(dashDir);
    if (dashEffect) dashEffect->SetActive(true);
    roster::PlayAttackNumber(61);
    endDash = false;
    StartCoroutine(DashCoroutine());
}

// Moves at the constant dashSpeed, unlike the dog's leap. A held ghoul takes no driven step at
// all, and the dash resumes on release if it hasn't been ended meanwhile.
engine::Routine NormalGghoulController::DashCoroutine() {
    engine::Transform* root = roster::RootOf(*this);
    roster::BeginDrivenMove(rigidbody.get());
    while (true) {
        if (endDash) {
            // EndDash merely raises the flag, so the driven move is closed here, when the loop
            // next wakes.
            roster::EndDrivenMove(rigidbody.get());
            co_return;
        }
        if (!Held(enemyStatus.get())) {
            roster::DrivenStep(rigidbody.get(), root, dashDir * dashSpeed * engine::Time::deltaTime());
            if (navMeshAgent) navMeshAgent->SetVelocity(engine::Vector3::zero);
        }
        co_await engine::NextFrame{};
    }
}

void NormalGghoulController::EndDash() {
    endDash = true;
    if (navMeshAgent) navMeshAgent->SetEnabled(true);
    dashDir = engine::Vector3::zero;
}

void NormalGghoulController::Attack() {
    if (!enemyStatus) return;
    engine::Vector3 hero;
    engine::Transform* root = roster::RootOf(*this);
    calcVec = roster::HeroPosition(hero) ? roster::Flat(hero - root->position()) : root->forward();
    engine::Transform* muzzle = slashSpawnPos ? slashSpawnPos.get() : root;
    // The muzzle looks at a point at its own height, so the slash flies level even if the hero
    // stands higher or lower. With the hero almost straight above or below there is no direction
    // to use, and the muzzle keeps its rotation.
    if (slashSpawnPos && calcVec.magnitude() > 0.00001f)
        slashSpawnPos->LookAt(slashSpawnPos->position() + calcVec.normalized());
    engine::GameObject* made = roster::Spawn(slashPrefab, muzzle->position());
    if (TempBullet* b = made ? made->GetComponent<TempBullet>() : nullptr) {
        b->UpdateDir(muzzle->forward());
        b->SetSpeed(0.75f);
        b->SetChangeSpeedBullet(5, 0.05f);
        b->damage = enemyStatus->damage;
        b->enemyType = enemyStatus->enemyType;
        tempBullet = b;
    }
    roster::PlayAttackNumber(62);
}

void NormalGghoulController::EndAttack() {
    if (ended_) return;
    ended_ = true;
    if (dashEffect) dashEffect->SetActive(false);
    StartCoroutine(roster::AttackRest(*this));
}

void NormalGghoulController::OnCollisionEnter(const engine::Collision& collision) {
    if (!endDash && IsBlocker(collision)) dashDir = engine::Vector3::zero;
}

// ---- the ranged ghouls ----

engine::Routine Chapter7RangedGhoul::AttackCoroutine() {
    ended_ = false;
    // No hold, unlike the melee attackers: isWait is left untouched while these ghouls shoot.
    OpenAttack(*this, false);
    StartCoroutine(chapter7::WatchClipEvent(ended_, [this] { EndAttack(); }));
    co_await engine::NextFrame{};
}

void Chapter7RangedGhoul::MoveState() {
    roster::Wander(*this, roster::WanderSpeed::Unit);
}

void Chapter7RangedGhoul::EndAttack() {
    if (ended_) return;
    ended_ = true;
    StartCoroutine(roster::AttackRest(*this));
}

void GhoulScavengerController::Attack() {
    if (!enemyStatus) return;
    roster::PlayAttackNumber(60);
    engine::Vector3 hero;
    // The sound has already played here, so without a hero the throw is heard but no bullet
    // appears.
    if (!roster::HeroPosition(hero)) return;
    const engine::Vector3 at = spawnPos ? spawnPos->position() : roster::RootOf(*this)->position();
    engine::GameObject* made = roster::Spawn(bulletPrefab, at);
    // The component is looked up in the children too, so the prefab may carry it below its root.
    if (SpreadParabolaBullet* b = made ? made->GetComponentInChildren<SpreadParabolaBullet>() : nullptr) {
        b->damage = enemyStatus->damage;
        b->enemyType = enemyStatus->enemyType;
        b->InitBullet(at, hero, 2.0f);
        tempBullet = b;
    }
}

void ZombieMurdererController::Attack() {
    if (!enemyStatus) return;
    // Turns at the moment of release, so the blade leaves towards where the hero is now and not
    // where he was when the attack opened.
    roster::FaceHero(*this);
    roster::PlayAttackNumber(59);
    engine::Transform* root = roster::RootOf(*this);
    const engine::Vector3 at = spawnPos ? spawnPos->position() : root->position();
    engine::GameObject* made = roster::Spawn(bulletPrefab, at);
    if (PenetrateReturnBullet* b = made ? made->GetComponent<PenetrateReturnBullet>() : nullptr) {
        b->Init(enemyStatus.get(), enemyStatus->damage, enemyStatus->enemyType, 1.5f, root->forward());
        tempBullet = b;
    }
}

void ZombieSnapperController::Attack() {
    if (!enemyStatus) return;
    roster::PlayAttackNumber(56);
    engine::Transform* root = roster::RootOf(*this);
    const engine::Vector3 at = spawnPos ? spawnPos->position() : root->position();
    engine::GameObject* made = roster::Spawn(bulletPrefab, at);
    if (BuckshotBullet* b = made ? made->GetComponent<BuckshotBullet>() : nullptr) {
        // Fires along the current facing without turning again, so a hero who has moved since the
        // attack opened can be missed.
        b->UpdateDir(root->forward());
        b->SetSpeed(1.3f);
        b->damage = enemyStatus->damage;
        b->enemyType = enemyStatus->enemyType;
        tempBullet = b;
    }
}

void ZombieCommonerController::RegisterAnimationEvents() {
    using engine::AnimationEvents;
    using Self = ZombieCommonerController;
    // The strings have to match the event names stored in the clips; renaming a method is harmless
    // as long as its string stays.
    AnimationEvents::Register<Self>("MeleeAttack", &Self::MeleeAttack);
    AnimationEvents::Register<Self>("EndAttackAnim", &Self::EndAttackAnim);
}

void FattyZombieController::RegisterAnimationEvents() {
    using engine::AnimationEvents;
    using Self = FattyZombieController;
    AnimationEvents::Register<Self>("Attack", &Self::Attack);
    AnimationEvents::Register<Self>("EndAttackAnim", &Self::EndAttackAnim);
}

void GhoulDogController::RegisterAnimationEvents() {
    using engine::AnimationEvents;
    using Self = GhoulDogController;
    AnimationEvents::Register<Self>("OnDashEffect", &Self::OnDashEffect);
    AnimationEvents::Register<Self>("StartDash", &Self::StartDash);
    AnimationEvents::Register<Self>("EndDash", &Self::EndDash);
    AnimationEvents::Register<Self>("EndAttackAni", &Self::EndAttackAni);
}

void NormalGghoulController::RegisterAnimationEvents() {
    using engine::AnimationEvents;
    using Self = NormalGghoulController;
    AnimationEvents::Register<Self>("StartDashAttack", &Self::StartDashAttack);
    AnimationEvents::Register<Self>("EndDash", &Self::EndDash);
    AnimationEvents::Register<Self>("Attack", &Self::Attack);
    AnimationEvents::Register<Self>("EndAttack", &Self::EndAttack);
}

void Chapter7RangedGhoul::RegisterAnimationEvents() {
    using engine::AnimationEvents;
    using Self = Chapter7RangedGhoul;
    // Attack is virtual, so this one binding on the shared base reaches the scavenger's,
    // murderer's or snapper's own version.
    AnimationEvents::Register<Self>("Attack", &Self::Attack);
    AnimationEvents::Register<Self>("EndAttack", &Self::EndAttack);
}

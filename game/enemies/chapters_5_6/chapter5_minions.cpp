/*
 * Drives six enemies that share one attack pattern: face the hero, set the Attack state, start the
 * clip, and let the clip's events deal the damage and report the end. The melee fighters close an
 * attack through EndAttackAnim, guarded by ended_ because a watch may call it too. The two ranged
 * dwarves wait for endAttackAni inside TimedShot, and the cannon waits for its shot in
 * AimAndShoot. In each case the flag must be cleared before the clip starts, and a time limit
 * covers a clip that never reports.
 */
#include "game/enemies/chapters_5_6/chapter5_minions.h"

#include "engine/animation/animation_event_registry.h"
#include "engine/core/game_object.h"
#include "engine/core/time.h"
#include "engine/core/transform.h"
#include "engine/navigation/nav_mesh_agent.h"
#include "engine/physics/box_collider.h"
#include "engine/physics/physics.h"
#include "engine/physics/rigidbody.h"
#include "game/enemies/chapters_5_6/clip_watch.h"
#include "game/enemies/framework/enemy_attack_collider.h"
#include "game/enemies/framework/roster_routines.h"
#include "game/enemies/framework/roster_services.h"
#include "game/enemies/framework/temp_bullet.h"
#include "game/enemies/framework/warning_line.h"
#include "game/enemies/projectiles/double_bomb_bullet.h"
#include "game/enemies/projectiles/laser_bullet.h"
#include "game/foundation/components/rotator3.h"

namespace {

using State = CharacterStatus::CharacterState;

// The melee fighters' swing: a ray from one unit above the enemy along its facing.
constexpr float kMeleeRay = 3.5f;

// The caller must have checked enemyStatus, which is used here unguarded. The ray tests the hero's
// layer alone, so a wall between the two does not stop the blow. A hero 3 units ahead is hit, one
// 4 units ahead is not.
void MeleeRay(EnemyController& enemy) {
    engine::Transform* root = roster::RootOf(enemy);
    engine::RaycastHit hit;
    if (engine::Physics::Raycast(root->position() + engine::Vector3::up, root->forward(), hit, kMeleeRay,
                                 roster::kPlayerMask))
        roster::HitHero(*enemy.enemyStatus);
}

// Steps 1 and 3 of the ranged dwarves' timed shot around the clip, whose "EndAttack" has the event limit.
engine::Routine TimedShot(EnemyController& enemy, bool& endAttackAni, engine::GameObject* fireEffect) {
    // endAttackAni is held by reference over several frames, so it has to be a member of the
    // controller; EndAttack sets it to release the wait below.
    enemy.isAttackCoroutine = true;
    roster::FaceHero(enemy);
    if (enemy.enemyStatus) enemy.enemyStatus->state = State::Attack;
    // Reset before the animator starts the clip; left true from the last shot, it would end the
    // wait at once.
    endAttackAni = false;
    enemy.EnemyAnimatorControl();
    const bool* ended = &endAttackAni;
    engine::WaitUntil wait([ended] { return *ended; }, roster::kEventLimit);
    const bool came = co_await wait;
    if (!came) {
        // Does what the missing EndAttack would have done, so the fire effect does not burn on
        // through the rest.
        endAttackAni = true;
        if (fireEffect) fireEffect->SetActive(false);
    }
    engine::Routine rest = roster::AttackRest(enemy);
    co_await rest;
}

}  // namespace

// ---- CannonController ----

int32_t CannonController::LaserCount(int32_t type_, int32_t lines) {
    if (type_ == 1) return 1;
    if (type_ == 3) return lines;
    return 0;
}

// Without a hero, or with the hero exactly at the head's position, the head keeps its last
// direction, since a zero vector gives nothing to look along.
void CannonController::AimHead() {
    engine::Vector3 hero;
    if (!cannonHead || !roster::HeroPosition(hero)) return;
    aimingDir = roster::DirTo(cannonHead->position(), hero);
    if (aimingDir.magnitude() > 0.0f) cannonHead->LookAt(cannonHead->position() + aimingDir);
}

namespace {
// The aimed shot's flags, times and warning lines on the cannon.
roster::AimedShot ShotOf(CannonController& c) {
    return {&c.aiming, &c.canDrawLine, &c.endAttackAni, c.aimingTime, c.drawLineTime, c.warnningLines};
}
}  // namespace

void CannonController::Update() {
    EnemyController::Update();
    // Runs each frame beside the attack routine, so the head can follow the hero while that
    // routine is waiting.
    roster::FollowAim(*this, ShotOf(*this), 1, [this] { AimHead(); });
}

engine::Routine CannonController::AttackCoroutine() {
    isAttackCoroutine = true;
    AimHead();
    if (enemyStatus) enemyStatus->state = State::Attack;
    // The idle rotation is off from here until after the shot, or it would turn the cannon while
    // AimHead is aiming it.
    if (myRotator3) myRotator3->SetEnabled(false);
    // The fire effect lights as the aim begins.
    if (fireEffect) fireEffect->SetActive(true);
    // The lasers leave at the clip's "Attack" event; a clip without it ends the attack after the limit,
    // with the lines taken down as the shot would have.
    bool came = true;
    engine::Routine shot = roster::AimAndShoot(*this, ShotOf(*this), &came);
    co_await shot;
    // Attack sets this flag when the event comes; after a timeout it has to be set here.
    if (!came) endAttackAni = true;
    if (enemyStatus) enemyStatus->state = State::Idle;
    EnemyAnimatorControl();
    // aimingTime serves a second time as the pause after the shot, and isWait is raised only after
    // it. With aimingTime 1 and attackDelay 2, the attack flag clears 3 s after the shot.
    co_await engine::WaitForSeconds{aimingTime};
    if (fireEffect) fireEffect->SetActive(false);
    if (myRotator3) myRotator3->SetEnabled(true);
    if (enemyStatus) enemyStatus->isWait = true;
    co_await engine::WaitForSeconds{attackDelay};
    if (enemyStatus) enemyStatus->isWait = false;
    isAttackCoroutine = false;
}

void CannonController::Attack() {
    if (!enemyStatus) return;
    roster::PlayAttackSound(*enemyStatus);
    // Line drawing is switched off before the lines are erased, so that they are not wanted again
    // while the lasers fly.
    canDrawLine = false;
    for (auto& line : warnningLines)
        if (line) line->EraseLine();
    const int32_t count = LaserCount(type, static_cast<int32_t>(warnningLines.size()));
    // Bounded by the muzzles as well as by the count: 4 lasers asked for with 3 muzzles gives 3.
    // An empty muzzle slot or a failed spawn skips that one laser.
    for (int32_t i = 0; i < count && i < static_cast<int32_t>(spawnGameObjects.size()); ++i) {
        engine::Transform* muzzle = spawnGameObjects[static_cast<size_t>(i)].get();
        if (!muzzle) continue;
        engine::GameObject* made = roster::Spawn(bullet, muzzle->position());
        LaserBullet* laser = made ? made->GetComponent<LaserBullet>() : nullptr;
        if (!laser) continue;
        laser->Init(muzzle->forward(), muzzle->position());
        laser->damage = enemyStatus->damage;
        laser->enemyType = enemyStatus->enemyType;
        tempLaser = laser;
    }
    // Set last, once the lasers are out, to tell the waiting attack routine that the shot has
    // happened.
    endAttackAni = true;
}

void CannonController::DeadEnemy() {
    EnemyController::DeadEnemy();
    // Ends an aim cut short by death, and the warning lines are switched off as whole objects so
    // that none stays in the room.
    aiming = false;
    for (auto& line : warnningLines)
        if (line) line->gameObject()->SetActive(false);
}

// ---- DwarfDrunkController ----

engine::Routine DwarfDrunkController::AttackCoroutine() {
    isAttackCoroutine = true;
    roster::FaceHero(*this, roster::Facing::WithHeight);
    // Opens this attack for one EndAttackAnim; it must come before the clip and the watch, which
    // both lead there.
    ended_ = false;
    if (enemyStatus) enemyStatus->state = State::Attack;
    EnemyAnimatorControl();
    // Holds the dwarf through swing and rest; EndAttackAnimCoroutine lowers it again after
    // attackDelay.
    if (enemyStatus) enemyStatus->isWait = true;
    StartCoroutine(chapter5::WatchClipEvent(ended_, [this] { EndAttackAnim(); }));
    co_await engine::NextFrame{};
}

void DwarfDrunkController::InAttackRangeCanNotAttack() {
    MoveToPlayer();
}

void DwarfDrunkController::OutAttackRange() {
    MoveToPlayer();
}

void DwarfDrunkController::MoveState() {
    roster::ChaseAndStop(*this, 0.5f);
}

void DwarfDrunkController::MeleeAttack() {
    if (!enemyStatus) return;
    roster::PlayAttackSound(*enemyStatus);
    // The effect shows on a miss too, and stays on until EndAttackAnimCoroutine turns it off.
    if (meleeAttackEffect) meleeAttackEffect->SetActive(true);
    MeleeRay(*this);
}

void DwarfDrunkController::EndAttackAnim() {
    // Without this guard the clip event and the watch could start two rests, and the earlier one
    // would release the dwarf during a later attack.
    if (ended_) return;
    ended_ = true;
    StartCoroutine(EndAttackAnimCoroutine());
}

engine::Routine DwarfDrunkController::EndAttackAnimCoroutine() {
    if (meleeAttackEffect) meleeAttackEffect->SetActive(false);
    // The swing is over, so the dwarf stands idle through the rest, with both flags still set.
    if (enemyStatus) enemyStatus->state = State::Idle;
    EnemyAnimatorControl();
    co_await engine::WaitForSeconds{attackDelay};
    if (enemyStatus) enemyStatus->isWait = false;
    isAttackCoroutine = false;
}

// ---- DwarfHammerController ----

void DwarfHammerController::Start() {
    // The hero's layer alone: walls do not block its attack test. No start hold.
    targetLayer = roster::kPlayerMask;
}

engine::Routine DwarfHammerController::AttackCoroutine() {
    isAttackCoroutine = true;
    roster::FaceHero(*this, roster::Facing::WithHeight);
    ended_ = false;
    if (enemyStatus) enemyStatus->state = State::Attack;
    EnemyAnimatorControl();
    // No isWait: the lunge moves in the physics step, which waiting would hold.
    StartCoroutine(chapter5::WatchClipEvent(ended_, [this] {
        // If the clip stopped before its "EndDash" event, the nav agent would stay disabled and
        // the dwarf could no longer path, so the dash is closed before the attack.
        if (enemyStatus && enemyStatus->isDash) EndDash();
        EndAttackAnim();
    }));
    co_await engine::NextFrame{};
}

void DwarfHammerController::InAttackRangeCanNotAttack() {
    MoveToPlayer();
}

void DwarfHammerController::OutAttackRange() {
    MoveToPlayer();
}

void DwarfHammerController::MoveState() {
    roster::ChaseAndStop(*this, 0.5f);
}

// Fixes the direction once from the current facing, so the lunge runs straight even if the hero
// sidesteps. The nav agent is disabled because FixedUpdate moves the body itself until EndDash.
void DwarfHammerController::StartDashAttack() {
    if (!enemyStatus) return;
    if (navMeshAgent) navMeshAgent->SetEnabled(false);
    const engine::Vector3 f = roster::Flat(roster::RootOf(*this)->forward());
    // A facing with almost no ground component gives a zero direction, so the dwarf stays in place
    // instead of normalizing a vector of no length.
    dashDir = f.magnitude() <= 0.00001f ? engine::Vector3::zero : f.normalized();
    enemyStatus->isDash = true;
}

// Moves the lunge one physics step at a time. The velocity is cleared first, even when the stage
// is halted, so that pushes from collisions do not carry the dwarf along.
void DwarfHammerController::FixedUpdate() {
    if (!enemyStatus || !enemyStatus->living) return;
    if (rigidbody) rigidbody->velocity = engine::Vector3::zero;
    if (roster::StageHalted()) return;
    // isDash is left set while the dwarf is frozen or stunned, so the lunge goes on afterwards
    // unless the attack has ended by then.
    if (enemyStatus->isWait || enemyStatus->iced || enemyStatus->locked || enemyStatus->stunned) return;
    if (enemyStatus->state != State::Attack || !enemyStatus->isDash) return;
    // With a dashSpeed of 10 and a physics step of 0.02 s, each step covers 0.2 units.
    roster::DrivenStep(rigidbody.get(), roster::RootOf(*this),
                       dashDir * (dashSpeed * engine::Time::fixedDeltaTime()));
    if (navMeshAgent) navMeshAgent->SetVelocity(engine::Vector3::zero);
}

// Gives movement back to the nav agent and leaves no speed over from the lunge. Calling it without
// a dash under way does no harm to the flags, as it sets fixed values.
void DwarfHammerController::EndDash() {
    if (navMeshAgent) navMeshAgent->SetEnabled(true);
    if (enemyStatus) enemyStatus->isDash = false;
    dashDir = engine::Vector3::zero;
    if (rigidbody) rigidbody->velocity = engine::Vector3::zero;
    if (navMeshAgent) navMeshAgent->SetVelocity(engine::Vector3::zero);
}

void DwarfHammerController::MeleeAttack() {
    if (!enemyStatus) return;
    roster::PlayAttackSound(*enemyStatus);
    if (meleeAttackEffect) meleeAttackEffect->SetActive(true);
    // A boss's kind of blow (enemy type 1), of neither the melee nor the ranged attack type.
    if (roster::HeroInCone(*this, 0.5f, 3.7f)) roster::HitHero(1, enemyStatus->damage, -1);
}

void DwarfHammerController::EndAttackAnim() {
    if (ended_) return;
    ended_ = true;
    StartCoroutine(EndAttackAnimCoroutine());
}

engine::Routine DwarfHammerController::EndAttackAnimCoroutine() {
    if (meleeAttackEffect) meleeAttackEffect->SetActive(false);
    // AttackRest carries out the pause that the drunk dwarf writes out by hand.
    engine::Routine rest = roster::AttackRest(*this);
    co_await rest;
}

// ---- MechaMiniController ----

void MechaMiniController::Start() {
    EnemyController::Start();
    // The damage is copied once, after the base Start; the collider does not read the status
    // itself here.
    if (enemyAttackCollider && enemyStatus) enemyAttackCollider->damage = enemyStatus->damage;
}

engine::Routine MechaMiniController::AttackCoroutine() {
    isAttackCoroutine = true;
    roster::FaceHero(*this, roster::Facing::WithHeight);
    ended_ = false;
    if (enemyStatus) enemyStatus->state = State::Attack;
    EnemyAnimatorControl();
    if (enemyStatus) roster::PlayAttackSound(*enemyStatus);
    // The attack collider stays on for the whole attack, beside the single ray that MeleeAttack
    // casts at the clip's event.
    if (attackCollider) attackCollider->SetEnabled(true);
    for (auto& fx : attackEffects)
        if (fx) fx->SetActive(true);
    if (enemyStatus) enemyStatus->isWait = true;
    StartCoroutine(chapter5::WatchClipEvent(ended_, [this] { EndAttackAnim(); }));
    co_await engine::NextFrame{};
}

void MechaMiniController::InAttackRangeCanNotAttack() {
    MoveToPlayer();
}

void MechaMiniController::OutAttackRange() {
    MoveToPlayer();
}

void MechaMiniController::MoveState() {
    roster::ChaseAndStop(*this, 0.5f);
}

void MechaMiniController::MeleeAttack() {
    if (enemyStatus) MeleeRay(*this);
}

void MechaMiniController::EndAttackAnim() {
    // Collider and effects go off ahead of the ended_ test, so a repeated call still leaves them
    // off.
    if (attackCollider) attackCollider->SetEnabled(false);
    for (auto& fx : attackEffects)
        if (fx) fx->SetActive(false);
    if (ended_) return;
    ended_ = true;
    StartCoroutine(EndAttackAnimCoroutine());
}

engine::Routine MechaMiniController::EndAttackAnimCoroutine() {
    if (enemyStatus) enemyStatus->state = State::Idle;
    EnemyAnimatorControl();
    co_await engine::WaitForSeconds{attackDelay};
    if (enemyStatus) enemyStatus->isWait = false;
    // Cleared together with isWait after the rest, which lets the next attack begin.
    isAttackCoroutine = false;
}

// ---- DwarfExplorerController ----

engine::Routine DwarfExplorerController::AttackCoroutine() {
    // Hands back TimedShot's routine directly; this method is no coroutine itself. The clip's
    // Attack event throws while that routine waits.
    return TimedShot(*this, endAttackAni, fireEffect.get());
}

void DwarfExplorerController::MoveState() {
    roster::Wander(*this, roster::WanderSpeed::Unit);
}

void DwarfExplorerController::Attack() {
    if (!enemyStatus) return;
    roster::PlayAttackSound(*enemyStatus);
    // Turns again at the moment of the throw, because the hero may have moved since TimedShot
    // faced it.
    roster::FaceHero(*this);
    engine::Vector3 hero;
    const engine::Vector3 start = spawnPos ? spawnPos->position() : roster::RootOf(*this)->position();
    engine::GameObject* made = roster::Spawn(bullet, start);
    DoubleBombBullet* bomb = made ? made->GetComponentInChildren<DoubleBombBullet>(true) : nullptr;
    if (bomb && roster::HeroPosition(hero)) {
        // The throw aims at the hero's position as read just now, and the bomb starts at the spawn
        // point or, without one, at the dwarf's root.
        bomb->InitBomb(start, hero, type, 0.5f, 1.5f);
        bomb->damage = enemyStatus->damage;
        bomb->enemyType = enemyStatus->enemyType;
        doubleBomb = bomb;
    }
    if (fireEffect) fireEffect->SetActive(true);
}

// Releases TimedShot's wait, which then goes on to the rest.
void DwarfExplorerController::EndAttack() {
    endAttackAni = true;
    if (fireEffect) fireEffect->SetActive(false);
}

// ---- DwarfScoutController ----

engine::Routine DwarfScoutController::AttackCoroutine() {
    return TimedShot(*this, endAttackAni, fireEffect.get());
}

void DwarfScoutController::MoveState() {
    roster::Wander(*this, roster::WanderSpeed::Unit);
}

void DwarfScoutController::Attack() {
    if (!enemyStatus) return;
    roster::PlayAttackSound(*enemyStatus);
    // The shot follows the muzzle's facing and, unlike the explorer's throw, does not turn to the
    // hero again. A hero who moves after TimedShot has faced it can leave the line of fire.
    engine::Transform* muzzle = spawnPos ? spawnPos.get() : roster::RootOf(*this);
    if (TempBullet* shot =
            roster::ShootTempBullet(bullet, muzzle->position(), muzzle->forward(), 0.7f, *enemyStatus)) {
        engine::Transform* t = shot->transform();
        // Multiplies the scale the shot was spawned with, so a prefab of scale 0.5 flies at 0.6.
        t->SetLocalScale(t->localScale() * 1.2f);
    }
    if (fireEffect) fireEffect->SetActive(true);
}

void DwarfScoutController::EndAttack() {
    endAttackAni = true;
    if (fireEffect) fireEffect->SetActive(false);
}

void CannonController::RegisterAnimationEvents() {
    using engine::AnimationEvents;
    using Self = CannonController;
    // One event is enough: Attack both fires and marks the end, so the cannon's clip needs no
    // separate end event.
    AnimationEvents::Register<Self>("Attack", &Self::Attack);
}

void DwarfDrunkController::RegisterAnimationEvents() {
    using engine::AnimationEvents;
    using Self = DwarfDrunkController;
    AnimationEvents::Register<Self>("MeleeAttack", &Self::MeleeAttack);
    AnimationEvents::Register<Self>("EndAttackAnim", &Self::EndAttackAnim);
}

void DwarfHammerController::RegisterAnimationEvents() {
    using engine::AnimationEvents;
    using Self = DwarfHammerController;
    AnimationEvents::Register<Self>("MeleeAttack", &Self::MeleeAttack);
    AnimationEvents::Register<Self>("EndAttackAnim", &Self::EndAttackAnim);
    // The dash events form a pair inside the attack: "StartDashAttack" disables the nav agent and
    // "EndDash" enables it again.
    AnimationEvents::Register<Self>("StartDashAttack", &Self::StartDashAttack);
    AnimationEvents::Register<Self>("EndDash", &Self::EndDash);
}

void MechaMiniController::RegisterAnimationEvents() {
    using engine::AnimationEvents;
    using Self = MechaMiniController;
    AnimationEvents::Register<Self>("MeleeAttack", &Self::MeleeAttack);
    // The same handler the watch calls, so whichever comes first ends the attack.
    AnimationEvents::Register<Self>("EndAttackAnim", &Self::EndAttackAnim);
}

void DwarfExplorerController::RegisterAnimationEvents() {
    using engine::AnimationEvents;
    using Self = DwarfExplorerController;
    AnimationEvents::Register<Self>("Attack", &Self::Attack);
    // "EndAttack" must follow "Attack" in the clip, since it ends the wait and puts out the fire
    // effect that the shot lights.
    AnimationEvents::Register<Self>("EndAttack", &Self::EndAttack);
}

void DwarfScoutController::RegisterAnimationEvents() {
    using engine::AnimationEvents;
    using Self = DwarfScoutController;
    AnimationEvents::Register<Self>("Attack", &Self::Attack);
    AnimationEvents::Register<Self>("EndAttack", &Self::EndAttack);
}

/*
 * Runs a boss with three attacks: a dash, a swing that can spray bullets and throw a slash, and an
 * aimed burst. AttackCoroutine picks one and triggers its clip, and the clip's events switch flags
 * that the dash, spray and aiming coroutines poll to know when to stop. EndAttackAnim closes the
 * turn, called by the clip or by the watch's timeout. isWait is raised for the attack and drops
 * only after the delay that follows.
 */
#include "game/enemies/chapters_5_6/dwarf_mecha_boss_controller.h"

#include "engine/animation/animation_event_registry.h"
#include "engine/animation/animator.h"
#include "engine/core/game_object.h"
#include "engine/core/time.h"
#include "engine/core/transform.h"
#include "engine/navigation/nav_mesh_agent.h"
#include "engine/physics/rigidbody.h"
#include "game/enemies/chapters_5_6/move_sound.h"
#include "game/enemies/chapters_5_6/pattern_guard.h"
#include "game/enemies/framework/roster_routines.h"
#include "game/enemies/framework/roster_services.h"
#include "game/enemies/framework/temp_bullet.h"

namespace {
using State = CharacterStatus::CharacterState;
// Both are 0 but name different sounds, since the slash plays through PlayAttackNumber and the
// dash through PlayMoveNumber.
constexpr int32_t kSlashSound = 0;
constexpr int32_t kDashSound = 0;
}  // namespace

void DwarfMechaBossController::Start() {
    BossStartDelay();
}

void DwarfMechaBossController::Update() {
    EnemyController::Update();
    // Velocity is cleared every frame after the base update, so speed picked up from a push does
    // not carry the body on. The dash moves by explicit steps instead.
    if (rigidbody) rigidbody->velocity = engine::Vector3::zero;
    if (navMeshAgent && !navMeshAgent->enabled()) navMeshAgent->SetVelocity(engine::Vector3::zero);
}

engine::Routine DwarfMechaBossController::AttackCoroutine() {
    isAttackCoroutine = true;
    roster::FaceHero(*this, roster::Facing::WithHeight);
    roster::RepeatGuard guard{preRandomNum, randomCount};
    randomNum = chapter5::GuardedPattern(0, 2, guard);
    // The guard works on copies, so the history has to be stored back for the next turn's draw.
    preRandomNum = guard.previous;
    randomCount = guard.count;
    if (enemyStatus) enemyStatus->state = State::Attack;
    EnemyAnimatorControl();
    // Stays raised until EndAttackAnimCoroutine has waited out attackDelay.
    if (enemyStatus) enemyStatus->isWait = true;
    // A clip without its end event: the spray, the dash and the burst stop as its events would have.
    StartCoroutine(clip_.Arm([this] {
        // The same fallback serves all three patterns. Ending the spray or the burst only clears
        // flags, but EndDash also turns the boss and shakes the camera, so it runs only if a dash
        // is under way. EndAttackAnim comes last because it begins the rest.
        EndSwingAttack();
        if (!isEndDash) EndDash();
        EndAimingAttack();
        EndAttackAnim();
    }));
    co_await engine::NextFrame{};
}

void DwarfMechaBossController::EnemyAnimatorControl() {
    if (!enemyStatus) return;
    if (enemyStatus->state == State::Idle) {
        if (animator) animator->SetBool("Idle", true);
        return;
    }
    if (enemyStatus->state != State::Attack) return;
    if (animator) animator->SetBool("Idle", false);
    switch (randomNum) {
        case 2:
            // An earlier aiming loop may still be inside its wait and not have seen isAiming drop.
            // Stopping it first prevents two loops from running once the new one raises the flag
            // again. The loop starts with the trigger, so the boss already tracks the hero before
            // it fires.
            StopCoroutine(aimingRoutine_);
            aimingRoutine_ = StartCoroutine(AimingPlayerCoroutine());
            if (animator) animator->SetTrigger("Attack2");
            break;
        case 1:
            if (animator) animator->SetTrigger("Attack");
            break;
        case 0:
            if (animator) animator->SetTrigger("DashAttack");
            break;
        default:
            break;
    }
}

// Returns the bullet so that callers can scale it or play a sound only for a real shot, and null
// if none was made. The height is fixed at 1 whatever the muzzle's own height.
TempBullet* DwarfMechaBossController::GunShot() {
    if (!enemyStatus || !spawnPos) return nullptr;
    const engine::Vector3 p = spawnPos->position();
    TempBullet* shot = roster::ShootTempBullet(bulletPrefab, engine::Vector3(p.x, 1.0f, p.z),
                                               spawnPos->forward(), 1.2f, *enemyStatus);
    if (shot) {
        shot->enemyType = 1;
        tempBullet = shot;
    }
    return shot;
}

void DwarfMechaBossController::StartSwingAttack() {
    // Set before the coroutine starts, since its loop ends immediately if the flag is false.
    isSwing = true;
    StartCoroutine(SwingAttackCoroutine());
}

engine::Routine DwarfMechaBossController::SwingAttackCoroutine() {
    if (fireEffect) fireEffect->SetActive(true);
    if (enemyStatus) roster::PlayAttackSound(*enemyStatus);
    int32_t fired = 0;
    // The flag is looked at after each wait, so the effect can stay on for up to one fireDelay
    // after EndSwingAttack, with no further shot.
    while (isSwing) {
        if (TempBullet* shot = GunShot()) shot->transform()->SetLocalScale(swingAttackScale);
        // The sound plays once at the start and then on passes 7, 14 and so on, so it does not
        // repeat with every bullet.
        if (++fired % 7 == 0 && enemyStatus) roster::PlayAttackSound(*enemyStatus);
        co_await engine::WaitForSeconds{fireDelay};
    }
    if (fireEffect) fireEffect->SetActive(false);
}

void DwarfMechaBossController::EndSwingAttack() {
    isSwing = false;
}

void DwarfMechaBossController::SlashAttack() {
    if (!enemyStatus) return;
    engine::Transform* root = roster::RootOf(*this);
    // The slash appears 2 units ahead of the body, but its direction is measured from
    // slashSpawnPos when that is set. With no hero to aim at, it flies straight ahead.
    const engine::Vector3 at = root->position() + root->forward() * 2.0f + engine::Vector3(0.0f, 1.0f, 0.0f);
    engine::Vector3 hero;
    const engine::Vector3 from = slashSpawnPos ? slashSpawnPos->position() : at;
    const engine::Vector3 dir = roster::HeroPosition(hero) ? roster::DirTo(from, hero) : root->forward();
    engine::GameObject* made = roster::Spawn(slashPrefab, engine::Vector3(at.x, 1.0f, at.z));
    if (TempBullet* slash = made ? made->GetComponent<TempBullet>() : nullptr) {
        slash->UpdateDir(dir);
        slash->SetSpeed(0.2f);
        slash->SetChangeSpeedBullet(0, 0.075f);
        slash->damage = enemyStatus->damage;
        slash->enemyType = 1;
        tempBullet = slash;
    }
    roster::PlayAttackNumber(kSlashSound);
}

void DwarfMechaBossController::StartDash() {
    isEndDash = false;
    // The agent is off during the dash, so navigation does not compete with the driven steps;
    // EndDash turns it back on.
    if (navMeshAgent) navMeshAgent->SetEnabled(false);
    if (dashEffect) dashEffect->SetActive(true);
    StartCoroutine(ShieldDashCoroutine());
    chapter5::PlayMoveNumber(kDashSound);
}

engine::Routine DwarfMechaBossController::ShieldDashCoroutine() {
    dashSpeed = 30.0f;
    roster::BeginDrivenMove(rigidbody.get());
    while (!isEndDash) {
        engine::Transform* root = roster::RootOf(*this);
        // Scaling by frame time gives 30 units per second, or half a unit per frame at 60 frames
        // per second. The facing is read again on each pass.
        roster::DrivenStep(rigidbody.get(), root, root->forward() * (30.0f * engine::Time::deltaTime()));
        if (navMeshAgent) navMeshAgent->SetVelocity(engine::Vector3::zero);
        co_await engine::NextFrame{};
    }
    // EndDash has already enabled the agent when the loop gets here, so its velocity is cleared
    // once more after the driven move closes.
    roster::EndDrivenMove(rigidbody.get());
    if (navMeshAgent) navMeshAgent->SetVelocity(engine::Vector3::zero);
}

void DwarfMechaBossController::EndDash() {
    isEndDash = true;
    if (navMeshAgent) navMeshAgent->SetEnabled(true);
    if (dashEffect) dashEffect->SetActive(false);
    roster::FaceHero(*this, roster::Facing::WithHeight);
    roster::CameraShake();
}

// Each pass notes the hero's offset, waits and then turns to the noted offset. The wait is taken
// from the current frame's length, about 0.083 s at 60 frames per second.
engine::Routine DwarfMechaBossController::AimingPlayerCoroutine() {
    isAiming = true;
    for (;;) {
        if (!isAiming) {
            if (fireEffect) fireEffect->SetActive(false);
            co_return;
        }
        engine::Vector3 hero;
        engine::Transform* root = roster::RootOf(*this);
        if (roster::HeroPosition(hero)) calcVec = hero - root->position();
        // The aim trails the hero by one interval of five frames.
        co_await engine::WaitForSeconds{5.0f * engine::Time::deltaTime()};
        // An offset of almost zero gives no direction to look in, so the boss keeps its facing.
        if (calcVec.magnitude() > 0.00001f) root->LookAt(root->position() + calcVec);
        // Before StartAimingAttack the loop only turns; afterwards it also fires once per pass,
        // with a sound if a bullet was made.
        if (isStartFire && GunShot() && enemyStatus) roster::PlayAttackSound(*enemyStatus);
    }
}

void DwarfMechaBossController::StartAimingAttack() {
    isStartFire = true;
    if (fireEffect) fireEffect->SetActive(true);
}

// Clearing both flags means a pass already waiting may still turn the boss but no longer fires.
// The aiming loop itself switches the fire effect off as it leaves.
void DwarfMechaBossController::EndAimingAttack() {
    isAiming = false;
    isStartFire = false;
}

void DwarfMechaBossController::EndAttackAnim() {
    clip_.Done();
    StartCoroutine(EndAttackAnimCoroutine());
}

engine::Routine DwarfMechaBossController::EndAttackAnimCoroutine() {
    // The state changes first because EnemyAnimatorControl reads it to choose the idle animation.
    // The two flags that mark the attack as running are released only after the delay.
    if (enemyStatus) enemyStatus->state = State::Idle;
    EnemyAnimatorControl();
    co_await engine::WaitForSeconds{attackDelay};
    if (enemyStatus) enemyStatus->isWait = false;
    isAttackCoroutine = false;
}

void DwarfMechaBossController::DeadEnemy() {
    EnemyController::DeadEnemy();
    // The firing loops turn this effect off when they finish; here it goes dark at death without
    // waiting for them.
    if (fireEffect) fireEffect->SetActive(false);
}

void DwarfMechaBossController::RegisterAnimationEvents() {
    using engine::AnimationEvents;
    using Self = DwarfMechaBossController;
    // The clips find these handlers by string, so renaming one means changing the clip's event as
    // well.
    AnimationEvents::Register<Self>("StartSwingAttack", &Self::StartSwingAttack);
    AnimationEvents::Register<Self>("EndSwingAttack", &Self::EndSwingAttack);
    AnimationEvents::Register<Self>("SlashAttack", &Self::SlashAttack);
    AnimationEvents::Register<Self>("StartDash", &Self::StartDash);
    AnimationEvents::Register<Self>("EndDash", &Self::EndDash);
    AnimationEvents::Register<Self>("StartAimingAttack", &Self::StartAimingAttack);
    AnimationEvents::Register<Self>("EndAimingAttack", &Self::EndAimingAttack);
    AnimationEvents::Register<Self>("EndAttackAnim", &Self::EndAttackAnim);
}

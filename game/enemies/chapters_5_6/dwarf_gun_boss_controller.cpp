/*
 * Drives a stationary gun boss one attack turn at a time. AttackCoroutine draws a pattern and sets
 * the animator trigger, and from there the clip's events fire the shots. The turn closes in
 * EndAttackAni, reached by the clip's end event or by the watch's timeout, which starts the rest.
 * The pattern history stays in fields between turns, and the aiming flag links the trigger step,
 * Update and the fan handlers.
 */
#include "game/enemies/chapters_5_6/dwarf_gun_boss_controller.h"

#include "engine/animation/animation_event_registry.h"
#include "engine/animation/animator.h"
#include "engine/core/game_object.h"
#include "engine/core/transform.h"
#include "game/enemies/chapters_5_6/pattern_guard.h"
#include "game/enemies/framework/roster_routines.h"
#include "game/enemies/framework/roster_services.h"
#include "game/enemies/framework/temp_bullet.h"
#include "game/enemies/projectiles/grenade_bullet.h"
#include "game/enemies/projectiles/guided_bullet.h"

namespace {
using State = CharacterStatus::CharacterState;
}  // namespace

void DwarfGunBossController::Start() {
    aiming = false;
    BossStartDelay();
}

// Turning follows the base update and pauses while the stage is halted or the boss waits, even if
// aiming is still set.
void DwarfGunBossController::Update() {
    EnemyController::Update();
    if (!enemyStatus || roster::StageHalted() || enemyStatus->isWait) return;
    if (enemyStatus->state == State::Attack && aiming) roster::FaceHero(*this);
}

engine::Routine DwarfGunBossController::AttackCoroutine() {
    isAttackCoroutine = true;
    roster::FaceHero(*this);
    // The guard is a local built from the two history fields, so both must be written back after
    // the draw. Without that the next turn would choose as if nothing had come before.
    roster::RepeatGuard guard{preRandomNum, randomCount};
    randomNum = chapter5::GuardedPattern(0, 3, guard);
    preRandomNum = guard.previous;
    randomCount = guard.count;
    if (enemyStatus) enemyStatus->state = State::Attack;
    EnemyAnimatorControl();
    StartCoroutine(clip_.Arm([this] { EndAttackAni(); }));
    co_await engine::NextFrame{};
}

void DwarfGunBossController::EnemyAnimatorControl() {
    if (!enemyStatus) return;
    if (enemyStatus->state == State::Attack) {
        static const char* const kTriggers[] = {"Attack", "Attack1", "Attack2", "Attack3"};
        if (randomNum == 1 || randomNum == 3) aiming = true;
        if (animator && randomNum >= 0 && randomNum <= 3) animator->SetTrigger(kTriggers[randomNum]);
        if (animator) animator->SetBool("Idle", false);
    } else if (enemyStatus->state == State::Idle) {
        if (animator) animator->SetBool("Idle", true);
    }
}

// Aims the muzzle on the horizontal plane, so height differences do not tilt the shots. If the
// hero shares the muzzle's x and z, the added 0.001 still gives LookAt a direction instead of a
// zero vector.
void DwarfGunBossController::AimMuzzle() {
    engine::Vector3 hero;
    if (!spawnGameObject || !roster::HeroPosition(hero)) return;
    const engine::Vector3 d = hero - spawnGameObject->position();
    calcDirVec3 = engine::Vector3(d.x, 0.0f, d.z + 0.001f);
    spawnGameObject->LookAt(spawnGameObject->position() + calcDirVec3);
}

// Shots from the muzzle along its facing, turned by rotateVecs[firstTurn...] between them; the muzzle's
// local angles are reset afterwards.
void DwarfGunBossController::Fan(int32_t shots, size_t firstTurn) {
    if (!enemyStatus || !spawnGameObject) return;
    for (int32_t i = 0; i < shots; ++i) {
        TempBullet* shot = roster::ShootTempBullet(bullet, spawnGameObject->position(),
                                                   spawnGameObject->forward(), 1.35f, *enemyStatus);
        if (shot) {
            shot->enemyType = 1;
            tempBullet = shot;
        }
        // Each turn adds to the one before. With the default table Fan(5, 0) shoots at 0, -15,
        // +15, -30 and +30 degrees, and Fan(3, 4) at 0, +45 and -45. The last shot needs no turn,
        // and the size check keeps the index inside the table.
        if (i + 1 < shots && firstTurn + static_cast<size_t>(i) < rotateVecs.size())
            spawnGameObject->SetLocalEulerAngles(spawnGameObject->localEulerAngles() +
                                                 rotateVecs[firstTurn + static_cast<size_t>(i)]);
    }
    spawnGameObject->SetLocalEulerAngles(engine::Vector3::zero);
    roster::PlayAttackSound(*enemyStatus);
    roster::CameraShake();
}

void DwarfGunBossController::NormalAttack() {
    if (fireEffects[1]) fireEffects[1]->SetActive(true);
    aiming = false;
    // The count alternates between 0 and 1: the first call leaves 1, the second finds it and
    // resets to 0.
    const int32_t before = normalAttackCount++;
    if (before == 1) {
        // Every second call turns the body and replays the flash.
        roster::FaceHero(*this);
        normalAttackCount = 0;
        if (fireEffects[1]) {
            // Activating an active object has no effect, so the flash is switched off first to
            // start again.
            fireEffects[1]->SetActive(false);
            fireEffects[1]->SetActive(true);
        }
    }
    // The aim has to come before Fan, which shoots along whatever facing the muzzle has.
    AimMuzzle();
    Fan(5, 0);
}

void DwarfGunBossController::NormalAttakc2() {
    if (fireEffects[1]) fireEffects[1]->SetActive(true);
    aiming = false;
    AimMuzzle();
    Fan(3, 4);
}

// The shot starts at the muzzle, or at the body's root if there is none, but leaves along the
// body's facing, not the muzzle's.
void DwarfGunBossController::GuidedAttack() {
    if (!enemyStatus) return;
    if (fireEffects[0]) fireEffects[0]->SetActive(true);
    const engine::Vector3 at =
        spawnGameObject ? spawnGameObject->position() : roster::RootOf(*this)->position();
    engine::GameObject* made = roster::Spawn(gudedBullet, at);
    if (GuidedBullet* shot = made ? made->GetComponent<GuidedBullet>() : nullptr) {
        shot->UpdateDir(roster::RootOf(*this)->forward());
        shot->SetSpeed(1.0f);
        shot->damage = enemyStatus->damage;
        shot->enemyType = 1;
        tempGuidedBullet = shot;
    }
    roster::PlayAttackSound(*enemyStatus);
    roster::CameraShake();
}

void DwarfGunBossController::GrenadeAttack() {
    if (!enemyStatus) return;
    if (fireEffects[0]) fireEffects[0]->SetActive(true);
    const engine::Vector3 at =
        spawnGameObject ? spawnGameObject->position() : roster::RootOf(*this)->position();
    engine::Vector3 hero;
    engine::GameObject* made = roster::Spawn(grenadeBullet, at);
    GrenadeBullet* grenade = made ? made->GetComponent<GrenadeBullet>() : nullptr;
    // The target is the hero's position read once, at the moment of the throw.
    if (grenade && roster::HeroPosition(hero)) {
        grenade->Init(hero, enemyStatus->damage);
        tempGrenadeBullet = grenade;
    }
    roster::PlayAttackSound(*enemyStatus);
    roster::CameraShake();
}

// Marking the watch done first keeps its timeout from ending the same attack a second time.
void DwarfGunBossController::EndAttackAni() {
    clip_.Done();
    for (auto& fx : fireEffects)
        if (fx && fx->activeSelf()) fx->SetActive(false);
    StartCoroutine(EndAttackAniCoroutine());
}

engine::Routine DwarfGunBossController::EndAttackAniCoroutine() {
    engine::Routine rest = roster::AttackRest(*this);
    co_await rest;
}

void DwarfGunBossController::RegisterAnimationEvents() {
    using engine::AnimationEvents;
    using Self = DwarfGunBossController;
    // These strings are the names the clips' events use, so a spelling such as NormalAttakc2 can
    // change only together with the clips.
    AnimationEvents::Register<Self>("NormalAttack", &Self::NormalAttack);
    AnimationEvents::Register<Self>("NormalAttakc2", &Self::NormalAttakc2);
    AnimationEvents::Register<Self>("GuidedAttack", &Self::GuidedAttack);
    AnimationEvents::Register<Self>("GrenadeAttack", &Self::GrenadeAttack);
    AnimationEvents::Register<Self>("EndAttackAni", &Self::EndAttackAni);
}

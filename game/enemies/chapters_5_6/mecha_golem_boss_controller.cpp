/*
 * Runs one attack at a time: AttackCoroutine picks a pattern by distance, sets the matching state
 * and lets EnemyAnimatorControl fire the clip's trigger. From there the clip's events switch
 * fists, guns and leap on and off, and EndAttackAni closes the attack with a rest. The flags
 * isRangeAttack and isEndJump link the Start and End events to the coroutines that run between
 * them. A leap needs the direction and length that EnemyAnimatorControl stores before
 * StartJumpAttack runs.
 */
#include "game/enemies/chapters_5_6/mecha_golem_boss_controller.h"

#include <algorithm>

#include "engine/animation/animation_event_registry.h"
#include "engine/animation/animator.h"
#include "engine/core/game_object.h"
#include "engine/core/time.h"
#include "engine/core/transform.h"
#include "engine/physics/collider.h"
#include "engine/rendering/trail_renderer.h"
#include "game/enemies/chapters_5_6/move_sound.h"
#include "game/enemies/chapters_5_6/pattern_guard.h"
#include "game/enemies/framework/enemy_attack_collider.h"
#include "game/enemies/framework/roster_routines.h"
#include "game/enemies/framework/roster_services.h"
#include "game/enemies/framework/temp_bullet.h"

namespace {
using State = CharacterStatus::CharacterState;
constexpr int32_t kFistSound = 17;
constexpr int32_t kGunSound = 12;
constexpr int32_t kLeapSound = 0;
constexpr int32_t kLandSound = 2;
constexpr float kCloseRange = 10.0f;
constexpr float kBlastRadius = 3.4f;
}  // namespace

// The result is the low end of a draw that reaches up to 2: at 9.9 units the draw is from 0 to 2,
// at exactly 10 from 1 to 2.
int32_t MechaGolemBossController::LowestPattern(float distance) {
    return distance < kCloseRange ? 0 : 1;
}

// A first frame of 1/60 s gives a rate of 60, capped at 40, so a 7 unit leap moves 0.175 per step.
// At 0.05 s the rate is 20 and a step is 0.35. A zero frame time takes the cap instead of dividing
// by zero.
float MechaGolemBossController::LeapStep(float d, float firstFrameTime) {
    const float rate = firstFrameTime > 0.0f ? 1.0f / firstFrameTime : static_cast<float>(kMaxLeapSteps);
    return d / std::min(rate, static_cast<float>(kMaxLeapSteps));
}

// A hero 5 units away gives d = 5 and a point just beside him; one 12 units away gives d = 7 and
// the point 7 units along `forward`. `d` is measured to the hero himself, without the 0.03 offset.
engine::Vector3 MechaGolemBossController::LandingPoint(const engine::Vector3& at,
                                                       const engine::Vector3& forward,
                                                       const engine::Vector3& hero, float& d) {
    d = engine::Vector3::Distance(at, hero);
    if (d <= kLeapReach) return hero + engine::Vector3(0.03f, 0.0f, 0.03f);
    d = kLeapReach;
    return at + forward * kLeapReach;
}

void MechaGolemBossController::Start() {
    BossStartDelay();
    for (auto& hitBox : enemyAttackColliders)
        if (hitBox && enemyStatus) hitBox->damage = enemyStatus->damage;
}

engine::Routine MechaGolemBossController::AttackCoroutine() {
    isAttackCoroutine = true;
    roster::FaceHero(*this);
    engine::Vector3 hero;
    // With no hero to measure, the distance counts as exactly 10, which leaves the fists out of
    // the draw.
    const float distance = roster::HeroPosition(hero)
                               ? engine::Vector3::Distance(roster::RootOf(*this)->position(), hero)
                               : kCloseRange;
    // The repeat record lives in two members; the guard is a working copy, so both fields are
    // written back after the draw.
    roster::RepeatGuard guard{preRandomNum, randomCount};
    randomNum = chapter5::GuardedPattern(LowestPattern(distance), 2, guard);
    preRandomNum = guard.previous;
    randomCount = guard.count;
    if (enemyStatus) {
        // The state has to be set before EnemyAnimatorControl, which switches on it. Invincibility
        // and outline stay until EndAttackAnimCoroutine takes them off.
        if (randomNum == 2) {
            enemyStatus->state = State::Jump;
            enemyStatus->isInvincibility = true;
            enemyStatus->SetOutLineEffect(1);
        } else {
            enemyStatus->state = State::Attack;
        }
    }
    EnemyAnimatorControl();
    if (enemyStatus) enemyStatus->isWait = true;
    // A clip without its end event: the guns, fists and leap stop as its events would have.
    StartCoroutine(clip_.Arm([this] {
        EndRangeAttack();
        EndFistAttack();
        // EndJumpAttack also deals the blast, so it runs here only while a leap is still open; the
        // two stops above merely switch things off and can be repeated.
        if (!isEndJump) EndJumpAttack();
        EndAttackAni();
    }));
    co_await engine::NextFrame{};
}

void MechaGolemBossController::EnemyAnimatorControl() {
    if (!enemyStatus) return;
    switch (enemyStatus->state) {
        case State::Idle:
            if (animator) animator->SetBool("Idle", true);
            break;
        case State::Attack:
            if (animator) {
                animator->SetBool("Idle", false);
                animator->SetTrigger(randomNum == 1 ? "Attack2" : "Attack");
            }
            break;
        case State::Jump: {
            engine::Transform* root = roster::RootOf(*this);
            // The leap follows the facing read here, not jumpAttackPos, which is why
            // AttackCoroutine faces the hero first.
            jumpDir = root->forward();
            engine::Vector3 hero;
            // Without a hero the target lies 14 units ahead, past the reach, so LandingPoint
            // settles on 7 units straight ahead.
            if (!roster::HeroPosition(hero)) hero = root->position() + jumpDir * kLeapReach * 2.0f;
            jumpAttackPos = LandingPoint(root->position(), jumpDir, hero, dis);
            if (jumpAttackMark) {
                jumpAttackMark->transform()->SetPosition(
                    engine::Vector3(jumpAttackPos.x, 0.05f, jumpAttackPos.z));
                jumpAttackMark->SetActive(true);
            }
            jumpAttackPos.y = 0.0f;
            if (animator) {
                animator->SetTrigger("Attack3");
                animator->SetBool("Idle", false);
            }
            break;
        }
        default:
            break;
    }
}

void MechaGolemBossController::Fists(bool on) {
    for (size_t i = 0; i < 2; ++i) {
        if (fistEffects[i]) fistEffects[i]->SetActive(on);
        if (fistTrails[i]) {
            fistTrails[i]->gameObject()->SetActive(on);
            fistTrails[i]->SetEnabled(on);
        }
        if (fistColliders[i]) fistColliders[i]->SetEnabled(on);
    }
}

void MechaGolemBossController::StartFistAttack() {
    roster::PlayAttackNumber(kFistSound);
    Fists(true);
}

void MechaGolemBossController::EndFistAttack() {
    Fists(false);
}

void MechaGolemBossController::PlayFistAttackSound() {
    roster::PlayAttackNumber(kFistSound);
    roster::CameraShake();
}

void MechaGolemBossController::StartRangeAttack() {
    // Set before the coroutine starts, because its loop tests the flag before the first volley.
    isRangeAttack = true;
    StartCoroutine(RangeAttackCoroutine());
    for (auto& fx : fireEffects)
        if (fx) fx->SetActive(true);
}

engine::Routine MechaGolemBossController::RangeAttackCoroutine() {
    while (isRangeAttack) {
        for (auto& muzzle : spwanPos) {
            if (!muzzle || !enemyStatus) continue;
            const engine::Vector3 p = muzzle->position();
            const engine::Vector3 shotPoint(p.x, 1.0f, p.z);
            for (size_t k = 0; k < 3; ++k) {
                // With the default turns of -30, 60 and -30 degrees the muzzle fires at -30 and
                // +30 from its rest angle, and the third turn only brings it back. The three must
                // add up to zero, or the aim drifts with each volley.
                muzzle->SetEulerAngles(muzzle->eulerAngles() + rotateVecs[k]);
                if (k == 2) break;
                if (TempBullet* shot =
                        roster::ShootTempBullet(bullet, shotPoint, muzzle->forward(), 1.0f, *enemyStatus)) {
                    shot->enemyType = 1;
                    tempBullet = shot;
                }
            }
        }
        roster::PlayAttackNumber(kGunSound);
        co_await engine::WaitForSeconds{fireDelay};
    }
}

void MechaGolemBossController::EndRangeAttack() {
    isRangeAttack = false;
    for (auto& fx : fireEffects)
        if (fx) fx->SetActive(false);
}

void MechaGolemBossController::StartJumpAttack() {
    // Must be false before the coroutine starts, or its loop would end without a step.
    isEndJump = false;
    if (craterEffect) craterEffect->SetActive(false);
    StartCoroutine(JumpAttackCoroutine());
    chapter5::PlayMoveNumber(kLeapSound);
}

engine::Routine MechaGolemBossController::JumpAttackCoroutine() {
    if (jumpAttackMark) jumpAttackMark->SetActive(false);
    // The step length comes from the first frame's time: the leap covers `dis` in at most 40 frames.
    const float step = LeapStep(dis, engine::Time::deltaTime());
    roster::BeginDrivenMove(rigidbody.get());
    // The step is a fixed length per frame; the count stops the leap even if the landing event
    // does not come.
    for (int32_t steps = 0; !isEndJump && steps < kMaxLeapSteps; ++steps) {
        roster::DrivenStep(rigidbody.get(), roster::RootOf(*this), jumpDir * step);
        co_await engine::NextFrame{};
    }
    roster::EndDrivenMove(rigidbody.get());
}

void MechaGolemBossController::EndJumpAttack() {
    // Ends the driving loop at its next test, while the blast goes off at once from wherever the
    // golem stands by then.
    isEndJump = true;
    JumpAttack();
}

void MechaGolemBossController::JumpAttack() {
    engine::Transform* root = roster::RootOf(*this);
    const engine::Vector3 at = root->position();
    if (craterEffect) {
        craterEffect->transform()->SetPosition(engine::Vector3(at.x, 0.05f, at.z));
        craterEffect->SetActive(true);
    }
    if (enemyStatus && roster::HeroWithin(at, kBlastRadius)) roster::HitHero(*enemyStatus);
    if (enemyStatus && enemyStatus->myCollider) enemyStatus->myCollider->SetEnabled(true);
    chapter5::PlayMoveNumber(kLandSound);
    roster::CameraShake();
}

void MechaGolemBossController::EndAttackAni() {
    clip_.Done();
    StartCoroutine(EndAttackAnimCoroutine());
}

engine::Routine MechaGolemBossController::EndAttackAnimCoroutine() {
    // Idle comes first because EnemyAnimatorControl reads it. Invincibility is lifted before the
    // rest, while isAttackCoroutine stays true until the rest is over.
    if (enemyStatus) enemyStatus->state = State::Idle;
    EnemyAnimatorControl();
    if (enemyStatus) {
        enemyStatus->isInvincibility = false;
        enemyStatus->ResetOutLineEffect();
        enemyStatus->isWait = true;
    }
    co_await engine::WaitForSeconds{attackDelay};
    if (enemyStatus) enemyStatus->isWait = false;
    isAttackCoroutine = false;
}

void MechaGolemBossController::RegisterAnimationEvents() {
    using engine::AnimationEvents;
    using Self = MechaGolemBossController;
    AnimationEvents::Register<Self>("StartFistAttack", &Self::StartFistAttack);
    AnimationEvents::Register<Self>("EndFistAttack", &Self::EndFistAttack);
    AnimationEvents::Register<Self>("PlayFistAttackSound", &Self::PlayFistAttackSound);
    AnimationEvents::Register<Self>("StartRangeAttack", &Self::StartRangeAttack);
    AnimationEvents::Register<Self>("EndRangeAttack", &Self::EndRangeAttack);
    AnimationEvents::Register<Self>("StartJumpAttack", &Self::StartJumpAttack);
    AnimationEvents::Register<Self>("EndJumpAttack", &Self::EndJumpAttack);
    AnimationEvents::Register<Self>("EndAttackAni", &Self::EndAttackAni);
}

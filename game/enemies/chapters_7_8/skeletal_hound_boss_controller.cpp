/*
 * Runs a boss that either plays a shooting clip or leaps onto a marked spot. AttackCoroutine draws
 * the attack into randomNum; for the leap it stores PlanLeap's result, shows the mark and waits
 * before it starts the clip. Clip events then fire the bullets, start LeapCoroutine, land the blow
 * or send out the bone wave. isEndJump is shared by the leap and the events that stop it, and
 * EndAttackAni restores the idle, vulnerable state whichever attack ran, once per clip thanks to
 * ended_.
 */
#include "game/enemies/chapters_7_8/skeletal_hound_boss_controller.h"

#include <cmath>
#include <optional>

#include "engine/animation/animation_event_registry.h"
#include "engine/animation/animator.h"
#include "engine/core/game_object.h"
#include "engine/core/time.h"
#include "engine/core/transform.h"
#include "engine/math/mathf.h"
#include "engine/physics/collider.h"
#include "engine/physics/physics.h"
#include "engine/physics/rigidbody.h"
#include "game/enemies/chapters_7_8/boss_clip.h"
#include "game/enemies/chapters_7_8/clip_watch.h"
#include "game/enemies/framework/roster_routines.h"
#include "game/enemies/framework/roster_services.h"
#include "game/enemies/projectiles/dir_change_bullet.h"
#include "game/enemies/projectiles/split_bullet.h"
#include "game/foundation/sound/sound_manager.h"

namespace {
using State = CharacterStatus::CharacterState;

// Frames the leap waits for a frame whose time is above 0 before it gives up (a paused world).
constexpr int32_t kFrameTimeWaitLimit = 600;
}  // namespace

// Caps the leap at kMaxLeap along the line to the hero. From the origin, a hero at (10, 0, 0)
// gives distance 7 and a mark at (7, 0.03, 0); a hero at (4, 0, 0) gives distance 4 and a mark at
// (4.03, 0.03, 0.03).
SkeletalHoundBossController::Leap SkeletalHoundBossController::PlanLeap(const engine::Vector3& from,
                                                                        const engine::Vector3& hero) {
    Leap leap;
    leap.distance = engine::Vector3::Distance(from, hero);
    leap.dir = roster::DirTo(from, hero);
    if (leap.distance <= kMaxLeap) {
        leap.mark = engine::Vector3(hero.x + 0.03f, hero.y, hero.z + 0.03f);
    } else {
        leap.mark = from + leap.dir * kMaxLeap;
        leap.distance = kMaxLeap;
    }
    // Overrides the height in both branches, so the mark lies at the same level whatever the
    // hero's height.
    leap.mark.y = 0.03f;
    return leap;
}

int32_t SkeletalHoundBossController::LeapSteps(float frameTime) {
    // Written as a negated comparison so that a NaN frame time also gives 0 steps, as zero and
    // negative times do.
    if (!(frameTime > 0.0f)) return 0;
    const float frames = engine::Mathf::Round(1.0f / frameTime);
    // Rounds up so that a part step still counts: 144 frames a second give 57.6 and so 58 steps.
    // The small subtraction keeps a product a hair above a whole number, such as 24 at 60 frames a
    // second, from gaining an extra step.
    return static_cast<int32_t>(std::ceil(frames * kLeapTime - 1e-4f));
}

void SkeletalHoundBossController::Start() {
    BossStartDelay();
    attackDelay = chapter7::PlayerAttackClass() == 1 ? 1.5f : 1.0f;
}

// Has to run before the trigger is set, because EndAttackAni ignores calls while ended_ is true.
// For the leap it runs after the aiming wait, so that wait is not counted against the clip limit.
void SkeletalHoundBossController::BeginClip() {
    ended_ = false;
    StartCoroutine(chapter7::WatchClipEvent(
        ended_, [this] { EndAttackAni(); }, chapter7::kBossClipLimit));
}

engine::Routine SkeletalHoundBossController::AttackCoroutine() {
    isAttackCoroutine = true;
    roster::FaceHero(*this);
    randomNum = roster::DrawGuarded(0, 2, guard);
    if (randomNum != 2) {
        if (enemyStatus) {
            enemyStatus->state = State::Attack;
            enemyStatus->isWait = true;
        }
        BeginClip();
        EnemyAnimatorControl();
        co_await engine::NextFrame{};
        co_return;
    }
    engine::Vector3 hero;
    const engine::Vector3 at = roster::RootOf(*this)->position();
    // With no hero the hound's own position stands in, which gives a distance of 0: the mark
    // appears at its feet and the leap covers no ground.
    const Leap leap = PlanLeap(at, roster::HeroPosition(hero) ? hero : at);
    jumpAttackDis = leap.distance;
    jumpDir = leap.dir;
    jumpAttackPos = leap.mark;
    if (jumpAttackMark) {
        jumpAttackMark->transform()->SetPosition(jumpAttackPos);
        jumpAttackMark->SetActive(true);
    }
    roster::PlayWarningCircle();
    // The landing spot is fixed before this wait and not planned again, so the hero can use the
    // time to leave the mark.
    co_await engine::WaitForSeconds{jumpAttackAimingTime};
    if (enemyStatus) {
        enemyStatus->state = State::Jump;
        // Stays set through the leap and the landing; EndAttackAni clears it.
        enemyStatus->isInvincibility = true;
        enemyStatus->SetOutLineEffect(1);
    }
    BeginClip();
    EnemyAnimatorControl();
    co_await engine::NextFrame{};
}

void SkeletalHoundBossController::EnemyAnimatorControl() {
    const std::optional<State> state = roster::AnimateByState(*this, roster::kWalkingBossClips);
    if (state == State::Attack) {
        if (randomNum == 0) animator->SetTrigger("DirAttack");
        if (randomNum == 1) animator->SetTrigger("SplitAttack");
    } else if (state == State::Jump) {
        animator->SetTrigger("JumpAttack");
        animator->SetBool("Idle", false);
    }
}

void SkeletalHoundBossController::ShootDirChangeBullet() {
    if (!enemyStatus) return;
    roster::PlayAttackNumber(66);
    engine::Transform* root = roster::RootOf(*this);
    engine::Transform* muzzle = spawnGameObject ? spawnGameObject.get() : root;
    engine::Vector3 hero;
    // The aim runs from the body to the hero although the bullets start at the muzzle. Both
    // bullets share it and differ in dirType, 0 and 1.
    const engine::Vector3 aim =
        roster::HeroPosition(hero) ? roster::DirTo(root->position(), hero) : root->forward();
    for (int32_t side = 0; side < 2; ++side) {
        engine::GameObject* made =
            roster::Spawn(dirChangeBulletPrefab, muzzle->position(), muzzle->rotation());
        DirChangeBullet* b = made ? made->GetComponent<DirChangeBullet>() : nullptr;
        if (!b) continue;
        b->dirType = side;
        b->UpdateDir(aim);
        b->damage = enemyStatus->damage;
        b->enemyType = enemyStatus->enemyType;
        b->SetSpeed(1.0f);
        b->SetDirAngle(kZigzagAngle, kZigzagTime);
        dirChangeBullet = b;
    }
}

void SkeletalHoundBossController::SplitBulletAttack() {
    if (!enemyStatus) return;
    roster::PlayAttackNumber(67);
    engine::Transform* root = roster::RootOf(*this);
    engine::Transform* muzzle = spawnGameObject ? spawnGameObject.get() : root;
    engine::Vector3 hero;
    const engine::Vector3 aim =
        roster::HeroPosition(hero) ? roster::DirTo(root->position(), hero) : root->forward();
    engine::GameObject* made = roster::Spawn(splitBulletPrefab, muzzle->position(), muzzle->rotation());
    if (SplitBullet* b = made ? made->GetComponent<SplitBullet>() : nullptr) {
        b->UpdateDir(aim);
        b->damage = enemyStatus->damage;
        b->enemyType = enemyStatus->enemyType;
        b->speed = 1.0f;
        splitBullet = b;
    }
}

void SkeletalHoundBossController::LookPlayer() {
    roster::FaceHero(*this);
}

void SkeletalHoundBossController::StartJumpAttack() {
    // Must be false before the coroutine starts, since both of its loops stop once the flag is
    // true.
    isEndJump = false;
    StartCoroutine(LeapCoroutine());
}

engine::Routine SkeletalHoundBossController::LeapCoroutine() {
    if (SoundManager::instance) SoundManager::instance->PlayEnemyMove(18);
    if (jumpAttackMark) jumpAttackMark->SetActive(false);
    // The step count comes from one frame's time: a frame of time 0 (a paused world) gives none, so the
    // leap waits for a frame that moves, within a bound.
    int32_t waited = 0;
    while (!(engine::Time::deltaTime() > 0.0f) && waited < kFrameTimeWaitLimit && !isEndJump) {
        co_await engine::NextFrame{};
        ++waited;
    }
    const float frameTime = engine::Time::deltaTime();
    const int32_t steps = LeapSteps(frameTime);
    // Divides by the unrounded step count. A 7 unit leap at 60 frames a second takes 24 steps of
    // about 0.29; at 144 it takes 58 steps of 7 / 57.6, which ends about 0.05 past the planned
    // distance. With 0 steps the length is 0, which avoids a division by zero when a frame longer
    // than two seconds rounds to 0 frames a second.
    const float stepLength =
        steps > 0 ? jumpAttackDis / (engine::Mathf::Round(1.0f / frameTime) * kLeapTime) : 0.0f;
    engine::Transform* root = roster::RootOf(*this);
    roster::BeginDrivenMove(rigidbody.get());
    // The step length is not recomputed if the frame rate changes on the way. JumpAttack or
    // EndAttackAni can cut the loop short through isEndJump, and EndDrivenMove still follows to
    // close the driven move.
    for (int32_t done = 0; !isEndJump && done < steps; ++done) {
        roster::DrivenStep(rigidbody.get(), root, jumpDir * stepLength);
        co_await engine::NextFrame{};
    }
    roster::EndDrivenMove(rigidbody.get());
}

void SkeletalHoundBossController::JumpAttack() {
    if (!enemyStatus) return;
    roster::CameraShake();
    isEndJump = true;
    const engine::Vector3 centre =
        jumpAttackEffect ? jumpAttackEffect->transform()->position() : roster::RootOf(*this)->position();
    if (jumpAttackEffect) jumpAttackEffect->SetActive(true);
    // Tests for a player collider touching the sphere, not the distance to the hero's position, so
    // a hero whose centre is slightly outside the reach can still be hit.
    if (!engine::Physics::OverlapSphere(centre, kLandingReach, roster::kPlayerMask).empty())
        roster::HitHero(enemyStatus->enemyType, enemyStatus->damage, -1);
    roster::PlayMoveSound(*enemyStatus);
    if (enemyStatus->myCollider) enemyStatus->myCollider->SetEnabled(true);
    roster::PlayAttackNumber(64);
}

void SkeletalHoundBossController::StartBornWaveAttack() {
    if (splashAttackMark) splashAttackMark->SetActive(true);
    roster::PlayWarningCircle();
}

void SkeletalHoundBossController::BornWaveAttack() {
    if (!enemyStatus) return;
    if (splashAttackMark) splashAttackMark->SetActive(false);
    if (bornWaveAttackEffect) bornWaveAttackEffect->SetActive(true);
    roster::PlayAttackSound(*enemyStatus);
    engine::Vector3 hero;
    // The distance is measured from the hound's body and the wave is a ring: a hero 4 units away
    // is inside it and unharmed, one at 8 is hit.
    if (roster::HeroPosition(hero) &&
        BoneWaveHits(engine::Vector3::Distance(hero, roster::RootOf(*this)->position())))
        roster::HitHero(*enemyStatus);
    roster::PlayAttackNumber(68);
}

void SkeletalHoundBossController::EndAttackAni() {
    if (ended_) return;
    ended_ = true;
    // Ends a leap that is still moving, even if the JumpAttack event never came.
    isEndJump = true;
    if (bornWaveAttackEffect) bornWaveAttackEffect->SetActive(false);
    if (jumpAttackEffect) jumpAttackEffect->SetActive(false);
    if (splashAttackMark) splashAttackMark->SetActive(false);
    if (jumpAttackMark) jumpAttackMark->SetActive(false);
    if (enemyStatus) {
        // Idle must be set before the animator control runs; with Attack or Jump still in place it
        // would set an attack trigger again.
        enemyStatus->state = State::Idle;
        EnemyAnimatorControl();
        enemyStatus->isInvincibility = false;
        enemyStatus->ResetOutLineEffect();
    }
    StartCoroutine(roster::AttackRest(*this));
}

void SkeletalHoundBossController::RegisterAnimationEvents() {
    using engine::AnimationEvents;
    using Self = SkeletalHoundBossController;
    // The strings must match the event names in the clips exactly, since the handlers are found by
    // name.
    AnimationEvents::Register<Self>("ShootDirChangeBullet", &Self::ShootDirChangeBullet);
    AnimationEvents::Register<Self>("SplitBulletAttack", &Self::SplitBulletAttack);
    AnimationEvents::Register<Self>("LookPlayer", &Self::LookPlayer);
    AnimationEvents::Register<Self>("StartJumpAttack", &Self::StartJumpAttack);
    AnimationEvents::Register<Self>("JumpAttack", &Self::JumpAttack);
    AnimationEvents::Register<Self>("StartBornWaveAttack", &Self::StartBornWaveAttack);
    AnimationEvents::Register<Self>("BornWaveAttack", &Self::BornWaveAttack);
    AnimationEvents::Register<Self>("EndAttackAni", &Self::EndAttackAni);
}

/*
 * Picks one of three patterns and plays its clip, whose events then deal the damage. A close slam
 * drawn with the hero out of reach is not played at once: AttackCoroutine gives up the attack and
 * MoveState walks until it can start the slam itself. Both ways go through BeginClip and then
 * EnemyAnimatorControl, in that order. EndAttackAni closes the clip, and ended_ makes it act once
 * per clip.
 */
#include "game/enemies/chapters_7_8/big_hand_ghoul_boss_controller.h"

#include "engine/animation/animation_event_registry.h"
#include "engine/animation/animator.h"
#include "engine/core/game_object.h"
#include "engine/core/transform.h"
#include "game/account/record/player_info.h"
#include "game/enemies/chapters_7_8/boss_clip.h"
#include "game/enemies/chapters_7_8/clip_watch.h"
#include "game/enemies/framework/roster_routines.h"
#include "game/enemies/framework/roster_services.h"
#include "game/enemies/projectiles/normal_sky_bullet.h"
#include "game/enemies/projectiles/temp_warning_bullet.h"

namespace {
using State = CharacterStatus::CharacterState;
}  // namespace

void BigHandGhoulBossController::Start() {
    BossStartDelay();
    // This class value replaces whatever attack delay was set before.
    if (chapter7::PlayerAttackClass() == 1) attackDelay = 2.0f;
}

float BigHandGhoulBossController::MeasureDistance() {
    engine::Vector3 hero;
    // A missing hero counts as far out of reach, so no close slam starts; `dis` keeps its last
    // value.
    if (!roster::HeroPosition(hero)) return 1000.0f;
    dis = engine::Vector3::Distance(roster::Flat(roster::RootOf(*this)->position()), hero);
    return dis;
}

void BigHandGhoulBossController::BeginClip() {
    // Cleared before the clip is triggered, since EndAttackAni ignores calls while it is true. The
    // watch calls the same handler if the clip's own event has not come within the limit.
    ended_ = false;
    StartCoroutine(chapter7::WatchClipEvent(
        ended_, [this] { EndAttackAni(); }, chapter7::kBossClipLimit));
}

engine::Routine BigHandGhoulBossController::AttackCoroutine() {
    isAttackCoroutine = true;
    roster::FaceHero(*this);
    randomNum = roster::DrawGuarded(0, 2, guard);
    // With the hero 6 units away the slam is put off. isAttackCoroutine goes back to false because
    // no clip is running yet, and MoveState sets it again on arrival.
    if (randomNum == 2 && MeasureDistance() > kCloseReach) {
        // The walk up continues in MoveState.
        isAttackCoroutine = false;
        MoveToPlayer();
        co_return;
    }
    if (enemyStatus) {
        enemyStatus->state = State::Attack;
        enemyStatus->isWait = true;
    }
    BeginClip();
    EnemyAnimatorControl();
    co_await engine::NextFrame{};
}

void BigHandGhoulBossController::MoveState() {
    MoveToPlayer();
    if (MeasureDistance() > kCloseReach || !enemyStatus) return;
    StopMoveToPlayer();
    isAttackCoroutine = true;
    // The pattern is fixed here without a new draw, so the repeat guard is not touched a second
    // time for the same slam.
    randomNum = 2;
    enemyStatus->state = State::Attack;
    BeginClip();
    EnemyAnimatorControl();
}

void BigHandGhoulBossController::EnemyAnimatorControl() {
    if (roster::AnimateByState(*this, roster::kWalkingBossClips) != State::Attack) return;
    if (randomNum == 0) {
        // The shots are spawned together with the trigger; the shake, crater and sound wait for
        // the clip's GroundAttackEffect event.
        GroundAttack();
        animator->SetTrigger("GroundAttack");
    } else if (randomNum == 1) {
        animator->SetTrigger("TripleAttack");
    } else {
        roster::PlayWarningCircle();
        if (warningCircle) warningCircle->SetActive(true);
        animator->SetTrigger("NormalAttack");
    }
}

void BigHandGhoulBossController::GroundAttack() {
    if (!enemyStatus) return;
    // Empty points are skipped, and each shot leaves along its own point's forward direction.
    for (auto& point : spawnGameObjectArr) {
        if (!point) continue;
        engine::GameObject* made = roster::Spawn(bullet, point->position());
        if (TempWarningBullet* b = made ? made->GetComponent<TempWarningBullet>() : nullptr) {
            b->Init(point->forward(), enemyStatus->damage);
            tempWarningBullet = b;
        }
    }
}

void BigHandGhoulBossController::GroundAttackEffect() {
    roster::CameraShake();
    if (craterEffect) craterEffect->SetActive(true);
    roster::PlayAttackNumber(64);
}

void BigHandGhoulBossController::TripleAttack() {
    if (!enemyStatus) return;
    roster::CameraShake();
    if (craterEffect) {
        // Switching off and on restarts the effect, which is still active from the previous slam
        // of the same clip.
        craterEffect->SetActive(false);
        craterEffect->SetActive(true);
    }
    engine::Vector3 hero;
    if (roster::HeroPosition(hero)) {
        engine::GameObject* made = roster::Spawn(skyBulletPrefab, engine::Vector3(hero.x, 0.05f, hero.z));
        if (NormalSkyBullet* b = made ? made->GetComponent<NormalSkyBullet>() : nullptr) {
            b->Init(enemyStatus->damage, enemyStatus->enemyType);
            tempSkyBullet = b;
        }
        // The limit is squared: 4 means under 2 units, measured from the warning circle's position
        // and not from the ghoul. The falling strike above is spawned whether or not this hits.
        if (warningCircle && (warningCircle->transform()->position() - hero).sqrMagnitude() < kTripleReachSq)
            roster::HitHero(*enemyStatus);
    }
    roster::PlayAttackNumber(64);
}

void BigHandGhoulBossController::NormalAttack() {
    if (!enemyStatus) return;
    roster::CameraShake();
    if (warningCircle) warningCircle->SetActive(false);
    if (craterEffect) craterEffect->SetActive(true);
    roster::PlayAttackSound(*enemyStatus);
    engine::Vector3 hero;
    // Hiding the circle does not move it, so its position still marks the centre. The squared
    // limit of 10 is about 3.16 units.
    if (warningCircle && roster::HeroPosition(hero) &&
        (warningCircle->transform()->position() - hero).sqrMagnitude() < kCloseReachSq)
        roster::HitHero(*enemyStatus);
    roster::PlayAttackNumber(64);
}

void BigHandGhoulBossController::LookPlayer() {
    roster::FaceHero(*this);
}

void BigHandGhoulBossController::EndAttackAni() {
    // The clip event and the watch can both arrive; the first one starts the rest and the second
    // stops here.
    if (ended_) return;
    ended_ = true;
    if (craterEffect) craterEffect->SetActive(false);
    if (warningCircle) warningCircle->SetActive(false);
    StartCoroutine(roster::AttackRest(*this));
}

void BigHandGhoulBossController::RegisterAnimationEvents() {
    using engine::AnimationEvents;
    using Self = BigHandGhoulBossController;
    AnimationEvents::Register<Self>("GroundAttackEffect", &Self::GroundAttackEffect);
    AnimationEvents::Register<Self>("TripleAttack", &Self::TripleAttack);
    AnimationEvents::Register<Self>("NormalAttack", &Self::NormalAttack);
    AnimationEvents::Register<Self>("LookPlayer", &Self::LookPlayer);
    AnimationEvents::Register<Self>("EndAttackAni", &Self::EndAttackAni);
}

/*
 * Runs a boss that draws one of three attacks, plays its clip and leaves the blows to the clip's
 * events. AttackCoroutine keeps the draw in randomNum, BeginClip arms a watch on the clip, and
 * EnemyAnimatorControl turns the state and randomNum into a trigger. The spin moves the body until
 * isEndSpinDash is set, and its two splashes are measured from the fist. EndAttackAni closes the
 * attack, switches off its warnings and effects and starts the rest, while ended_ keeps it from
 * running twice for one clip.
 */
#include "game/enemies/chapters_7_8/festering_ghoul_boss_controller.h"

#include "engine/animation/animation_event_registry.h"
#include "engine/animation/animator.h"
#include "engine/core/game_object.h"
#include "engine/core/random.h"
#include "engine/core/time.h"
#include "engine/core/transform.h"
#include "engine/physics/rigidbody.h"
#include "game/enemies/chapters_7_8/boss_clip.h"
#include "game/enemies/chapters_7_8/clip_watch.h"
#include "game/enemies/framework/roster_routines.h"
#include "game/enemies/framework/roster_services.h"
#include "game/enemies/projectiles/bomb.h"
#include "game/enemies/projectiles/eruption_bullet.h"
#include "game/foundation/sound/sound_manager.h"

namespace {
using State = CharacterStatus::CharacterState;
}  // namespace

void FesteringGhoulBossController::Start() {
    BossStartDelay();
    attackDelay = chapter7::PlayerAttackClass() == 1 ? 1.5f : 1.0f;
}

// With no hero the result is 1000, which lies outside both splash ranges, so neither splash hits;
// it also lies beyond kApproachBeyond, so a drawn bomb throw takes the walking branch.
float FesteringGhoulBossController::HeroDistance(const engine::Vector3& from) {
    engine::Vector3 hero;
    if (!roster::HeroPosition(hero)) return 1000.0f;
    return engine::Vector3::Distance(from, hero);
}

// Clears ended_ before the watch gets it and before the trigger is set, because EndAttackAni
// returns at once while ended_ is true. The watch gets EndAttackAni as its fallback, so the attack
// can close without the clip's own event.
void FesteringGhoulBossController::BeginClip() {
    ended_ = false;
    StartCoroutine(chapter7::WatchClipEvent(
        ended_, [this] { EndAttackAni(); }, chapter7::kBossClipLimit));
}

engine::Routine FesteringGhoulBossController::AttackCoroutine() {
    isAttackCoroutine = true;
    roster::FaceHero(*this);
    randomNum = roster::DrawGuarded(0, 2, guard);
    // A throw with the hero 6 units away goes to ApproachCoroutine, which sets the Attack state
    // and begins the clip itself after the walk; at 4 units the throw starts right here.
    if (randomNum == 1 && HeroDistance(roster::RootOf(*this)->position()) > kApproachBeyond) {
        StartCoroutine(ApproachCoroutine());
        co_await engine::NextFrame{};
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

engine::Routine FesteringGhoulBossController::ApproachCoroutine() {
    if (enemyStatus) enemyStatus->state = State::Move;
    EnemyAnimatorControl();
    // The walk is bounded like a clip: a hero that cannot be reached gets the throw from where the boss is.
    engine::Routine approach = roster::ApproachHero(*this, kThrowReach, kWalkSpeed, chapter7::kBossClipLimit);
    co_await approach;
    if (enemyStatus) enemyStatus->state = State::Attack;
    BeginClip();
    EnemyAnimatorControl();
}

// The state must be Attack before this call, or no attack trigger is set. For the spin it also
// starts the dash, so a second call during the same spin would start a second dash.
void FesteringGhoulBossController::EnemyAnimatorControl() {
    if (roster::AnimateByState(*this, roster::kWalkingBossClips) != State::Attack) return;
    if (randomNum == 0) {
        StartSpinDash();
        animator->SetTrigger("SpinDash");
    } else if (randomNum == 1) {
        animator->SetTrigger("NormalAttack");
    } else {
        animator->SetTrigger("EruptionAttack");
    }
}

void FesteringGhoulBossController::StartSpinDash() {
    if (SoundManager::instance) SoundManager::instance->PlayEnemyMove(19);
    // Must be false before the coroutine starts, since the dash runs until this flag turns true.
    isEndSpinDash = false;
    if (spinEffect) spinEffect->SetActive(true);
    StartCoroutine(SpinCoroutine());
}

engine::Routine FesteringGhoulBossController::SpinCoroutine() {
    engine::Transform* root = roster::RootOf(*this);
    engine::Vector3 hero;
    // The direction is taken once, at the start, so a hero who sidesteps is not followed. With no
    // hero the boss spins straight ahead.
    spinDashDir = roster::HeroPosition(hero) ? roster::DirTo(root->position(), hero) : root->forward();
    return roster::DashUntil(*this, isEndSpinDash, spinDashDir, kSpinSpeed);
}

void FesteringGhoulBossController::EndSpinDash() {
    isEndSpinDash = true;
    if (spinEffect) spinEffect->SetActive(false);
    if (splashWarnings[0]) splashWarnings[0]->SetActive(true);
    roster::PlayWarningCircle();
}

void FesteringGhoulBossController::SplashAttack() {
    roster::CameraShake();
    if (splashWarnings[0]) splashWarnings[0]->SetActive(false);
    if (splashEffects[0]) splashEffects[0]->SetActive(true);
    const engine::Vector3 fist = fistPos ? fistPos->position() : roster::RootOf(*this)->position();
    // The inner and outer ranges overlap between 3.4 and 3.5 units: a hero who stays 3.45 from the
    // fist is hit here and again by SplashAttack2, so there is no gap between the rings.
    if (enemyStatus && InnerSplashHits(HeroDistance(fist))) roster::HitHero(*enemyStatus);
    roster::PlayAttackNumber(64);
}

void FesteringGhoulBossController::OnSplashAttack2() {
    roster::CameraShake();
    if (splashWarnings[1]) splashWarnings[1]->SetActive(true);
    roster::PlayWarningCircle();
}

void FesteringGhoulBossController::SplashAttack2() {
    if (splashWarnings[1]) splashWarnings[1]->SetActive(false);
    if (splashEffects[0]) splashEffects[0]->SetActive(false);
    if (splashEffects[1]) splashEffects[1]->SetActive(true);
    const engine::Vector3 fist = fistPos ? fistPos->position() : roster::RootOf(*this)->position();
    if (enemyStatus && OuterSplashHits(HeroDistance(fist))) roster::HitHero(*enemyStatus);
    roster::PlayAttackNumber(69);
}

void FesteringGhoulBossController::NormalAttack() {
    if (!enemyStatus) return;
    roster::CameraShake();
    engine::Transform* fist = fistPos ? fistPos.get() : roster::RootOf(*this);
    const engine::Vector3 from = fist->position();
    const engine::Vector3 forward = fist->forward();
    // Degrees about the vertical axis from the fist's forward: one bomb ahead and one to each side
    // behind, evenly spread, each aimed 4.5 units from the fist.
    const float turns[3] = {0.0f, -120.0f, 120.0f};
    for (float turn : turns) {
        tempDir = roster::TurnY(forward, turn);
        desPos = tempDir * 4.5f;
        engine::GameObject* made = roster::Spawn(bulletRemain, from);
        if (Bomb* bomb = made ? made->GetComponent<Bomb>() : nullptr) {
            bomb->damage = enemyStatus->damage;
            bomb->enemyType = enemyStatus->enemyType;
            bomb->InitBomb(from, from + desPos, 1, engine::Random::Range(0.75f, 1.0f), 2.0f);
            tempBomb = bomb;
        }
    }
    roster::PlayAttackNumber(64);
}

void FesteringGhoulBossController::EruptionAttack() {
    // The count flips between 0 and 1, so the sound plays on every other eruption. It flips before
    // the hero check, so an event with no hero still counts.
    if (eruptionCnt == 0) {
        roster::PlayAttackNumber(64);
        eruptionCnt = 1;
    } else {
        eruptionCnt = 0;
    }
    engine::Vector3 hero;
    if (!enemyStatus || !roster::HeroPosition(hero)) return;
    engine::GameObject* made = roster::Spawn(bulletPrefab, hero);
    if (EruptionBullet* b = made ? made->GetComponent<EruptionBullet>() : nullptr) {
        b->Init(enemyStatus->damage, enemyStatus->enemyType, 2.0f, 0.5f);
        tempBullet = b;
    }
}

void FesteringGhoulBossController::EndAttackAni() {
    if (ended_) return;
    ended_ = true;
    // Stops a dash that is still running when the attack closes. EndSpinDash switches the first
    // warning on, so this has to come before the loop that switches the warnings off.
    if (!isEndSpinDash) EndSpinDash();
    if (randomNum == 0 && splashEffects[1]) splashEffects[1]->SetActive(false);
    for (auto& w : splashWarnings)
        if (w) w->SetActive(false);
    if (splashEffects[0]) splashEffects[0]->SetActive(false);
    StartCoroutine(roster::AttackRest(*this));
}

void FesteringGhoulBossController::RegisterAnimationEvents() {
    using engine::AnimationEvents;
    using Self = FesteringGhoulBossController;
    AnimationEvents::Register<Self>("EndSpinDash", &Self::EndSpinDash);
    AnimationEvents::Register<Self>("SplashAttack", &Self::SplashAttack);
    AnimationEvents::Register<Self>("OnSplashAttack2", &Self::OnSplashAttack2);
    AnimationEvents::Register<Self>("SplashAttack2", &Self::SplashAttack2);
    AnimationEvents::Register<Self>("NormalAttack", &Self::NormalAttack);
    AnimationEvents::Register<Self>("EruptionAttack", &Self::EruptionAttack);
    AnimationEvents::Register<Self>("EndAttackAni", &Self::EndAttackAni);
}

/*
 * Drives a boss whose attacks are timed by its animation clips. AttackCoroutine draws a pattern
 * and EnemyAnimatorControl sets the matching trigger; from then on the clip's events call the
 * handlers bound in RegisterAnimationEvents. The combo alternates StartDash and EndDash, with
 * dashCount telling the handlers which dash is running. Every pattern finishes in EndAttackAni,
 * which stops a running dash and starts the pause before the next attack. The flags ended_ and
 * isEndSpinDash are how the handlers signal to the coroutines.
 */
#include "game/enemies/chapters_3_4/ice_golem_boss_controller.h"

#include <span>

#include "engine/animation/animation_event_registry.h"
#include "engine/animation/animator.h"
#include "engine/core/game_object.h"
#include "engine/core/random.h"
#include "engine/core/time.h"
#include "engine/core/transform.h"
#include "engine/physics/physics.h"
#include "engine/physics/rigidbody.h"
#include "game/account/record/player_info.h"
#include "game/battle_core/battle_stage.h"
#include "game/battle_core/stage_info.h"
#include "game/enemies/chapters_3_4/ice_minions.h"
#include "game/enemies/framework/clip_event_watch.h"
#include "game/enemies/framework/roster_routines.h"
#include "game/enemies/framework/roster_services.h"
#include "game/enemies/framework/temp_bullet.h"
#include "game/enemies/projectiles/ice_explosion_bullet.h"

namespace {
using State = CharacterStatus::CharacterState;
constexpr float kBlowReach = 2.0f;
constexpr float kSlamReach = 3.7f;

// Keeps x and z but sets a fixed height of 0.05, so an effect lies near the ground however high
// the hand is.
engine::Vector3 Ground(const engine::Vector3& v) {
    return engine::Vector3(v.x, 0.05f, v.z);
}
}  // namespace

// Against attackType 1 the three dashes run at 5.5, 5.5 and 10; against other types at 9, 9 and
// 15.
float IceGolemBossController::DashSpeed(int32_t dash, int32_t attackType) {
    const bool last = dash >= 3;
    if (attackType == 1) return last ? 10.0f : 5.5f;
    return last ? 15.0f : 9.0f;
}

void IceGolemBossController::Start() {
    BossStartDelay();
}

engine::Routine IceGolemBossController::AttackCoroutine() {
    isAttackCoroutine = true;
    roster::FaceHero(*this);
    randomNum = engine::Random::Range(0, 3);
    // Reset before the watch below receives it. Left true from the previous attack, it would make
    // EndAttackAni return at once and isAttackCoroutine would never be released.
    ended_ = false;
    if (enemyStatus) enemyStatus->state = State::Attack;
    EnemyAnimatorControl();
    // Stays set for the whole attack; EndAttackCoroutine clears it after the rest.
    if (enemyStatus) enemyStatus->isWait = true;
    StartCoroutine(roster::WatchClipEvent(
        ended_, [this] { EndAttackAni(); }, ice::kEndLimit));
    co_await engine::NextFrame{};
}

void IceGolemBossController::EnemyAnimatorControl() {
    if (roster::AnimateByState(*this, std::span(roster::kIdleFirstBossClips).first(2)) != State::Attack)
        return;
    if (randomNum == 0) {
        // Each combo counts its dashes from zero, since dashCount selects both the speed and the
        // fist.
        dashCount = 0;
        animator->SetTrigger("ComboAttack");
    } else if (randomNum == 1) {
        roster::FaceHero(*this);
        animator->SetTrigger("IceExplosionAttack");
    } else {
        animator->SetTrigger("TwoHandAttack");
    }
}

void IceGolemBossController::StartDash() {
    roster::FaceHero(*this);
    // Must be false before the coroutine starts, because its loop runs only while this flag is
    // false.
    isEndSpinDash = false;
    StartCoroutine(DashCoroutine());
}

engine::Routine IceGolemBossController::DashCoroutine() {
    ++dashCount;
    const PlayerInfo* player = PlayerInfo::instance;
    dashSpeed = DashSpeed(dashCount, player ? player->Record().playerAttackType : 0);
    engine::Vector3 hero;
    engine::Transform* root = roster::RootOf(*this);
    // The direction is taken once, so the dash runs straight and does not follow a hero who steps
    // aside.
    dashDir = roster::HeroPosition(hero) ? roster::DirTo(root->position(), hero) : root->forward();
    roster::BeginDrivenMove(rigidbody.get());
    // At speed 9 the limit of 3 s caps a dash at about 27 units. EndDash or EndAttackAni ends it
    // earlier through the flag.
    for (float waited = 0.0f; !isEndSpinDash && waited < kDashLimit; waited += engine::Time::deltaTime()) {
        const BattleStage* game = roster::Stage();
        if (game && game->gameState == GameState::MoveNextStage) break;
        roster::DrivenStep(rigidbody.get(), root, dashDir * (dashSpeed * engine::Time::deltaTime()));
        co_await engine::NextFrame{};
    }
    isEndSpinDash = true;
    roster::EndDrivenMove(rigidbody.get());
}

void IceGolemBossController::EndDash() {
    isEndSpinDash = true;
    // The third dash ends without a blow from here.
    if (dashCount != 3) SplashAttack();
}

// Also bound as a clip event of its own. The sound and the camera shake happen even when no fist
// matches; the effect and the hit need one.
void IceGolemBossController::SplashAttack() {
    if (!enemyStatus) return;
    roster::PlayAttackSound(*enemyStatus);
    // dashCount starts at 1 during a combo, so the first dash uses fistPos[0]. The range check
    // also covers a call before any dash, where i is -1.
    const int32_t i = dashCount - 1;
    if (randomNum == 0 && i >= 0 && i < static_cast<int32_t>(fistPos.size()) &&
        fistPos[static_cast<size_t>(i)]) {
        const engine::Vector3 fist = fistPos[static_cast<size_t>(i)]->position();
        if (StageInfo* room = roster::CurrentRoom(); room && attackEffect) {
            if (engine::GameObject* made = engine::Instantiate(*attackEffect, room->transform())) {
                made->transform()->SetPosition(Ground(fist));
                tempEffect = made;
            }
        }
        engine::Vector3 hero;
        // The reach is measured in all three axes from the fist itself, not from the ground effect
        // below it.
        if (roster::HeroPosition(hero) && engine::Vector3::Distance(fist, hero) <= kBlowReach)
            roster::HitHero(*enemyStatus);
    }
    roster::CameraShake();
}

void IceGolemBossController::TwoHandAttack() {
    if (!enemyStatus) return;
    roster::PlayAttackSound(*enemyStatus);
    engine::Transform* root = roster::RootOf(*this);
    engine::Transform* hand = twoHandPos ? twoHandPos.get() : root;
    colliders = engine::Physics::OverlapSphere(hand->position(), kSlamReach, roster::kPlayerMask);
    // The mask limits the query to the player's layer, so any result counts as a hit, and the hero
    // is hit once however many colliders are found.
    if (!colliders.empty()) roster::HitHero(*enemyStatus);
    if (craterEffect) {
        craterEffect->transform()->SetPosition(Ground(hand->position()));
        craterEffect->SetActive(true);
    }
    for (int32_t s = 0; s < kShards; ++s) {
        engine::GameObject* made =
            roster::Spawn(bulletPrefab, hand->position() + engine::Vector3::up, root->rotation());
        // The hand turns before its forward is read, so the first shard leaves 32.7 degrees off
        // the starting direction. Eleven turns make 359.7 degrees, which spreads the ring evenly
        // and brings the hand almost back. A failed spawn still turns it, leaving a gap instead of
        // shifting the rest.
        hand->SetEulerAngles(hand->eulerAngles() + rotateVec);
        if (auto* shard = made ? made->GetComponent<TempBullet>() : nullptr) {
            shard->UpdateDir(hand->forward());
            shard->SetSpeed(1.5f);
            shard->damage = enemyStatus->damage;
            shard->enemyType = 1;
            shard->SetIsSlow();
            // Each shard overwrites the last, so only the final one stays referenced.
            bullet = shard;
        }
    }
    roster::CameraShake();
}

void IceGolemBossController::IceExplosionAttack() {
    if (!enemyStatus) return;
    roster::PlayAttackSound(*enemyStatus);
    StageInfo* room = roster::CurrentRoom();
    if (room && iceExplosionBulletEffect) {
        engine::GameObject* made = engine::Instantiate(*iceExplosionBulletEffect, room->transform());
        if (made) {
            // The burst starts below the third fist, or below the boss itself when that fist is
            // not set.
            const engine::Vector3 at =
                fistPos.size() > 2 && fistPos[2] ? fistPos[2]->position() : roster::RootOf(*this)->position();
            made->transform()->SetPosition(Ground(at));
            if (auto* burst = made->GetComponent<IceExplosionBullet>()) {
                burst->SetDir(roster::RootOf(*this)->forward());
                burst->damage = enemyStatus->damage;
                iceExplosionBullet = burst;
            }
        }
    }
    roster::CameraShake();
}

// Can be called by the clip and by the watch from AttackCoroutine; ended_ lets only the first call
// of an attack through, so the rest is not started twice.
void IceGolemBossController::EndAttackAni() {
    if (ended_) return;
    ended_ = true;
    isEndSpinDash = true;
    if (craterEffect && craterEffect->activeSelf()) craterEffect->SetActive(false);
    StartCoroutine(EndAttackCoroutine());
}

// Shows the idle pose first and holds isWait through attackDelay; only then is isAttackCoroutine
// released.
engine::Routine IceGolemBossController::EndAttackCoroutine() {
    if (enemyStatus) enemyStatus->state = State::Idle;
    EnemyAnimatorControl();
    co_await engine::WaitForSeconds{attackDelay};
    if (enemyStatus) enemyStatus->isWait = false;
    isAttackCoroutine = false;
}

// The strings are the event names stored in the clips, so renaming one here cuts the link to its
// clip.
void IceGolemBossController::RegisterAnimationEvents() {
    using engine::AnimationEvents;
    using Self = IceGolemBossController;
    AnimationEvents::Register<Self>("StartDash", &Self::StartDash);
    AnimationEvents::Register<Self>("EndDash", &Self::EndDash);
    AnimationEvents::Register<Self>("SplashAttack", &Self::SplashAttack);
    AnimationEvents::Register<Self>("TwoHandAttack", &Self::TwoHandAttack);
    AnimationEvents::Register<Self>("IceExplosionAttack", &Self::IceExplosionAttack);
    AnimationEvents::Register<Self>("EndAttackAni", &Self::EndAttackAni);
}

/*
 * Runs a boss that rolls one of three attacks and plays it through its clip. AttackCoroutine rolls
 * randomNum, EnemyAnimatorControl turns the roll into a trigger, and the clip's events call back
 * into Attack, MeleeAttack, LookPlayer and EndAttackAni. A clap rolled too far from the hero
 * becomes a walk, which MoveState finishes with the clap. Both routes end in EndAttackAni, where
 * ended_ lets one end through per attack, and EndAttackCoroutine then gives the rest and clears
 * the flags.
 */
#include "game/enemies/chapters_3_4/snow_monster_boss_controller.h"

#include "engine/animation/animation_event_registry.h"
#include "engine/animation/animator.h"
#include "engine/core/game_object.h"
#include "engine/core/random.h"
#include "engine/core/transform.h"
#include "engine/math/quaternion.h"
#include "game/enemies/chapters_3_4/ice_minions.h"
#include "game/enemies/framework/clip_event_watch.h"
#include "game/enemies/framework/roster_routines.h"
#include "game/enemies/framework/roster_services.h"
#include "game/enemies/framework/temp_bullet.h"

namespace {
using State = CharacterStatus::CharacterState;
constexpr int32_t kClapSound = 49;
constexpr float kSnowballScale = 1.2f;
}  // namespace

void SnowMonsterBossController::Start() {
    BossStartDelay();
}

// Without a hero the answer is 100, well above kClapStart, so a clap is never started at nobody.
// The boss's own height is flattened out before measuring.
float SnowMonsterBossController::GroundDistance() {
    engine::Vector3 hero;
    if (!roster::HeroPosition(hero)) return 100.0f;
    return engine::Vector3::Distance(roster::Flat(roster::RootOf(*this)->position()), hero);
}

engine::Routine SnowMonsterBossController::AttackCoroutine() {
    isAttackCoroutine = true;
    attackCount = 0;
    roster::FaceHero(*this);
    // The upper bound is exclusive: the roll gives 0, 1 or 2. It stays in randomNum until the next
    // roll, and the animator, the walk and the rest all read it.
    randomNum = engine::Random::Range(0, 3);
    if (randomNum == 0) {
        dis = GroundDistance();
        if (dis > kClapStart) {
            // The walk does not count as an attack, so the flag set above is taken back. randomNum
            // stays 0, which makes MoveState's attack a clap.
            isAttackCoroutine = false;
            MoveToPlayer();
            co_return;
        }
    }
    // Must be cleared before the clip starts, since EndAttackAni ignores any end that comes while
    // ended_ is true.
    ended_ = false;
    if (enemyStatus) {
        enemyStatus->state = State::Attack;
        enemyStatus->isWait = true;
    }
    EnemyAnimatorControl();
    StartCoroutine(roster::WatchClipEvent(
        ended_, [this] { EndAttackAni(); }, ice::kEndLimit));
    // The routine finishes long before the attack does; isWait and isAttackCoroutine stay set
    // until EndAttackCoroutine clears them.
    co_await engine::NextFrame{};
}

void SnowMonsterBossController::MoveState() {
    MoveToPlayer();
    dis = GroundDistance();
    if (dis > kClapStart) return;
    StopMoveToPlayer();
    ended_ = false;
    if (enemyStatus) enemyStatus->state = State::Attack;
    EnemyAnimatorControl();
    StartCoroutine(roster::WatchClipEvent(
        ended_, [this] { EndAttackAni(); }, ice::kEndLimit));
}

// Any state but Attack is fully handled by AnimateByState. For Attack the roll picks the trigger,
// so randomNum must be settled before the call.
void SnowMonsterBossController::EnemyAnimatorControl() {
    if (roster::AnimateByState(*this, roster::kWalkingBossClips) != State::Attack) return;
    if (randomNum == 2) {
        animator->SetTrigger("Attack");
    } else if (randomNum == 1) {
        // The sky shot leaves at once with the trigger, not at a clip event.
        SkyAttack();
        animator->SetTrigger("SkyAttack");
    } else {
        animator->SetTrigger("ClapAttack");
    }
}

// The reach of 4.3 is a little longer than the 4.0 at which a clap starts, so a hero who backs off
// by 0.2 during the swing is still hit if inside the cone. Sound and camera shake come on a miss
// too.
void SnowMonsterBossController::MeleeAttack() {
    if (!enemyStatus) return;
    roster::PlayAttackNumber(kClapSound);
    engine::Vector3 hero;
    if (roster::HeroPosition(hero)) {
        dis = engine::Vector3::Distance(roster::RootOf(*this)->position(), hero);
        if (roster::HeroInCone(*this, kClapCone, kClapReach)) roster::HitHero(*enemyStatus);
    }
    roster::CameraShake();
}

void SnowMonsterBossController::SkyAttack() {
    if (!enemyStatus) return;
    const engine::Vector3 at = roster::RootOf(*this)->position() + engine::Vector3(0.0f, 5.0f, 0.0f);
    engine::GameObject* made = roster::Spawn(skyButtlet, at);
    if (auto* shot = made ? made->GetComponent<TempBullet>() : nullptr) {
        // Straight up: the shot flies along its facing.
        made->transform()->SetRotation(engine::Quaternion::Euler(-90.0f, 0.0f, 0.0f));
        shot->damage = enemyStatus->damage;
        shot->enemyType = enemyStatus->enemyType;
        shot->SetSpeed(10.0f);
        tempBullet = shot;
    }
    roster::CameraShake();
}

// Each call uses the next spawn point: attackCount starts at 0 for an attack and rises even when
// the slot is empty. Calls past the end of the list make the sound but no balls.
void SnowMonsterBossController::Attack() {
    if (!enemyStatus) return;
    roster::PlayAttackSound(*enemyStatus);
    if (attackCount >= 0 && attackCount < static_cast<int32_t>(spawnGameObjectArr.size()) &&
        spawnGameObjectArr[static_cast<size_t>(attackCount)]) {
        engine::Transform* point = spawnGameObjectArr[static_cast<size_t>(attackCount)].get();
        const engine::Vector3 turns[3] = {engine::Vector3::zero, rotateVec1, rotateVec2};
        for (const engine::Vector3& turn : turns) {
            // The turns add up on the point itself. With the default vectors, from a yaw of 0, the
            // balls leave at 0, then 0 + 30 = 30, then 30 - 60 = -30 degrees.
            point->SetLocalEulerAngles(point->localEulerAngles() + turn);
            if (TempBullet* ball = roster::ShootTempBullet(bullet, point->position(), point->forward(), 1.3f,
                                                           *enemyStatus)) {
                ball->SetIsSlow();
                ball->transform()->SetLocalScale(ball->transform()->localScale() * kSnowballScale);
                tempBullet = ball;
            }
        }
        // Undoes the summed turns; otherwise the next fan from this point would start at -30.
        point->SetLocalEulerAngles(engine::Vector3::zero);
    }
    ++attackCount;
}

void SnowMonsterBossController::LookPlayer() {
    roster::FaceHero(*this);
}

// Reached both from the clip event and from the watch with its time limit. The first one starts
// the rest, the later one returns here.
void SnowMonsterBossController::EndAttackAni() {
    if (ended_) return;
    ended_ = true;
    StartCoroutine(EndAttackCoroutine());
}

engine::Routine SnowMonsterBossController::EndAttackCoroutine() {
    // Idle must be set before the animator call, which would fire the attack trigger again if the
    // state were still Attack.
    if (enemyStatus) enemyStatus->state = State::Idle;
    EnemyAnimatorControl();
    const float rest = randomNum == 1 ? skyAttackDelay : attackDelay;
    co_await engine::WaitForSeconds{rest};
    if (enemyStatus) enemyStatus->isWait = false;
    isAttackCoroutine = false;
}

// The names must match the clips' event names exactly. SkyAttack is not bound because
// EnemyAnimatorControl calls it directly.
void SnowMonsterBossController::RegisterAnimationEvents() {
    using engine::AnimationEvents;
    using Self = SnowMonsterBossController;
    AnimationEvents::Register<Self>("Attack", &Self::Attack);
    AnimationEvents::Register<Self>("MeleeAttack", &Self::MeleeAttack);
    AnimationEvents::Register<Self>("LookPlayer", &Self::LookPlayer);
    AnimationEvents::Register<Self>("EndAttackAni", &Self::EndAttackAni);
}

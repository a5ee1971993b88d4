/*
 * Runs the attacks of five enemies and the life of one bullet-shooting trap. An enemy's attack
 * coroutine turns it to the hero, sets the Attack state and updates the animator; events in the
 * clip then call the handlers that strike or shoot. A flag raised by a handler (`ended_` or
 * `endAttackAni`) marks the attack as over and leads to the rest before the next one. Each wait on
 * such a flag is capped by `ice::kEndLimit`, so a clip whose end event doesn't arrive can't hold
 * its enemy in the attack. The trap uses no clip events: one coroutine takes it from warning to
 * removal.
 */
#include "game/enemies/chapters_3_4/ice_minions.h"

#include <cmath>
#include <span>

#include "engine/animation/animation_event_registry.h"
#include "engine/animation/animator.h"
#include "engine/core/game_object.h"
#include "engine/core/random.h"
#include "engine/core/time.h"
#include "engine/core/transform.h"
#include "engine/navigation/nav_mesh_agent.h"
#include "engine/physics/collider.h"
#include "engine/physics/physics.h"
#include "game/battle_core/stage_info.h"
#include "game/enemies/framework/roster_routines.h"
#include "game/enemies/framework/roster_services.h"
#include "game/enemies/framework/temp_bullet.h"
#include "game/enemies/framework/warning_line.h"
#include "game/enemies/projectiles/bomb.h"
#include "game/hero/player_controller.h"
#include "game/hero/player_status.h"

namespace {

using State = CharacterStatus::CharacterState;

constexpr float kBearReach = 3.5f;
constexpr float kSnowballScale = 1.2f;

}  // namespace

// ---- bear warrior ----

void BearWarriorController::InAttackRangeCanNotAttack() {
    MoveToPlayer();
}

void BearWarriorController::OutAttackRange() {
    MoveToPlayer();
}

void BearWarriorController::MoveState() {
    roster::ChaseAndStop(*this, 0.5f);
}

// Returns after one frame, long before the attack is over. `isAttackCoroutine` and `isWait` stay
// set until `EndAttackCoroutine` clears them.
engine::Routine BearWarriorController::AttackCoroutine() {
    isAttackCoroutine = true;
    roster::FaceHero(*this, roster::Facing::WithHeight);
    // Must be cleared before `EndWatch` starts. If it were still true, the watcher would finish at
    // once and `EndAttackAnim` would return early, leaving both flags set for good.
    ended_ = false;
    if (enemyStatus) enemyStatus->state = State::Attack;
    EnemyAnimatorControl();
    if (enemyStatus) enemyStatus->isWait = true;
    StartCoroutine(EndWatch());
    co_await engine::NextFrame{};
}

engine::Routine BearWarriorController::EndWatch() {
    // The wait gives false when the limit passes before `ended_` turns true; only then does the
    // watcher end the attack itself.
    const bool came = co_await engine::WaitUntil([this] { return ended_; }, ice::kEndLimit);
    if (!came) EndAttackAnim();
}

void BearWarriorController::MeleeAttack() {
    if (!enemyStatus) return;
    roster::PlayAttackSound(*enemyStatus);
    if (meleeAttackEffect) meleeAttackEffect->SetActive(true);
    engine::Transform* root = roster::RootOf(*this);
    // The ray starts one unit above the root and follows its present forward. Nothing turns the
    // bear here, so a hero who has stepped out of that line since the attack began isn't hit.
    if (engine::Physics::Raycast(root->position() + engine::Vector3::up, root->forward(), kBearReach,
                                 roster::kPlayerMask))
        roster::HitHero(*enemyStatus);
}

void BearWarriorController::EndAttackAnim() {
    // The clip's event and the watcher can both get here. The first sets `ended_` and the second
    // returns, so one attack starts one `EndAttackCoroutine`. It also starts out true, so an end
    // event before the first attack does nothing.
    if (ended_) return;
    ended_ = true;
    StartCoroutine(EndAttackCoroutine());
}

// The state goes back to Idle at once, but the two flags are held for `attackDelay` more seconds,
// which makes the pause part of the attack.
engine::Routine BearWarriorController::EndAttackCoroutine() {
    if (meleeAttackEffect) meleeAttackEffect->SetActive(false);
    if (enemyStatus) enemyStatus->state = State::Idle;
    EnemyAnimatorControl();
    co_await engine::WaitForSeconds{attackDelay};
    if (enemyStatus) enemyStatus->isWait = false;
    isAttackCoroutine = false;
}

// ---- ice golem ----

float IceGolemController::FistReach(int32_t golemType) {
    // Every type other than 0 gets the longer reach, while `LongRangeAttack` fires for type 1
    // alone.
    return golemType == 0 ? 2.0f : 2.5f;
}

void IceGolemController::InAttackRangeCanNotAttack() {
    MoveToPlayer();
}

void IceGolemController::OutAttackRange() {
    MoveToPlayer();
}

void IceGolemController::MoveState() {
    roster::ChaseAndStop(*this, 0.5f);
}

engine::Routine IceGolemController::AttackCoroutine() {
    isAttackCoroutine = true;
    roster::FaceHero(*this, roster::Facing::WithHeight);
    // Counts the blows of this attack alone; `MeleeAttack` needs it to start at 0 to know which
    // blow is the second.
    attackCount = 0;
    ended_ = false;
    if (enemyStatus) enemyStatus->state = State::Attack;
    EnemyAnimatorControl();
    if (enemyStatus) enemyStatus->isWait = true;
    StartCoroutine(EndWatch());
    co_await engine::NextFrame{};
}

engine::Routine IceGolemController::EndWatch() {
    const bool came = co_await engine::WaitUntil([this] { return ended_; }, ice::kEndLimit);
    if (!came) EndAttackAnim();
}

void IceGolemController::EnemyAnimatorControl() {
    // The framework's walker without the leap.
    roster::AnimateByState(*this, std::span(roster::kWalkerClips).first(4));
}

void IceGolemController::MeleeAttack() {
    if (!enemyStatus) return;
    // The count is 0 at the first blow, which keeps the facing from the attack's start, and 1 at
    // the second, which turns again. The turn comes before the fist's position is read, so effect
    // and reach both use the new pose.
    if (attackCount == 1) roster::FaceHero(*this, roster::Facing::WithHeight);
    const engine::Vector3 fist = fistPos ? fistPos->position() : roster::RootOf(*this)->position();
    // The effect is parented to the room, not the golem, so it stays where the blow fell. Without
    // a room or a prefab only the effect is dropped; the hit test still runs.
    if (StageInfo* room = roster::CurrentRoom(); room && attackEffect) {
        if (engine::GameObject* made = engine::Instantiate(*attackEffect, room->transform())) {
            made->transform()->SetPosition(engine::Vector3(fist.x, 0.05f, fist.z));
            tempEffect = made;
        }
    }
    roster::PlayAttackSound(*enemyStatus);
    engine::Vector3 hero;
    // The distance includes height. With the fist 1.5 above the hero's position and 1.5 away on
    // the floor it is about 2.12: a miss for type 0 (2.0), a hit for the others (2.5).
    if (roster::HeroPosition(hero) && engine::Vector3::Distance(fist, hero) <= FistReach(type))
        roster::HitHero(*enemyStatus);
    ++attackCount;
}

void IceGolemController::LongRangeAttack() {
    if (type != 1 || !enemyStatus || !fistPos) return;
    // Each turn adds to the one before: 0, then +30, then -60, so with the default vectors the
    // shots leave at 0, 30 and -30 degrees from the fist's starting yaw.
    const engine::Vector3 turns[3] = {engine::Vector3::zero, rotateVec1, rotateVec2};
    for (const engine::Vector3& turn : turns) {
        fistPos->SetLocalEulerAngles(fistPos->localEulerAngles() + turn);
        tempBullet = roster::ShootTempBullet(bulletPrefab, fistPos->position() + engine::Vector3::up,
                                             fistPos->forward(), 1.0f, *enemyStatus);
    }
    // Without this reset the next fan would start from the -30 degrees left by the last shot.
    fistPos->SetLocalEulerAngles(engine::Vector3::zero);
}

void IceGolemController::EndAttackAnim() {
    if (ended_) return;
    ended_ = true;
    StartCoroutine(EndAttackCoroutine());
}

engine::Routine IceGolemController::EndAttackCoroutine() {
    if (enemyStatus) enemyStatus->state = State::Idle;
    EnemyAnimatorControl();
    co_await engine::WaitForSeconds{attackDelay};
    if (enemyStatus) enemyStatus->isWait = false;
    isAttackCoroutine = false;
}

// ---- ice goblin archer ----

namespace {
// The aimed shot's flags, times and warning lines on the archer.
roster::AimedShot ShotOf(IceGoblinArcherController& c) {
    // The three flags go by address, so the shared aiming routines work on the same values that
    // `Attack` and `DeadEnemy` write.
    return {&c.aiming, &c.canDrawLine, &c.endAttackAni, c.aimingTime, c.drawLineTime, c.warnningLines};
}
}  // namespace

void IceGoblinArcherController::Update() {
    EnemyController::Update();
    roster::FollowAim(*this, ShotOf(*this), 1);
}

engine::Routine IceGoblinArcherController::AttackCoroutine() {
    engine::Routine attack =
        roster::AimedShotAttack(*this, ShotOf(*this), roster::RestIdle::Always, ice::kEndLimit);
    co_await attack;
}

void IceGoblinArcherController::Attack() {
    if (!enemyStatus) return;
    roster::PlayAttackSound(*enemyStatus);
    canDrawLine = false;
    for (auto& line : warnningLines)
        if (line) line->EraseLine();
    for (auto& point : spawnGameObjects) {
        if (!point) continue;
        // Types other than 0 draw a speed for each point, so the arrows of one release spread out
        // along their way.
        const float speed = type == 0 ? 4.0f : engine::Random::Range(4.5f, 6.0f);
        tempBullet =
            roster::ShootTempBullet(bullet, point->position(), point->forward(), speed, *enemyStatus);
    }
    // The release is also the end of the attack: the archer has no separate end event.
    endAttackAni = true;
}

void IceGoblinArcherController::MoveState() {
    roster::Wander(*this, roster::WanderSpeed::Unit);
}

// Death can come in mid-aim, so the aim flag is dropped and the line objects are switched off here
// instead of waiting for a release.
void IceGoblinArcherController::DeadEnemy() {
    EnemyController::DeadEnemy();
    aiming = false;
    for (auto& line : warnningLines)
        if (line) line->gameObject()->SetActive(false);
}

// ---- ice goblin mage ----

void IceGoblinMagicController::Start() {
    EnemyController::Start();
    // Set after the base `Start`, so this value stands whatever the base does there.
    targetLayer = roster::kFlyingSight;
}

engine::Routine IceGoblinMagicController::AttackCoroutine() {
    isAttackCoroutine = true;
    roster::FaceHero(*this);
    if (enemyStatus) enemyStatus->state = State::Attack;
    EnemyAnimatorControl();
    // The last attack left this true; uncleared, it would skip the loop below, and the mage would
    // rest without waiting for its release.
    endAttackAni = false;
    // The mage keeps facing the hero until its release (or the limit).
    for (float waited = 0.0f; !endAttackAni && waited < ice::kEndLimit; waited += engine::Time::deltaTime()) {
        roster::FaceHero(*this);
        co_await engine::NextFrame{};
    }
    engine::Routine rest = roster::AttackRest(*this);
    co_await rest;
}

void IceGoblinMagicController::Attack() {
    if (!enemyStatus) return;
    roster::PlayAttackSound(*enemyStatus);
    roster::FaceHero(*this);
    engine::Vector3 hero;
    if (!roster::HeroPosition(hero)) {
        // With no hero to aim at, the flag is still raised, so the coroutine goes to its rest
        // instead of waiting out the limit.
        endAttackAni = true;
        return;
    }
    const engine::Vector3 from =
        spawnGameObject ? spawnGameObject->position() : roster::RootOf(*this)->position();
    for (int32_t i = 0; i < 3; ++i) {
        engine::Vector3 target = hero;
        if (i > 0) {
            // The first bomb goes to the hero's own spot, the other two up to 2 units off on x and
            // on z, so at most about 2.83 away. A draw of (-1.5, 0, 2) for a hero at (3, 0, 5)
            // gives (1.5, 0, 7).
            desPos =
                engine::Vector3(engine::Random::Range(-2.0f, 2.0f), 0.0f, engine::Random::Range(-2.0f, 2.0f));
            target = hero + desPos;
        }
        const bool remain = type != 0 && i == 0;
        const engine::Prefab* prefab = remain ? bulletRemain : bullet;
        const float speed = type == 0 ? 0.5f : engine::Random::Range(0.35f, 0.75f);
        engine::GameObject* made = roster::Spawn(prefab, from);
        if (auto* bomb = made ? made->GetComponent<Bomb>() : nullptr) {
            bomb->InitBomb(from, target, remain ? 1 : 0, speed, 1.5f);
            bomb->damage = enemyStatus->damage;
            bomb->enemyType = enemyStatus->enemyType;
        }
    }
    endAttackAni = true;
}

void IceGoblinMagicController::MoveState() {
    roster::Wander(*this, roster::WanderSpeed::Unit);
}

void IceGoblinMagicController::DeadEnemy() {
    EnemyController::DeadEnemy();
    // Ends the facing loop in `AttackCoroutine` at its next check.
    endAttackAni = true;
}

// ---- snow monster ----

engine::Routine SnowMonsterController::AttackCoroutine() {
    isAttackCoroutine = true;
    attackCount = 0;
    roster::FaceHero(*this);
    if (enemyStatus) enemyStatus->state = State::Attack;
    endAttackAni = false;
    EnemyAnimatorControl();
    engine::Routine ending = roster::RestAfterShot(*this, endAttackAni, ice::kEndLimit);
    co_await ending;
}

void SnowMonsterController::Attack() {
    if (!enemyStatus) return;
    roster::PlayAttackSound(*enemyStatus);
    if (attackCount < 0 || attackCount >= static_cast<int32_t>(spawnGameObjectArr.size()) ||
        !spawnGameObjectArr[static_cast<size_t>(attackCount)]) {
        // A throw with no spawn point is skipped but still counted, so later throws keep their own
        // points: with slot 1 empty, three throws use point 0, none, and point 2.
        ++attackCount;
        return;
    }
    engine::Transform* point = spawnGameObjectArr[static_cast<size_t>(attackCount)].get();
    // Reads the point's position and forward at each call, so the turns made between calls steer
    // the next ball. The scale is changed on the thrown ball, not on the prefab.
    const auto throwOne = [&] {
        if (TempBullet* ball =
                roster::ShootTempBullet(bullet, point->position(), point->forward(), 1.0f, *enemyStatus))
            ball->transform()->SetLocalScale(ball->transform()->localScale() * kSnowballScale);
    };
    throwOne();
    if (type != 1) {
        point->SetLocalEulerAngles(point->localEulerAngles() + rotateVec1);
        throwOne();
        point->SetLocalEulerAngles(point->localEulerAngles() + rotateVec2);
        throwOne();
        // Undoes the fan's turns (0, 30, -30 degrees by default), so the point's next throw starts
        // straight again.
        point->SetLocalEulerAngles(engine::Vector3::zero);
    }
    ++attackCount;
}

void SnowMonsterController::EndAttack() {
    endAttackAni = true;
}

void SnowMonsterController::MoveState() {
    roster::Wander(*this, roster::WanderSpeed::Unit);
}

// ---- ice bullet spawner ----

int32_t IceBulletSpawnTrap::TouchDamage(int32_t basic, float proportional, int32_t maxHp) {
    // The cast drops the fraction: 500 basic, 0.05 and 1250 maximum HP give 500 + 62 = 562.
    return basic + static_cast<int32_t>(proportional * static_cast<float>(maxHp));
}

void IceBulletSpawnTrap::Start() {
    // The collider stays off during the warning, so the trap can't hurt by touch before it is
    // armed.
    if (myCollider) myCollider->SetEnabled(false);
    if (myParticle) myParticle->SetActive(false);
    if (warningMark) warningMark->SetActive(true);
    StartCoroutine(SpwanBulletCoroutine());
}

// The pause also follows the seventh volley, so the trap lives about 8.5 to 22.5 s: 0.5 of
// warning, seven pauses of 1 to 3, and 1 of fading.
engine::Routine IceBulletSpawnTrap::SpwanBulletCoroutine() {
    co_await engine::WaitForSeconds{0.5f};
    roster::PlayAttackNumber(53);
    if (warningMark) warningMark->SetActive(false);
    if (myParticle) myParticle->SetActive(true);
    if (myCollider) myCollider->SetEnabled(true);
    for (int32_t volley = 0; volley < kVolleys; ++volley) {
        engine::Vector3 hero;
        const engine::Vector3 at = transform()->position();
        if (bulletPrefab && roster::HeroPosition(hero)) {
            engine::GameObject* made = roster::Spawn(bulletPrefab, at);
            if (auto* shot = made ? made->GetComponent<TempBullet>() : nullptr) {
                shot->UpdateDir(roster::DirTo(roster::Flat(at), roster::Flat(hero)));
                shot->damage = damage;
                shot->enemyType = 1;
                shot->SetSpeed(1.0f);
                shot->SetIsSlow();
                tempBullet = shot;
            }
        }
        // Counts volleys, even those where no shot was made because the hero or the prefab was
        // absent; such a volley still takes its pause.
        ++shotsFired;
        ranTime = engine::Random::Range(1.0f, 3.0f);
        co_await engine::WaitForSeconds{ranTime};
    }
    if (myParticle) myParticle->SetActive(false);
    if (myEffect) myEffect->SetActive(true);
    // Switched off before the last second, so the fading trap no longer hurts.
    if (myCollider) myCollider->SetEnabled(false);
    co_await engine::WaitForSeconds{1.0f};
    engine::Destroy(gameObject());
}

void IceBulletSpawnTrap::Touch(engine::Collider& other, bool spareJumpAttack) {
    const PlayerController* controller = other.gameObject()->GetComponent<PlayerController>();
    PlayerStatus* hero = PlayerStatus::instance;
    if (!controller || !hero) return;
    // Only the enter callback asks for this exemption. A hero still inside at a stay callback is
    // hurt, jump attack or not.
    if (spareJumpAttack && controller->jumpAttackCoroutine) return;
    hero->Damaged(2, TouchDamage(basicDamage, proportionalDamage, hero->MaxHp()), 3, true, false, false);
}

void IceBulletSpawnTrap::OnTriggerEnter(engine::Collider& other) {
    Touch(other, true);
}

void IceBulletSpawnTrap::OnTriggerStay(engine::Collider& other) {
    Touch(other, false);
}

void BearWarriorController::RegisterAnimationEvents() {
    using engine::AnimationEvents;
    using Self = BearWarriorController;
    // The string is what a clip's event must carry. The method can be renamed freely, but a
    // changed string would no longer match the clips.
    AnimationEvents::Register<Self>("MeleeAttack", &Self::MeleeAttack);
    AnimationEvents::Register<Self>("EndAttackAnim", &Self::EndAttackAnim);
}

void IceGolemController::RegisterAnimationEvents() {
    using engine::AnimationEvents;
    using Self = IceGolemController;
    AnimationEvents::Register<Self>("MeleeAttack", &Self::MeleeAttack);
    AnimationEvents::Register<Self>("LongRangeAttack", &Self::LongRangeAttack);
    AnimationEvents::Register<Self>("EndAttackAnim", &Self::EndAttackAnim);
}

void IceGoblinArcherController::RegisterAnimationEvents() {
    using engine::AnimationEvents;
    using Self = IceGoblinArcherController;
    AnimationEvents::Register<Self>("Attack", &Self::Attack);
}

void IceGoblinMagicController::RegisterAnimationEvents() {
    using engine::AnimationEvents;
    using Self = IceGoblinMagicController;
    AnimationEvents::Register<Self>("Attack", &Self::Attack);
}

void SnowMonsterController::RegisterAnimationEvents() {
    using engine::AnimationEvents;
    using Self = SnowMonsterController;
    AnimationEvents::Register<Self>("Attack", &Self::Attack);
    // The snow monster needs this second event because its `Attack` leaves `endAttackAni` alone;
    // without it each attack would last until the limit.
    AnimationEvents::Register<Self>("EndAttack", &Self::EndAttack);
}

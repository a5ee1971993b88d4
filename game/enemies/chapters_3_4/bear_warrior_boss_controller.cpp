/*
 * Picks an attack at random, prepares it and hands over to the clip, whose events release the
 * projectiles or drive the leap. The attack coroutine itself finishes early; isAttackCoroutine
 * stays true until the ending coroutine clears it after the rest. Two flags tie the pieces
 * together: ended_ lets the ending run once per attack, and isEndJump stops the frame-by-frame
 * movement. randomNum must stay unchanged during an attack, because the animation choice and the
 * length of the rest both read it.
 */
#include "game/enemies/chapters_3_4/bear_warrior_boss_controller.h"

#include "engine/animation/animation_event_registry.h"
#include "engine/animation/animator.h"
#include "engine/core/game_object.h"
#include "engine/core/random.h"
#include "engine/core/time.h"
#include "engine/core/transform.h"
#include "engine/physics/collider.h"
#include "engine/physics/rigidbody.h"
#include "game/enemies/chapters_3_4/ice_minions.h"
#include "game/enemies/framework/clip_event_watch.h"
#include "game/enemies/framework/roster_routines.h"
#include "game/enemies/framework/roster_services.h"
#include "game/enemies/framework/temp_bullet.h"
#include "game/foundation/sound/sound_manager.h"

namespace {
using State = CharacterStatus::CharacterState;
constexpr int32_t kAxeSound = 35;
constexpr int32_t kLeapSound = 0;
}  // namespace

// With the boss at the origin and the hero at (4,0,0), the mark goes to (6.03,0,0.03) and the leap
// is 4 units long. With the hero at (9,0,0) the mark goes to (7,0,0) and the leap is cut to 5.
// Exactly 5 units still counts as near.
BearWarriorBossController::Leap BearWarriorBossController::PlanLeap(const engine::Vector3& boss,
                                                                    const engine::Vector3& hero) {
    Leap leap;
    leap.distance = engine::Vector3::Distance(boss, hero);
    leap.dir = roster::DirTo(boss, hero);
    if (leap.distance <= 5.0f) {
        leap.mark = hero + engine::Vector3(0.03f, 0.0f, 0.03f) + leap.dir * 2.0f;
    } else {
        leap.mark = boss + leap.dir * 7.0f;
        leap.distance = 5.0f;
    }
    return leap;
}

void BearWarriorBossController::Start() {
    BossStartDelay();
}

engine::Routine BearWarriorBossController::AttackCoroutine() {
    isAttackCoroutine = true;
    roster::FaceHero(*this, roster::Facing::WithHeight);
    randomNum = engine::Random::Range(0, 3);
    // Reopens EndAttackAnim, which ignores calls while ended_ is true.
    ended_ = false;
    if (randomNum == 1) {
        engine::Vector3 hero;
        const engine::Vector3 at = roster::RootOf(*this)->position();
        // With no hero to aim at, a point one unit ahead stands in, so the plan still has a
        // direction.
        if (!roster::HeroPosition(hero)) hero = at + roster::RootOf(*this)->forward();
        const Leap leap = PlanLeap(at, hero);
        jumpAttackDis = leap.distance;
        jumpDir = leap.dir;
        jumpAttackPos = leap.mark;
        if (jumpAttackMark) {
            jumpAttackMark->transform()->SetPosition(
                engine::Vector3(jumpAttackPos.x, 0.03f, jumpAttackPos.z));
            jumpAttackMark->SetActive(true);
        }
        roster::PlayWarningCircle();
        // Only the leap waits here. Its Jump state and invincibility begin after the aim, so the
        // boss can still be hurt while the mark is showing.
        co_await engine::WaitForSeconds{jumpAttackAimingTime};
        if (enemyStatus) {
            enemyStatus->state = State::Jump;
            enemyStatus->isInvincibility = true;
            enemyStatus->SetOutLineEffect(1);
        }
    } else if (enemyStatus) {
        enemyStatus->state = State::Attack;
    }
    EnemyAnimatorControl();
    if (enemyStatus) enemyStatus->isWait = true;
    // Both the clip's event and this watch can lead to EndAttackAnim; whichever comes second finds
    // ended_ set and does nothing.
    StartCoroutine(roster::WatchClipEvent(
        ended_, [this] { EndAttackAnim(); }, ice::kEndLimit));
    co_await engine::NextFrame{};
}

// Reads both the state and randomNum, so they must be set before the call. Other states, such as
// Idle at the end of an attack, fire no attack trigger here.
void BearWarriorBossController::EnemyAnimatorControl() {
    roster::AnimateByState(*this, roster::kStandingBossClips, [this](State state) {
        if (state == State::Jump) animator->SetTrigger("JumpAttack");
        if (state != State::Attack) return;
        if (randomNum == 2) animator->SetTrigger("ThrowAttack");
        if (randomNum == 0) animator->SetTrigger("StoneAttack");
    });
}

void BearWarriorBossController::StartJumpAttack() {
    // Cleared before the coroutine starts, since its loop would otherwise stop before the first
    // step.
    isEndJump = false;
    StartCoroutine(LeapCoroutine());
}

// The leap moves one step a frame until the landing event (or the attack's limit).
engine::Routine BearWarriorBossController::LeapCoroutine() {
    if (SoundManager::instance) SoundManager::instance->PlayEnemyMove(kLeapSound);
    if (jumpAttackMark) jumpAttackMark->SetActive(false);
    // kLeapFrames sets the size of a step, not the number of steps: a 4 unit leap moves about
    // 0.133 a frame until isEndJump is set, and covers the planned distance if that happens after
    // 30 frames.
    const float step = jumpAttackDis / static_cast<float>(kLeapFrames);
    roster::BeginDrivenMove(rigidbody.get());
    for (float waited = 0.0f; !isEndJump && waited < ice::kEndLimit; waited += engine::Time::deltaTime()) {
        roster::DrivenStep(rigidbody.get(), roster::RootOf(*this), jumpDir * step);
        co_await engine::NextFrame{};
    }
    // Reached by the landing and by the time limit alike, so each started driven move is also
    // closed.
    roster::EndDrivenMove(rigidbody.get());
}

void BearWarriorBossController::JumpAttack() {
    if (!enemyStatus) return;
    // Stops the leap's loop, so the body stays at the landing spot while the shock and slashes are
    // placed.
    isEndJump = true;
    engine::Transform* root = roster::RootOf(*this);
    const engine::Vector3 centre =
        jumpAttackEffect ? jumpAttackEffect->transform()->position() : root->position();
    if (jumpAttackEffect) jumpAttackEffect->SetActive(true);
    // The reach is tested once, at the landing; a hero who walks in afterwards is not hit by the
    // shock.
    if (roster::HeroWithin(centre, kLandingReach))
        roster::HitHero(enemyStatus->enemyType, enemyStatus->damage, -1);
    roster::PlayMoveSound(*enemyStatus);
    const engine::Vector3 dirs[4] = {root->forward(), -root->forward(), root->right(), -root->right()};
    for (const engine::Vector3& d : dirs) {
        // Each slash starts one unit up and one unit out along its own direction. All four share
        // the body's rotation, so UpdateDir is what sends them apart.
        engine::GameObject* made =
            roster::Spawn(slashPrefab, centre + engine::Vector3::up + d, root->rotation());
        if (auto* slash = made ? made->GetComponent<TempBullet>() : nullptr) {
            slash->UpdateDir(d);
            slash->SetSpeed(1.0f);
            slash->damage = enemyStatus->damage;
            slash->enemyType = 1;
            tempBullet = slash;
        }
    }
    if (enemyStatus->myCollider) enemyStatus->myCollider->SetEnabled(true);
    roster::CameraShake();
}

// One stone per event, so the clip decides how many make up a burst. Each draws its own speed
// between 0.5 and 2, which spreads the stones out along the way.
void BearWarriorBossController::StoneAttack() {
    if (!enemyStatus) return;
    roster::PlayAttackSound(*enemyStatus);
    engine::Transform* root = roster::RootOf(*this);
    engine::Transform* hand = spawnPos ? spawnPos.get() : root;
    engine::GameObject* made = roster::Spawn(stoneBullet, hand->position(), root->rotation());
    if (auto* stone = made ? made->GetComponent<TempBullet>() : nullptr) {
        stone->UpdateDir(hand->forward());
        stone->SetSpeed(engine::Random::Range(0.5f, 2.0f));
        stone->damage = enemyStatus->damage;
        stone->enemyType = 1;
        tempBullet = stone;
    }
}

void BearWarriorBossController::ThrowAttack() {
    if (!enemyStatus) return;
    roster::PlayAttackNumber(kAxeSound);
    engine::Transform* hand = spawnPos ? spawnPos.get() : roster::RootOf(*this);
    tempBullet = roster::ShootTempBullet(axeBullet, hand->position(), hand->forward(), 0.35f, *enemyStatus);
}

void BearWarriorBossController::EndAttackAnim() {
    if (ended_) return;
    ended_ = true;
    // Also stops a leap whose landing event has not come.
    isEndJump = true;
    StartCoroutine(EndAttackCoroutine());
}

engine::Routine BearWarriorBossController::EndAttackCoroutine() {
    if (jumpAttackEffect && jumpAttackEffect->activeSelf()) jumpAttackEffect->SetActive(false);
    if (jumpAttackMark) jumpAttackMark->SetActive(false);
    if (enemyStatus) {
        enemyStatus->state = State::Idle;
        EnemyAnimatorControl();
        enemyStatus->isInvincibility = false;
        enemyStatus->ResetOutLineEffect();
    }
    // A leap rests for half a second, the other attacks for attackDelay. Both busy flags are held
    // until this is over.
    const float rest = randomNum == 1 ? kRestAfterLeap : attackDelay;
    co_await engine::WaitForSeconds{rest};
    if (enemyStatus) enemyStatus->isWait = false;
    isAttackCoroutine = false;
}

void BearWarriorBossController::RegisterAnimationEvents() {
    using engine::AnimationEvents;
    using Self = BearWarriorBossController;
    AnimationEvents::Register<Self>("StartJumpAttack", &Self::StartJumpAttack);
    AnimationEvents::Register<Self>("JumpAttack", &Self::JumpAttack);
    AnimationEvents::Register<Self>("StoneAttack", &Self::StoneAttack);
    AnimationEvents::Register<Self>("ThrowAttack", &Self::ThrowAttack);
    AnimationEvents::Register<Self>("EndAttackAnim", &Self::EndAttackAnim);
}

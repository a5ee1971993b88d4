/*
 * Runs a melee and throwing boss whose turns lead up to a chain of dashes. AttackCoroutine chooses
 * the pattern, and EnemyAnimatorControl sets its trigger and arms a watch on the clip. The clip's
 * events then deal the damage or start and stop the dash, whose movement runs in its own coroutine
 * until isEndDash is set. After a dash, EndDashAni either triggers another one or lets the boss
 * rest; other attacks go straight to the rest.
 */
#include "game/enemies/chapters_5_6/dwarf_king_boss_controller.h"

#include "game/enemies/chapters_5_6/move_sound.h"

#include <algorithm>

#include "engine/animation/animation_event_registry.h"
#include "engine/animation/animator.h"
#include "engine/core/game_object.h"
#include "engine/core/random.h"
#include "engine/core/time.h"
#include "engine/core/transform.h"
#include "game/enemies/framework/roster_routines.h"
#include "game/enemies/framework/roster_services.h"
#include "game/enemies/projectiles/dwarf_king_axe_bullet.h"
#include "game/enemies/projectiles/dwarf_king_sky_axe_bullet.h"

namespace {
using State = CharacterStatus::CharacterState;
// Start and top speed are in units per second, but the gain is added per frame. Going from 10 to
// 25 takes 30 frames, which is half a second at 60 frames per second.
constexpr float kDashStart = 10.0f;
constexpr float kDashGain = 0.5f;
constexpr float kDashTop = 25.0f;
constexpr float kDashReach = 3.2f;
// The two zeros are separate sounds: the attack number goes to PlayAttackNumber, the other two to
// PlayMoveNumber.
constexpr int32_t kAttackSound = 0;
constexpr int32_t kSkyAxeSound = 2;
constexpr int32_t kDashSound = 0;
}  // namespace

float DwarfKingBossController::NextDashSpeed(float speed) {
    return std::min(speed + kDashGain, kDashTop);
}

// Below the threshold the turn is counted and the draw returned; at the threshold the count
// restarts and 0 selects the dash. With threshold 3, counts 0, 1 and 2 give attacks and count 3
// gives the dash.
int32_t DwarfKingBossController::ChoosePattern(int32_t& count, int32_t threshold, int32_t attackDraw) {
    if (count < threshold) {
        ++count;
        return attackDraw;
    }
    count = 0;
    return 0;
}

void DwarfKingBossController::Start() {
    dashCount = 0;
    attackCount = 0;
    BossStartDelay();
}

void DwarfKingBossController::ArmWatch() {
    // A clip without its end event still ends: a dash as if it had ended, an attack as if it had rested.
    StartCoroutine(clip_.Arm([this] {
        // randomNum is read when the limit passes, not when the watch is armed. A dash that is
        // still moving is stopped before EndDashAni decides whether to chain another.
        if (randomNum == 0) {
            if (!isEndDash) EndDash();
            EndDashAni();
        } else {
            EndAttackAni();
        }
    }));
}

engine::Routine DwarfKingBossController::AttackCoroutine() {
    isAttackCoroutine = true;
    roster::FaceHero(*this);
    // The threshold is drawn anew each turn as 3 or 4. At a count of 3, a 4 allows one more attack
    // and a 3 starts the dashes; at a count of 4 both start them.
    const int32_t threshold = engine::Random::Range(3, 5);
    if (attackCount < threshold) {
        randomNum = ChoosePattern(attackCount, threshold, engine::Random::Range(1, 3));
    } else {
        randomNum = ChoosePattern(attackCount, threshold, 0);
        maxDashCount = engine::Random::Range(2, 4);
    }
    if (enemyStatus) enemyStatus->state = State::Attack;
    EnemyAnimatorControl();
    co_await engine::NextFrame{};
}

void DwarfKingBossController::EnemyAnimatorControl() {
    if (!enemyStatus) return;
    if (enemyStatus->state == State::Attack) {
        if (animator) {
            animator->SetTrigger(randomNum == 2 ? "Attack2" : randomNum == 1 ? "Attack" : "Dash");
            animator->SetBool("Idle", false);
        }
        // Chained dashes also pass through here, so each dash clip gets a watch of its own.
        ArmWatch();
    } else if (enemyStatus->state == State::Idle) {
        if (animator) animator->SetBool("Idle", true);
    }
}

void DwarfKingBossController::ThrowAttack() {
    if (!enemyStatus) return;
    roster::PlayAttackNumber(kAttackSound);
    engine::Transform* from = spawnPos ? spawnPos.get() : roster::RootOf(*this);
    // The spawn point turns after each throw. With the default table the axes leave at 0, -45 and
    // +45 degrees, and the third pass sets the angles back to zero for the next volley.
    for (int32_t i = 0; i < 3; ++i) {
        engine::GameObject* made = roster::Spawn(axeBullet, from->position());
        if (DwarfKingAxeBullet* axe = made ? made->GetComponent<DwarfKingAxeBullet>() : nullptr) {
            axe->UpdateDir(from->forward());
            axe->SetSpeed(i == 0 ? engine::Random::Range(0.3f, 1.5f) : engine::Random::Range(0.3f, 1.2f));
            axe->damage = enemyStatus->damage;
            axe->enemyType = 1;
            tempAxe = axe;
        }
        // Without a spawn point the body's root is the origin. It must not be turned, so all three
        // axes take the same direction.
        if (!spawnPos) continue;
        if (i < 2)
            spawnPos->SetLocalEulerAngles(spawnPos->localEulerAngles() + rotateVecs[static_cast<size_t>(i)]);
        else
            spawnPos->SetLocalEulerAngles(engine::Vector3::zero);
    }
}

void DwarfKingBossController::MeleeAttack() {
    if (!enemyStatus) return;
    roster::PlayAttackNumber(kAttackSound);
    // The sound and the camera shake happen whether or not the swing reaches the hero.
    if (roster::HeroInCone(*this, 0.8f, 6.2f)) roster::HitHero(1, enemyStatus->damage, -1);
    roster::CameraShake();
}

void DwarfKingBossController::SkyAxeAttack() {
    if (!enemyStatus) return;
    chapter5::PlayMoveNumber(kSkyAxeSound);
    engine::Vector3 hero;
    if (roster::HeroPosition(hero)) {
        engine::GameObject* made = roster::Spawn(skyAxeBulelt, hero);
        if (DwarfKingSkyAxeBullet* axe = made ? made->GetComponent<DwarfKingSkyAxeBullet>() : nullptr) {
            axe->Init(enemyStatus->damage);
            tempSkyAxe = axe;
        }
    }
    roster::CameraShake();
}

void DwarfKingBossController::StartDash() {
    // The flag has to be cleared before the coroutine starts, because DashCoroutine checks it
    // before its first step and would end at once.
    isEndDash = false;
    ++dashCount;
    if (spinEffect) spinEffect->SetActive(true);
    StartCoroutine(DashCoroutine());
    chapter5::PlayMoveNumber(kDashSound);
}

engine::Routine DwarfKingBossController::DashCoroutine() {
    dashSpeed = kDashStart;
    roster::BeginDrivenMove(rigidbody.get());
    for (;;) {
        // Checked before moving, so no further step follows EndDash, and the driven move begun
        // above is closed on this exit.
        if (isEndDash) {
            roster::EndDrivenMove(rigidbody.get());
            co_return;
        }
        engine::Transform* root = roster::RootOf(*this);
        roster::DrivenStep(rigidbody.get(), root, root->forward() * (dashSpeed * engine::Time::deltaTime()));
        engine::Vector3 hero;
        if (enemyStatus && roster::HeroPosition(hero) &&
            engine::Vector3::Distance(root->position(), hero) < kDashReach)
            roster::HitHero(*enemyStatus);
        // The gain comes after the step: the first frame moves at 10 units per second, the second
        // at 10.5.
        dashSpeed = NextDashSpeed(dashSpeed);
        co_await engine::NextFrame{};
    }
}

void DwarfKingBossController::EndDash() {
    isEndDash = true;
    if (spinEffect) spinEffect->SetActive(false);
}

void DwarfKingBossController::EndDashAni() {
    // Done must come before EnemyAnimatorControl, which arms a new watch for the next dash. Called
    // afterwards, it would mark that new watch as finished.
    clip_.Done();
    // StartDash has already counted the dash that just ended. With a maximum of 3, counts 1 and 2
    // trigger another dash, and 3 resets the count and rests.
    if (dashCount < maxDashCount) {
        roster::FaceHero(*this);
        randomNum = 0;
        if (enemyStatus) enemyStatus->state = State::Attack;
        EnemyAnimatorControl();
        return;
    }
    dashCount = 0;
    StartCoroutine(EndAttackAniCoroutine());
}

void DwarfKingBossController::EndAttackAni() {
    clip_.Done();
    StartCoroutine(EndAttackAniCoroutine());
}

engine::Routine DwarfKingBossController::EndAttackAniCoroutine() {
    engine::Routine rest = roster::AttackRest(*this);
    co_await rest;
}

// Chains a dash after a pause of dashDelay, with isWait raised meanwhile. The state is set before
// each EnemyAnimatorControl call because that method picks the animation from it.
engine::Routine DwarfKingBossController::DashDelayCoroutine() {
    if (enemyStatus) enemyStatus->state = State::Idle;
    EnemyAnimatorControl();
    if (enemyStatus) enemyStatus->isWait = true;
    co_await engine::WaitForSeconds{dashDelay};
    if (enemyStatus) enemyStatus->isWait = false;
    roster::FaceHero(*this);
    randomNum = 0;
    if (enemyStatus) enemyStatus->state = State::Attack;
    EnemyAnimatorControl();
}

void DwarfKingBossController::RegisterAnimationEvents() {
    using engine::AnimationEvents;
    using Self = DwarfKingBossController;
    AnimationEvents::Register<Self>("ThrowAttack", &Self::ThrowAttack);
    AnimationEvents::Register<Self>("MeleeAttack", &Self::MeleeAttack);
    AnimationEvents::Register<Self>("SkyAxeAttack", &Self::SkyAxeAttack);
    AnimationEvents::Register<Self>("StartDash", &Self::StartDash);
    AnimationEvents::Register<Self>("EndDash", &Self::EndDash);
    AnimationEvents::Register<Self>("EndDashAni", &Self::EndDashAni);
    AnimationEvents::Register<Self>("EndAttackAni", &Self::EndAttackAni);
    // This handler returns a routine, so the lambda passes it to StartCoroutine on the boss that
    // received the event.
    AnimationEvents::RegisterCallable<Self>(
        "DashDelayCoroutine",
        [](Self& king, const engine::AnimationEvent&) { king.StartCoroutine(king.DashDelayCoroutine()); });
}

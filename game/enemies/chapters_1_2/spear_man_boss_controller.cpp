/*
 * Runs the spearman boss's attacks as a hand-over between a routine and the events of its clips.
 * AttackCoroutine draws a pattern by the hero's distance, sets the state, fires the trigger and
 * waits; meanwhile the events switch the blade, fly the leap, hit around the boss or spawn shots.
 * The end event or the time limit leads to EndAttackAnim, whose routine restores the idle state
 * and, after the delay, lowers the wait and attack flags. randomNum, endEventCame_ and isEndJump
 * carry decisions between these steps, so each must be set before the step that reads it.
 */
#include "game/enemies/chapters_1_2/spear_man_boss_controller.h"

#include "engine/animation/animation_event_registry.h"
#include "engine/animation/animator.h"
#include "engine/core/game_object.h"
#include "engine/core/random.h"
#include "engine/core/time.h"
#include "engine/core/transform.h"
#include "engine/physics/collider.h"
#include "engine/physics/physics.h"
#include "engine/physics/rigidbody.h"
#include "game/enemies/chapters_1_2/spear_boss_weapon.h"
#include "game/enemies/framework/roster_routines.h"
#include "game/enemies/framework/roster_services.h"
#include "game/enemies/framework/temp_bullet.h"
#include "game/hero/player_status.h"

// For a boss at the origin and a hero at (0, 0, 10), the length is cut from 10 to 7 and the point
// is (0, 0, 7). At 5 units the length stays 5, as the nudge is not counted in it.
engine::Vector3 SpearManBossController::LeapTarget(const engine::Vector3& boss, const engine::Vector3& hero,
                                                   float& distance) {
    distance = engine::Vector3::Distance(boss, hero);
    if (distance <= 7.0f) return hero + engine::Vector3(0.03f, 0.0f, 0.03f);
    distance = 7.0f;
    return boss + roster::DirTo(boss, hero) * 7.0f;
}

void SpearManBossController::Start() {
    // The blade holds a copy taken here, while Shot and HitAround read the status's damage at each
    // use.
    if (weapon && enemyStatus) weapon->damage = enemyStatus->damage;
    BossStartDelay();
}

engine::Routine SpearManBossController::AttackCoroutine() {
    isAttackCoroutine = true;
    // Lowered before the clip starts, or the end event of the previous attack would satisfy the
    // wait below at once.
    endEventCame_ = false;
    engine::Vector3 hero;
    const bool seen = roster::HeroPosition(hero);
    if (seen) Root()->LookAt(hero);
    // An unseen hero counts as 100 units away, which selects the far patterns.
    const float d = seen ? engine::Vector3::Distance(Root()->position(), hero) : 100.0f;
    // The upper bound is excluded: under 5 units the draw is 0 or 1, from 5 units on it is 1, 2 or
    // 3.
    randomNum = d < 5.0f ? engine::Random::Range(0, 2) : engine::Random::Range(1, 4);
    if (randomNum == 1 && enemyStatus) {
        const engine::Vector3 at = Root()->position();
        // Landing point and direction are fixed before the aiming pause, so a hero who moves
        // during it can leave the marked spot.
        jumpAttackPos = LeapTarget(at, seen ? hero : at, jumpAttackDis);
        jumpDir = roster::DirTo(at, seen ? hero : at);
        if (jumpAttackMark) {
            jumpAttackMark->transform()->SetPosition(
                engine::Vector3(jumpAttackPos.x, 0.03f, jumpAttackPos.z));
            jumpAttackMark->SetActive(true);
        }
        roster::PlayWarningCircle();
        co_await engine::WaitForSeconds{jumpAttackAimingTime};
        // The status is tested again because it may have gone during the pause.
        if (!enemyStatus) co_return;
        enemyStatus->state = CharacterState::Jump;
        enemyStatus->isInvincibility = true;
        enemyStatus->SetOutLineEffect(1);
    } else if (enemyStatus) {
        enemyStatus->state = CharacterState::Attack;
    }
    // The state and randomNum must be set by now, since they choose the trigger.
    EnemyAnimatorControl();
    if (enemyStatus) enemyStatus->isWait = true;
    // The flag and the wait stay until the clip's end event; a clip without it ends after the limit.
    const bool came = co_await engine::WaitUntil([this] { return endEventCame_; }, roster::kEventLimit);
    // On a timeout no end event has come, so the same ending is run from here; without it the wait
    // and attack flags would stay up.
    if (!came) EndAttackAnim();
}

void SpearManBossController::EnemyAnimatorControl() {
    // The callback adds this boss's attack triggers to the shared handling of states. A draw of 1
    // has no branch under Attack because the leap uses the Jump state.
    roster::AnimateByState(*this, roster::kStandingBossClips, [this](CharacterState state) {
        if (state == CharacterState::Jump) animator->SetTrigger("JumpAttack");
        if (state != CharacterState::Attack) return;
        if (randomNum == 0) {
            // The thrust has its blade live from the trigger on; SpearMeleeAttack or the end of
            // the attack switches it off.
            if (spearCollider) spearCollider->SetEnabled(true);
            animator->SetTrigger("Attack");
        } else if (randomNum == 2) {
            animator->SetTrigger("SwingAttack");
        } else if (randomNum == 3) {
            animator->SetTrigger("AuraAttack");
        }
    });
}

void SpearManBossController::StartJumpAttack() {
    // Must be lowered before the routine starts, as the flight loop ends as soon as it sees the
    // flag raised.
    isEndJump = false;
    StartCoroutine(JumpCoroutine());
}

engine::Routine SpearManBossController::JumpCoroutine() {
    enemy_projectile::PlayEnemyMove(0);
    // In the air the body is out of reach; the landing switches it on again.
    if (enemyStatus && enemyStatus->myCollider) enemyStatus->myCollider->SetEnabled(false);
    if (jumpAttackMark) jumpAttackMark->SetActive(false);
    // The flight is divided by frames, not by time: a leap of 7 units moves about 0.117 units in
    // each of up to 60 frames.
    const float step = jumpAttackDis / 60.0f;
    roster::BeginDrivenMove(rigidbody.get());
    // JumpAttack raises isEndJump at the landing, which ends the flight even when fewer than 60
    // steps were made.
    for (int32_t frame = 0; frame < 60 && !isEndJump; ++frame) {
        roster::DrivenStep(rigidbody.get(), Root(), jumpDir * step);
        co_await engine::NextFrame{};
    }
    roster::EndDrivenMove(rigidbody.get());
}

void SpearManBossController::HitAround(float range) {
    if (!enemyStatus) return;
    // The sphere only answers whether the hero is in range; the damage goes to the hero service
    // once per call, however many colliders were found.
    if (engine::Physics::OverlapSphere(Root()->position(), range, roster::kPlayerMask).empty()) return;
    if (PlayerStatus* hero = roster::Hero())
        hero->Damaged(enemyStatus->enemyType, enemyStatus->damage, -1, true, false, false);
}

// Returns null when there is no status, nothing was spawned or the spawned object has no
// TempBullet, so callers must test the result before using it. spearBullet keeps just the latest
// shot.
TempBullet* SpearManBossController::Shot(const engine::Prefab* prefab, const engine::Vector3& at,
                                         const engine::Vector3& dir, float speed) {
    if (!enemyStatus) return nullptr;
    engine::GameObject* made = roster::Spawn(prefab, at, Root()->rotation());
    spearBullet = made ? made->GetComponent<TempBullet>() : nullptr;
    if (!spearBullet) return nullptr;
    spearBullet->UpdateDir(dir);
    spearBullet->SetSpeed(speed);
    spearBullet->damage = enemyStatus->damage;
    spearBullet->enemyType = 1;
    return spearBullet.get();
}

void SpearManBossController::JumpAttack() {
    // Raised first, so that the flight loop makes no further step after the landing.
    isEndJump = true;
    if (jumpAttackEffect) jumpAttackEffect->SetActive(true);
    HitAround(3.4f);
    const engine::Vector3 at = Root()->position() + engine::Vector3::up;
    for (int32_t i = 0; i < 9; ++i) {
        // The point turns 40 degrees before each shot; nine turns make 360, so the ring closes and
        // the point ends at the heading it started from.
        if (spwanPos) spwanPos->Rotate(engine::Vector3(0.0f, 40.0f, 0.0f), engine::Space::World);
        Shot(spearAura, at, spwanPos ? spwanPos->forward() : Root()->forward(), 2.0f);
    }
    if (enemyStatus) roster::PlayMoveSound(*enemyStatus);
    if (enemyStatus && enemyStatus->myCollider) enemyStatus->myCollider->SetEnabled(true);
    roster::CameraShake();
}

void SpearManBossController::LookAtPlayer() {
    roster::FaceHero(*this);
    if (spearCollider) spearCollider->SetEnabled(true);
}

void SpearManBossController::SpearMeleeAttack() {
    if (enemyStatus) roster::PlayAttackSound(*enemyStatus);
    if (spearCollider) spearCollider->SetEnabled(false);
}

void SpearManBossController::SwingAttack() {
    roster::PlayAttackNumber(33);
    HitAround(3.4f);
}

void SpearManBossController::SpearAuraAttack() {
    roster::PlayAttackNumber(32);
    const engine::Vector3 at = spwanPos ? spwanPos->position() : Root()->position() + engine::Vector3::up;
    const engine::Vector3 dir = spwanPos ? spwanPos->forward() : Root()->forward();
    const engine::Vector3 right = Root()->right();
    // The middle aura is slightly faster than the two beside it, 2.15 against 2.0, so it pulls
    // ahead of them.
    Shot(spearAura, at, dir, 2.15f);
    Shot(spearAura, at + right, dir, 2.0f);
    Shot(spearAura, at - right, dir, 2.0f);
}

void SpearManBossController::SlashAttack() {
    // One draw serves all four slashes, so they fly at the same speed within a volley while
    // volleys differ.
    const float s = engine::Random::Range(0.75f, 1.25f);
    engine::Vector3 hero;
    const engine::Vector3 base = Root()->position() + engine::Vector3::up;
    const engine::Vector3 f = Root()->forward();
    const engine::Vector3 r = Root()->right();
    // The front slash aims from its own starting point, one unit ahead of the boss, and flies
    // straight on when there is no hero. The other three leave along the boss's back, right and
    // left.
    const engine::Vector3 toward = roster::HeroPosition(hero) ? roster::DirTo(base + f, hero) : f;
    const engine::Vector3 places[] = {base + f, base - f, base + r, base - r};
    const engine::Vector3 dirs[] = {toward, -f, r, -r};
    for (size_t i = 0; i < 4; ++i) {
        if (TempBullet* slash = Shot(slashBullet, places[i], dirs[i], s))
            slash->transform()->SetLocalScale(slashScale);
    }
}

void SpearManBossController::AimingPlayer() {
    // A second event restarts the aiming, so two routines never turn the boss together.
    if (aimingCoroutine.running()) StopCoroutine(aimingCoroutine);
    aimingCoroutine = StartCoroutine(AimingCoroutine());
}

engine::Routine SpearManBossController::AimingCoroutine() {
    // Turns to the hero every frame until the clip's SetThrowPos (or the end of the attack, or the limit).
    for (float run = 0.0f; run < roster::kEventLimit && !endEventCame_; run += engine::Time::deltaTime()) {
        engine::Vector3 hero;
        if (roster::HeroPosition(hero)) Root()->LookAt(hero);
        co_await engine::NextFrame{};
    }
}

void SpearManBossController::SetThrowPos() {
    // Stopping the aiming freezes the facing, and shots that follow the boss's forward keep that
    // direction.
    if (aimingCoroutine.running()) StopCoroutine(aimingCoroutine);
}

void SpearManBossController::EndAttackAnim() {
    endEventCame_ = true;
    // Switched off here as well, because an attack ended by the limit may not have reached
    // SpearMeleeAttack.
    if (spearCollider) spearCollider->SetEnabled(false);
    StartCoroutine(EndAttackCoroutine());
}

engine::Routine SpearManBossController::EndAttackCoroutine() {
    if (jumpAttackEffect) jumpAttackEffect->SetActive(false);
    // A boss that died during the attack keeps its state instead of being put back to idle.
    if (enemyStatus && enemyStatus->living) enemyStatus->state = CharacterState::Idle;
    EnemyAnimatorControl();
    if (enemyStatus) {
        enemyStatus->isInvincibility = false;
        enemyStatus->ResetOutLineEffect();
    }
    // Protection is already off during this pause, while isWait and isAttackCoroutine stay up
    // until it is over.
    co_await engine::WaitForSeconds{attackDelay};
    if (enemyStatus) enemyStatus->isWait = false;
    isAttackCoroutine = false;
}

void SpearManBossController::RegisterAnimationEvents() {
    using engine::AnimationEvents;
    using Self = SpearManBossController;
    // The strings are the names the clips use, so renaming one here cuts the link to its event.
    AnimationEvents::Register<Self>("LookAtPlayer", &Self::LookAtPlayer);
    AnimationEvents::Register<Self>("SpearMeleeAttack", &Self::SpearMeleeAttack);
    AnimationEvents::Register<Self>("AimingPlayer", &Self::AimingPlayer);
    AnimationEvents::Register<Self>("SetThrowPos", &Self::SetThrowPos);
    AnimationEvents::Register<Self>("StartJumpAttack", &Self::StartJumpAttack);
    AnimationEvents::Register<Self>("JumpAttack", &Self::JumpAttack);
    AnimationEvents::Register<Self>("SpearAuraAttack", &Self::SpearAuraAttack);
    AnimationEvents::Register<Self>("SwingAttack", &Self::SwingAttack);
    AnimationEvents::Register<Self>("SlashAttack", &Self::SlashAttack);
    AnimationEvents::Register<Self>("EndAttackAnim", &Self::EndAttackAnim);
}

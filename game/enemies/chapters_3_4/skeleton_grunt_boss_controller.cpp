/*
 * Runs a melee boss with four attacks chosen by randomNum: 0 spin dash, 1 aimed swing, 2 close
 * strike and 3 leap. AttackCoroutine draws one and sets the state, EnemyAnimatorControl prepares
 * it and triggers the clip, and the clip's events then reach Attack for the opening and Attack2
 * for the finish. The flags isEndSpinDash and isEndJump stop the movement routines from outside.
 * EndWatch does the clean-up itself if the end event stays away, and EndAttackCoroutine returns
 * the boss to idle and rests.
 */
#include "game/enemies/chapters_3_4/skeleton_grunt_boss_controller.h"

#include "engine/animation/animator.h"
#include "engine/core/game_object.h"
#include "engine/core/random.h"
#include "engine/core/time.h"
#include "engine/core/transform.h"
#include "engine/physics/collider.h"
#include "engine/physics/rigidbody.h"
#include "game/enemies/framework/roster_routines.h"
#include "game/enemies/framework/roster_services.h"
#include "game/enemies/framework/temp_bullet.h"

namespace {
constexpr int32_t kSpinSound = 44;
constexpr int32_t kSwingSound = 45;
constexpr int32_t kStrikeSound = 46;
constexpr int32_t kLeapFrames = 60;
constexpr float kLeapReach = 7.0f;
}  // namespace

SkeletonGruntBossController::Leap SkeletonGruntBossController::PlanLeap(const engine::Vector3& at,
                                                                        const engine::Vector3& forward,
                                                                        const engine::Vector3& hero) {
    const float d = engine::Vector3::Distance(at, hero);
    // The result is the spot to mark and the speed to leap with. A hero 5 units away gives a mark
    // at his feet and speed 5; one 10 units away gives a mark 4 units ahead of the boss and speed
    // 7.
    if (d <= kLeapReach) return {hero + engine::Vector3(0.03f, 0.0f, 0.03f), d};
    return {at + forward * 4.0f, kLeapReach};
}

bool SkeletonGruntBossController::InsideRoom(const engine::Vector3& weapon, bool tower) {
    // Tower rooms are offset along z, so the offset is taken off and one set of bounds serves both
    // modes. The edges count as inside: x = 7.5 passes, x = 8 does not.
    const float z = tower ? weapon.z - roster::kTowerRoomZ : weapon.z;
    return weapon.x >= -7.5f && weapon.x <= 7.5f && z >= 0.3f && z <= 19.5f;
}

void SkeletonGruntBossController::Start() {
    // The slots are positional: the opening event, the end event, then the second attack event.
    roster::SubscribeEvents(*this, {[this] { Attack(); }, [this] { EndAttackAni(); }, [this] { Attack2(); }});
    BossStartDelay();
}

void SkeletonGruntBossController::OnDestroy() {
    roster::UnsubscribeEvents(*this);
    EnemyController::OnDestroy();
}

engine::Routine SkeletonGruntBossController::AttackCoroutine() {
    isAttackCoroutine = true;
    ended_ = false;
    roster::FaceHero(*this);
    engine::Vector3 hero;
    // The position is fetched first and the distance is measured only if that succeeded, so
    // without a hero the boss counts as far away and never draws the strike.
    const bool near = roster::HeroPosition(hero) &&
                      engine::Vector3::Distance(roster::RootOf(*this)->position(), hero) <= kStrikeChoice;
    // The strike only for a hero within reach: a draw among the others otherwise.
    randomNum = near ? engine::Random::Range(0, 4) : roster::DrawExcluding(0, 3, {2});
    if (enemyStatus) {
        if (randomNum == 3) {
            // The leap has a state of its own, which sends EnemyAnimatorControl down its jump
            // branch. The invincibility and outline given here last until EndAttackCoroutine takes
            // them back.
            enemyStatus->state = CharacterState::Jump;
            enemyStatus->SetInvincibility(true);
            enemyStatus->SetOutLineEffect(1);
        } else {
            enemyStatus->state = CharacterState::Attack;
        }
    }
    EnemyAnimatorControl();
    if (enemyStatus) enemyStatus->isWait = true;
    StartCoroutine(EndWatch());
    co_await engine::NextFrame{};
}

// The late "Attack2" or "EndAttack": the spin stops and the rest follows.
engine::Routine SkeletonGruntBossController::EndWatch() {
    // The wait yields true once ended_ is set and false when the limit runs out first; only the
    // second case needs the clean-up below.
    const bool came = co_await engine::WaitUntil([this] { return ended_; }, roster::kEventLimit);
    if (came) co_return;
    if (!isEndSpinDash) EndSpin();
    // Stops JumpMove at its next check, so a leap whose landing event never came doesn't go on
    // into the rest.
    isEndJump = true;
    if (enemyStatus && enemyStatus->myCollider) enemyStatus->myCollider->SetEnabled(true);
    EndAttackAni();
}

void SkeletonGruntBossController::EnemyAnimatorControl() {
    roster::AnimateByState(*this, roster::kIdleFirstBossClips, [this](CharacterState state) {
        if (state == CharacterState::Attack) {
            if (randomNum == 2) {
                animator->SetTrigger("MeleeAttack");
            } else if (randomNum == 1) {
                roster::PlayAttackNumber(kSwingSound);
                // Any earlier aiming loop is stopped first; its handle would be lost on the next
                // assignment and the loop would keep turning the boss.
                StopCoroutine(container);
                container = StartCoroutine(AimingCoroutine());
                animator->SetTrigger("SwingAttack");
            } else if (randomNum == 0) {
                animator->SetTrigger("SpinAttack");
            }
            return;
        }
        if (state != CharacterState::Jump) return;
        engine::Transform* root = roster::RootOf(*this);
        // The direction is fixed here, at take-off, and JumpMove reuses it, so the hero can
        // sidestep the leap after the mark appears.
        jumpDir = root->forward();
        // Starts out as the boss's own position: if no hero is found and this stays unchanged,
        // PlanLeap sees a distance of 0 and the boss leaps on the spot.
        engine::Vector3 hero = root->position();
        roster::HeroPosition(hero);
        const Leap leap = PlanLeap(root->position(), jumpDir, hero);
        jumpAttackPos = leap.mark;
        dis = leap.speed;
        if (jumpAttackMark) {
            jumpAttackMark->transform()->SetPosition(
                engine::Vector3(jumpAttackPos.x, 0.05f, jumpAttackPos.z));
            jumpAttackMark->SetActive(true);
        }
        roster::PlayWarningCircle();
        animator->SetTrigger("JumpAttack");
    });
}

engine::Routine SkeletonGruntBossController::AimingCoroutine() {
    // Has no end of its own. The swing's Attack event or EndAimingPlayer stops it through
    // container, which locks the direction of the blow.
    for (;;) {
        roster::FaceHero(*this, roster::Facing::WithHeight);
        co_await engine::NextFrame{};
    }
}

void SkeletonGruntBossController::EndAimingPlayer() {
    StopCoroutine(container);
}

void SkeletonGruntBossController::Attack() {
    if (!enemyStatus) return;
    switch (randomNum) {
        case 0:
            // The spin clip sends this event repeatedly. The first one starts the dash; those that
            // follow while it runs are damage ticks, hitting a hero within 3 units of the weapon.
            if (isEndSpinDash) {
                roster::PlayAttackNumber(kSpinSound);
                // Must be false before the dash starts, because the dash runs until this flag
                // turns true.
                isEndSpinDash = false;
                if (animator) animator->SetFloat("SpinSpeed", 1.7f);
                if (spinEffect) spinEffect->SetActive(true);
                StartCoroutine(SpinDash());
            } else if (bossWeapon && roster::HeroWithin(bossWeapon->transform()->position(), 3.0f)) {
                roster::HitHero(*enemyStatus);
            }
            break;
        case 1:
            StopCoroutine(container);
            break;
        case 2:
            roster::PlayAttackNumber(kStrikeSound);
            // The strike tests the hero again at the moment of impact, so one who was near at the
            // draw can still step out of the cone.
            if (roster::HeroInCone(*this, 0.7f, 4.5f)) roster::HitHero(*enemyStatus);
            break;
        case 3:
            StartJumpAttack();
            break;
        default:
            break;
    }
}

engine::Routine SkeletonGruntBossController::SpinDash() {
    engine::Vector3 hero;
    engine::Transform* root = roster::RootOf(*this);
    // Aimed once, at the start: the dash keeps this direction even if the hero moves away.
    spinDashDir = roster::HeroPosition(hero) ? roster::DirTo(root->position(), hero) : root->forward();
    return roster::DashUntil(*this, isEndSpinDash, spinDashDir, dashSpeed);
}

void SkeletonGruntBossController::EndSpin() {
    // Undoes the 1.7 set when the spin began, so later clips don't inherit the faster rate.
    if (animator) animator->SetFloat("SpinSpeed", 1.0f);
    isEndSpinDash = true;
    if (spinEffect) spinEffect->SetActive(false);
}

void SkeletonGruntBossController::StartJumpAttack() {
    // Cleared before the routine starts, as the loop in JumpMove would otherwise finish without a
    // step.
    isEndJump = false;
    StartCoroutine(JumpMove());
}

engine::Routine SkeletonGruntBossController::JumpMove() {
    if (enemyStatus) roster::PlayMoveSound(*enemyStatus);
    if (jumpAttackMark) jumpAttackMark->SetActive(false);
    const float step = dis * engine::Time::deltaTime();
    roster::BeginDrivenMove(rigidbody.get());
    // Ends after 60 frames or as soon as Attack2 or EndWatch sets isEndJump, whichever comes
    // first. Both ways lead to EndDrivenMove below, which must pair with the begin above.
    for (int32_t frame = 0; frame < kLeapFrames && !isEndJump; ++frame) {
        roster::DrivenStep(rigidbody.get(), roster::RootOf(*this), jumpDir * step);
        co_await engine::NextFrame{};
    }
    roster::EndDrivenMove(rigidbody.get());
}

// Fires nine shots around a point, one unit above it. Needs a valid enemyStatus, which Attack2 has
// checked before calling.
void SkeletonGruntBossController::Ring(const engine::Vector3& at) {
    engine::Transform* root = roster::RootOf(*this);
    for (int32_t i = 0; i < 9; ++i) {
        // The pivot turns before each shot and keeps its rotation between calls. Without a pivot
        // the angles are 40, 80 and so on up to 9 * 40 = 360 degrees from the boss's forward, a
        // full circle.
        if (spawnPos) spawnPos->Rotate(rotateVec, engine::Space::World);
        const engine::Vector3 dir =
            spawnPos ? spawnPos->forward() : roster::TurnY(root->forward(), 40.0f * (i + 1));
        engine::GameObject* made =
            roster::Spawn(bulletPrefab, at + engine::Vector3(0.0f, 1.0f, 0.0f), root->rotation());
        if (auto* shot = made ? made->GetComponent<TempBullet>() : nullptr) {
            shot->UpdateDir(dir);
            shot->SetSpeed(2.0f);
            shot->damage = enemyStatus->damage;
            shot->enemyType = 1;
            bullet = shot;
        }
    }
}

void SkeletonGruntBossController::Attack2() {
    if (!enemyStatus) return;
    engine::Transform* root = roster::RootOf(*this);
    switch (randomNum) {
        case 0:
            EndSpin();
            break;
        case 1: {
            roster::PlayMoveSound(*enemyStatus);
            const engine::Vector3 weapon =
                bossWeapon ? bossWeapon->transform()->position() : root->position();
            if (roster::HeroWithin(weapon, 2.3f)) roster::HitHero(*enemyStatus);
            if (craterEffect) {
                craterEffect->transform()->SetPosition(engine::Vector3(weapon.x, 0.05f, weapon.z));
                craterEffect->SetActive(true);
            }
            roster::CameraShake();
            // A swing can carry the weapon through a wall; the blow and crater still happen there,
            // but the ring of shots is left out.
            if (InsideRoom(weapon, roster::TowerMode())) Ring(weapon);
            break;
        }
        case 3: {
            // Gives one ring per leap: a repeated event finds the flag set and only redoes the
            // crater, hit and shake. Running out of frames in JumpMove doesn't set it, so a late
            // landing still gets its ring.
            if (!isEndJump) {
                isEndJump = true;
                Ring(root->position());
            }
            const engine::Vector3 at = root->position();
            if (craterEffect) {
                craterEffect->transform()->SetPosition(engine::Vector3(at.x, 0.05f, at.z));
                craterEffect->SetActive(true);
            }
            if (roster::HeroWithin(at, 3.4f)) roster::HitHero(*enemyStatus);
            if (enemyStatus->myCollider) enemyStatus->myCollider->SetEnabled(true);
            roster::PlayMoveSound(*enemyStatus);
            roster::CameraShake();
            break;
        }
        default:
            break;
    }
}

void SkeletonGruntBossController::EndAttackAni() {
    if (ended_) return;
    ended_ = true;
    // Only the swing and the leap show the crater, so only they hide it again.
    if ((randomNum == 1 || randomNum == 3) && craterEffect) craterEffect->SetActive(false);
    StartCoroutine(EndAttackCoroutine());
}

engine::Routine SkeletonGruntBossController::EndAttackCoroutine() {
    if (enemyStatus) {
        enemyStatus->state = CharacterState::Idle;
        // Called after the state is Idle, so it returns to the idle clip rather than triggering
        // another attack.
        EnemyAnimatorControl();
        // Lifted before the wait, so the boss can be hurt during its rest. It is done after all
        // attacks, though only the leap grants it.
        enemyStatus->SetInvincibility(false);
        enemyStatus->ResetOutLineEffect();
    }
    co_await engine::WaitForSeconds{attackDelay};
    if (enemyStatus) enemyStatus->isWait = false;
    isAttackCoroutine = false;
}

/*
 * Runs the knight boss's fight: AttackCoroutine picks a pattern number, EnemyAnimatorControl turns
 * it into an animator trigger, and the clip's events call the handlers that dash, throw, slash or
 * strike. randomNum carries the choice throughout, so the dash also reads it to tell a combo from
 * a charge. An attack closes in EndAttackAnim, reached by the clip's end event or by the time
 * limit, which starts the recovery that clears isWait and isAttackCoroutine.
 */
#include "game/enemies/chapters_1_2/knight_boss_controller.h"

#include <span>

#include "engine/animation/animation_event_registry.h"
#include "engine/animation/animator.h"
#include "engine/core/game_object.h"
#include "engine/core/object.h"
#include "engine/core/random.h"
#include "engine/core/time.h"
#include "engine/core/transform.h"
#include "engine/navigation/nav_mesh_agent.h"
#include "engine/physics/physics.h"
#include "engine/physics/rigidbody.h"
#include "game/enemies/chapters_1_2/throw_circle_shield.h"
#include "game/enemies/chapters_1_2/throw_shield.h"
#include "game/enemies/framework/roster_routines.h"
#include "game/enemies/framework/roster_services.h"
#include "game/enemies/framework/temp_bullet.h"
#include "game/hero/player_status.h"

int32_t KnightBossController::NearPattern(int32_t draw, int32_t preRandomNum, int32_t& randomNumCount) {
    if (draw != preRandomNum) {
        // A far pattern in between also restarts the count, because preRandomNum is then 0 to 2
        // and no near draw equals it.
        randomNumCount = 1;
        return draw;
    }
    // After one 3 the count is 1, so a second 3 passes and makes it 2; a further 3 finds 2 + 1 = 3
    // and is swapped for 4.
    if (randomNumCount + 1 < 3) {
        ++randomNumCount;
        return draw;
    }
    // A third one in a row is not allowed: the other near pattern comes.
    randomNumCount = 1;
    return draw == 3 ? 4 : 3;
}

bool KnightBossController::ComboHits(const engine::Vector3& knight, const engine::Vector3& hero,
                                     const engine::Vector3& heroFacing) {
    // A cosine of 0.7 is an angle of about 45.6 degrees; a hero looking straight at the knight
    // gives -1 and escapes the close hit.
    return roster::InCone(knight, heroFacing, hero, 0.7f, 4.0f);
}

// The boss delay takes the place of EnemyController::Start, which is not called from here.
void KnightBossController::Start() {
    BossStartDelay();
}

void KnightBossController::Update() {
    EnemyController::Update();
    // Wipes velocity picked up from contacts, so that a push does not leave the knight drifting.
    if (rigidbody) rigidbody->velocity = engine::Vector3::zero;
    if (navMeshAgent && !navMeshAgent->enabled()) navMeshAgent->SetVelocity(engine::Vector3::zero);
}

engine::Routine KnightBossController::AttackCoroutine() {
    isAttackCoroutine = true;
    // Lowered before the clip is triggered; still true from the last attack, it would end the wait
    // at once.
    endEventCame_ = false;
    engine::Vector3 hero;
    const bool seen = roster::HeroPosition(hero);
    if (seen) Root()->LookAt(hero);
    // 100 lies beyond the near limit of 5, so without a hero a far pattern is drawn.
    const float d = seen ? engine::Vector3::Distance(Root()->position(), hero) : 100.0f;
    if (d < 5.0f)
        randomNum = NearPattern(engine::Random::Range(3, 5), preRandomNum, randomNumCount);
    else
        randomNum = engine::Random::Range(0, 3);
    preRandomNum = randomNum;
    if (enemyStatus) enemyStatus->state = CharacterState::Attack;
    EnemyAnimatorControl();
    if (enemyStatus) enemyStatus->isWait = true;
    // The flag and the wait stay until the clip's end event; a clip without it ends after the limit.
    const bool came = co_await engine::WaitUntil([this] { return endEventCame_; }, roster::kEventLimit);
    if (!came) {
        // A dash still open here would leave the agent off; EndDash turns it on and lets
        // ShieldDashCoroutine leave its loop.
        if (!isEndShieldDash) EndDash();
        EndAttackAnim();
    }
}

void KnightBossController::EnemyAnimatorControl() {
    // Idle on, or off before the attack's trigger.
    if (roster::AnimateByState(*this, std::span(roster::kIdleFirstBossClips).first(2)) !=
        CharacterState::Attack)
        return;
    engine::Vector3 hero;
    // The numbers are those drawn in AttackCoroutine: 0 to 2 from afar, 3 and 4 within 5 units.
    // Effects switched on here go off again in EndAttackAnim.
    switch (randomNum) {
        case 0:
            animator->SetTrigger("ShieldDash");
            if (roster::HeroPosition(hero)) {
                // The charge's direction is fixed now, before StartDash, so a hero who moves
                // afterwards is not followed.
                dashDir = roster::Flat(roster::DirTo(Root()->position(), hero));
                SetRotation(dashDir);
            }
            break;
        case 1:
            animator->SetTrigger("ThrowAttack");
            break;
        case 2:
            animator->SetTrigger("SlashAttack");
            if (meleeAttackEffect) meleeAttackEffect->SetActive(true);
            break;
        case 3:
            animator->SetTrigger("ComboAttack");
            break;
        case 4:
            animator->SetTrigger("RoarAttack");
            if (chargingEffect) chargingEffect->SetActive(true);
            break;
        default:
            break;
    }
}

void KnightBossController::StartDash() {
    // Must be false before the coroutine starts, because its loop tests the flag before the first
    // step.
    isEndShieldDash = false;
    // An enabled agent would compete with the dash for the knight's position; EndDash turns it
    // back on.
    if (navMeshAgent) navMeshAgent->SetEnabled(false);
    StartCoroutine(ShieldDashCoroutine());
}

engine::Routine KnightBossController::ShieldDashCoroutine() {
    engine::Vector3 hero;
    // Two patterns share this dash. The combo aims anew each time and lunges at speed 5, while the
    // charge keeps the direction set in EnemyAnimatorControl and runs at 20.
    if (randomNum == 3) {
        if (roster::HeroPosition(hero)) dashDir = roster::Flat(roster::DirTo(Root()->position(), hero));
        SetRotation(dashDir);
        dashSpeed = 5.0f;
        // comboCount holds the dashes already begun in this combo, so the third one finds 2 and
        // speeds up the clip.
        if (comboCount == 2 && animator) animator->SetFloat("ComboAttackSpeed", 2.0f);
        ++comboCount;
    } else {
        dashSpeed = 20.0f;
        if (enemyStatus) roster::PlayMoveSound(*enemyStatus);
    }
    roster::BeginDrivenMove(rigidbody.get());
    // The dash runs until the clip's EndDash; a clip without one stops it after the event limit.
    for (float run = 0.0f;; run += engine::Time::deltaTime()) {
        // Tested before the step, so no movement follows once the end is seen. This is the loop's
        // one exit, which keeps EndDrivenMove paired with BeginDrivenMove.
        if (isEndShieldDash || run > roster::kEventLimit) {
            if (!isEndShieldDash) EndDash();
            roster::EndDrivenMove(rigidbody.get());
            roster::CameraShake();
            co_return;
        }
        // Scaled by frame time: with a unit direction and speed 20, a frame of 0.02 s moves the
        // knight 0.4 units.
        const engine::Vector3 step = dashDir * (dashSpeed * engine::Time::deltaTime());
        roster::DrivenStep(rigidbody.get(), Root(), step);
        co_await engine::NextFrame{};
    }
}

void KnightBossController::EndDash() {
    isEndShieldDash = true;
    if (navMeshAgent) navMeshAgent->SetEnabled(true);
}

void KnightBossController::ThrowShield() {
    if (!enemyStatus) return;
    const int32_t kind = engine::Random::Range(0, 2);
    // Arms one catch clip per throw; PlayerSetShieldAni uses it up, so repeated calls trigger the
    // clip once.
    canPlaySetShieldAni = true;
    roster::PlayAttackNumber(35);
    const engine::Vector3 at = Root()->position() + Root()->forward() + engine::Vector3::up;
    if (kind == 1) {
        engine::GameObject* made = roster::Spawn(throwCircleShieldTemplate, at);
        throwCircleShield = made ? made->GetComponent<ThrowCircleShield>() : nullptr;
        if (throwCircleShield) {
            made->SetActive(true);
            throwCircleShield->damage = enemyStatus->damage;
            throwCircleShield->Init(this);
        }
    } else {
        engine::GameObject* made = roster::Spawn(throwShieldTemplate, at);
        throwShield = made ? made->GetComponent<::ThrowShield>() : nullptr;
        if (throwShield) {
            made->SetActive(true);
            throwShield->UpdateDir(Root()->forward());
            throwShield->damage = enemyStatus->damage;
            throwShield->SetSpeed(1.5f);
            throwShield->parent = this;
        }
    }
    // The shield in hand is hidden while the thrown one is out, until SetThrowShield shows it
    // again.
    if (enemyShield) enemyShield->SetActive(false);
}

void KnightBossController::SetThrowShield() {
    if (enemyShield) enemyShield->SetActive(true);
}

void KnightBossController::PlayerSetShieldAni() {
    if (!canPlaySetShieldAni) return;
    canPlaySetShieldAni = false;
    if (animator) animator->SetTrigger("SetShield");
}

// Makes one blade for the slash, combo and wind attacks. The answer is null without a status, a
// copy or a TempBullet on its root, so callers test it before setting enemyType. The tempBullet
// field keeps just the latest blade.
TempBullet* KnightBossController::Blade(const engine::Prefab* prefab, const engine::Vector3& at,
                                        const engine::Vector3& dir, float speed, bool withRotation) {
    if (!enemyStatus) return nullptr;
    engine::GameObject* made =
        roster::Spawn(prefab, at, withRotation ? Root()->rotation() : engine::Quaternion::identity);
    tempBullet = made ? made->GetComponent<TempBullet>() : nullptr;
    if (!tempBullet) return nullptr;
    made->SetActive(true);
    tempBullet->UpdateDir(dir);
    tempBullet->SetSpeed(speed);
    tempBullet->damage = enemyStatus->damage;
    return tempBullet.get();
}

void KnightBossController::SlashAttack() {
    roster::PlayAttackNumber(29);
    const engine::Vector3 f = Root()->forward();
    const engine::Vector3 r = Root()->right();
    // Two perpendicular axes, their 45-degree turns and the opposites of all four: taking f as 0
    // and r as 90 degrees, the list reads 0, 45, 180, 225, 90, 135, 270, 315.
    const engine::Vector3 dirs[] = {f, roster::TurnY(f, 45.0f), -f, -roster::TurnY(f, 45.0f),
                                    r, roster::TurnY(r, 45.0f), -r, -roster::TurnY(r, 45.0f)};
    for (const engine::Vector3& dir : dirs) {
        const engine::Vector3 at = Root()->position() + engine::Vector3::up + dir * 2.0f;
        if (TempBullet* slash = Blade(slashBullet, at, dir, 0.7f, true)) slash->enemyType = 1;
    }
}

void KnightBossController::ComboAttackDamage() {
    if (!enemyStatus) return;
    roster::PlayAttackNumber(30);
    PlayerStatus* hero = roster::Hero();
    // The close hit and the blade below are independent: the blade is launched even when this test
    // fails.
    if (hero && ComboHits(Root()->position(), hero->transform()->position(), hero->transform()->forward()))
        hero->Damaged(1, enemyStatus->damage, -1, true, false, false);
    const engine::Vector3 f = Root()->forward();
    if (TempBullet* slash =
            Blade(slashBullet, Root()->position() + f * 2.0f + engine::Vector3::up, f, 0.7f, true))
        slash->enemyType = 1;
}

void KnightBossController::WindAttack() {
    roster::PlayAttackNumber(26);
    roster::FaceHero(*this);
    const engine::Vector3 f = Root()->forward();
    const engine::Vector3 at = Root()->position() + f + engine::Vector3(0.0f, 0.5f, 0.0f);
    // One blade goes straight ahead and one more for each set side point. Those points give
    // directions only; all blades leave from the same spot.
    std::vector<engine::Vector3> dirs{f};
    for (const auto& side : spawnPos)
        if (side) dirs.push_back(side->forward());
    for (const engine::Vector3& dir : dirs) Blade(windBullet, at, dir, 0.5f, false);
}

void KnightBossController::ShockWaveAttack() {
    if (!enemyStatus) return;
    roster::PlayAttackNumber(27);
    if (shockWaveEffect) {
        // Switching it off first restarts an effect still active from an earlier roar.
        shockWaveEffect->SetActive(false);
        shockWaveEffect->SetActive(true);
    }
    // Asks only whether the sphere is empty, so a hero with several colliders in it is still hit
    // once.
    if (!engine::Physics::OverlapSphere(Root()->position(), 5.0f, roster::kPlayerMask).empty()) {
        if (PlayerStatus* hero = roster::Hero())
            hero->Damaged(1, enemyStatus->damage, -1, true, false, false);
    }
    roster::CameraShake();
}

void KnightBossController::EndAttackAnim() {
    endEventCame_ = true;
    // Non-zero only after a combo dash, so other patterns leave the clip speed alone. The next
    // combo must count from 0 again.
    if (comboCount != 0) {
        comboCount = 0;
        if (animator) animator->SetFloat("ComboAttackSpeed", 1.5f);
    }
    if (chargingEffect) chargingEffect->SetActive(false);
    if (meleeAttackEffect) meleeAttackEffect->SetActive(false);
    StartCoroutine(EndAttackCoroutine());
}

engine::Routine KnightBossController::EndAttackCoroutine() {
    // Idle is set before the delay, so the knight rests in that state while isWait still holds; a
    // dead one keeps its state.
    if (enemyStatus && enemyStatus->living) enemyStatus->state = CharacterState::Idle;
    EnemyAnimatorControl();
    co_await engine::WaitForSeconds{attackDelay};
    if (enemyStatus) enemyStatus->isWait = false;
    isAttackCoroutine = false;
}

void KnightBossController::RegisterAnimationEvents() {
    using engine::AnimationEvents;
    using Self = KnightBossController;
    // The string is the key that the clip's event carries: a method may be renamed freely, but a
    // changed string cuts the clip off from its handler.
    AnimationEvents::Register<Self>("StartDash", &Self::StartDash);
    AnimationEvents::Register<Self>("EndDash", &Self::EndDash);
    AnimationEvents::Register<Self>("ThrowShield", &Self::ThrowShield);
    AnimationEvents::Register<Self>("SlashAttack", &Self::SlashAttack);
    AnimationEvents::Register<Self>("ComboAttackDamage", &Self::ComboAttackDamage);
    AnimationEvents::Register<Self>("WindAttack", &Self::WindAttack);
    AnimationEvents::Register<Self>("ShockWaveAttack", &Self::ShockWaveAttack);
    AnimationEvents::Register<Self>("EndAttackAnim", &Self::EndAttackAnim);
}

/*
 * Runs a boss's attacks from the choice of a pattern to the recovery after it. AttackCoroutine
 * turns the boss to the hero, picks a pattern by distance and has EnemyAnimatorControl fire its
 * trigger; the clip's events then call the step methods by the names bound in
 * RegisterAnimationEvents. playerPos and teleportPos are stored when the trigger fires and read by
 * a later step. EndAttackAni, reached from the clip or from the time limit, closes the attack, and
 * AttackDelay frees the boss after a pause. isAttackCoroutine, attackRunning_ and attackEnding_
 * carry the progress between them.
 */
#include "game/enemies/survival/survival_boss_controller.h"

#include <algorithm>
#include <span>
#include <vector>

#include "engine/animation/animation_event_registry.h"
#include "engine/animation/animator.h"
#include "engine/core/object.h"
#include "engine/core/random.h"
#include "engine/core/time.h"
#include "engine/math/quaternion.h"
#include "engine/navigation/nav_mesh_agent.h"
#include "game/battle_core/battle_events.h"
#include "game/battle_core/battle_stage.h"
#include "game/enemies/framework/roster_routines.h"
#include "game/enemies/framework/temp_bullet.h"
#include "game/enemies/survival/survival_boss_bullets.h"
#include "game/hero/player_status.h"

namespace {

// An unset reference is skipped, so a step still strikes when its visual is missing.
void Show(const engine::Ref<engine::GameObject>& object, bool shown) {
    if (object) object->SetActive(shown);
}

engine::Vector3 Flat(const engine::Vector3& v) {
    return engine::Vector3(v.x, 0.0f, v.z);
}

// The unit direction on the ground plane. Points no more than 0.00001 apart give zero, as so short
// a vector has no usable direction.
engine::Vector3 FlatDirection(const engine::Vector3& from, const engine::Vector3& to) {
    const engine::Vector3 d = Flat(to - from);
    return d.magnitude() <= 0.00001f ? engine::Vector3::zero : d.normalized();
}

// Returns false and leaves `at` untouched when there is no hero, so the position counts only after
// a true result.
bool HeroAt(engine::Vector3& at) {
    const PlayerStatus* hero = PlayerStatus::instance;
    if (!hero) return false;
    at = hero->transform()->position();
    return true;
}

// The stage's parent if it has one, else the stage itself. Without a current stage it is null, and
// StarAttack then sets no parent.
engine::Transform* ShotParent() {
    BattleStage* game = BattleStage::Current();
    if (!game) return nullptr;
    engine::Transform* t = game->transform();
    return t->parent() ? t->parent() : t;
}

}  // namespace

// The candidates cannot run out: at least three patterns are in range and at most one is dropped
// as the previous. At distance 10 after pattern 2 they are 1 and 3, and a roll of 0.6 gives index
// 1 (0.6 * 2 = 1.2), so pattern 3. A previous value of -1 or kTeleport drops none.
int32_t SurvivalBossController::ChoosePattern(float distance, int32_t previous, float roll) {
    if (distance >= kFarRange) return kTeleport;
    const int32_t first = distance < kNearRange ? 0 : 1;
    std::vector<int32_t> candidates;
    for (int32_t p = first; p <= 3; ++p) {
        if (p != previous) candidates.push_back(p);
    }
    // A roll of exactly 1 would index one past the last candidate, so it is held just below.
    const float r = std::clamp(roll, 0.0f, 0.999999f);
    return candidates[static_cast<size_t>(r * static_cast<float>(candidates.size()))];
}

// Both bounds are exclusive: heroes at exactly 5.5 or 10 are not hit.
bool SurvivalBossController::RingHits(float distance) {
    return distance > 5.5f && distance < 10.0f;
}

bool SurvivalBossController::HalfCircleHits(const engine::Vector3& boss, const engine::Vector3& forward,
                                            const engine::Vector3& hero) {
    const engine::Vector3 to = Flat(hero) - Flat(boss);
    if (to.magnitude() >= 8.0f) return false;
    // The sign of the dot product tells front from back. With the boss at the origin facing (0, 0,
    // 1), a hero at (3, 0, 4) gives 4 and is hit, one at (3, 0, -4) gives -4 and is not; exactly
    // sideways gives 0, a miss.
    return engine::Vector3::Dot(to, Flat(forward)) > 0.0f;
}

void SurvivalBossController::Start() {
    BossStartDelay();
}

engine::Routine SurvivalBossController::AttackCoroutine() {
    // 1. The attack is marked; the boss faces the hero and measures the distance.
    isAttackCoroutine = true;
    attackRunning_ = true;
    engine::Vector3 hero;
    // Without a hero or a status both marks are taken back at once, so that a later attempt starts
    // clean.
    if (!HeroAt(hero) || !enemyStatus) {
        isAttackCoroutine = false;
        attackRunning_ = false;
        co_return;
    }
    SetRotation(FlatDirection(Root()->position(), hero));
    tempDis = engine::Vector3::Distance(Flat(Root()->position()), Flat(hero));
    // 2 and 3. The pattern, remembered as the previous one; the boss stands until the attack ends.
    randomNum = ChoosePattern(tempDis, preNum, engine::Random::Range(0.0f, 1.0f));
    preNum = randomNum;
    // The state and randomNum must be set before the animator call, which picks the trigger from
    // them.
    enemyStatus->state = CharacterState::Attack;
    EnemyAnimatorControl();
    enemyStatus->isWait = true;
    co_await engine::NextFrame{};
    // An animation that never reaches its end step still lets the boss act again.
    float waited = 0.0f;
    // Both flags are tested because a short attackDelay can let AttackDelay clear them before this
    // loop looks again; attackRunning_ is then already false.
    while (attackRunning_ && !attackEnding_ && waited < kAttackLimit) {
        co_await engine::NextFrame{};
        waited += engine::Time::deltaTime();
    }
    if (attackRunning_ && !attackEnding_) EndAttackAni();
}

// Called at both ends of an attack: in the Attack state it fires the trigger of pattern randomNum
// with its first warnings, in the Idle state it stops after the shared idle handling.
void SurvivalBossController::EnemyAnimatorControl() {
    // Idle on, or off before the attack's trigger.
    if (roster::AnimateByState(*this, std::span(roster::kIdleFirstBossClips).first(2)) !=
        CharacterState::Attack)
        return;
    engine::Vector3 hero;
    HeroAt(hero);
    switch (randomNum) {
        case 0:
            enemy_projectile::PlayWarningCircle();
            Show(warningDonut, true);
            animator->SetTrigger("DoubleAttack");
            break;
        case 1:
            animator->SetTrigger("StarAttack");
            break;
        case 2:
            // The side scythes aim at this spot, not at where the hero stands when they are
            // thrown, so moving on during the wind-up avoids their lines.
            playerPos = Flat(hero);
            animator->SetTrigger("ScytheAttack");
            break;
        case 3:
            animator->SetTrigger("ReturnAttack");
            break;
        default:
            // The landing point is fixed here and TeleportAttack uses it later, so the warning
            // shows the true target even if the hero walks off.
            teleportPos = hero;
            if (teleportWarning) {
                teleportWarning->transform()->SetPosition(engine::Vector3(hero.x, 0.03f, hero.z));
                teleportWarning->SetActive(true);
            }
            Show(teleportEffect, true);
            enemy_projectile::PlayWarningCircle();
            animator->SetTrigger("Teleport");
            break;
    }
}

void SurvivalBossController::HitHero() {
    if (!enemyStatus) return;
    if (PlayerStatus* hero = PlayerStatus::instance)
        hero->Damaged(enemyStatus->enemyType, enemyStatus->damage, enemyStatus->enemyAttackType, true, false,
                      false);
}

// The ring strike, shared by two patterns: it also hides teleportEffect, because the teleport goes
// on into this step.
void SurvivalBossController::DoubleAttack1() {
    Show(teleportEffect, false);
    Show(warningDonut, false);
    Show(donutEffect, true);
    engine::Vector3 hero;
    if (HeroAt(hero) && RingHits(engine::Vector3::Distance(Root()->position(), hero))) HitHero();
    enemy_projectile::PlayEnemyAttack(82);
}

void SurvivalBossController::OnDoubleAttack2Warning() {
    engine::Vector3 hero;
    // The last turn before the half-circle strike. DoubleAttack2 tests against the facing set
    // here, so a hero who gets behind the boss in time is missed.
    if (HeroAt(hero)) SetRotation(FlatDirection(Root()->position(), hero));
    Show(donutEffect, false);
    Show(warningHalfCircle, true);
    enemy_projectile::PlayWarningCircle();
}

void SurvivalBossController::DoubleAttack2() {
    Show(warningHalfCircle, false);
    Show(halfCircleEffect, true);
    engine::Vector3 hero;
    if (HeroAt(hero) && HalfCircleHits(Root()->position(), Root()->forward(), hero)) HitHero();
    enemy_projectile::PlayEnemyAttack(83);
}

void SurvivalBossController::EndAttackAni() {
    // The clip's event and the time limit can both call this; the first call wins, and a late
    // event outside an attack does nothing.
    if (!attackRunning_ || attackEnding_) return;
    attackEnding_ = true;
    Show(halfCircleEffect, false);
    // Idle comes before the animator call; left at Attack, that call would fire the pattern's
    // trigger again.
    if (enemyStatus) enemyStatus->state = CharacterState::Idle;
    EnemyAnimatorControl();
    StartCoroutine(AttackDelay());
}

// isWait is lifted only after the pause, together with the flags, so no new attack can begin while
// attackEnding_ is still set.
engine::Routine SurvivalBossController::AttackDelay() {
    co_await engine::WaitForSeconds{attackDelay};
    if (enemyStatus) enemyStatus->isWait = false;
    isAttackCoroutine = false;
    attackRunning_ = false;
    attackEnding_ = false;
}

void SurvivalBossController::StarAttack() {
    engine::Vector3 hero;
    if (!HeroAt(hero) || !enemyStatus) return;
    // The centre stays where the hero stood at this moment; StarExplosion reads it again for its
    // hit test.
    if (starAttackParent) starAttackParent->SetPosition(Flat(hero));
    enemy_projectile::PlayEnemyAttack(50);
    if (warningBulletPrefab) {
        for (const auto& point : starAttackPositions) {
            if (!point) continue;
            engine::GameObject* made =
                engine::Instantiate(*warningBulletPrefab, point->position(), engine::Quaternion::identity);
            if (engine::Transform* parent = ShotParent()) made->transform()->SetParent(parent, true);
            if (auto* shot = made->GetComponent<SurvivalBossWarningBullet>())
                shot->Init(enemyStatus->damage, point->forward());
        }
    }
    BattleEvents::cameraShake(CameraShake::EnemyAttack);
    StartCoroutine(StarExplosion());
}

// With the default delays the warning shows 1.25 s after the shots, the blast hits at 2 s and its
// effect goes at 3.25 s, as starExplosionDelay0 is used twice.
engine::Routine SurvivalBossController::StarExplosion() {
    co_await engine::WaitForSeconds{starExplosionDelay0};
    enemy_projectile::PlayEnemyMove(15);
    Show(starExplosionWarning, true);
    co_await engine::WaitForSeconds{starExplosionDelay1};
    Show(starExplosionWarning, false);
    Show(starExplosionEffect, true);
    engine::Vector3 hero;
    // Without a star centre the blast is measured from the boss. The 2 unit limit is inclusive and
    // ignores heights.
    const engine::Vector3 centre = starAttackParent ? starAttackParent->position() : Root()->position();
    if (HeroAt(hero) && enemyStatus && engine::Vector3::Distance(Flat(hero), Flat(centre)) <= 2.0f)
        enemy_projectile::HurtHero(1, enemyStatus->damage, 1);
    BattleEvents::cameraShake(CameraShake::EnemyAttack);
    enemy_projectile::PlayBulletDestroy(26);
    co_await engine::WaitForSeconds{starExplosionDelay0};
    Show(starExplosionEffect, false);
}

void SurvivalBossController::ScytheAttack() {
    if (!scythePrefab || !enemyStatus) return;
    engine::Transform* launch = spawnPos ? spawnPos.get() : Root();
    const engine::Vector3 at = launch->position();
    const engine::Vector3 right = Root()->right();
    const engine::Vector3 starts[3] = {at, at + right * 3.0f, at - right * 3.0f};
    for (int32_t i = 0; i < 3; ++i) {
        // The middle scythe flies along the launch point's facing; the outer two start 3 units to
        // either side and converge on playerPos. From (3, 1, 0) towards (0, 0, 10) the flat offset
        // is (-3, 0, 10), about (-0.29, 0, 0.96) as a unit vector.
        const engine::Vector3 dir = i == 0 ? launch->forward() : FlatDirection(starts[i], playerPos);
        engine::GameObject* made =
            engine::Instantiate(*scythePrefab, starts[i], engine::Quaternion::identity);
        if (auto* scythe = made->GetComponent<SurvivalBossScytheBullet>())
            scythe->Init(enemyStatus->damage, dir);
    }
    enemy_projectile::PlayEnemyAttack(84);
}

void SurvivalBossController::ReturnScytheAttack() {
    if (!returnBulletPrefab || !enemyStatus) return;
    engine::Transform* launch = spawnPos ? spawnPos.get() : Root();
    const engine::Vector3 at = launch->position();
    const engine::Vector3 right = Root()->right();
    const engine::Vector3 starts[3] = {at, at + right * 3.0f, at - right * 3.0f};
    for (int32_t i = 0; i < 3; ++i) {
        engine::GameObject* made =
            engine::Instantiate(*returnBulletPrefab, starts[i], engine::Quaternion::identity);
        auto* blade = made->GetComponent<SurvivalBossReturnBullet>();
        // The slot is overwritten on each throw and holds null when the prefab lacks the
        // component.
        tempReturnBullets[static_cast<size_t>(i)] = blade;
        // All three fly parallel, unlike the scythes, and get the boss's status as the place to
        // return to.
        if (blade) blade->Init(enemyStatus.get(), enemyStatus->damage, launch->forward());
    }
    enemy_projectile::PlayEnemyAttack(84);
}

void SurvivalBossController::TeleportAttack() {
    Show(teleportWarning, false);
    enemy_projectile::PlayWarningCircle();
    Show(warningDonut, true);
    const engine::Vector3 to(teleportPos.x, 0.0f, teleportPos.z);
    // The agent is warped as well as the transform so that both agree on the new position; a
    // disabled agent is left alone.
    if (navMeshAgent && navMeshAgent->enabled()) navMeshAgent->Warp(to);
    Root()->SetPosition(to);
    enemy_projectile::PlayEnemyMove(21);
}

void SurvivalBossController::RegisterAnimationEvents() {
    using engine::AnimationEvents;
    using Self = SurvivalBossController;
    // The strings must match the event names in the clips exactly; a renamed one would leave its
    // step uncalled.
    AnimationEvents::Register<Self>("DoubleAttack1", &Self::DoubleAttack1);
    AnimationEvents::Register<Self>("OnDoubleAttack2Warning", &Self::OnDoubleAttack2Warning);
    AnimationEvents::Register<Self>("DoubleAttack2", &Self::DoubleAttack2);
    AnimationEvents::Register<Self>("StarAttack", &Self::StarAttack);
    AnimationEvents::Register<Self>("ScytheAttack", &Self::ScytheAttack);
    AnimationEvents::Register<Self>("ReturnScytheAttack", &Self::ReturnScytheAttack);
    AnimationEvents::Register<Self>("TeleportAttack", &Self::TeleportAttack);
    AnimationEvents::Register<Self>("EndAttackAni", &Self::EndAttackAni);
}

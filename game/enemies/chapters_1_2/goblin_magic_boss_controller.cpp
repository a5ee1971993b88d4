/*
 * Runs the mage boss's shield, bomb, fireball and fire wall. AttackCoroutine draws `randomNum`,
 * EnemyAnimatorControl reads it to start the matching clip, and the clip's events call the
 * handlers that do the work and set `endAttackAni`. The draw must therefore be settled before the
 * attack state reaches the animator. The shield runs beside this on its own timer, with
 * `hasShield` blocking a second one.
 */
#include "game/enemies/chapters_1_2/goblin_magic_boss_controller.h"

#include "engine/animation/animation_event_registry.h"
#include "engine/animation/animator.h"
#include "engine/core/game_object.h"
#include "engine/core/random.h"
#include "engine/core/transform.h"
#include "engine/physics/collider.h"
#include "engine/physics/physics.h"
#include "game/enemies/chapters_1_2/goblin_magic_reflect_bullet.h"
#include "game/enemies/framework/roster_routines.h"
#include "game/enemies/framework/roster_services.h"
#include "game/enemies/projectiles/bomb.h"
#include "game/hero/player_status.h"

void GoblinMagicBossController::Start() {
    // Set here because this Start does not call GoblinMagicController::Start, which sets it for
    // the bomb goblin.
    targetLayer = roster::kFlyingSight;
    BossStartDelay();
}

// The walker's clips with the boss attack's bool, switched off after the attack's own.
constexpr roster::StateClip kGoblinMagicBossClips[] = {
    {CharacterStatus::CharacterState::Move,
     {{{"Move", true}, {"Idle", false}, {"Attack", false}, {"BossAttack", false}}}},
    {CharacterStatus::CharacterState::RandomMove,
     {{{"Move", true}, {"Idle", false}, {"Attack", false}, {"BossAttack", false}}}},
    {CharacterStatus::CharacterState::Attack, {}, {{{"Move", false}, {"Idle", false}}}},
    {CharacterStatus::CharacterState::Idle,
     {{{"Idle", true}, {"Move", false}, {"Attack", false}, {"BossAttack", false}}}},
};

void GoblinMagicBossController::EnemyAnimatorControl() {
    // The table covers what depends on the state alone; the callback adds the attack clip chosen
    // by randomNum.
    roster::AnimateByState(*this, kGoblinMagicBossClips, [this](CharacterState state) {
        if (state != CharacterState::Attack) return;
        if (randomNum == 0) {
            animator->SetBool("Attack", true);
        } else if (randomNum == 1) {
            animator->SetBool("BossAttack", true);
        } else if (randomNum == 2) {
            // Half speed draws out the wind-up while the warning shows. StartFireWall restores the
            // speed to 1 and hides the warning.
            animator->SetFloat("BossAttackSpeed", 0.5f);
            if (fireWallWarnig) fireWallWarnig->SetActive(true);
            animator->SetTrigger("FireWall");
            roster::PlayWarningCircle();
        }
    });
}

engine::Routine GoblinMagicBossController::AttackCoroutine() {
    isAttackCoroutine = true;
    engine::Vector3 hero;
    roster::FaceHero(*this);
    // This first draw decides just about the shield. A 0 while a shield is up or cooling down
    // falls through to the second draw.
    randomNum = engine::Random::Range(0, 2);
    if (randomNum == 0 && !hasShield) {
        // Set now rather than in the SetShield event, so no second shield can be chosen before the
        // event comes.
        hasShield = true;
        if (animator) animator->SetTrigger("Shield");
        co_await engine::WaitForSeconds{shieldSoundDelay};
        if (enemyStatus) roster::PlayMoveSound(*enemyStatus);
        // The turn ends after the sound delay without waiting for the shield, which lasts on
        // through the next attacks.
        isAttackCoroutine = false;
        co_await engine::NextFrame{};
        co_return;
    }
    randomNum = engine::Random::Range(0, 3);
    if (randomNum == 2) {
        const float d =
            roster::HeroPosition(hero) ? engine::Vector3::Distance(Root()->position(), hero) : 0.0f;
        // With the hero 6 units away a drawn fire wall gives way to the redraw, 0 or 1. At exactly
        // 4 it stands, matching the radius that FireWallCoroutine tests. An unknown hero position
        // counts as distance 0 and keeps the fire wall.
        if (d > 4.0f) randomNum = AttackChoice(randomNum, d, engine::Random::Range(0, 2));
    }
    engine::Routine attack = roster::ClipEventAttack(*this, endAttackAni, roster::ClipAim::FollowHero);
    co_await attack;
}

void GoblinMagicBossController::Attack() {
    if (enemyStatus) roster::PlayAttackSound(*enemyStatus);
    // The Bomb may sit on a child of the spawned object, so the scale goes to the object that
    // holds it. A failed throw gives null and the attack still ends.
    if (Bomb* bomb = ThrowBomb(1, 0.7f, 1.5f, true))
        bomb->gameObject()->transform()->SetLocalScale(engine::Vector3(0.8f, 0.8f, 0.8f));
    endAttackAni = true;
}

void GoblinMagicBossController::ReflectAttack() {
    roster::PlayAttackNumber(22);
    // Expects two events per attack: the first leaves the count at 1, the second reaches 2, resets
    // it and ends the attack. A fireball that could not be made counts too.
    ++attackCount;
    const engine::Vector3 at = spawnPos ? spawnPos->position() : Root()->position();
    engine::GameObject* made = roster::Spawn(reflectTemplate, at);
    reflectBullet = made ? made->GetComponent<GoblinMagicReflectBullet>() : nullptr;
    if (reflectBullet && enemyStatus) {
        reflectBullet->UpdateDir(spawnPos ? spawnPos->forward() : Root()->forward());
        reflectBullet->damage = enemyStatus->damage;
        reflectBullet->enemyType = enemyStatus->enemyType;
        reflectBullet->SetSpeed(1.5f);
        reflectBullet->transform()->SetLocalScale(engine::Vector3(0.5f, 0.5f, 0.5f));
    }
    if (attackCount >= 2) {
        attackCount = 0;
        endAttackAni = true;
    }
}

void GoblinMagicBossController::SetShield() {
    StartCoroutine(ShieldCoroutine());
}

engine::Routine GoblinMagicBossController::ShieldCoroutine() {
    if (shield) shield->SetActive(true);
    // The same delay is used twice: with 5 s the shield shows for 5 s and hasShield blocks a new
    // one for 5 s more.
    co_await engine::WaitForSeconds{shieldDelay};
    if (shield) shield->SetActive(false);
    co_await engine::WaitForSeconds{shieldDelay};
    hasShield = false;
}

void GoblinMagicBossController::StartFireWall() {
    if (animator) animator->SetFloat("BossAttackSpeed", 1.0f);
    if (fireWallWarnig) fireWallWarnig->SetActive(false);
    StartCoroutine(FireWallCoroutine());
}

engine::Routine GoblinMagicBossController::FireWallCoroutine() {
    roster::PlayAttackNumber(23);
    if (fireWall) fireWall->SetActive(true);
    if (enemyStatus) {
        // The area is tested once, as the wall appears. A hero who walks in while the wall is
        // still shown is not hit from here.
        for (engine::Collider* hit :
             engine::Physics::OverlapSphere(Root()->position(), 4.0f, roster::kPlayerMask)) {
            if (!hit) continue;
            if (PlayerStatus* hero = roster::Hero())
                hero->Damaged(1, enemyStatus->damage, -1, true, false, false);
        }
    }
    co_await engine::WaitForSeconds{fireWallTime};
    if (fireWall) fireWall->SetActive(false);
    // Ends the attack only once the wall is gone, unlike the bomb, which ends it at the throw.
    endAttackAni = true;
}

void GoblinMagicBossController::RegisterAnimationEvents() {
    using engine::AnimationEvents;
    using Self = GoblinMagicBossController;
    AnimationEvents::Register<Self>("Attack", &Self::Attack);
    AnimationEvents::Register<Self>("ReflectAttack", &Self::ReflectAttack);
    AnimationEvents::Register<Self>("SetShield", &Self::SetShield);
    AnimationEvents::Register<Self>("StartFireWall", &Self::StartFireWall);
}

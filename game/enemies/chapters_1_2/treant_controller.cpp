/*
 * Gives a treant two attacks, a volley of stones or a leap onto the hero that ends in four shots.
 * AttackCoroutine chooses one. The volley runs to its end there, but the leap is carried on by the
 * clip's events JumpAttack and EndJumpAttack, with LandingCoroutine as a fallback. In both cases
 * isAttackCoroutine stays true until attackDelay has passed, and landed_ makes sure a leap is
 * finished only once.
 */
#include "game/enemies/chapters_1_2/treant_controller.h"

#include "engine/animation/animation_event_registry.h"
#include "engine/animation/animator.h"
#include "engine/core/game_object.h"
#include "engine/core/random.h"
#include "engine/core/transform.h"
#include "engine/physics/capsule_collider.h"
#include "game/enemies/framework/roster_routines.h"
#include "game/enemies/framework/roster_services.h"
#include "game/enemies/framework/temp_bullet.h"
#include "game/enemies/projectiles/parabola_bullet.h"

void TreantController::Awake() {
    EnemyController::Awake();
    // Entry i here pairs with entry i of rangeAttackDirs, so both lists must keep the same order
    // and length. The offsets follow the world axes and do not turn with the treant.
    rangeAttackSpawnPos = {engine::Vector3(0.0f, 1.25f, -2.5f), engine::Vector3(0.0f, 1.25f, 2.5f),
                           engine::Vector3(-2.5f, 1.25f, 0.0f), engine::Vector3(2.5f, 1.25f, 0.0f)};
    rangeAttackDirs = {engine::Vector3(0.0f, 0.0f, -1.0f), engine::Vector3(0.0f, 0.0f, 1.0f),
                       engine::Vector3(-1.0f, 0.0f, 0.0f), engine::Vector3(1.0f, 0.0f, 0.0f)};
}

engine::Routine TreantController::AttackCoroutine() {
    isAttackCoroutine = true;
    roster::FaceHero(*this);
    randomNum = engine::Random::Range(0, 2);
    if (randomNum == 1 && enemyStatus) {
        enemyStatus->state = CharacterState::Jump;
        // Lasts for the whole leap and is lifted in EndJumpAttack.
        enemyStatus->isInvincibility = true;
        enemyStatus->SetOutLineEffect(1);
        EnemyAnimatorControl();
        // Must be cleared before LandingCoroutine starts, or the previous leap's landing would end
        // its wait at once.
        landed_ = false;
        // The jump clip's events carry on; the landing (or its limit) clears the flag.
        StartCoroutine(LandingCoroutine());
        co_await engine::NextFrame{};
        // Returns with isAttackCoroutine still true, which keeps new attacks out during the leap;
        // AttackDelayCoroutine clears it later.
        co_return;
    }
    if (enemyStatus) enemyStatus->state = CharacterState::Attack;
    EnemyAnimatorControl();
    // The stones are thrown directly and not by a clip event, so the Attack state needs to last
    // only one frame.
    Attack();
    co_await engine::NextFrame{};
    if (enemyStatus && enemyStatus->living) enemyStatus->state = CharacterState::Idle;
    EnemyAnimatorControl();
    co_await engine::WaitForSeconds{attackDelay};
    isAttackCoroutine = false;
}

engine::Routine TreantController::LandingCoroutine() {
    const bool came = co_await engine::WaitUntil([this] { return landed_; }, roster::kEventLimit);
    // Without this, a leap whose landing event never comes would leave the treant invincible,
    // without its collider and unable to attack again.
    if (!came) EndJumpAttack();
}

// Reads enemyStatus without a test, so callers must check it first, as Attack does.
void TreantController::ThrowStone(const engine::Transform& spawn, const engine::Vector3& target) {
    const engine::Prefab* prefab = bullets.empty() ? nullptr : bullets[0];
    const engine::Vector3 from = spawn.position();
    engine::GameObject* made = roster::Spawn(prefab, from);
    if (ParabolaBullet* stone = made ? made->GetComponent<ParabolaBullet>() : nullptr) {
        stone->InitBullet(from, target, 2.0f);
        stone->damage = enemyStatus->damage;
        stone->enemyType = enemyStatus->enemyType;
    }
}

void TreantController::Attack() {
    engine::Vector3 hero;
    if (!enemyStatus || !roster::HeroPosition(hero)) return;
    SetRotation(hero - Root()->position());
    // The second spawn throws one extra stone straight at the hero, ahead of the scattered ones.
    // With two spawns the volley is 1 + 2 * 3 = 7 stones.
    if (spawns.size() > 1 && spawns[1]) ThrowStone(*spawns[1], hero);
    for (const auto& spawn : spawns) {
        if (!spawn) continue;
        for (int32_t k = 0; k < 3; ++k) {
            engine::Vector3 target = hero;
            // Each scattered stone gets its own offset of up to 3 units on both ground axes.
            target.x += engine::Random::Range(-3.0f, 3.0f);
            target.z += engine::Random::Range(-3.0f, 3.0f);
            ThrowStone(*spawn, target);
        }
    }
}

void TreantController::JumpAttack() {
    engine::Vector3 hero;
    // Without a hero the treant comes down where it stands.
    if (!roster::HeroPosition(hero)) hero = Root()->position();
    desPos = hero;
    SetRotation(desPos - Root()->position());
    // Off while the treant is in the air; EndJumpAttack turns it back on.
    if (collider) collider->SetEnabled(false);
    StartCoroutine(JumpMoveCoroutine());
}

engine::Routine TreantController::JumpMoveCoroutine() {
    co_await engine::NextFrame{};
    engine::Transform* root = Root();
    // Only x and z jump to the target fixed at take-off; the height is left as it is. The hero can
    // leave the marked spot before the landing.
    root->SetPosition(engine::Vector3(desPos.x, root->position().y, desPos.z));
    if (warningCircle) {
        warningCircle->transform()->SetPosition(desPos + warnigCirclePos);
        warningCircle->SetActive(true);
    }
}

void TreantController::EndJumpAttack() {
    // The clip event and LandingCoroutine can both get here; the second call must not fire the
    // shots again.
    if (landed_) return;
    landed_ = true;
    if (enemyStatus && enemyStatus->living) enemyStatus->state = CharacterState::Idle;
    EnemyAnimatorControl();
    if (animator) animator->SetBool("Jump", false);
    if (collider) collider->SetEnabled(true);
    if (warningCircle) warningCircle->SetActive(false);
    RangeAttack();
    if (enemyStatus) {
        enemyStatus->isInvincibility = false;
        enemyStatus->ResetOutLineEffect();
    }
    StartCoroutine(AttackDelayCoroutine());
}

// Ends the leap's share of the attack, doing what the last two lines of AttackCoroutine do for the
// volley.
engine::Routine TreantController::AttackDelayCoroutine() {
    co_await engine::WaitForSeconds{attackDelay};
    isAttackCoroutine = false;
}

void TreantController::RangeAttack() {
    if (!enemyStatus) return;
    // Turns only the model: the shots below leave along the fixed world directions, wherever the
    // treant faces.
    roster::FaceHero(*this);
    const engine::Prefab* prefab = bullets.size() > 1 ? bullets[1] : nullptr;
    const engine::Vector3 at = Root()->position();
    for (size_t i = 0; i < rangeAttackSpawnPos.size(); ++i) {
        engine::GameObject* made = roster::Spawn(prefab, at + rangeAttackSpawnPos[i]);
        if (TempBullet* shot = made ? made->GetComponent<TempBullet>() : nullptr) {
            shot->UpdateDir(rangeAttackDirs[i]);
            shot->SetSpeed(1.5f);
            shot->damage = enemyStatus->damage;
            shot->enemyType = enemyStatus->enemyType;
        }
    }
}

void TreantController::RegisterAnimationEvents() {
    using engine::AnimationEvents;
    using Self = TreantController;
    // Both names must match the jump clip's events. If EndJumpAttack does not match, each leap
    // lasts until LandingCoroutine's limit.
    AnimationEvents::Register<Self>("JumpAttack", &Self::JumpAttack);
    AnimationEvents::Register<Self>("EndJumpAttack", &Self::EndJumpAttack);
}

/*
 * Each attack is a coroutine that sets the boss's state and animation, then sleeps until a clip
 * event raises endAttackAni or the event limit passes. The clip's events do the real work in
 * between: they cast a spell, or lift the boss away and start a second coroutine that brings it
 * down. Both paths share teleportPos, the body's collider and endAttackAni, so a timed-out
 * teleport can still be finished by the attack coroutine. After the clip comes a rest of
 * attackDelay seconds, and only then is the attack marked as over.
 */
#include "game/enemies/chapters_1_2/wizard_boss_controller.h"

#include <algorithm>

#include "engine/animation/animation_event_registry.h"
#include "engine/animation/animator.h"
#include "engine/core/game_object.h"
#include "engine/core/random.h"
#include "engine/core/transform.h"
#include "engine/physics/collider.h"
#include "game/battle_core/battle_stage.h"
#include "game/enemies/framework/roster_routines.h"
#include "game/enemies/framework/roster_services.h"
#include "game/enemies/framework/temp_bullet.h"

// With a valid previous spell, u picks one of two slots and a slot at or above the previous number
// moves up by one. For previous 1, u = 0.3 gives slot 0 and spell 0, while u = 0.7 gives slot 1,
// which becomes spell 2. A previous value outside 0 to 2, such as the initial -1, leaves all three
// open. The clamp keeps u = 1 inside the range.
int32_t WizardBossController::DrawSpell(int32_t preRanNum, float u) {
    const bool excluded = preRanNum >= 0 && preRanNum <= 2;
    const int32_t candidates = excluded ? 2 : 3;
    int32_t pick = std::clamp(static_cast<int32_t>(u * static_cast<float>(candidates)), 0, candidates - 1);
    if (excluded && pick >= preRanNum) ++pick;
    return pick;
}

// Draws outside 0 to 1 are clamped, so the result stays in the room. For ux = 0.25 and uz = 0.5 it
// is x = -2.5 and z = 9, or z = 409 in the tower modes.
engine::Vector3 WizardBossController::TeleportTarget(float ux, float uz, bool tower) {
    const float x = -5.0f + 10.0f * std::clamp(ux, 0.0f, 1.0f);
    const float z = (tower ? 401.0f : 1.0f) + 16.0f * std::clamp(uz, 0.0f, 1.0f);
    return engine::Vector3(x, 0.03f, z);
}

void WizardBossController::Start() {
    targetLayer = roster::kFlyingSight;
    BossStartDelay();
}

bool WizardBossController::Tower() const {
    const GameMode mode = BattleStage::Mode();
    return mode == GameMode::Event_Top || mode == GameMode::Event_Top_Path;
}

engine::Routine WizardBossController::AttackCoroutine() {
    isAttackCoroutine = true;
    roster::FaceHero(*this);
    randomNum = engine::Random::Range(0, 3);
    // With teleporting off, a drawn 0 is redrawn as 1 or 2, and both of those mean casting.
    if (randomNum == 0 && !CanTeleport) randomNum = engine::Random::Range(1, 3);
    if (randomNum == 0 && enemyStatus) {
        enemyStatus->state = CharacterState::Jump;
        enemyStatus->isInvincibility = true;
        enemyStatus->SetOutLineEffect(1);
        if (animator) animator->SetTrigger("Teleport");
    } else if (enemyStatus) {
        enemyStatus->state = CharacterState::Attack;
        EnemyController::EnemyAnimatorControl();
    }
    // Cleared before the wait, because a flag left over from the previous attack would end this
    // one at once.
    endAttackAni = false;
    const bool came = co_await engine::WaitUntil([this] { return endAttackAni; }, roster::kEventLimit);
    // StartTeleport switches the collider off and TeleportCoroutine switches it on again, so a
    // disabled collider after a timeout marks an unfinished teleport.
    if (!came && enemyStatus && enemyStatus->myCollider && !enemyStatus->myCollider->enabled()) {
        // A teleport clip cut short leaves the boss up in the air: bring it down where it was headed.
        Root()->SetPosition(teleportPos);
        enemyStatus->myCollider->SetEnabled(true);
        if (magicCircle) magicCircle->SetActive(false);
    }
    if (enemyStatus) {
        // A boss that died during the clip keeps its state instead of being put back to Idle.
        if (enemyStatus->living) enemyStatus->state = CharacterState::Idle;
        EnemyAnimatorControl();
        enemyStatus->isInvincibility = false;
        enemyStatus->ResetOutLineEffect();
        enemyStatus->isWait = true;
    }
    co_await engine::WaitForSeconds{attackDelay};
    isAttackCoroutine = false;
    if (enemyStatus) enemyStatus->isWait = false;
}

void WizardBossController::SetAttackPos() {
    roster::FaceHero(*this);
}

void WizardBossController::Fire(const engine::Prefab* prefab, const engine::Vector3& at,
                                const engine::Vector3& dir, float speed) {
    if (!enemyStatus) return;
    roster::ShootTempBullet(prefab, at, dir, speed, *enemyStatus);
}

void WizardBossController::Attack() {
    const int32_t spell = DrawSpell(preRanNum, engine::Random::value());
    preRanNum = spell;
    if (enemyStatus) roster::PlayAttackSound(*enemyStatus);
    for (const auto& spawn : spawns) {
        if (!spawn) continue;
        // Only spell 0 reflects; 1 and 2 fire the same prefab, so spread shots can follow each
        // other.
        if (spell == 0)
            Fire(reflectBullet, spawn->position(), spawn->forward(), 0.2f);
        else
            Fire(spreadBullet, spawn->position(), spawn->forward(), 0.7f);
    }
    endAttackAni = true;
}

void WizardBossController::StartTeleport() {
    if (enemyStatus && enemyStatus->myCollider) enemyStatus->myCollider->SetEnabled(false);
    const engine::Vector3 at = Root()->position();
    Root()->SetPosition(engine::Vector3(at.x, 100.0f, at.z));
    // Two named draws fix their order, x first and then z; as call arguments their evaluation
    // order would be unspecified.
    const float first = engine::Random::value();
    const float second = engine::Random::value();
    teleportPos = TeleportTarget(first, second, Tower());
    if (magicCircle) {
        magicCircle->transform()->SetPosition(teleportPos);
        magicCircle->SetActive(true);
    }
    if (animator) animator->SetFloat("TeleportSpeed", 0.0f);
    roster::PlayWarningCircle();
    StartCoroutine(TeleportCoroutine());
}

// The boss is moved before its collider returns, so it is not solid while still at height 100.
// Facing comes after the move because the direction to the hero depends on the new position.
engine::Routine WizardBossController::TeleportCoroutine() {
    co_await engine::WaitForSeconds{teleportDelay};
    if (animator) animator->SetFloat("TeleportSpeed", 1.0f);
    Root()->SetPosition(teleportPos);
    if (enemyStatus && enemyStatus->myCollider) enemyStatus->myCollider->SetEnabled(true);
    SetAttackPos();
    if (magicCircle) magicCircle->SetActive(false);
}

void WizardBossController::TeleportAttack() {
    SetAttackPos();
    if (enemyStatus) roster::PlayAttackSound(*enemyStatus);
    engine::Transform* aim = spawns.empty() ? nullptr : spawns[0].get();
    const engine::Vector3 at = Root()->position() + engine::Vector3::up;
    for (int32_t i = 0; i < 12; ++i) {
        // The aim turns before each shot, so the first bullet leaves at 30 degrees and the twelfth
        // at 360, which brings the aim back to its starting heading. Without an aim the same
        // angles are taken from the body's forward.
        if (aim) aim->Rotate(engine::Vector3(0.0f, 30.0f, 0.0f), engine::Space::World);
        Fire(bullet, at, aim ? aim->forward() : roster::TurnY(Root()->forward(), 30.0f * (i + 1)), 0.7f);
    }
}

void WizardBossController::RegisterAnimationEvents() {
    using engine::AnimationEvents;
    using Self = WizardBossController;
    AnimationEvents::Register<Self>("SetAttackPos", &Self::SetAttackPos);
    AnimationEvents::Register<Self>("Attack", &Self::Attack);
    AnimationEvents::Register<Self>("StartTeleport", &Self::StartTeleport);
    AnimationEvents::Register<Self>("TeleportAttack", &Self::TeleportAttack);
    AnimationEvents::Register<Self>("EndTeleport", &Self::EndTeleport);
}

/*
 * Sets up, resets, damages and retires a survival enemy that is reused from a pool. A spawn enters
 * through InitEnemyType, which writes type, stats and material and then runs ResetEnemy, so the
 * reset works on the new values. Hits pass through Damaged into the framework's intake, and
 * DeadCoroutine pays out the kill and clears isUsed, which frees the enemy for its next spawn. An
 * enemy without myController is handled as the boss.
 */
#include "game/enemies/survival/survival_enemy_status.h"

#include <algorithm>
#include <climits>
#include <cstdint>

#include "engine/core/game_object.h"
#include "engine/core/object.h"
#include "engine/core/transform.h"
#include "engine/math/quaternion.h"
#include "engine/physics/collider.h"
#include "engine/rendering/renderer.h"
#include "game/battle_core/battle_stage.h"
#include "game/battle_core/stage_info.h"
#include "game/enemies/survival/survival_enemy_controller.h"
#include "game/enemies/survival/survival_run.h"

namespace {

// An unset reference is skipped, so an enemy may lack some of the effects.
void Show(const engine::Ref<engine::GameObject>& object, bool shown) {
    if (object) object->SetActive(shown);
}

}  // namespace

float SurvivalEnemyStatus::ScaleOf(int32_t type) {
    switch (type) {
        case SurvivalRun::kLarge:
            return 2.0f;
        case SurvivalRun::kGiant:
            return 2.5f;
        default:
            return 1.4f;
    }
}

// The products are formed in 64 bits, so a large one is cut to INT32_MAX instead of wrapping, and
// a negative one becomes 0. With base 100 at level 5, a large enemy gets 500, a giant 1000, and
// the other types stay at 100.
int32_t SurvivalEnemyStatus::MaxHpOf(int32_t type, int32_t maxHp, int32_t gameLevel) {
    int64_t hp = maxHp;
    if (type == SurvivalRun::kLarge) hp = static_cast<int64_t>(maxHp) * gameLevel;
    if (type == SurvivalRun::kGiant) hp = static_cast<int64_t>(maxHp) * gameLevel * 2;
    return static_cast<int32_t>(std::clamp<int64_t>(hp, 0, INT32_MAX));
}

// Only the small types speed up with the level: 2.5 at level 5, where large and giant enemies keep
// 2.0.
float SurvivalEnemyStatus::MoveSpeedOf(int32_t type, int32_t gameLevel) {
    if (type == SurvivalRun::kLarge || type == SurvivalRun::kGiant) return 2.0f;
    return 2.0f + 0.1f * static_cast<float>(gameLevel);
}

float SurvivalEnemyStatus::WidthOf(int32_t type) {
    return type == SurvivalRun::kLarge || type == SurvivalRun::kGiant ? 1.0f : 0.5f;
}

// The boss value, 99, lies outside the horde's 0 to 3, so the giant's box check in DeadCoroutine
// cannot match it.
int32_t SurvivalEnemyStatus::SurvivalType() const {
    return myController ? myController->myType : SurvivalRun::kBossType;
}

void SurvivalEnemyStatus::InitEnemyType(int32_t type, int32_t _damage, int32_t _maxHp, int32_t gameLevel) {
    // The type has to be set before ResetEnemy below, because the controller's own reset prepares
    // a charger differently.
    if (myController) myController->SetType(type);
    const float scale = ScaleOf(type);
    transform()->SetLocalScale(engine::Vector3(scale, scale, scale));
    damage = _damage;
    maxHp = MaxHpOf(type, _maxHp, gameLevel);
    currentHp = maxHp;
    moveSpeed = MoveSpeedOf(type, gameLevel);
    width = WidthOf(type);
    // Only the first mesh is given the type's material. Without a run, a mesh or a material, the
    // enemy keeps the one it wears.
    if (SurvivalRun* run = SurvivalRun::Current(); run && !myMeshes.empty() && myMeshes[0]) {
        if (auto material = run->EnemyMaterial(type)) myMeshes[0]->SetSharedMaterial(material);
    }
    ResetEnemy();
}

void SurvivalEnemyStatus::ResetEnemy() {
    gameObject()->SetActive(true);
    if (myCollider) myCollider->SetEnabled(true);
    living = true;
    isUsed = true;
    isWait = false;
    isOnSkin22 = false;
    isPoison = false;
    isElec = false;
    isSlow = false;
    isFire = false;
    isIce = false;
    iced = false;
    isLock = false;
    locked = false;
    isStun = false;
    stunned = false;
    // Starts from the full speed again, so a slowdown from the previous life is not carried over.
    // This is why moveSpeed must be written before the reset.
    currentMoveSpeed = moveSpeed;
    isHitEffectCor = false;
    canHeadShot = true;
    Show(skin22Effect, false);
    Show(targetMark, false);
    Show(jumpAttackTargetMark, false);
    Show(slowEffect, false);
    for (const auto& effect : elementalEffects) Show(effect, false);
    Show(deadEffect, false);
    if (hitEffectPos) hitEffectPos->gameObject()->SetActive(true);
    state = CharacterState::Idle;
    if (myController) myController->ResetEnemy();
    ResetRimEffect();
    ResetOutLineEffect();
    isInvincibility = false;
    isTarget = false;
    isJumpTarget = false;
}

void SurvivalEnemyStatus::Damaged(const engine::Vector3& _dir, float _a, int32_t _dmg,
                                  int32_t _playerAttackType, int32_t _elemental, bool _isCri,
                                  float _criFactor) {
    // A horde enemy is pushed back only in the middle of a charger's dash; the framework pushes by the
    // status's distance, so it is lent for the dashing hit alone.
    const float push = knockbackDis;
    const bool dashing =
        myController && myController->myType == SurvivalRun::kCharger && myController->isDash;
    if (myController && !dashing) knockbackDis = 0.0f;
    EnemyStatus::Damaged(_dir, _a, _dmg, _playerAttackType, _elemental, _isCri, _criFactor);
    // Puts the configured distance back, so the zero exists only during the framework call and a
    // later dashing hit still pushes.
    knockbackDis = push;
    // The bar is refreshed after the framework has taken the damage. The test uses the framework's
    // enemyType, which is a different field from the controller's myType.
    if (!myController && enemyType == 1) {
        if (BattleStage* game = BattleStage::Current()) game->UpdateSplitBossHpBar();
    }
}

engine::Routine SurvivalEnemyStatus::DeadCoroutine() {
    // 1. The living count falls and the death animation plays.
    DeathStart();
    co_await engine::WaitForSeconds{1.0f};
    // 2. The drops and the run's bookkeeping, then the enemy is hidden and free for the next spawn.
    if (enemyController) enemyController->DeadEnemyAfterAni();
    // There is no wait from here to the end, so payout, freeing and hiding run in one step. The
    // position is read once, so the experience, the box and the smoke share the same spot.
    const engine::Vector3 at = transform()->position();
    const int32_t type = SurvivalType();
    BattleStage* game = BattleStage::Current();
    SurvivalRun* run = SurvivalRun::Current();
    if (game) {
        game->DropExp(at, enemyType != 0, true);
        ++game->killEnemyCount;
    }
    if (run && type == SurvivalRun::kGiant) run->DropBox(at.x, at.y, at.z);
    if (run) run->IsClearStage_Survival(type);
    // Cleared after the run's bookkeeping, so the enemy still counts as taken while
    // IsClearStage_Survival runs.
    isUsed = false;
    if (deathSmokeEffect) {
        engine::GameObject* smoke = engine::Instantiate(*deathSmokeEffect, engine::Vector3(at.x, 0.3f, at.z),
                                                        engine::Quaternion::identity);
        if (smoke && enemyType != 0) smoke->transform()->SetLocalScale(engine::Vector3(3.0f, 3.0f, 3.0f));
    }
    gameObject()->SetActive(false);
}

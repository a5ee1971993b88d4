#include "game/hero/player_status.h"

#include <algorithm>

#include "engine/core/game_object.h"
#include "engine/core/instance_slot.h"
#include "engine/core/object.h"
#include "game/account/record/battle_hooks.h"
#include "game/backend_api/ads_reward_grant.h"
#include "game/stage/game_mode_manager.h"

PlayerStatus* PlayerStatus::instance = nullptr;

void PlayerStatus::Awake() {
    if (!engine::ClaimInstance(instance, this)) return;
    AdsRewardHooks::reviveHero.Set(this, [this] { Resurrection(true); });
    BattleHooks::heroDamage.Set(this, [this] { return Damage; });
    BattleHooks::heroHealBlocked.Set(this, [this] { return !living || isOnHero12Passive; });
    BattleHooks::heroTransform.Set(this, [this] { return transform(); });
}

void PlayerStatus::OnDestroy() {
    engine::ReleaseInstance(instance, this);
    AdsRewardHooks::reviveHero.Clear(this);
    BattleHooks::heroDamage.Clear(this);
    BattleHooks::heroHealBlocked.Clear(this);
    BattleHooks::heroTransform.Clear(this);
}

void PlayerStatus::Resurrection(bool byRuby) {
    living = true;
    ++resurrectionCount;
    if (GameModeManager::instance && GameModeManager::instance->gameManager) {
        GameModeManager::instance->gameManager->gameState = GameState::Start;
    }
}

void PlayerStatus::Damaged(int32_t enemyType, int32_t dmg, int32_t enemyAttackType, bool isSimple,
                           bool isSlow, bool isPercent) {
    (void)enemyType;
    (void)enemyAttackType;
    (void)isSimple;
    (void)isSlow;
    (void)isPercent;
    if (!living || dmg <= 0) return;
    const int64_t left = static_cast<int64_t>(myCurrentHp) - dmg;
    myCurrentHp = static_cast<int32_t>(std::max<int64_t>(left, 0));
}

void PlayerStatus::IncreasePlayerCurrentHp(int32_t value) {
    if (!living || isOnHero12Passive || value <= 0) return;
    const int64_t healed = static_cast<int64_t>(myCurrentHp) + value;
    myCurrentHp = static_cast<int32_t>(std::min<int64_t>(healed, myMaxHp));
}

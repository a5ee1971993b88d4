#include "game/hero/player_status.h"

#include <algorithm>

#include "engine/core/game_object.h"
#include "engine/core/object.h"
#include "game/stage/game_mode_manager.h"

PlayerStatus* PlayerStatus::instance = nullptr;

void PlayerStatus::Awake() {
    if (instance != nullptr && instance != this) {
        engine::Destroy(gameObject());
        return;
    }
    instance = this;
}

void PlayerStatus::OnDestroy() {
    if (instance == this) instance = nullptr;
}

void PlayerStatus::Resurrection(bool byRuby) {
    living = true;
    ++resurrectionCount;
    if (GameModeManager::instance && GameModeManager::instance->gameManager) {
        GameModeManager::instance->gameManager->gameState = GameState::Start;
    }
}

void PlayerStatus::IncreasePlayerCurrentHp(int32_t value) {
    if (!living || isOnHero12Passive || value <= 0) return;
    const int64_t healed = static_cast<int64_t>(myCurrentHp) + value;
    myCurrentHp = static_cast<int32_t>(std::min<int64_t>(healed, myMaxHp));
}

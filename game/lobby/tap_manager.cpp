#include "game/lobby/tap_manager.h"

#include <cstdlib>

#include "engine/core/game_object.h"
#include "engine/core/object.h"

TapManager* TapManager::instance = nullptr;

void TapManager::Awake() {
    if (instance != nullptr && instance != this) {
        engine::Destroy(gameObject());
        return;
    }
    instance = this;
}

void TapManager::OnDestroy() {
    if (instance == this) instance = nullptr;
}

void TapManager::MoveTap(int32_t idx) {
    lastMoveSlid = idx >= 0;
    currentTap = idx < 0 ? -idx : idx;
}

void TapManager::UpdateLevelUpEquipItemCount(int32_t value, bool reset) {
    levelUpEquipItemCount = reset ? value : levelUpEquipItemCount + value;
}

void TapManager::UpdateNewItemCount(int32_t count) {
    newItemCount += count;
}

#include "game/items/ability_manager.h"

#include "engine/core/game_object.h"
#include "engine/core/object.h"

AbilityManager* AbilityManager::instance = nullptr;

void AbilityManager::Awake() {
    if (instance != nullptr && instance != this) {
        engine::Destroy(gameObject());
        return;
    }
    instance = this;
}

void AbilityManager::OnDestroy() {
    if (instance == this) instance = nullptr;
}

void AbilityManager::UpdateAbilityRedHighlight() {
    ++highlightRefreshCount;
}

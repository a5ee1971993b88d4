#include "game/items/ability_manager.h"

#include "engine/core/game_object.h"
#include "engine/core/instance_slot.h"
#include "engine/core/object.h"

AbilityManager* AbilityManager::instance = nullptr;

void AbilityManager::Awake() {
    if (!engine::ClaimInstance(instance, this)) return;
}

void AbilityManager::OnDestroy() {
    engine::ReleaseInstance(instance, this);
}

void AbilityManager::UpdateAbilityRedHighlight() {
    ++highlightRefreshCount;
}

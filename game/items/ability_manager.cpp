#include "game/items/ability_manager.h"

#include "engine/core/game_object.h"
#include "engine/core/instance_slot.h"
#include "engine/core/object.h"
#include "game/account/record/record_screen_hooks.h"

AbilityManager* AbilityManager::instance = nullptr;

void AbilityManager::Awake() {
    if (!engine::ClaimInstance(instance, this)) return;
    RecordScreenHooks::goldChanged.Set(this, [this] { UpdateAbilityRedHighlight(); });
}

void AbilityManager::OnDestroy() {
    engine::ReleaseInstance(instance, this);
    RecordScreenHooks::goldChanged.Clear(this);
}

void AbilityManager::UpdateAbilityRedHighlight() {
    ++highlightRefreshCount;
}

/*
 * Keeps the lobby tab bar's page and counts as plain state, changed by direct calls or through two
 * hooks. Awake sets the hooks only after this object has claimed the instance, and OnDestroy
 * clears them under the same owner.
 */
#include "game/lobby/tap_manager.h"

#include <cstdlib>

#include "engine/core/game_object.h"
#include "engine/core/instance_slot.h"
#include "engine/core/object.h"
#include "game/account/record/record_screen_hooks.h"
#include "game/foundation/popups/popup_hooks.h"

TapManager* TapManager::instance = nullptr;

void TapManager::Awake() {
    if (!engine::ClaimInstance(instance, this)) return;
    RecordScreenHooks::updateNewItemCount.Set(this, [this](int32_t count) { UpdateNewItemCount(count); });
    PopupHooks::moveTap.Set(this, [this](int32_t page) { MoveTap(page); });
}

void TapManager::OnDestroy() {
    engine::ReleaseInstance(instance, this);
    RecordScreenHooks::updateNewItemCount.Clear(this);
    PopupHooks::moveTap.Clear(this);
}

void TapManager::MoveTap(int32_t idx) {
    // An idx of -3 gives page 3 without a slide; 0 has no negative form, so page 0 counts as a
    // slide.
    lastMoveSlid = idx >= 0;
    currentTap = idx < 0 ? -idx : idx;
}

void TapManager::UpdateLevelUpEquipItemCount(int32_t value, bool reset) {
    levelUpEquipItemCount = reset ? value : levelUpEquipItemCount + value;
}

void TapManager::UpdateNewItemCount(int32_t count) {
    newItemCount += count;
}

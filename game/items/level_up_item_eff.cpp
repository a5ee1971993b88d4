/*
 * Holds input back while a level-up effect is showing. OnEnable starts Block, which raises the
 * block and waits; both the end of that wait and OnDisable call Release, and blocking_ lets only
 * the first of them undo it.
 */
#include "game/items/level_up_item_eff.h"

#include "game/foundation/popups/popup_manager.h"

void Level_Up_Item_Eff::OnEnable() {
    StartCoroutine(Block());
}

void Level_Up_Item_Eff::OnDisable() {
    // Hidden early (its panel closed): nothing may stay blocked.
    Release();
}

engine::Routine Level_Up_Item_Eff::Block() {
    blocking_ = true;
    if (engine::Button* button = Levelup_Btn.get()) button->interactable = false;
    if (blockPanel) blockPanel->SetActive(true);
    if (PopupManager::instance) {
        PopupManager::instance->close = false;
        PopupManager::instance->OnUpperUIBlockPanel();
    }
    co_await engine::WaitForSeconds(WaitTime);
    // Runs before the object is hidden, so the OnDisable that follows finds blocking_ already
    // cleared.
    Release();
    gameObject()->SetActive(false);
}

void Level_Up_Item_Eff::Release() {
    if (!blocking_) return;
    blocking_ = false;
    if (engine::Button* button = Levelup_Btn.get()) button->interactable = true;
    if (blockPanel) blockPanel->SetActive(false);
    if (PopupManager::instance) {
        PopupManager::instance->close = true;
        PopupManager::instance->OffUpperUIBlockPanel();
    }
}

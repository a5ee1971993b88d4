#pragma once

#include <cstdint>

#include "engine/core/behaviour.h"
#include "engine/core/ref.h"
#include "game/foundation/popups/popup_fade.h"
#include "game/items/fusion_control.h"

// The lobby's equipment screen: applies worn items to the player record's stat slots and shows the
// current hero's summary.
class Inventory : public engine::Behaviour {
public:
    // Apply or take back one item's main stat, fixed options and random options on the stat slots.
    void PlusItemStatus(int32_t user_item_index);
    void MinusItemStatus(int32_t user_item_index);

    // Rewrites the current hero's summary texts (attack, maximum HP, combat power, name, level).
    void SetEquipmentPanelTexts(int32_t isChangeHero);
    int32_t equipmentPanelTextsCount = 0;  // how many times the summary was rewritten

    // The item detail panel and the fusion window, closed by the popup routes 2 and 3; the fusion
    // animation and its item buttons, reset by route 4.
    engine::Ref<PopupFade> itemInfoPanel;
    engine::Ref<PopupFade> fusionWindow;
    engine::Ref<FusionControl> fusion;
    int32_t fusionButtonsRestored = 0;
    void ExitItemInfo();
    void ExitFusionWindow();
    void OnSelectedFusionItemButtons();
};

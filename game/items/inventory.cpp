#include "game/items/inventory.h"

#include "game/account/record/player_info.h"

void Inventory::PlusItemStatus(int32_t user_item_index) {
    if (PlayerInfo::instance) PlayerInfo::instance->ApplyItemStatus(user_item_index, false);
}

void Inventory::MinusItemStatus(int32_t user_item_index) {
    if (PlayerInfo::instance) PlayerInfo::instance->ApplyItemStatus(user_item_index, true);
}

void Inventory::SetEquipmentPanelTexts(int32_t isChangeHero) {
    ++equipmentPanelTextsCount;
}

void Inventory::ExitItemInfo() {
    if (itemInfoPanel) itemInfoPanel->Close();
}

void Inventory::ExitFusionWindow() {
    if (fusionWindow) fusionWindow->Close();
}

void Inventory::OnSelectedFusionItemButtons() {
    ++fusionButtonsRestored;
}

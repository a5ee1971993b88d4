// The equipment page: putting items on and taking them off through the backend, the worn items' stats
// and the hero summary.
#include <string>

#include "game/account/record/player_info.h"
#include "game/backend_api/server_function_game_items.h"
#include "game/foundation/design_data/data_manager.h"
#include "game/foundation/popups/popup_manager.h"
#include "game/foundation/services/atlas_manager.h"
#include "game/foundation/sound/sound_manager.h"
#include "game/items/inventory.h"
#include "game/items/item_rules.h"
#include "game/lobby_core/tap_manager.h"

namespace {

// Gives null when the design data is not loaded or does not know the hero, so callers need a
// fallback.
const HeroInfo* HeroDesign(int32_t hero_index) {
    if (!DataManager::instance) return nullptr;
    const auto found = DataManager::instance->heroInfo.find(hero_index);
    return found == DataManager::instance->heroInfo.end() ? nullptr : &found->second;
}

// The tab bar's counter of worn items that can gain a level.
void CountLevelUp(int32_t change) {
    // Adjusts the count by a difference. Every +1 for a slot needs a -1 before that slot's item
    // changes, otherwise the counter drifts.
    if (TapManager::instance) TapManager::instance->UpdateLevelUpEquipItemCount(change, false);
}

// Inventory index worn in a slot according to the record. 0 stands for an empty slot, and also for
// a slot out of range or no player, so callers test for a value above 0 before treating it as an
// item.
int32_t WornIndex(int32_t equipSlotIdx) {
    const PlayerInfo* player = PlayerInfo::instance;
    if (!player || equipSlotIdx < 0 ||
        equipSlotIdx >= static_cast<int32_t>(player->Record().equippedItemInvenIdx.size())) {
        return 0;
    }
    return player->Record().equippedItemInvenIdx[static_cast<size_t>(equipSlotIdx)];
}

// Writing 0 empties the slot. This changes the record's slot only; stats, worn flags and cells are
// left to the caller.
void SetWornIndex(int32_t equipSlotIdx, int32_t user_item_index) {
    PlayerInfo* player = PlayerInfo::instance;
    if (!player || equipSlotIdx < 0 || equipSlotIdx >= item_rules::kEquipSlotCount) return;
    player->SetEquippedSlot(equipSlotIdx, user_item_index, item_rules::kEquipSlotCount);
}

}  // namespace

void Inventory::PlusItemStatus(int32_t user_item_index) {
    if (PlayerInfo::instance) PlayerInfo::instance->ApplyItemStatus(user_item_index, false);
}

// Counterpart of PlusItemStatus: the flag true takes the item's stats off again. The two must stay
// paired for each worn item, or the hero's totals keep stats of something no longer worn.
void Inventory::MinusItemStatus(int32_t user_item_index) {
    if (PlayerInfo::instance) PlayerInfo::instance->ApplyItemStatus(user_item_index, true);
}

// ---- equip ----

void Inventory::EquipItem() {
    // A negative index means no item is selected.
    if (selectedItemInvenIdx < 0) return;
    const InvenItem* item = SelectedItem();
    PlayerInfo* player = PlayerInfo::instance;
    if (!item || !player) return;
    const HeroInfo* hero = HeroDesign(player->Record().currentHeroIdx);
    // A hero without design data is checked with weapon 0. A misfit is turned down here, without
    // asking the backend.
    if (!item_rules::FitsHero(item->itemType, hero ? hero->heroWeapon : 0)) {
        ShowNotice("Lobby_CannotEquip_Detail");
        return;
    }
    CanEquipItem_Server(player->Record().userID, item->invenIdx, item->itemType);
}

// Asks the backend first and touches the record only after OK, so a refusal needs no undoing.
void Inventory::CanEquipItem_Server(int32_t user_index, int32_t user_item_index, int32_t item_type) {
    ServerFunctionGameItems* server = ServerFunctionGameItems::Running();
    PlayerInfo* player = PlayerInfo::instance;
    if (!server || !player) return;
    const engine::Ref<Inventory> self(this);
    // Heroes count from 0 in the record and from 1 in the request: hero 0 is sent as 1.
    server->Equip_Item_New(
        user_index, player->Record().currentHeroIdx + 1, user_item_index, item_type,
        [self, user_item_index](const std::string& code) {
            if (!self) return;
            Inventory& page = *self;
            if (code != "OK") {
                page.ShowNotice("Lobby_ServerError_Detail");
                return;
            }
            // The popup's item at reply time: a closed popup leaves everything as it is.
            if (page.selectedItemInvenIdx == -1 || page.selectedItemInvenIdx != user_item_index) {
                return;
            }
            // The item is looked up afresh, because the record may have changed since the request
            // was sent.
            const InvenItem* item = page.SelectedItem();
            PlayerInfo* record = PlayerInfo::instance;
            if (!item || !record) return;
            const std::optional<int32_t> slot = item_rules::EquipSlotOfType(item->itemType);
            if (!slot) return;
            record->Equip_Item(*slot, item->invenIdx);
            page.SwapItem(*slot);
            if (SoundManager::instance) SoundManager::instance->PlayEquip();
            page.SetEquipmentPanelTexts(false);
            // While the swapping panel is in use the popup stays open; EndSwappingItem closes it
            // later.
            if (!page.isSwappingItem) page.ExitItemInfo();
        });
}

// Puts the selected item into the slot: the old item's count, stats and worn flag go first, then
// the new item's come on, then the page is redrawn. If item 12 and its successor 40 can both gain
// a level, the counter goes down by one and up by one.
void Inventory::SwapItem(int32_t equipSlotIdx) {
    if (equipSlotIdx < 0 || equipSlotIdx >= item_rules::kEquipSlotCount) return;
    PlayerInfo* player = PlayerInfo::instance;
    const InvenItem* next = player ? player->Item(selectedItemInvenIdx) : nullptr;
    if (!next || !player) return;
    ItemSlot* cell =
        equipSlotIdx < static_cast<int32_t>(equipSlots.size()) ? equipSlots[equipSlotIdx].get() : nullptr;
    // The cell is asked before the record because CanEquipItem_Server has already run Equip_Item
    // on the record, while the cell shows the earlier item until FillEquipCell. The record serves
    // when there is no cell or its index is negative.
    const int32_t oldIndex = cell && cell->invenIdx >= 0 ? cell->invenIdx : WornIndex(equipSlotIdx);
    if (oldIndex > 0 && oldIndex != next->invenIdx) {
        if (CanLevelUpEquipItem(equipSlotIdx)) CountLevelUp(-1);
        MinusItemStatus(oldIndex);
        player->SetItemEquipped(oldIndex, false);
    } else if (oldIndex == next->invenIdx) {
        // Already worn in this slot: take its stats back before they go on again.
        if (CanLevelUpEquipItem(equipSlotIdx)) CountLevelUp(-1);
        MinusItemStatus(oldIndex);
    }
    player->SetItemEquipped(next->invenIdx, true);
    SetWornIndex(equipSlotIdx, next->invenIdx);
    // Asked again now that the slot holds the new item; the answer also goes to the cell.
    const bool levelUp = CanLevelUpEquipItem(equipSlotIdx);
    if (levelUp) CountLevelUp(1);
    PlusItemStatus(next->invenIdx);
    // Slot 0 is the weapon, so the weapon type must follow it, and is set before the attack type
    // is refreshed.
    if (equipSlotIdx == 0) {
        player->SetWeaponType(next->itemIdx);
        player->SetPlayerAttackType();
    }
    FillEquipCell(equipSlotIdx, *next, levelUp);
    SetEquipmentPanelTexts(false);
    InitInvenPage();
}

// The page may have fewer cells than there are slots, or a null one. Then nothing is drawn, though
// the record has been changed all the same.
void Inventory::FillEquipCell(int32_t equipSlotIdx, const InvenItem& item, bool levelUp) {
    if (equipSlotIdx < 0 || equipSlotIdx >= static_cast<int32_t>(equipSlots.size())) return;
    if (ItemSlot* cell = equipSlots[equipSlotIdx].get()) {
        cell->SetEquipSlot(item.invenIdx, ItemIcon(item), GradeBackground(item.itemGrade),
                           TypeEmblem(item.itemType), item.itemLv, levelUp);
    }
}

// ---- take off ----

void Inventory::UnequipItem(bool isFusion) {
    // The selected slot may be out of range when nothing is selected, and then nothing happens.
    const int32_t s = selectedEquipSlotIdx;
    if (s < 0 || s >= item_rules::kEquipSlotCount) return;
    if (isFusion) {
        // The fusion reply has already emptied the hero's slot: only the page follows.
        if (CanLevelUpEquipItem(s)) CountLevelUp(-1);
        LocalUnequip(s);
        return;
    }
    UnEquipItem_Server();
}

void Inventory::UnEquipItem_Server() {
    // Copied here and captured by the handler, so the reply empties the slot it was asked for even
    // if another has been selected meanwhile.
    const int32_t s = selectedEquipSlotIdx;
    ServerFunctionGameItems* server = ServerFunctionGameItems::Running();
    PlayerInfo* player = PlayerInfo::instance;
    if (s < 0 || s >= item_rules::kEquipSlotCount || !server || !player) return;
    const InvenItem* item = player->Item(WornIndex(s));
    if (!item) return;
    const engine::Ref<Inventory> self(this);
    // Uses the same request as equipping, with item index 0 for nothing; the type of the worn item
    // is still passed along.
    server->Equip_Item_New(player->Record().userID, player->Record().currentHeroIdx + 1, 0, item->itemType,
                           [self, s](const std::string& code) {
                               if (!self) return;
                               if (code != "OK") {
                                   // Refused: nothing moves, not even the tab bar's counter.
                                   self->ShowNotice("Lobby_ServerError_Detail");
                                   return;
                               }
                               // Has to come before Unequip_Item, while the slot still has the
                               // item the counter included.
                               if (self->CanLevelUpEquipItem(s)) CountLevelUp(-1);
                               if (SoundManager::instance) SoundManager::instance->PlayUnequip();
                               if (PlayerInfo::instance) PlayerInfo::instance->Unequip_Item(s);
                               self->LocalUnequip(s);
                           });
}

// Shared last step of both ways of taking off, without a request of its own: stats and worn flag
// come off, slot and cell are cleared, the page is redrawn and the popup closed.
void Inventory::LocalUnequip(int32_t s) {
    PlayerInfo* player = PlayerInfo::instance;
    if (!player) return;
    if (s == 0) {
        player->SetWeaponClass(-1, -1);
    }
    ItemSlot* cell = s < static_cast<int32_t>(equipSlots.size()) ? equipSlots[s].get() : nullptr;
    // The record's slot may already be empty by now, so the cell is the first source for the item
    // that was worn. The index has to be read before both are cleared below.
    const int32_t index = cell && cell->invenIdx > 0 ? cell->invenIdx : WornIndex(s);
    if (index > 0) {
        MinusItemStatus(index);
        player->SetItemEquipped(index, false);
    }
    SetWornIndex(s, 0);
    if (cell) cell->ResetEquipSlot();
    SetEquipmentPanelTexts(false);
    InitInvenPage();
    ExitItemInfo();
}

// ---- hero change ----

void Inventory::Equip_Item_All(int32_t hero_index) {
    const PlayerInfo* player = PlayerInfo::instance;
    if (!player) return;
    const ::userHeroInfo* hero = player->Hero(hero_index);
    // Runs through every slot, empty ones included, so that items of the previous hero come off
    // where the new hero has none. The record's worn slots must still hold the previous hero's
    // items at this point. An unknown hero gets 0 everywhere.
    for (int32_t s = 0; s < item_rules::kEquipSlotCount; ++s)
        SwapItem_Simple(s, hero ? hero->SlotValue(s) : 0);
}

// Swaps a slot for a hero change: counter, stats, record slot and weapon only. Cells, worn flags
// and panel texts are untouched, unlike in SwapItem. Changing slot 0 from item 12 to 0 takes off
// the stats of 12, adds none and sets weapon type -1.
void Inventory::SwapItem_Simple(int32_t equipSlotIdx, int32_t user_item_index) {
    PlayerInfo* player = PlayerInfo::instance;
    if (!player || equipSlotIdx < 0 || equipSlotIdx >= item_rules::kEquipSlotCount) return;
    // Read before SetWornIndex overwrites it, as the old item's stats could not be found
    // afterwards.
    const int32_t old = WornIndex(equipSlotIdx);
    if (old > 0) {
        if (CanLevelUpEquipItem(equipSlotIdx)) CountLevelUp(-1);
        MinusItemStatus(old);
    }
    SetWornIndex(equipSlotIdx, user_item_index);
    if (CanLevelUpEquipItem(equipSlotIdx)) CountLevelUp(1);
    if (user_item_index > 0) PlusItemStatus(user_item_index);
    if (equipSlotIdx == 0) {
        const InvenItem* item = player->Item(user_item_index);
        player->SetWeaponType(user_item_index >= 1 && item ? item->itemIdx : -1);
        player->SetPlayerAttackType();
    }
}

// ---- swapping panel ----

void Inventory::TouchSwapSlot(int32_t equipSlotIdx) {
    // SwapItem takes the new item from selectedItemInvenIdx, so it must run before EndSwappingItem
    // leaves the popup.
    SwapItem(equipSlotIdx);
    EndSwappingItem();
}

void Inventory::EndSwappingItem() {
    // Cleared so that a later equip reply closes the popup itself again.
    isSwappingItem = false;
    SetShown(swappingPanel, false);
    ExitItemInfo();
}

// ---- drawing ----

void Inventory::InitEquipItem() {
    // Comes before the loop, which adds one for each slot that can gain a level. The count is
    // built anew on each redraw instead of piling up on the last one.
    if (TapManager::instance) TapManager::instance->UpdateLevelUpEquipItemCount(0, true);
    PlayerInfo* player = PlayerInfo::instance;
    for (int32_t s = 0; s < item_rules::kEquipSlotCount; ++s) {
        if (player) player->Set_Equip_Inven();
        const int32_t index = WornIndex(s);
        const InvenItem* item = index != 0 && player ? player->Item(index) : nullptr;
        if (item) {
            // The worn flag is brought in line with the slot, since DisassembleCandidates relies
            // on it to leave worn items out.
            player->SetItemEquipped(index, true);
            const bool levelUp = CanLevelUpEquipItem(s);
            if (levelUp) CountLevelUp(1);
            FillEquipCell(s, *item, levelUp);
        } else if (s < static_cast<int32_t>(equipSlots.size()) && equipSlots[s]) {
            // Reached for an empty slot and also for an index whose item is not in the bag.
            equipSlots[s]->ResetEquipSlot();
        }
    }
}

// Returns the weapon's itemIdx, not its itemType, or -1 without a weapon. When the cell exists its
// index decides, even if it is empty; the record is asked only when there is no cell.
int32_t Inventory::GetEquippedWeaponType() const {
    const ItemSlot* cell = equipSlots.empty() ? nullptr : equipSlots[0].get();
    const int32_t index = cell ? cell->invenIdx : WornIndex(0);
    const InvenItem* item = PlayerInfo::instance ? PlayerInfo::instance->Item(index) : nullptr;
    return item && index > 0 ? item->itemIdx : -1;
}

void Inventory::SetEquipmentPanelTexts(bool isChangeHero) {
    ++equipmentPanelTextsCount;
    PlayerInfo* player = PlayerInfo::instance;
    if (!player) return;
    SetText(damageText, Get_Inven_ATK());
    SetText(maxHpText, Get_Inven_HP());
    const ::userHeroInfo* hero = player->Hero(player->Record().currentHeroIdx);
    const HeroInfo* design = HeroDesign(player->Record().currentHeroIdx);
    SetText(combatText, std::to_string(hero ? hero->hero_combat : 0));
    // Without design data the names already on the panel stay, while level and combat fall back to
    // 0 for an unknown hero.
    if (design) {
        SetText(heroNameText, design->heroLastName);
        SetText(heroFirstNameText, design->heroFirstName);
    }
    SetText(heroLevelText, std::to_string(hero ? hero->heroLevel : 0));
    // The grade picture depends on the hero alone, so item changes pass false and skip it.
    if (isChangeHero && design && heroGradeImage)
        heroGradeImage->sprite = AtlasManager::Find(7, design->heroGrade);
}

std::string Inventory::Get_Inven_ATK() const {
    PlayerInfo* player = PlayerInfo::instance;
    if (!player) return "0";
    const ::userHeroInfo* hero = player->Hero(player->Record().currentHeroIdx);
    // A hero other than 0 with an empty weapon slot gets a temporary attack worked out from the
    // weapon in the hero's design. Hero 0 and any armed hero take the regular value below.
    if (player->Record().currentHeroIdx != 0 && hero && hero->hero_weapon < 1) {
        const HeroInfo* design = HeroDesign(player->Record().currentHeroIdx);
        return std::to_string(player->CalcTempAttack(design ? design->heroWeapon : 0));
    }
    return std::to_string(player->MultCalc2(0));
}

std::string Inventory::Get_Inven_HP() const {
    return PlayerInfo::instance ? std::to_string(PlayerInfo::instance->MultCalc1(20)) : "0";
}

// The equipment page: one level at a time for gold and scrolls of the item's type, the level-up marks of
// the worn items and the tutorial's scripted level-up.
#include <algorithm>
#include <string>

#include "engine/ui/layout_rebuilder.h"
#include "game/account/record/player_info.h"
#include "game/account/record/stat_math.h"
#include "game/backend_api/server_function_game_items.h"
#include "game/foundation/design_data/data_manager.h"
#include "game/foundation/popups/popup_manager.h"
#include "game/foundation/sound/sound_manager.h"
#include "game/items/inventory.h"
#include "game/items/item_rules.h"
#include "game/items/level_up_multi_manager.h"
#include "game/lobby_core/mission_progress.h"
#include "game/lobby_core/tap_manager.h"

namespace {

// Both counters use slot 3, but in different families: this one indexes the Daily counters, the
// next one the Achieve counters.
constexpr size_t kItemLevelUpDaily = 3;
constexpr size_t kHighestItemLevelAchieve = 3;
// An inventory index, handed to PlayerInfo::Item and LevelUpItem by the tutorial, not an item type
// or a design index.
constexpr int32_t kTutorialItem = 4;

// Rows are keyed by the level an item has now, so the row for level 5 holds the cost of going from
// 5 to 6. The result points into the design table, and is null when the tables are not there or
// the level has no row, so callers test it before reading a cost.
const UpgradeItemInfo* LevelRow(int32_t level) {
    if (!DataManager::instance) return nullptr;
    const auto found = DataManager::instance->upgradeItemInfo.find(level);
    return found == DataManager::instance->upgradeItemInfo.end() ? nullptr : &found->second;
}

// A kind outside the record's scroll list counts as 0 held, which lets callers pass an item's type
// without checking it first.
int32_t Scrolls(const PlayerInfo& player, int32_t kind) {
    return kind >= 0 && kind < static_cast<int32_t>(player.Record().userScrollInfo.size())
               ? player.Record().userScrollInfo[static_cast<size_t>(kind)]
               : 0;
}

std::string ScrollName(int32_t kind) {
    if (!DataManager::instance) return std::string();
    const auto found = DataManager::instance->scrollInfo.find(kind);
    return found == DataManager::instance->scrollInfo.end() ? std::string() : found->second.scrollName;
}

}  // namespace

// Local checks in front of the request. The first one that fails decides what the player sees, and
// the grade's cap comes last, so an item at its cap with too little gold opens the gold panel
// instead of the max-level notice.
void Inventory::LevelUpItem() {
    const InvenItem* item = SelectedItem();
    PlayerInfo* player = PlayerInfo::instance;
    if (!item || !player) return;
    const int32_t level = item->itemLv;
    if (level >= item_rules::kMaxItemLevel) {
        ShowNotice("Upgrade_Lots_Notice");
        return;
    }
    // A level without a row has no price, so it is reported as the maximum. The gold and scroll
    // tests below read the row and need this exit before them.
    const UpgradeItemInfo* row = LevelRow(level);
    if (!row) {
        ShowNotice("Lobby_ItemLevelUp_MaxLevel");
        return;
    }
    // Holding exactly the price is enough: 400 gold against a price of 400 goes on, 399 stops
    // here.
    if (player->Record().userGold < row->requireGold) {
        if (PopupManager::instance && PopupManager::instance->goldLackPanel) {
            PopupManager::instance->goldLackPanel->Open();
        }
        return;
    }
    if (Scrolls(*player, item->itemType) < row->requireIngredient) {
        ShowNotice("Lobby_Ingredient_Lack_Detail");
        return;
    }
    // The cap depends on the grade and can stop an item that is still under the general limit
    // tested at the top.
    if (level >= item_rules::LevelCap(item->itemGrade)) {
        ShowNotice("Lobby_ItemLevelUp_MaxLevel");
        return;
    }
    LevelUpItem_Server();
}

// Sends the request and leaves level, gold and scrolls alone until the reply says OK. The
// selection is read again here, because this method does not rely on LevelUpItem having run.
void Inventory::LevelUpItem_Server() {
    const InvenItem* item = SelectedItem();
    PlayerInfo* player = PlayerInfo::instance;
    ServerFunctionGameItems* server = ServerFunctionGameItems::Running();
    if (!item || !player || !server) return;
    // Highest when no held item, worn or not, stands above it (ties count as highest).
    bool highest = true;
    // The item meets itself in this loop, but its level is not above its own, so it needs no
    // exception. With levels 5, 7 and 7, either 7 counts as highest and the 5 does not.
    for (const auto& [key, other] : player->Record().invenItems) {
        if (other.itemLv > item->itemLv) highest = false;
    }
    levelUpHighest_ = highest;
    // The reply may come after the selection or the record has changed, so the handler keeps the
    // index and level by value and looks the item up again instead of holding the pointer.
    const int32_t index = item->invenIdx;
    const int32_t level = item->itemLv;
    const engine::Ref<Inventory> self(this);
    server->Upgrade_Item(player->Record().userID, index, item->itemType, highest,
                         [self, index, level, highest](const std::string& code) {
                             // If the page is gone by the time of the reply, the handler stops
                             // before it touches the record or the screen.
                             if (!self) return;
                             Inventory& page = *self;
                             // GOLD, SCROLL and MAX lead to the same panel or notices as the local
                             // checks in LevelUpItem. Another code that is not OK ends in the
                             // general server error notice.
                             if (code == "GOLD") {
                                 if (PopupManager::instance && PopupManager::instance->goldLackPanel) {
                                     PopupManager::instance->goldLackPanel->Open();
                                 }
                                 return;
                             }
                             if (code == "SCROLL") return page.ShowNotice("Lobby_Ingredient_Lack_Detail");
                             if (code == "MAX") return page.ShowNotice("Lobby_ItemLevelUp_MaxLevel");
                             if (code != "OK") return page.ShowNotice("Lobby_ServerError_Detail");
                             PlayerInfo* record = PlayerInfo::instance;
                             const InvenItem* item = record ? record->Item(index) : nullptr;
                             // Looked up with the level from before the raise, since that row
                             // holds the price of this step. Using the raised level would charge
                             // the next step's price.
                             const UpgradeItemInfo* row = LevelRow(level);
                             // The item must still be the one the request raised.
                             if (!item || !record || item->itemLv != level) return;

                             if (SoundManager::instance) SoundManager::instance->PlayItemLevelUp();
                             SetShown(page.Eff_Level_Up_Item, true);
                             record->CountMission(PlayerInfo::Counter::Daily, kItemLevelUpDaily, 1);
                             mission_progress::RecheckDaily();
                             // Uses the answer worked out when the request was sent, not a new
                             // comparison against the items held now.
                             if (highest)
                                 record->CountMission(PlayerInfo::Counter::Achieve, kHighestItemLevelAchieve,
                                                      1);
                             mission_progress::RecheckAchieve();

                             // This has to come before the scroll, stat and drawing steps below,
                             // as they read the new level through the same item pointer.
                             record->LevelUpItem(index, level, stat_math::Add(level, 1));
                             const bool worn = item->isEquipped;
                             if (worn) record->Levelup_Item_Combat(index);
                             if (row) {
                                 record->UpdateUserGold(-row->requireGold, true);
                                 // Spends the scrolls and also tests the level-up mark of the
                                 // matching equipment slot again. As the level is already raised,
                                 // the mark is judged by the next step's price: with 5 scrolls and
                                 // a price of 3, the 2 left are compared with the new row.
                                 page.UpdateScrollSlot(item->itemType, -row->requireIngredient);
                             }
                             page.ApplyLevelUpStat(*item, level);
                             page.DrawLevelUpResult(*item);
                         });
}

// The worn item's stat slot moves by the value its level gained: another worn item feeding the same slot
// keeps its share.
void Inventory::ApplyLevelUpStat(const InvenItem& item, int32_t oldLevel) {
    PlayerInfo* player = PlayerInfo::instance;
    // An item that is not worn adds nothing to the hero's stats, so there is nothing to move.
    if (!player || !item.isEquipped) return;
    const ItemInfo* design = GetSelectedItemInfo(item.itemIdx);
    if (!design) return;
    // The item must already be at its new level here, with oldLevel the one before. A value of 120
    // at the old level and 126 at the new one gives a gain of 6. The subtraction runs in 64 bits
    // so that it cannot overflow before the clamp.
    const int64_t gain = static_cast<int64_t>(GetItemStatusValue(item.itemIdx, item.itemGrade, item.itemLv)) -
                         GetItemStatusValue(item.itemIdx, item.itemGrade, oldLevel);
    player->SetPlayerStatusItem(design->itemStatusType, stat_math::ClampToInt32(gain), 0);
}

// Draws the item as it stands in the record, so callers raise the level first. The costs shown are
// those of the next step, not of the one just paid.
void Inventory::DrawLevelUpResult(const InvenItem& item) {
    const int32_t level = item.itemLv;
    const int32_t g = item.itemGrade;
    const ItemInfo* design = GetSelectedItemInfo(item.itemIdx);
    const PlayerInfo* player = PlayerInfo::instance;
    const UpgradeItemInfo* row = LevelRow(level);
    // MAX stands in both cost fields when the grade allows no further level, and also when there
    // is no row or player to take a price from.
    if (!item_rules::CanGainLevel(g, level) || !row || !player) {
        SetText(ingredientText, "MAX");
        SetText(levelUpGoldText, "MAX");
        if (ingredientText) ingredientText->alignment = engine::TextAnchor::MiddleCenter;
    } else {
        const int32_t have = Scrolls(*player, item.itemType);
        const int32_t need = row->requireIngredient;
        const std::string count = std::to_string(have) + " / " + std::to_string(need);
        const std::string name = ScrollName(item.itemType);
        // The count turns red when the scrolls held fall short: 2 held of 5 needed gives a red "2
        // / 5", while 5 of 5 keeps the normal colour.
        SetText(ingredientText,
                have < need ? name + ": <color=#F83537>" + count + "</color>" : name + ": " + count);
        SetText(levelUpGoldText, std::to_string(row->requireGold));
        if (ingredientText) ingredientText->alignment = engine::TextAnchor::MiddleLeft;
    }
    // The new text can differ in width, so the layout is rebuilt at once instead of showing the
    // old width first.
    if (levelUpGoldText)
        engine::LayoutRebuilder::ForceRebuildLayoutImmediate(levelUpGoldText->rectTransform());
    SetText(itemInfoItemLevelText,
            "Lv : " + std::to_string(level) + " / " + std::to_string(item_rules::LevelCap(g)));
    if (itemBasicExplainText) {
        itemBasicExplainText->gameObject()->SetActive(item_rules::IsWeapon(item.itemType));
        if (design && item_rules::IsWeapon(item.itemType)) itemBasicExplainText->text = design->itemBase;
    }
    if (!itemFixOptionText.empty() && itemFixOptionText[0] && design) {
        // The prefix is chosen by the equipment slot the type belongs to. A type without a slot,
        // or a slot past the end of the list, gets no prefix.
        const std::optional<int32_t> slot = item_rules::EquipSlotOfType(item.itemType);
        const std::string prefix = slot && *slot < static_cast<int32_t>(itemBasicExplainPreStrings.size())
                                       ? itemBasicExplainPreStrings[*slot]
                                       : "";
        // The green number is the design's rise for this grade, shown after the total value. A
        // grade outside the list shows +0.
        const int32_t rise =
            g >= 0 && g < static_cast<int32_t>(design->itemGradeRises.size()) ? design->itemGradeRises[g] : 0;
        itemFixOptionText[0]->text = prefix + std::to_string(GetItemStatusValue(item.itemIdx, g, level)) +
                                     " <size=30>(<color=#5AFF58>+" + std::to_string(rise) +
                                     "</color>)</size>";
    }
    // The item has its cell either among the worn slots or in the bag, so one of the two is
    // updated. The panel texts are refreshed for a worn item alone, as only that one moved the
    // hero's stats.
    if (item.isEquipped) {
        if (selectedEquipSlotIdx >= 0 && selectedEquipSlotIdx < static_cast<int32_t>(equipSlots.size()) &&
            equipSlots[selectedEquipSlotIdx]) {
            equipSlots[selectedEquipSlotIdx]->SetItemSlotLevel(level);
        }
        SetEquipmentPanelTexts(false);
    } else if (selectedInvenSlotIdx >= 0 && selectedInvenSlotIdx < static_cast<int32_t>(invenSlots.size()) &&
               invenSlots[selectedInvenSlotIdx]) {
        invenSlots[selectedInvenSlotIdx]->SetItemSlotLevel(level);
    }
    if (itemInfoAnimator) itemInfoAnimator->SetTrigger("LevelUp");
}

// Tells whether a slot deserves the level-up mark. Scrolls and the grade's cap decide it and gold
// is not looked at, so a marked item can still be refused for lack of gold.
bool Inventory::CanLevelUpEquipItem(int32_t equipSlotIdx) const {
    const PlayerInfo* player = PlayerInfo::instance;
    if (!player || equipSlotIdx < 0 ||
        equipSlotIdx >= static_cast<int32_t>(player->Record().equippedItemInvenIdx.size())) {
        return false;
    }
    const int32_t index = player->Record().equippedItemInvenIdx[static_cast<size_t>(equipSlotIdx)];
    // Inventory index 0 marks an empty equipment slot.
    const InvenItem* item = index != 0 ? player->Item(index) : nullptr;
    if (!item) return false;
    const UpgradeItemInfo* row = LevelRow(item->itemLv);
    return row && Scrolls(*player, item->itemType) >= row->requireIngredient &&
           item->itemLv < item_rules::LevelCap(item->itemGrade);
}

// Recounts from the start: the tab's count is set to 0 with the flag true, then raised by 1 for
// each slot that passes. Without the reset, repeated calls would add up. A slot without a cell on
// the page still counts.
void Inventory::InitEquipItemLevelUp() {
    TapManager* tabs = TapManager::instance;
    if (tabs) tabs->UpdateLevelUpEquipItemCount(0, true);
    for (int32_t s = 0; s < item_rules::kEquipSlotCount; ++s) {
        ItemSlot* cell = s < static_cast<int32_t>(equipSlots.size()) ? equipSlots[s].get() : nullptr;
        if (CanLevelUpEquipItem(s)) {
            if (tabs) tabs->UpdateLevelUpEquipItemCount(1, false);
            if (cell) cell->OnUpImage();
        } else if (cell) {
            cell->OffUpImage();
        }
    }
}

// For a raise of several levels already written to the record: the old level is worked out
// backwards. Level 12 after 5 gained gives 7 as the old level. A negative gain counts as 0, and
// the result does not go below 1.
void Inventory::Set_Item_Info(int32_t levelsGained) {
    const InvenItem* item = SelectedItem();
    if (!item) return;
    ApplyLevelUpStat(*item, std::max(1, item->itemLv - std::max(0, levelsGained)));
    DrawLevelUpResult(*item);
}

// The scripted variant sends no request and charges no gold or scrolls here. It works on the fixed
// tutorial item, not on the selected one.
void Inventory::LevelUpTutorial() {
    PlayerInfo* player = PlayerInfo::instance;
    if (!player) return;
    if (SoundManager::instance) SoundManager::instance->PlayItemLevelUp();
    SetShown(Eff_Level_Up_Item, true);
    // The counters are set, not added to, so running this twice leaves them at the same numbers.
    player->SetMissionCount(PlayerInfo::Counter::Daily, kItemLevelUpDaily, 1);
    mission_progress::RecheckDaily();
    player->SetMissionCount(PlayerInfo::Counter::Achieve, kHighestItemLevelAchieve, 2);
    mission_progress::RecheckAchieve();
    const InvenItem* item = player->Item(kTutorialItem);
    if (!item) return;
    player->LevelUpItem(kTutorialItem, item->itemLv, stat_math::Add(item->itemLv, 1));
    // Read after the raise, so the row belongs to the new level and shows the price of the next
    // step.
    const UpgradeItemInfo* row = LevelRow(item->itemLv);
    SetText(ingredientText, ScrollName(item->itemType) + ": <color=#F83537>0 / " +
                                std::to_string(row ? row->requireIngredient : 0) + "</color>");
    // The price and the level line are fixed texts that fit an item just raised from 1 to 2. They
    // do not follow the record.
    SetText(levelUpGoldText, "400");
    SetText(itemInfoItemLevelText, "Lv : 2 / 25");
    if (itemBasicExplainText) itemBasicExplainText->gameObject()->SetActive(false);
    const ItemInfo* design = GetSelectedItemInfo(item->itemIdx);
    if (!itemFixOptionText.empty() && itemFixOptionText[0]) {
        const int32_t g = item->itemGrade;
        const int32_t rise = design && g >= 0 && g < static_cast<int32_t>(design->itemGradeRises.size())
                                 ? design->itemGradeRises[g]
                                 : 0;
        itemFixOptionText[0]->text =
            Text("Item_Explain_Pre_1") + std::to_string(GetItemStatusValue(item->itemIdx, g, item->itemLv)) +
            " <size=30>(<color=#5AFF58>+" + std::to_string(rise) + "</color>)</size>";
    }
    if (selectedInvenSlotIdx >= 0 && selectedInvenSlotIdx < static_cast<int32_t>(invenSlots.size()) &&
        invenSlots[selectedInvenSlotIdx]) {
        invenSlots[selectedInvenSlotIdx]->SetItemSlotLevel(item->itemLv);
    }
    if (itemInfoAnimator) itemInfoAnimator->SetTrigger("LevelUp");
}

void Inventory::Open_LevelUp_Multi() {
    if (Level_Up_Multi_Manager::instance)
        Level_Up_Multi_Manager::instance->Open_LevelUp_Multi(selectedItemInvenIdx);
}

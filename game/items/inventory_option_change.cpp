// The equipment page's share of the option change and the comparison: opening the option-change panel,
// moving a worn item's stat effect from an old random option to a new one, the stats of every worn item
// at once, and finding the worn item to compare with.
#include "engine/core/object.h"
#include "engine/core/resources.h"
#include "game/account/record/player_info.h"
#include "game/account/record/stat_math.h"
#include "game/items/compare_items_manager.h"
#include "game/items/inventory.h"
#include "game/items/item_option_change_panel.h"
#include "game/items/item_rules.h"
#include "game/items/lobby_item_pages.h"
#include "game/items/screen_helpers.h"

namespace {
constexpr int32_t kOptionChangeClosedSwitch = 23;
constexpr const char* kOptionChangePanelPath = "Lobby/Item Option Change Panel";
}  // namespace

// The panel is built from its prefab at the first touch and kept for later ones. While the switch
// is on, the player gets a notice and nothing is built or opened.
void Inventory::TouchItemOptionChangeButton() {
    if (screen_helpers::Switch2(kOptionChangeClosedSwitch)) {
        ShowNotice("Lobby_Chapter_Maintainance");
        return;
    }
    if (!itemOptionChangePanel && itemOptionChangePanelParent) {
        if (const engine::Prefab* prefab = engine::Resources::LoadPrefab(kOptionChangePanelPath)) {
            engine::GameObject* made = engine::Instantiate(*prefab, itemOptionChangePanelParent->transform());
            itemOptionChangePanel = made ? made->GetComponent<ItemOptionChangePanel>() : nullptr;
        }
    }
    // Also reached when the prefab did not load or carries no panel component. The parent popup
    // then stays closed.
    if (!itemOptionChangePanel) return;
    // Set before TouchChangeButton, which takes the selected item from this page.
    itemOptionChangePanel->inven = this;
    if (itemOptionChangePanelParent) itemOptionChangePanelParent->Open();
    itemOptionChangePanel->TouchChangeButton();
}

// Takes the numbers of the old and new option, not slot positions. The option-change panel calls
// it once per replaced option, for items the current hero wears. If the record refuses the change,
// the texts stay as they are.
void Inventory::ChangeItemRanOption(int32_t _preOptionIdx, int32_t _newOptionIdx) {
    PlayerInfo* player = PlayerInfo::instance;
    if (!player) return;
    if (player->ChangeItemOption(_preOptionIdx, _newOptionIdx) != PlayerInfo::GrowthRefusal::None) return;
    SetEquipmentPanelTexts(false);
}

// Counterpart of PlusEquipItemStatus. Both go by the cells on the page, and cells without a
// positive inventory index are passed over.
void Inventory::MinusEquipItemStatus() {
    for (const engine::Ref<ItemSlot>& cell : equipSlots) {
        if (cell && cell->invenIdx > 0) MinusItemStatus(cell->invenIdx);
    }
}

void Inventory::PlusEquipItemStatus() {
    for (const engine::Ref<ItemSlot>& cell : equipSlots) {
        if (cell && cell->invenIdx > 0) PlusItemStatus(cell->invenIdx);
    }
}

void Inventory::Compare_Items() {
    const PlayerInfo* player = PlayerInfo::instance;
    const InvenItem* shown = player ? player->Item(selectedItemInvenIdx) : nullptr;
    if (!shown) return;
    const std::optional<int32_t> slot = item_rules::EquipSlotOfType(shown->itemType);
    if (!slot || *slot >= static_cast<int32_t>(player->Record().equippedItemInvenIdx.size())) return;
    const int32_t worn = player->Record().equippedItemInvenIdx[static_cast<size_t>(*slot)];
    // Index 0 means nothing is worn in that slot, so there is nothing to compare with.
    if (worn == 0) return;
    // The registered page comes first, and the scene is searched only when none is registered.
    Compare_Items_Manager* compare = LobbyItemPages::compareItems();
    if (!compare) compare = engine::FindObjectOfType<Compare_Items_Manager>();
    if (compare) compare->Open_Item_Compare(worn, shown->invenIdx);
}

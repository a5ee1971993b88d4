// The equipment page: set-up, the bag list with its two orders and paging, and the shared helpers.
#include "game/items/inventory.h"

#include <algorithm>

#include "engine/ui/layout_rebuilder.h"
#include "game/account/record/player_info.h"
#include "game/backend_api/refresh_hooks.h"
#include "game/backend_api/server_function_game_items.h"
#include "game/foundation/design_data/data_manager.h"
#include "game/foundation/localisation/localization_service.h"
#include "game/foundation/popups/popup_manager.h"
#include "game/foundation/services/atlas_manager.h"
#include "game/foundation/sound/sound_manager.h"
#include "game/items/item_rules.h"

namespace {

// Returns a pointer into the map itself, or null for an unknown key; it holds only as long as that
// entry stays in the map.
template <typename Map>
const typename Map::mapped_type* Find(const Map& map, int32_t key) {
    const auto found = map.find(key);
    return found == map.end() ? nullptr : &found->second;
}

// Zero-based index of the last page by whole division over all held items, worn ones too: at 100
// to a page, 250 items give 2 and 99 give 0.
int32_t LastPage(const PlayerInfo& player) {
    return static_cast<int32_t>(player.Record().invenItems.size() /
                                static_cast<size_t>(item_rules::kPageSize));
}

}  // namespace

// ---- lifecycle ----

void Inventory::Awake() {
    RegisterHooks(true);
}

void Inventory::Start() {
    // Has to come before the loop below, which reads the item indexes of the equip cells that this
    // set-up prepares.
    InitInventory();
    // The first run of the page: the worn items' stats go onto the stat slots once per login.
    PlayerInfo* player = PlayerInfo::instance;
    if (player && player->Record().isFirst) {
        // Guards against a second run of the loop, which would add the same item stats to the stat
        // slots again.
        player->MarkEquipmentApplied();
        for (const engine::Ref<ItemSlot>& cell : equipSlots) {
            if (cell && cell->invenIdx >= 0) PlusItemStatus(cell->invenIdx);
        }
    }
    SetEquipmentPanelTexts(true);
    InstantiateFusionItemSlot();
}

void Inventory::OnDestroy() {
    RegisterHooks(false);
}

void Inventory::RegisterHooks(bool on) {
    if (!on) {
        // All five hooks are cleared, even though the last two may not have been set.
        RefreshHooks::initInvenPage.Clear(this);
        RefreshHooks::initUserScroll.Clear(this);
        RefreshHooks::updateScrollSlotSpecial.Clear(this);
        RefreshHooks::updateHeroTokenSlot.Clear(this);
        RefreshHooks::initUserHeroToken.Clear(this);
        return;
    }
    const engine::Ref<Inventory> self(this);
    // The scroll list, the special scroll slots and the hero token slots redraw from the record alone;
    // the reward popup and the events redraw them without the request service too.
    RefreshHooks::initUserScroll.Set(this, [self] {
        if (self) self->InitUserScroll();
    });
    RefreshHooks::updateScrollSlotSpecial.Set(this, [self](int32_t entry) {
        if (self) self->UpdateScrollSlotSpecial(entry);
    });
    RefreshHooks::updateHeroTokenSlot.Set(this, [self](int32_t hero) {
        if (self) self->UpdateHeroTokenSlot(hero);
    });
    // Tested once, at registration: without the request service the bag page and hero token hooks
    // stay unset.
    if (!ServerFunctionGameItems::Running()) return;
    RefreshHooks::initInvenPage.Set(this, [self](bool) {
        if (self) self->InitInvenPage();
    });
    RefreshHooks::initUserHeroToken.Set(this, [self] {
        if (self) self->InitUserHeroToken();
    });
}

void Inventory::InitInventory() {
    // The text lists are emptied before filling, so running the set-up again does not append a
    // second set.
    gradeStrings.clear();
    for (int32_t g = 0; g < item_rules::kGradeCount; ++g)
        gradeStrings.push_back(Text("Item_Grade_" + std::to_string(g)));
    itemBasicExplainPreStrings.clear();
    // The order is deliberate: position 4 takes text 5 and position 5 takes text 4, to match the
    // slot order of the type table.
    for (const char* n : {"0", "1", "2", "3", "5", "4"}) {
        itemBasicExplainPreStrings.push_back(Text(std::string("Item_Explain_Pre_") + n));
    }
    unlockGradeString = Text("Item_Option_Lock");
    invenSortingType = 0;
    invenPageIdx = 0;

    PlayerInfo* player = PlayerInfo::instance;
    const DataManager* data = DataManager::instance;
    // Item types must be in place before the page is drawn, since each bag cell picks its emblem
    // by itemType.
    if (player && data) player->TypeInvenItems(*data);
    InitEquipItem();
    InitInvenPage();
    InitUserScroll();
    // One entry per hero key in the record, sized before the token cells are created.
    if (player) heroTokenSlots.resize(player->Record().userHeroTokenInfo.size());
    CreateUserHeroToken();
    InitUserScrollSpecial();
    if (player) {
        player->SetWeaponType(GetEquippedWeaponType());
        player->SetPlayerAttackType();
    }
    CanFusionItem();
}

// ---- the bag list ----

std::vector<int32_t> Inventory::SortedInvenItems() const {
    // Sorting moves pointers to the record's items, not copies; they are used only within this
    // call, while the map is unchanged.
    std::vector<const InvenItem*> items;
    if (const PlayerInfo* player = PlayerInfo::instance) {
        for (const auto& [key, item] : player->Record().invenItems) {
            if (!item.isEquipped) items.push_back(&item);
        }
    }
    // Stable: items equal in every key keep the item map's order.
    if (invenSortingType == 1) {
        // By type: bookmarked first, then lower item index, higher grade, higher level. Item 3 of
        // grade 1 therefore comes before item 5 of grade 4.
        std::stable_sort(items.begin(), items.end(), [](const InvenItem* a, const InvenItem* b) {
            if (a->isBookmark != b->isBookmark) return a->isBookmark;
            if (a->itemIdx != b->itemIdx) return a->itemIdx < b->itemIdx;
            if (a->itemGrade != b->itemGrade) return a->itemGrade > b->itemGrade;
            return a->itemLv > b->itemLv;
        });
    } else {
        // By grade: bookmarked first, then higher grade, lower item index, higher level. A grade 4
        // item at level 1 comes before a grade 3 item at level 9, but a bookmarked grade 1 item
        // comes before both.
        std::stable_sort(items.begin(), items.end(), [](const InvenItem* a, const InvenItem* b) {
            if (a->isBookmark != b->isBookmark) return a->isBookmark;
            if (a->itemGrade != b->itemGrade) return a->itemGrade > b->itemGrade;
            if (a->itemIdx != b->itemIdx) return a->itemIdx < b->itemIdx;
            return a->itemLv > b->itemLv;
        });
    }
    std::vector<int32_t> keys;
    keys.reserve(items.size());
    for (const InvenItem* item : items) keys.push_back(item->invenIdx);
    return keys;
}

void Inventory::SortInvenItemsOrderByGrade() {
    // The page number is kept, so the same page is redrawn in the new order.
    invenSortingType = 0;
    InitInvenPage();
}

void Inventory::SortInvenItemsOrderByType() {
    invenSortingType = 1;
    InitInvenPage();
}

Inventory::SpritePtr Inventory::ItemIcon(const InvenItem& item) const {
    return AtlasManager::Find(item_rules::IconAtlas(item.itemGrade), item.itemIdx);
}

Inventory::SpritePtr Inventory::GradeBackground(int32_t grade) const {
    // A grade outside the sprite list gets the empty sprite instead of indexing past its end.
    if (grade < 0 || grade >= static_cast<int32_t>(gradeBackgroundSprite.size())) return empty_Sprite;
    return gradeBackgroundSprite[static_cast<size_t>(grade)];
}

Inventory::SpritePtr Inventory::TypeEmblem(int32_t itemType) {
    return AtlasManager::Find(4, itemType);
}

// Draws the current page into the bag cells, hides the unused cells, then sets the arrows. It
// sorts afresh on each call, so it can be called after any change to the bag, the order or the
// page number.
void Inventory::InitInvenPage(int32_t) {
    const PlayerInfo* player = PlayerInfo::instance;
    const std::vector<int32_t> sorted = SortedInvenItems();
    // Page 2 starts at position 200 with 100 to a page; a negative page number is taken as page 0.
    const size_t first = static_cast<size_t>(std::max(invenPageIdx, 0)) * item_rules::kPageSize;
    size_t cell = 0;
    for (size_t i = first; player && i < sorted.size() && cell < invenSlots.size() &&
                           cell < static_cast<size_t>(item_rules::kPageSize);
         ++i, ++cell) {
        ItemSlot* slot = invenSlots[cell].get();
        // Item and cell advance together, so an unset cell leaves its item undrawn and the
        // following items keep their positions.
        if (!slot) continue;
        // The lookup throws for an unknown key, so it relies on each item's invenIdx being equal
        // to its key in the item map.
        const InvenItem& item = player->Record().invenItems.at(sorted[i]);
        slot->gameObject()->SetActive(true);
        slot->SetItemSlot(item.invenIdx, ItemIcon(item), GradeBackground(item.itemGrade),
                          TypeEmblem(item.itemType), item.itemLv);
    }
    // Continues from the cell where drawing stopped; without a player that is cell 0, and the
    // whole page is hidden.
    for (; cell < invenSlots.size(); ++cell) {
        if (ItemSlot* slot = invenSlots[cell].get()) slot->gameObject()->SetActive(false);
    }

    // The arrows count every held item, worn ones included.
    const int32_t held = player ? static_cast<int32_t>(player->Record().invenItems.size()) : 0;
    if (held < item_rules::kPageSize) {
        SetShown(leftButton, false);
        SetShown(rightButton, false);
    } else if (player && invenPageIdx == LastPage(*player)) {
        SetShown(rightButton, false);
        SetShown(leftButton, true);
    } else {
        // Reached on pages before the last: with 250 items held, page 0 shows only the right arrow
        // and page 1 shows both.
        SetShown(leftButton, invenPageIdx != 0);
        SetShown(rightButton, true);
    }
    CanFusionItem();
    // Cells were switched on and off above, so the layouts are rebuilt now to fit the new set.
    RebuildLayouts();
}

void Inventory::TouchSortButton() {
    invenSortingType = invenSortingType == 0 ? 1 : 0;
    InitInvenPage();
}

void Inventory::PageUP() {
    const PlayerInfo* player = PlayerInfo::instance;
    const int32_t last = player ? LastPage(*player) : 0;
    // The clamp stops at the last page, and the list is redrawn only if the number really changed.
    const int32_t page = std::clamp(invenPageIdx + 1, 0, last);
    if (page != invenPageIdx) {
        invenPageIdx = page;
        InitInvenPage();
    }
    if (invenPageIdx == last) {
        SetShown(rightButton, false);
        SetShown(leftButton, true);
    } else {
        SetShown(rightButton, true);
        SetShown(leftButton, true);
    }
    if (SoundManager::instance) SoundManager::instance->PlayPageUp();
}

void Inventory::PageDown() {
    const PlayerInfo* player = PlayerInfo::instance;
    const int32_t last = player ? LastPage(*player) : 0;
    // Stepping back from page 0 stays at 0. The upper bound matters after the bag has shrunk: from
    // page 4 with a last page of 2, the step lands on 2, not 3.
    const int32_t page = std::clamp(invenPageIdx - 1, 0, last);
    if (page != invenPageIdx) {
        invenPageIdx = page;
        InitInvenPage();
    }
    SetShown(leftButton, invenPageIdx != 0);
    SetShown(rightButton, true);
    if (SoundManager::instance) SoundManager::instance->PlayPageDown();
}

// Returns the design table's own record and also keeps a copy in selectedItemInfo. For an unknown
// index it returns null and the copy still holds the previous item, so callers must test the
// result before reading the copy.
const ItemInfo* Inventory::GetSelectedItemInfo(int32_t itemIdx) {
    const ItemInfo* found = DataManager::instance ? Find(DataManager::instance->itemInfo, itemIdx) : nullptr;
    if (found) selectedItemInfo = *found;
    return found;
}

const ItemRandomOptionInfo* Inventory::GetSelectedItemRandomOptionInfo(int32_t optionIdx) {
    const ItemRandomOptionInfo* found =
        DataManager::instance ? Find(DataManager::instance->itemRandomOptionInfo, optionIdx) : nullptr;
    // As with the item record, a failed lookup leaves the previous option in the copy.
    if (found) selectedItemRandomOptionInfo = *found;
    return found;
}

int32_t Inventory::GetItemStatusValue(int32_t itemIdx, int32_t grade, int32_t level) const {
    return PlayerInfo::instance ? PlayerInfo::instance->GetItemStatusValue_Raid(itemIdx, grade, level) : 0;
}

void Inventory::SetSelectedSlot(ItemSlot* slot) {
    selectedSlot = slot;
    // The flag starts down for each selection; the item's own bookmark is not read here.
    is_bookmarked = false;
}

const InvenItem* Inventory::SelectedItem() const {
    return PlayerInfo::instance ? PlayerInfo::instance->Item(selectedItemInvenIdx) : nullptr;
}

// ---- helpers ----

void Inventory::RebuildLayouts() {
    // The content fitter comes last, after the three lists, and fitters that are not set are
    // skipped.
    for (const engine::Ref<engine::RectTransform>* fitter :
         {&invenSizeFitter, &scrollSizeFitter, &tokenSizeFitter, &contentSizeFitter}) {
        if (*fitter) engine::LayoutRebuilder::ForceRebuildLayoutImmediate(fitter->get());
    }
}

void Inventory::ShowNotice(const char* key) {
    if (PopupManager::instance) PopupManager::instance->Open_Notice_Panel(Text(key));
}

std::string Inventory::Text(const std::string& key) {
    LocalizationService* texts = LocalizationService::Instance();
    // Without the localisation service the key itself is shown, so a label is not left blank.
    return texts ? texts->GetTextByKey(key) : key;
}

void Inventory::SetText(const engine::Ref<engine::Text>& text, const std::string& value) {
    if (text) text->text = value;
}

void Inventory::SetShown(const engine::Ref<engine::GameObject>& object, bool shown) {
    if (object) object->SetActive(shown);
}

// The equipment page: the item-info popup, the new-item mark and the bookmark toggle.
#include <string>

#include "engine/text/string_util.h"
#include "engine/ui/layout_rebuilder.h"
#include "game/account/record/player_info.h"
#include "game/backend_api/server_function_game_items.h"
#include "game/foundation/design_data/data_manager.h"
#include "game/foundation/services/atlas_manager.h"
#include "game/items/inventory.h"
#include "game/items/item_rules.h"
#include "game/lobby_core/tap_manager.h"

namespace {
// Opens a size tag, a bracket and a colour tag in that order; kGainClose ends them in reverse. The
// two have to be changed together or the rest of the line takes on the wrong style.
constexpr const char* kGainOpen = " <size=30>(<color=#5AFF58>+";
constexpr const char* kGainClose = "</color>)</size>";
constexpr const char* kShortOpen = "<color=#F83537>";
constexpr const char* kColorClose = "</color>";

// Lays the element out at once, so a text changed just before has its new size in this same frame.
void Rebuild(const engine::Ref<engine::RectTransform>& rect) {
    if (rect) engine::LayoutRebuilder::ForceRebuildLayoutImmediate(rect.get());
}

template <typename T>
T* At(const std::vector<engine::Ref<T>>& list, int32_t n) {
    return n >= 0 && n < static_cast<int32_t>(list.size()) ? list[static_cast<size_t>(n)].get() : nullptr;
}
}  // namespace

// ---- touches ----

void Inventory::OnTouchInvenSlot(ItemSlot& slot, int32_t slotIdx) {
    selectedInvenSlotIdx = slotIdx;
    // Has to be set before ShowItemInfo, which finds its item through the selection and returns at
    // once when the index is -1.
    selectedItemInvenIdx = slot.invenIdx;
    ShowItemInfo(slot.itemImage ? slot.itemImage->sprite : nullptr, slot.itemLevel);
    // The counter goes down only when MarkItemSeen returns true, and the mark on the cell is
    // hidden in that same case.
    if (PlayerInfo::instance && PlayerInfo::instance->MarkItemSeen(slot.invenIdx)) {
        if (TapManager::instance) TapManager::instance->UpdateNewItemCount(-1);
        if (slot.newItemImage) slot.newItemImage->SetActive(false);
    }
    SetShown(equipButton, true);
    SetShown(unequipButton, false);
    // Item_Bookmark works on the selected slot, so the popup's bookmark button depends on this
    // call.
    SetSelectedSlot(&slot);
}

void Inventory::OnTouchEquipSlot(ItemSlot& slot, int32_t equipSlotIdx) {
    selectedEquipSlotIdx = equipSlotIdx;
    selectedItemInvenIdx = slot.invenIdx;
    ShowItemInfo(slot.itemImage ? slot.itemImage->sprite : nullptr, slot.itemLevel);
    SetShown(equipButton, false);
    SetShown(unequipButton, true);
    SetSelectedSlot(&slot);
}

// ---- drawing ----

void Inventory::ShowItemInfo(SpritePtr icon, int32_t level) {
    if (selectedItemInvenIdx == -1) return;
    // All gems go dark first, since UpdateItemInfoRandomOption switches one on only for an option
    // it finds.
    for (engine::Ref<engine::Image>& gem : gemImages) {
        if (gem) gem->gameObject()->SetActive(false);
    }
    const InvenItem* item = SelectedItem();
    const ItemInfo* design = item ? GetSelectedItemInfo(item->itemIdx) : nullptr;
    PlayerInfo* player = PlayerInfo::instance;
    if (!item || !design || !player) return;
    const int32_t g = item->itemGrade;
    const int32_t t = item->itemType;

    if (itemInfoPanel) itemInfoPanel->Open();
    if (itemInfoItemImage) itemInfoItemImage->sprite = std::move(icon);
    if (itemInfoItemBackgroundImage) itemInfoItemBackgroundImage->sprite = GradeBackground(g);
    if (itemInfoItemEmblem) itemInfoItemEmblem->sprite = TypeEmblem(t);
    SetText(itemInfoNameText, design->itemName);
    SetText(itemInfoGradeText,
            g >= 0 && g < static_cast<int32_t>(gradeStrings.size()) ? gradeStrings[g] : "");
    if (itemInfoGradeText && g >= 0 && g < static_cast<int32_t>(gradeColor.size()))
        itemInfoGradeText->color = gradeColor[g];
    SetText(itemInfoItemDetailText, design->itemDetail);
    // The level comes from the touched cell, the cap from the item's grade.
    SetText(itemInfoItemLevelText,
            "Lv : " + std::to_string(level) + " / " + std::to_string(item_rules::LevelCap(g)));

    // Line 0: the base value with its gain per level; weapons also show their base line.
    if (itemBasicExplainText) {
        itemBasicExplainText->gameObject()->SetActive(item_rules::IsWeapon(t));
        if (item_rules::IsWeapon(t)) itemBasicExplainText->text = design->itemBase;
    }
    const std::optional<int32_t> slotOfType = item_rules::EquipSlotOfType(t);
    const std::string prefix =
        slotOfType && *slotOfType < static_cast<int32_t>(itemBasicExplainPreStrings.size())
            ? itemBasicExplainPreStrings[*slotOfType]
            : "";
    // A grade beyond the end of the table shows a gain of 0.
    const int32_t rise =
        g >= 0 && g < static_cast<int32_t>(design->itemGradeRises.size()) ? design->itemGradeRises[g] : 0;
    if (engine::Text* line = At(itemFixOptionText, 0)) {
        // With a value of 120 and a rise of 4 the line reads 120 (+4), the bracket smaller and the
        // gain coloured.
        line->text = prefix + std::to_string(GetItemStatusValue(item->itemIdx, g, item->itemLv)) + kGainOpen +
                     std::to_string(rise) + kGainClose;
    }

    // Line 1: the fixed option, or the description again for an item without one.
    if (engine::Text* line = At(itemFixOptionText, 1)) {
        const std::vector<int32_t>& slots = design->itemOptionStatusType;
        const std::vector<int32_t>& values = design->itemOptionValues;
        // A negative status number in the first entry means the item has no fixed option.
        if (slots.empty() || values.empty() || slots[0] < 0) {
            line->text = design->itemDetail;
        } else if (g < 4 || slots.size() < 2 || values.size() < 2) {
            const PlayerStatusInfo* stat = player->Status(slots[0]);
            line->text = (stat ? stat->statusName : "") + " +" + std::to_string(values[0]) + "%";
        } else {
            // From grade 4 on both values count: 10 and 5 are shown as +15%, under the name of the
            // second status. This is the same sum the fusion result window shows as its new value.
            const PlayerStatusInfo* stat = player->Status(slots[1]);
            line->text = (stat ? stat->statusName : "") + " +" +
                         std::to_string(static_cast<int64_t>(values[0]) + values[1]) + "%";
        }
    }

    // The random option lines by grade.
    for (int32_t k = 0; k < 3; ++k) {
        // Locks and texts are cleared for all three lines, because the branches below touch only
        // the lines their grade uses and the previous item's would stay.
        if (engine::GameObject* lock = At(lockImgae, k)) lock->SetActive(false);
        if (engine::Text* line = At(itemRandomOptionText, k)) line->text = "";
    }
    auto lockLine = [this](int32_t k, const std::string& tag) {
        if (engine::Text* line = At(itemRandomOptionText, k))
            line->text = tag + unlockGradeString + kColorClose;
        if (engine::GameObject* lock = At(lockImgae, k)) lock->SetActive(true);
    };
    if (g == 0) {
        lockLine(0, itemOptionColorTag[1]);
    } else if (g == 1) {
        UpdateItemInfoRandomOption(item->invenIdx, 0);
        lockLine(1, itemOptionColorTag[2]);
    } else if (g >= 2 && g <= 4) {
        UpdateItemInfoRandomOption(item->invenIdx, 0);
        UpdateItemInfoRandomOption(item->invenIdx, 1);
    } else if (g == 5) {
        UpdateItemInfoRandomOption(item->invenIdx, 0);
        UpdateItemInfoRandomOption(item->invenIdx, 1);
        lockLine(2, epicColorTag);
    } else if (g == 6) {
        for (int32_t k = 0; k < 3; ++k) UpdateItemInfoRandomOption(item->invenIdx, k);
    }

    // The price of the next level.
    const DataManager* data = DataManager::instance;
    // Without design data this is an empty iterator that must not be compared with the map's end,
    // so the condition below tests data first.
    const auto row =
        data ? data->upgradeItemInfo.find(level) : std::map<int32_t, UpgradeItemInfo>::const_iterator();
    // MAX appears at the overall level limit, at the cap of the item's grade, and also when the
    // table has no row for this level.
    if (level < item_rules::kMaxItemLevel && item->itemLv < item_rules::LevelCap(g) && data &&
        row != data->upgradeItemInfo.end()) {
        const int32_t have = t >= 0 && t < static_cast<int32_t>(player->Record().userScrollInfo.size())
                                 ? player->Record().userScrollInfo[t]
                                 : 0;
        const int32_t need = row->second.requireIngredient;
        const auto scroll = data->scrollInfo.find(t);
        const std::string name = scroll == data->scrollInfo.end() ? "" : scroll->second.scrollName;
        const std::string count = std::to_string(have) + " / " + std::to_string(need);
        // Holding 3 scrolls where 5 are needed colours the count 3 / 5; holding 5 or more leaves
        // it plain.
        SetText(ingredientText,
                have < need ? name + ": " + kShortOpen + count + kColorClose : name + ": " + count);
        SetText(levelUpGoldText, std::to_string(row->second.requireGold));
        if (ingredientText) ingredientText->alignment = engine::TextAnchor::MiddleLeft;
    } else {
        SetText(ingredientText, "MAX");
        SetText(levelUpGoldText, "MAX");
        if (ingredientText) ingredientText->alignment = engine::TextAnchor::MiddleCenter;
    }
    if (levelUpGoldText) Rebuild(levelUpGoldText->rectTransform());

    if (ingredientImage) ingredientImage->sprite = AtlasManager::Find(5, t);
    // A grade 0 item has no open random option that could be changed.
    SetShown(optionChangeButton, g > 0);
    if (item_detail_bookmark) item_detail_bookmark->sprite = item->isBookmark ? bookmark_on : bookmark_off;
    // Comes last, once the texts that decide the height of the option boxes are set.
    Rebuild(itemInfoOptionSizeFitter);
    Rebuild(itemInfoOptionSizeFitter_2);
}

// Writes one of the three option lines. An option number that is not in the tables blanks the line
// and leaves the gem hidden, as ShowItemInfo had set it.
void Inventory::UpdateItemInfoRandomOption(int32_t user_item_index, int32_t optionSlot) {
    const InvenItem* item = PlayerInfo::instance ? PlayerInfo::instance->Item(user_item_index) : nullptr;
    if (!item || optionSlot < 0 || optionSlot > 2) return;
    const ItemRandomOptionInfo* option = GetSelectedItemRandomOptionInfo(item->randomOption[optionSlot]);
    engine::Text* line = At(itemRandomOptionText, optionSlot);
    if (!option) {
        if (line) line->text = "";
        return;
    }
    const std::string tag = item_rules::OptionColorTag(option->itemOptionGrade);
    const int32_t v = option->itemOptionValue;
    std::string text = tag + option->itemOptionName;
    // 12 is written as 12%, -30 as 30 without sign or percent, and 0 adds nothing after the name.
    if (v >= 1) {
        text += engine::Concat({" ", std::to_string(v), "%"});
    } else if (v < 0) {
        text += engine::Concat({" ", std::to_string(-static_cast<int64_t>(v))});
    }
    text += kColorClose;
    if (line) line->text = text;
    if (engine::Image* gem = At(gemImages, optionSlot)) {
        // Option grades count from 1, so grade 1 takes sprite 0.
        const int32_t g = option->itemOptionGrade - 1;
        if (g >= 0 && g < static_cast<int32_t>(gemSprites.size())) gem->sprite = gemSprites[g];
        gem->gameObject()->SetActive(true);
    }
    if (engine::GameObject* lock = At(lockImgae, optionSlot)) lock->SetActive(false);
}

void Inventory::ExitItemInfo() {
    // A changed bookmark is carried over to the bag list here, when the popup closes, and not at
    // the moment of the toggle.
    if (is_bookmarked) InitInvenPage();
    if (itemInfoPanel && itemInfoPanel->gameObject()->activeSelf()) {
        // A popup still fading in has no close flag yet; it closes at once all the same.
        itemInfoPanel->close = true;
        itemInfoPanel->FastClose();
    }
    // An index of -1 stands for no selection; ShowItemInfo draws nothing while it is set. With
    // selectedSlot cleared below, Item_Bookmark does nothing either.
    selectedItemInvenIdx = -1;
    selectedInvenSlotIdx = -1;
    selectedEquipSlotIdx = -1;
    for (int32_t k = 0; k < 3; ++k) {
        if (engine::GameObject* lock = At(lockImgae, k)) lock->SetActive(false);
        if (engine::Image* gem = At(gemImages, k)) gem->gameObject()->SetActive(false);
    }
    selectedSlot = nullptr;
}

// ---- bookmark ----

void Inventory::Item_Bookmark() {
    if (!selectedSlot || !PlayerInfo::instance) return;
    Item_Bookmark_Server(PlayerInfo::instance->Record().userID, selectedSlot->invenIdx);
}

void Inventory::Item_Bookmark_Server(int32_t user_index, int32_t user_item_index) {
    ServerFunctionGameItems* server = ServerFunctionGameItems::Running();
    if (!server) return;
    const engine::Ref<Inventory> self(this);
    server->Item_Bookmark(user_index, user_item_index, [self, user_item_index](const std::string& code) {
        if (!self) return;
        PlayerInfo* player = PlayerInfo::instance;
        const InvenItem* item = player ? player->Item(user_item_index) : nullptr;
        // Both OK and NO are successful answers: OK means the item is now bookmarked, NO that the
        // bookmark was taken off. Any other code, or an item that has left the bag in the
        // meantime, only brings up the notice.
        if ((code != "OK" && code != "NO") || !item) {
            self->ShowNotice("Lobby_ServerError_Detail");
            return;
        }
        player->SetItemBookmark(user_item_index, code == "OK");
        // The icon is read back from the item after the record was updated. It changes only once
        // the backend has answered, not on the touch itself.
        if (self->item_detail_bookmark) {
            self->item_detail_bookmark->sprite = item->isBookmark ? self->bookmark_on : self->bookmark_off;
        }
        // Makes ExitItemInfo redraw the bag page.
        self->is_bookmarked = true;
    });
}

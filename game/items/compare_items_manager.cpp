/*
 * Fills the two halves of the comparison popup from two inventory entries, then opens it. Equipped
 * and Selected bundle references to one half's members, so a single Fill can write either side,
 * and FillOption handles one option row of it. Get_Option_Text turns an option number into
 * coloured rich text.
 */
#include "game/items/compare_items_manager.h"

#include "game/account/record/player_info.h"
#include "game/foundation/design_data/data_manager.h"
#include "game/foundation/services/atlas_manager.h"
#include "game/items/inventory.h"

void Compare_Items_Manager::Open_Item_Compare(int32_t equipped_index, int32_t selected_index) {
    const PlayerInfo* player = PlayerInfo::instance;
    // Both entries are checked before anything is written, because Fill dereferences the player
    // and the item without a test. If one is missing, the popup is neither changed nor opened.
    if (!player || !player->Item(equipped_index) || !player->Item(selected_index)) return;
    Fill(Equipped(), equipped_index);
    Fill(Selected(), selected_index);
    if (compare_panel) compare_panel->Open();
}

void Compare_Items_Manager::FillOption(const engine::Ref<engine::Image>& gem,
                                       const engine::Ref<engine::Text>& text, int32_t option) {
    const ItemRandomOptionInfo* info = Inventory::OptionRecord(option);
    // An option number without a record shows the row as locked: lock sprite and empty text.
    if (!info) {
        if (gem) gem->sprite = lock_image;
        if (text) text->text.clear();
        return;
    }
    // Option grades count from 1, so grade 3 takes gemSprites[2]. A grade outside the list clears
    // the sprite instead of indexing past the end.
    const int32_t g = info->itemOptionGrade;
    if (gem)
        gem->sprite = g >= 1 && g <= static_cast<int32_t>(gemSprites.size())
                          ? gemSprites[static_cast<size_t>(g - 1)]
                          : nullptr;
    if (text) text->text = Get_Option_Text(g, option);
}

Compare_Items_Manager::Side Compare_Items_Manager::Equipped() {
    // The values are matched to Side's members by position, so this order must follow the
    // declaration; two swapped images would still compile.
    return {equipped_back,       equipped_image, equipped_option_image_1, equipped_option_image_2,
            equipped_name,       equipped_level, equipped_option_text_1,  equipped_option_text_2,
            equipped_item_index, equipped_grade, equipped_option_1,       equipped_option_2};
}

Compare_Items_Manager::Side Compare_Items_Manager::Selected() {
    return {selected_back,       selected_image, selected_option_image_1, selected_option_image_2,
            selected_name,       selected_level, selected_option_text_1,  selected_option_text_2,
            selected_item_index, selected_grade, selected_option_1,       selected_option_2};
}

void Compare_Items_Manager::Fill(const Side& side, int32_t inven_index) {
    const InvenItem& item = *PlayerInfo::instance->Item(inven_index);
    const DataManager* data = DataManager::instance;
    const ItemInfo* design = nullptr;
    if (data) {
        const auto found = data->itemInfo.find(item.itemIdx);
        if (found != data->itemInfo.end()) design = &found->second;
    }
    // Side is passed as const, but its members are references, so these assignments reach the
    // manager's own fields.
    side.item_index = item.itemIdx;
    side.grade = item.itemGrade;
    if (side.back) side.back->sprite = AtlasManager::Find(3, item.itemGrade);
    if (side.level) side.level->text = "Lv " + std::to_string(item.itemLv);
    if (side.name) side.name->text = design ? design->itemName : std::string();
    if (side.image) side.image->sprite = AtlasManager::Find(item.itemGrade >= 4 ? 10 : 2, item.itemIdx);
    // The grade decides how many options count: grade 0 gives 0 for both rows, grade 1 keeps the
    // first and grade 2 or more keeps both, whatever the item has stored.
    side.option_1 = item.itemGrade >= 1 ? item.randomOption[0] : 0;
    side.option_2 = item.itemGrade >= 2 ? item.randomOption[1] : 0;
    FillOption(side.option_image_1, side.option_text_1, side.option_1);
    FillOption(side.option_image_2, side.option_text_2, side.option_2);
}

std::string Compare_Items_Manager::Get_Option_Text(int32_t option_grade, int32_t option_index) const {
    const ItemRandomOptionInfo* info = Inventory::OptionRecord(option_index);
    if (!info) return std::string();
    const std::string tag =
        option_grade >= 1 && option_grade <= static_cast<int32_t>(itemOptionColorTag.size())
            ? itemOptionColorTag[static_cast<size_t>(option_grade - 1)]
            : std::string();
    // For a name X, value 5 reads "X 5%", value 0 only "X", and value -30 "X 30" without a percent
    // sign.
    if (info->itemOptionValue >= 1)
        return tag + info->itemOptionName + " " + std::to_string(info->itemOptionValue) + "%</color>";
    if (info->itemOptionValue == 0) return tag + info->itemOptionName + "</color>";
    // Widening to 64 bits before the negation keeps the lowest int32_t value from overflowing.
    return tag + info->itemOptionName + " " + std::to_string(-static_cast<int64_t>(info->itemOptionValue)) +
           "</color>";
}

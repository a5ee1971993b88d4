/*
 * Draws one item cell and forwards its touches to the equipment page. The setters store an
 * inventory index and fill the sprites, the level and the marks, reading mark states from the
 * player's item at that index. The touch methods find the page through Page() and hand it either
 * the cell or its index; the decisions are made there. An index of -1 means empty, and several
 * touches test for it. Image and mark references may be unset, so each is checked before use.
 */
#include "game/items/item_slot.h"

#include "engine/core/object.h"
#include "game/account/record/player_info.h"
#include "game/items/inventory.h"
#include "game/items/lobby_item_pages.h"

void ItemSlot::Start() {
    Page();
}

// Finds the page once and keeps it: first the lobby's registered page, then a search through the
// scene's objects. Both can come up empty, so callers must test the result; a later call then
// searches again.
Inventory* ItemSlot::Page() {
    if (!inventory) {
        if (Inventory* lobbyPage = LobbyItemPages::inventory()) {
            inventory = engine::Ref<Inventory>(lobbyPage);
        } else {
            inventory = engine::FindObjectOfType<Inventory>();
        }
    }
    return inventory.get();
}

void ItemSlot::SetSprites(SpritePtr icon, SpritePtr grade, SpritePtr emblem) {
    if (itemImage) itemImage->sprite = std::move(icon);
    if (background) background->sprite = std::move(grade);
    if (emblemImage) emblemImage->sprite = std::move(emblem);
}

void ItemSlot::ShowMark(const engine::Ref<engine::GameObject>& mark, bool shown) {
    if (mark) mark->SetActive(shown);
}

void ItemSlot::SetItemSlot(int32_t _invenIdx, SpritePtr icon, SpritePtr grade, SpritePtr emblem,
                           int32_t level) {
    invenIdx = _invenIdx;
    SetSprites(std::move(icon), std::move(grade), std::move(emblem));
    SetItemSlotLevel(level);
    // The marks come from the player's record, not from the caller. With no player or no such
    // item, both are hidden.
    const InvenItem* item = PlayerInfo::instance ? PlayerInfo::instance->Item(invenIdx) : nullptr;
    ShowMark(newItemImage, item && item->isNew);
    ShowMark(bookmark_image, item && item->isBookmark);
}

void ItemSlot::SetEquipSlot(int32_t _invenIdx, SpritePtr icon, SpritePtr grade, SpritePtr emblem,
                            int32_t level, bool _canLevelUp) {
    invenIdx = _invenIdx;
    SetSprites(std::move(icon), std::move(grade), std::move(emblem));
    SetItemSlotLevel(level);
    // In an equip cell this object marks an empty slot, so filling the cell hides it and
    // ResetEquipSlot shows it.
    ShowMark(newItemImage, false);
    canLevelUp = _canLevelUp;
    ShowMark(levelUpImage, canLevelUp);
}

void ItemSlot::SetFusionSlot(int32_t _invenIdx, SpritePtr icon, SpritePtr grade, SpritePtr emblem,
                             int32_t level) {
    invenIdx = _invenIdx;
    SetSprites(std::move(icon), std::move(grade), std::move(emblem));
    SetItemSlotLevel(level);
    const InvenItem* item = PlayerInfo::instance ? PlayerInfo::instance->Item(invenIdx) : nullptr;
    ShowMark(equipImage, item && item->isEquipped);
    ShowMark(bookmark_image, item && item->isBookmark);
}

// Takes the sprites and the finished level text from the other cell, so nothing is looked up
// again; only the emblem is supplied by the caller. The equipped mark is read afresh from the
// record.
void ItemSlot::SetFusionSlot(const ItemSlot& other, SpritePtr emblem) {
    invenIdx = other.invenIdx;
    SetSprites(other.itemImage ? other.itemImage->sprite : nullptr,
               other.background ? other.background->sprite : nullptr, std::move(emblem));
    itemLevel = other.itemLevel;
    if (levelText) levelText->text = other.levelText ? other.levelText->text : std::string();
    const InvenItem* item = PlayerInfo::instance ? PlayerInfo::instance->Item(invenIdx) : nullptr;
    ShowMark(equipImage, item && item->isEquipped);
}

void ItemSlot::SetItemSlot_Tutorial(const ItemSlot& other) {
    invenIdx = other.invenIdx;
    SetSprites(other.itemImage ? other.itemImage->sprite : nullptr,
               other.background ? other.background->sprite : nullptr,
               other.emblemImage ? other.emblemImage->sprite : nullptr);
    itemLevel = other.itemLevel;
    if (levelText) levelText->text = other.levelText ? other.levelText->text : std::string();
}

void ItemSlot::SetItemSlotLevel(int32_t level) {
    itemLevel = level;
    if (levelText) levelText->text = levelString + std::to_string(level);
}

void ItemSlot::SetItemSlotGrade(SpritePtr grade) {
    if (background) background->sprite = std::move(grade);
}

void ItemSlot::ResetItemSlot() {
    invenIdx = -1;
    Inventory* page = Page();
    // Without a page there is no empty sprite, and the images are given null instead.
    const SpritePtr empty = page ? page->empty_Sprite : nullptr;
    SetSprites(empty, empty, empty);
    if (levelText) levelText->text = emptyString;
    ShowMark(newItemImage, false);
    ShowMark(equipImage, false);
}

void ItemSlot::ResetEquipSlot() {
    invenIdx = -1;
    Inventory* page = Page();
    const SpritePtr empty = page ? page->empty_Sprite : nullptr;
    SetSprites(empty, empty, empty);
    if (levelText) levelText->text = emptyString;
    ShowMark(newItemImage, true);
    canLevelUp = false;
    ShowMark(levelUpImage, false);
}

void ItemSlot::OnUpImage() {
    canLevelUp = true;
    ShowMark(levelUpImage, true);
}

void ItemSlot::OffUpImage() {
    canLevelUp = false;
    ShowMark(levelUpImage, false);
}

void ItemSlot::Bookmark_Set() {
    const InvenItem* item = PlayerInfo::instance ? PlayerInfo::instance->Item(invenIdx) : nullptr;
    ShowMark(bookmark_image, item && item->isBookmark);
}

void ItemSlot::TouchInvenSlot(int32_t slotIdx) {
    if (Inventory* page = Page()) page->OnTouchInvenSlot(*this, slotIdx);
}

void ItemSlot::TouchEquipSlot(int32_t equipSlotIdx) {
    if (Inventory* page = Page()) page->OnTouchEquipSlot(*this, equipSlotIdx);
}

void ItemSlot::TouchFusionSlot() {
    Inventory* page = Page();
    // An active newItemImage blocks the touch here. SetFusionSlot leaves that object alone, so its
    // state has to be set elsewhere.
    if (!page || invenIdx < 0 || (newItemImage && newItemImage->activeSelf())) return;
    // The second call takes no argument, so the page must be told which cell is selected first.
    page->SetSelectedSlot(this);
    page->SetSelectedFusionItemSlot();
}

void ItemSlot::TouchSelectedFusionSlot() {
    if (Inventory* page = Page(); page && invenIdx >= 0) page->ResetFusionSlot(invenIdx);
}

void ItemSlot::ResetFusionItemSlot() {
    if (Inventory* page = Page()) page->ResetFusionItemSlot();
}

void ItemSlot::ResetSacrificeFusionItemSlot(int32_t idx) {
    if (Inventory* page = Page()) page->ResetSacrificeFusionItemSlot(idx);
}

void ItemSlot::TouchDisassembleSlot() {
    // The second argument gives the direction: 1 adds the item to the chosen ones, 0 in the method
    // below removes it.
    if (Inventory* page = Page(); page && invenIdx >= 0) page->Select_Disassemble_Slot(invenIdx, 1);
}

void ItemSlot::TouchDisassembleSlot_Seleted() {
    if (Inventory* page = Page(); page && invenIdx >= 0) page->Select_Disassemble_Slot(invenIdx, 0);
}

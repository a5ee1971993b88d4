#pragma once

#include <cstdint>
#include <memory>
#include <string>

#include "engine/core/behaviour.h"
#include "engine/core/game_object.h"
#include "engine/core/ref.h"
#include "engine/ui/image.h"
#include "engine/ui/sprite.h"
#include "engine/ui/text.h"

class Inventory;

// One cell of an item list: the bag page, the current hero's equip slots, the smithy lists and the
// tutorial's copies. It shows an item's icon, grade background, type emblem and level and passes its
// touches to the equipment page.
class ItemSlot : public engine::Behaviour {
public:
    static constexpr const char* levelString = "Lv. ";
    static constexpr const char* emptyString = "";

    int32_t invenIdx = -1;  // inventory index shown; -1 when empty
    int32_t itemLevel = 0;
    bool canLevelUp = false;

    engine::Ref<engine::Image> background;
    engine::Ref<engine::Image> itemImage;
    engine::Ref<engine::Image> emblemImage;
    engine::Ref<engine::GameObject> equipImage;
    engine::Ref<engine::Text> levelText;
    // The new mark in the bag; the empty-slot marker in an equip slot.
    engine::Ref<engine::GameObject> newItemImage;
    engine::Ref<engine::GameObject> checkImage;
    engine::Ref<engine::GameObject> levelUpImage;
    engine::Ref<engine::GameObject> bookmark_image;  // may be absent
    engine::Ref<Inventory> inventory;

    using SpritePtr = std::shared_ptr<engine::Sprite>;

    // A bag cell: index, level, the three sprites; the new and bookmark marks from the item.
    void SetItemSlot(int32_t _invenIdx, SpritePtr icon, SpritePtr grade, SpritePtr emblem, int32_t level);
    // An equip cell: as a bag cell, with the empty-slot marker hidden and the level-up mark by the flag.
    void SetEquipSlot(int32_t _invenIdx, SpritePtr icon, SpritePtr grade, SpritePtr emblem, int32_t level,
                      bool _canLevelUp);
    // A smithy cell: as a bag cell, with the equipped mark from the item.
    void SetFusionSlot(int32_t _invenIdx, SpritePtr icon, SpritePtr grade, SpritePtr emblem, int32_t level);
    // A copy of another cell with its own emblem; the equipped mark when the item is worn.
    void SetFusionSlot(const ItemSlot& other, SpritePtr emblem);
    // A copy of another cell (index, sprites, level and its text) for the lobby tutorial.
    void SetItemSlot_Tutorial(const ItemSlot& other);
    void SetItemSlotLevel(int32_t level);
    void SetItemSlotGrade(SpritePtr grade);
    // Empty cell: index -1, empty sprites, no level text; new and equipped marks hidden.
    void ResetItemSlot();
    // Empty equip cell: as above with the empty-slot marker shown and the level-up mark hidden.
    void ResetEquipSlot();
    void OnUpImage();
    void OffUpImage();
    void Bookmark_Set();

    // Touches: a bag cell by its cell number, an equip cell by its equip slot.
    void TouchInvenSlot(int32_t slotIdx);
    void TouchEquipSlot(int32_t equipSlotIdx);
    // Smithy touches: a fusion list cell chooses (covered cells do nothing) or un-chooses its item; the
    // filled main slot empties all three chosen slots, a filled material slot itself; a disassembly list
    // cell adds its item (while fewer than 100 are chosen) or removes it.
    void TouchFusionSlot();
    void TouchSelectedFusionSlot();
    void ResetFusionItemSlot();
    void ResetSacrificeFusionItemSlot(int32_t idx);
    void TouchDisassembleSlot();
    void TouchDisassembleSlot_Seleted();

protected:
    void Start() override;

private:
    Inventory* Page();
    void SetSprites(SpritePtr icon, SpritePtr grade, SpritePtr emblem);
    void ShowMark(const engine::Ref<engine::GameObject>& mark, bool shown);
};

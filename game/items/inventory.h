#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "engine/animation/animator.h"
#include "engine/core/behaviour.h"
#include "engine/core/game_object.h"
#include "engine/core/ref.h"
#include "engine/core/resources.h"
#include "engine/math/color.h"
#include "engine/ui/button.h"
#include "engine/ui/image.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/sprite.h"
#include "engine/ui/text.h"
#include "game/foundation/design_data/item_design_records.h"
#include "game/foundation/popups/popup_fade.h"
#include "game/items/fusion_control.h"
#include "game/items/hero_token_slot.h"
#include "game/items/item_slot.h"
#include "game/items/scroll_slot.h"

struct InvenItem;

// The lobby's equipment page (page 1): the current hero's six equip slots and summary, the list of the
// items no hero wears (100 to a page, by grade or by type), the scroll and hero-token lists and the
// item-info popup with its equip, take-off, level-up and bookmark buttons. Every change of the player
// record it makes follows a confirmed backend request.
class Inventory : public engine::Behaviour {
public:
    using SpritePtr = std::shared_ptr<engine::Sprite>;

    // ---- the page and its lists (scene-set) ----
    std::vector<engine::Ref<ItemSlot>> invenSlots;  // 100 cells of one bag page
    std::vector<engine::Ref<ItemSlot>> equipSlots;  // 6 cells, by equip slot
    int32_t invenSortingType = 0;                   // 0 by grade, 1 by type
    int32_t invenPageIdx = 0;
    engine::Ref<engine::GameObject> leftButton, rightButton;
    engine::Ref<engine::RectTransform> invenSizeFitter, contentSizeFitter;
    engine::Ref<ItemSlot> selectedSlot;
    int32_t selectedItemInvenIdx = -1;
    int32_t selectedInvenSlotIdx = -1;
    int32_t selectedEquipSlotIdx = -1;
    ItemInfo selectedItemInfo;
    ItemRandomOptionInfo selectedItemRandomOptionInfo;
    SpritePtr empty_Sprite;
    std::vector<SpritePtr> gradeBackgroundSprite;  // by grade
    std::vector<engine::Color> gradeColor;         // by grade
    std::vector<SpritePtr> gemSprites;             // by option grade - 1
    std::vector<std::string> gradeStrings;
    std::vector<std::string> itemBasicExplainPreStrings;  // by equip slot order of the type table
    std::string unlockGradeString;
    std::vector<std::string> itemOptionColorTag = {"<color=#C1C1C1>", "<color=#5DC35B>", "<color=#4F8BD4>",
                                                   "<color=#AD6EFF>", "<color=#F560CB>"};
    std::string epicColorTag = "<color=#FFF100>";
    static constexpr float oneSec = 1.0f;

    // ---- equipping and the hero summary ----
    engine::Ref<engine::GameObject> equipButton, unequipButton;
    bool isSwappingItem = false;
    engine::Ref<engine::GameObject> swappingPanel;
    int32_t selectSwapSlotIdx = -1;
    engine::Ref<engine::Image> heroGradeImage;
    engine::Ref<engine::Text> heroLevelText, heroNameText, heroFirstNameText, maxHpText, damageText,
        combatText;
    int32_t equipmentPanelTextsCount = 0;  // how many times the summary was rewritten

    // ---- the item-info popup ----
    engine::Ref<PopupFade> itemInfoPanel;
    engine::Ref<engine::Image> itemInfoItemImage, itemInfoItemBackgroundImage, itemInfoItemEmblem;
    engine::Ref<engine::Text> itemInfoNameText, itemInfoGradeText, itemInfoItemLevelText,
        itemInfoItemDetailText;
    engine::Ref<engine::Text> itemBasicExplainText;
    std::vector<engine::Ref<engine::Text>> itemFixOptionText;     // 2
    std::vector<engine::Ref<engine::Text>> itemRandomOptionText;  // 3
    std::vector<engine::Ref<engine::Image>> gemImages;            // 3
    std::vector<engine::Ref<engine::GameObject>> lockImgae;       // 3
    engine::Ref<engine::Text> ingredientText, levelUpGoldText;
    engine::Ref<engine::Image> ingredientImage;
    engine::Ref<engine::GameObject> optionChangeButton;
    engine::Ref<engine::Image> item_detail_bookmark;
    SpritePtr bookmark_on, bookmark_off;
    bool is_bookmarked = false;
    engine::Ref<engine::RectTransform> itemInfoOptionSizeFitter, itemInfoOptionSizeFitter_2;

    // ---- level-up ----
    engine::Ref<engine::Button> levelUpButton;
    engine::Ref<engine::GameObject> Eff_Level_Up_Item;
    engine::Ref<engine::Animator> itemInfoAnimator;  // trigger "LevelUp"

    // ---- scrolls and tokens ----
    std::vector<engine::Ref<ScrollSlot>> scrollSlots;  // 16 cells
    std::vector<engine::Ref<HeroTokenSlot>> heroTokenSlots;
    const engine::Prefab* obj_heroTokenSlot = nullptr;
    engine::Ref<engine::Transform> heroTokenList;
    engine::Ref<engine::RectTransform> scrollSizeFitter, tokenSizeFitter;

    // ---- the smithy ----
    engine::Ref<PopupFade> fusionWindow;
    engine::Ref<FusionControl> fusion;
    int32_t fusionButtonsRestored = 0;

    // ---- item model and list ----
    // The set-up of the page's creation: texts, item types from the item table, equip slots, lists,
    // the weapon type.
    void InitInventory();
    void InitInvenPage(int32_t unused = 0);
    void SortInvenItemsOrderByGrade();
    void SortInvenItemsOrderByType();
    void TouchSortButton();
    void PageUP();
    void PageDown();
    const ItemInfo* GetSelectedItemInfo(int32_t itemIdx);
    const ItemRandomOptionInfo* GetSelectedItemRandomOptionInfo(int32_t optionIdx);
    int32_t GetItemStatusValue(int32_t itemIdx, int32_t grade, int32_t level) const;
    int32_t GetSelecedItemInvenIdx() const { return selectedItemInvenIdx; }
    void SetSelectedItemInvenIdx(int32_t idx) { selectedItemInvenIdx = idx; }
    void SetSelectedInvenSlotIdx(int32_t idx) { selectedInvenSlotIdx = idx; }
    void SetSelectedEquipSlot(int32_t idx) { selectedEquipSlotIdx = idx; }
    void SetSelectedSlot(ItemSlot* slot);
    // The bag in the current order, before paging: the inventory indexes of the items no hero wears.
    std::vector<int32_t> SortedInvenItems() const;
    // The sprites of an item's cell.
    SpritePtr ItemIcon(const InvenItem& item) const;
    SpritePtr GradeBackground(int32_t grade) const;
    static SpritePtr TypeEmblem(int32_t itemType);

    // ---- equipping ----
    void EquipItem();
    void CanEquipItem_Server(int32_t user_index, int32_t user_item_index, int32_t item_type);
    void UnequipItem(bool isFusion);
    void UnEquipItem_Server();
    void SwapItem(int32_t equipSlotIdx);
    void SwapItem_Simple(int32_t equipSlotIdx, int32_t user_item_index);
    void Equip_Item_All(int32_t hero_index);
    void TouchSwapSlot(int32_t equipSlotIdx);
    void EndSwappingItem();
    // Apply or take back one item's main stat, fixed options and random options on the stat slots.
    void PlusItemStatus(int32_t user_item_index);
    void MinusItemStatus(int32_t user_item_index);
    void InitEquipItem();
    int32_t GetEquippedWeaponType() const;
    void SetEquipmentPanelTexts(bool isChangeHero);
    std::string Get_Inven_ATK() const;
    std::string Get_Inven_HP() const;

    // ---- item info and bookmarks ----
    void ShowItemInfo(SpritePtr icon, int32_t level);
    void UpdateItemInfoRandomOption(int32_t user_item_index, int32_t optionSlot);
    void ExitItemInfo();
    void Item_Bookmark();
    void Item_Bookmark_Server(int32_t user_index, int32_t user_item_index);
    // The touch of a bag cell or an equip cell (the cell's own touch operations come here).
    void OnTouchInvenSlot(ItemSlot& slot, int32_t slotIdx);
    void OnTouchEquipSlot(ItemSlot& slot, int32_t equipSlotIdx);

    // ---- level-up ----
    void LevelUpItem();
    void LevelUpItem_Server();
    bool CanLevelUpEquipItem(int32_t equipSlotIdx) const;
    void InitEquipItemLevelUp();
    // Redraws the popup and the cell after the popup's item gained `levelsGained` levels elsewhere (the
    // multi level-up): the stat slot moves by the value gained.
    void Set_Item_Info(int32_t levelsGained);
    void LevelUpTutorial();
    // The popup's multi level-up button: opens the multi level-up panel for the popup's item.
    void Open_LevelUp_Multi();

    // ---- scrolls and tokens ----
    void InitUserScroll();
    void InitUserScrollSpecial();
    void UpdateScrollSlot(int32_t scrollIdx, int32_t change);
    void UpdateScrollSlotSpecial(int32_t entry);
    void CreateUserHeroToken();
    void InitUserHeroToken();
    void UpdateHeroTokenSlot(int32_t hero_index);
    // The hero keys with tokens in the token list's order (grade high to low, then hero number).
    std::vector<int32_t> TokenOrder(bool withTokensOnly) const;

    // ---- the smithy (its fusion list comes with the smithy screens) ----
    void CanFusionItem() {}
    void InstantiateFusionItemSlot() {}
    void ExitFusionWindow();
    void OnSelectedFusionItemButtons();

protected:
    void Awake() override;
    void Start() override;
    void OnDestroy() override;

private:
    static InvenItem* MutableItem(int32_t user_item_index);
    const InvenItem* SelectedItem() const;
    void FillEquipCell(int32_t equipSlotIdx, const InvenItem& item, bool levelUp);
    void DrawLevelUpResult(const InvenItem& item);
    void ApplyLevelUpStat(const InvenItem& item, int32_t oldLevel);
    void LocalUnequip(int32_t equipSlotIdx);
    void RegisterHooks(bool on);
    void RebuildLayouts();
    HeroTokenSlot* TokenCell(int32_t hero_index, bool create);
    void ShowNotice(const char* key);
    static std::string Text(const std::string& key);
    static void SetText(const engine::Ref<engine::Text>& text, const std::string& value);
    static void SetShown(const engine::Ref<engine::GameObject>& object, bool shown);

    bool firstRunDone_ = false;
    bool levelUpHighest_ = false;
};

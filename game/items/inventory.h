#pragma once

#include <array>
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
#include "game/backend_api/records/combine_item_reply.h"
#include "game/foundation/design_data/item_design_records.h"
#include "game/foundation/popups/popup_fade.h"
#include "game/items/fusion_control.h"
#include "game/items/hero_token_slot.h"
#include "game/items/item_option_change_panel.h"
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
    engine::Ref<PopupFade> fusionWindow;  // the smithy panel, close route 3
    engine::Ref<FusionControl> fusion;

    // ---- fusion: the candidate list and the three chosen slots (0 main, 1 and 2 materials) ----
    std::vector<engine::Ref<ItemSlot>> fusionSlots;
    const engine::Prefab* fusionSlotTemplate = nullptr;  // the list-cell template (carries an ItemSlot)
    std::vector<engine::Ref<ItemSlot>> selectedFusionItemSlots;  // 3
    std::vector<engine::Ref<ItemSlot>> selectedItemFusionSlots = std::vector<engine::Ref<ItemSlot>>(3);
    std::vector<engine::Ref<engine::Button>> selectedFusionItemButtons;
    engine::Ref<engine::Button> fusionButton;
    SpritePtr fusion_check_item, fusion_check_material;
    engine::Ref<engine::GameObject> ment_NoFusion;
    bool canFusion = false;
    engine::Ref<engine::GameObject> redImage;
    engine::Ref<engine::RectTransform> contentRectTransform, fusionRectTransform;

    // ---- fusion result ----
    std::vector<engine::Ref<engine::Text>> fusionResultText;          // 0 name, 1 grade, 2 new-option title
    std::vector<engine::Ref<engine::Text>> fusionOptionIncreaseText;  // 0 old cap, 1 new cap, 2 new option
    engine::Ref<engine::Image> fusionResultGemImage;
    engine::Ref<engine::GameObject> fusionResultBaseOptionParent;
    engine::Ref<engine::Text> fusionResultBaseOptionName;
    std::vector<engine::Ref<engine::Text>> fusionResultBaseOptionTexts;  // 2: before, after
    engine::Ref<engine::GameObject> fusionRefundTitle;
    std::vector<engine::Ref<engine::Text>> fusionRefundTexts;    // 0 gold, 1 scrolls
    std::vector<engine::Ref<engine::Image>> fusionRefundImages;  // 0 gold, 1 scrolls
    std::vector<engine::Ref<engine::GameObject>> Fusion_Result_Eff_Back,
        Fusion_Result_Eff_Front;  // by grade - 1
    engine::Ref<engine::GameObject> fusionResultPanel;

    // ---- disassembly ----
    std::vector<engine::Ref<ItemSlot>> disassembleSlots;  // 100
    std::vector<int32_t> disassemble_item_list;
    int32_t slots_count = 0;
    int32_t result_gold = 0;
    std::array<int32_t, 8> result_scroll{};
    engine::Ref<engine::Text> disassemble_cnt_text, disassemble_page_text;
    engine::Ref<engine::GameObject> disassemble_Next, disassemble_Previous, ment_NoAssemble;
    engine::Ref<engine::RectTransform> disassemble_contentRectTransform, disassembleRectTransform;

    // ---- option change ----
    engine::Ref<ItemOptionChangePanel> itemOptionChangePanel;
    engine::Ref<PopupFade> itemOptionChangePanelParent;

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

    // ---- fusion ----
    void InitFusionSlot();
    void CanFusionItem();
    void InstantiateFusionItemSlot();
    void SetSelectedFusionItemSlot();
    void ResetFusionSlot(int32_t _invenIdx);
    void ResetSelectedFusionSlot(int32_t _idx);
    void ResetSacrificeFusionItemSlot();
    // The touches of the filled chosen slots: the main slot empties all three, a material only itself.
    void ResetFusionItemSlot();
    void ResetSacrificeFusionItemSlot(int32_t _idx);
    void OnFusionButton();
    void OffFusionButton();
    void OnSelectedFusionItemButtons();
    void ExitFusionWindow();
    // The candidate groups, highest grade first, then by item type; each group's items by level. With
    // `belowGrade` the groups of that grade and above are left out.
    std::vector<std::vector<int32_t>> FusionGroups(int32_t belowGrade) const;

    // ---- fusion request and result ----
    void TouchFusionButton();
    void FusionItem_Server();
    // The refund block shows what the fusion's reply refunded.
    void SetFusionResultWindow(const CombineItemReply& reply);
    void SetFusionResultItemName();
    void SetFusionResultEffect(int32_t grade);
    void ResetFusionResultEffect();
    void ResetOriginFusionSlot();
    void ResetMaterialSlots();
    void ExitFusionResultWindow();

    // ---- disassembly ----
    // The items that can be disassembled, in list order: not worn, grade 3 or lower.
    std::vector<int32_t> DisassembleCandidates() const;
    void StartDisassembleSelection();
    void InitDisassembleSlot(int32_t page);
    void Select_Disassemble_Slot(int32_t inven_index, int32_t isAdd);
    void DisassembleSlot_Grade_Select(int32_t grade);
    void Disassemble_Result_Calculation();
    void TouchDisassembleButton();
    void Disassemble_Server();
    // The selection as it may be sent: distinct items still owned, not worn and of grade 3 or lower, at
    // most 100, in the order chosen.
    std::vector<int32_t> DisassembleSendList() const;

    // ---- option change and comparison ----
    void TouchItemOptionChangeButton();
    void ChangeItemRanOption(int32_t _preOptionIdx, int32_t _newOptionIdx);
    void MinusEquipItemStatus();
    void PlusEquipItemStatus();
    void Compare_Items();
    // The gem of an option grade (1 to 5); null outside.
    SpritePtr GemSprite(int32_t optionGrade) const;
    static const ItemRandomOptionInfo* OptionRecord(int32_t option);
    // Whether the current hero wears the item.
    bool WornByCurrentHero(int32_t user_item_index) const;
    // Reads the whole bag again from the backend (after a confirmation that does not fit the record).
    void ReloadItems();

protected:
    void Awake() override;
    void Start() override;
    void OnDestroy() override;

private:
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

    engine::Routine FitContent(engine::Ref<engine::RectTransform> content,
                               engine::Ref<engine::RectTransform> body);
    void SetCheck(ItemSlot& cell, const SpritePtr& sprite) const;
    void SetCover(ItemSlot& cell, bool covered) const;
    void FillFusionCell(ItemSlot& cell, const InvenItem& item);
    void ApplyFusion(const CombineItemReply& reply, int32_t mainIdx, int32_t material1, int32_t material2);
    void RestoreAfterFailedFusion();
    void SetDisassembleCounter();
    void ApplyDisassemble(const std::vector<int32_t>& sent, int32_t gold,
                          const std::array<int32_t, 8>& scrolls);

    bool firstRunDone_ = false;
    bool levelUpHighest_ = false;
};

#include "content/scenes/inventory_panel.h"

#include <memory>
#include <string>

#include "content/scenes/scene_parts.h"
#include "engine/core/game_object.h"
#include "engine/core/resources.h"
#include "engine/ui/button.h"
#include "engine/ui/graphic.h"
#include "engine/ui/image.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/sprite.h"
#include "engine/ui/text.h"
#include "game/items/hero_token_slot.h"
#include "game/items/inventory.h"
#include "game/items/item_slot.h"
#include "game/items/level_up_item_eff.h"
#include "game/items/scroll_slot.h"

namespace content::scenes {

namespace {

engine::GameObject* Hidden(const std::string& name, engine::Transform* parent) {
    engine::GameObject* node = Node(name, parent);
    node->SetActive(false);
    return node;
}

engine::Button* MakeButton(const std::string& name, engine::Transform* parent,
                           std::function<void()> onClick) {
    auto* button = Part<engine::Button>(name, parent);
    button->onClick.AddListener(std::move(onClick));
    return button;
}

// A cell's touch area: clear, over the whole cell, so that a tap anywhere on the cell reaches it.
void MakeTouchArea(ItemSlot* cell, std::function<void()> onClick) {
    engine::Button* touch = MakeButton("Touch", cell->transform(), std::move(onClick));
    auto* rect = touch->gameObject()->GetComponent<engine::RectTransform>();
    rect->SetAnchorMin(engine::Vector2(0.0f, 0.0f));
    rect->SetAnchorMax(engine::Vector2(1.0f, 1.0f));
    rect->SetSizeDelta(engine::Vector2(0.0f, 0.0f));
    touch->gameObject()->AddComponent<engine::Image>()->color = engine::Color(1.0f, 1.0f, 1.0f, 0.0f);
}

// Anchors `object` to its parent's rectangle from `min` to `max` (fractions), inset by `inset` pixels on
// each side; returns it.
engine::GameObject* Span(engine::GameObject* object, engine::Vector2 min, engine::Vector2 max, float inset) {
    auto* rect = object->GetComponent<engine::RectTransform>();
    rect->SetAnchorMin(min);
    rect->SetAnchorMax(max);
    rect->SetSizeDelta(engine::Vector2(-2.0f * inset, -2.0f * inset));
    rect->SetAnchoredPosition(engine::Vector2(0.0f, 0.0f));
    return object;
}

// A mark at a corner of its cell (`corner` (0, 0) lower left to (1, 1) upper right), 28 pixels square.
engine::GameObject* CornerMark(engine::GameObject* mark, engine::Vector2 corner) {
    auto* rect = mark->GetComponent<engine::RectTransform>();
    rect->SetAnchorMin(corner);
    rect->SetAnchorMax(corner);
    rect->SetSizeDelta(engine::Vector2(28.0f, 28.0f));
    rect->SetAnchoredPosition(
        engine::Vector2(corner.x > 0.5f ? -18.0f : 18.0f, corner.y > 0.5f ? -18.0f : 18.0f));
    return mark;
}

// One item cell: background, icon, emblem, level text and its marks, each over its part of the cell
// whatever size the cell is given: the background whole, the icon inside it, the emblem at its upper
// left, the level along its foot at a readable size, the marks at its corners.
ItemSlot* MakeItemCell(const std::string& name, engine::Transform* parent, Inventory* page) {
    engine::GameObject* root = Node(name, parent);
    engine::Transform* t = root->transform();
    auto* cell = root->AddComponent<ItemSlot>();
    cell->inventory = page;
    cell->background = Part<engine::Image>("Background", t);
    Span(cell->background->gameObject(), engine::Vector2(0.0f, 0.0f), engine::Vector2(1.0f, 1.0f), 0.0f);
    cell->itemImage = Part<engine::Image>("Icon", t);
    Span(cell->itemImage->gameObject(), engine::Vector2(0.0f, 0.2f), engine::Vector2(1.0f, 1.0f), 14.0f);
    cell->emblemImage = Part<engine::Image>("Emblem", t);
    CornerMark(cell->emblemImage->gameObject(), engine::Vector2(0.0f, 1.0f));
    cell->levelText = Part<engine::Text>("Level", t);
    Span(cell->levelText->gameObject(), engine::Vector2(0.0f, 0.0f), engine::Vector2(1.0f, 0.3f), 2.0f);
    cell->levelText->fontSize = 26;
    cell->levelText->alignment = engine::TextAnchor::MiddleCenter;
    cell->levelText->raycastTarget = false;
    cell->newItemImage = Hidden("New", t);
    CornerMark(cell->newItemImage.get(), engine::Vector2(1.0f, 1.0f));
    cell->equipImage = Hidden("Equipped", t);
    CornerMark(cell->equipImage.get(), engine::Vector2(0.0f, 0.0f));
    cell->checkImage = Hidden("Check", t);
    CornerMark(cell->checkImage.get(), engine::Vector2(1.0f, 0.0f));
    cell->levelUpImage = Hidden("Level Up", t);
    CornerMark(cell->levelUpImage.get(), engine::Vector2(1.0f, 0.0f));
    cell->bookmark_image = Hidden("Bookmark", t);
    CornerMark(cell->bookmark_image.get(), engine::Vector2(0.0f, 1.0f));
    return cell;
}

// The item information laid out as a window of its own (960 x 1280), top to bottom: the item's picture
// beside its name, grade and level; its description and its base effect across the window, each wrapped
// in a box tall enough for its lines; its fixed and random options one a row, each random option's gem
// and lock at the row's right end; the scrolls and gold its level-up costs; then its buttons along the
// foot. Every text wraps at word boundaries in a box of its own, so that none is cut at the window's edge
// or by a neighbour.
void LayOutItemInfo(Inventory& page, engine::Transform& p) {
    const auto text = [](engine::Text* label, engine::Vector2 at, engine::Vector2 size, int32_t fontSize,
                         engine::TextAnchor anchor) {
        if (!label) return;
        Put(label->gameObject(), at, size);
        label->fontSize = fontSize;
        label->alignment = anchor;
        label->horizontalOverflow = engine::HorizontalWrapMode::Wrap;
        label->raycastTarget = false;
    };
    const auto place = [](engine::GameObject* object, engine::Vector2 at, engine::Vector2 size) {
        if (!object) return;
        Put(object, at, size);
        // A button with nothing to draw is given a face, so that it is seen and takes taps.
        if (object->GetComponent<engine::Button>() && !object->GetComponent<engine::Graphic>())
            object->AddComponent<engine::Image>();
    };
    const auto left = engine::TextAnchor::MiddleLeft;
    // The picture and its frame; the emblem at the picture's upper left corner.
    if (page.itemInfoItemBackgroundImage)
        place(page.itemInfoItemBackgroundImage->gameObject(), {-330.0f, 400.0f}, {200.0f, 200.0f});
    if (page.itemInfoItemImage)
        place(page.itemInfoItemImage->gameObject(), {-330.0f, 400.0f}, {170.0f, 170.0f});
    if (page.itemInfoItemEmblem)
        place(page.itemInfoItemEmblem->gameObject(), {-405.0f, 475.0f}, {56.0f, 56.0f});
    text(page.itemInfoNameText.get(), {120.0f, 465.0f}, {600.0f, 70.0f}, 40, left);
    text(page.itemInfoGradeText.get(), {120.0f, 400.0f}, {600.0f, 50.0f}, 30, left);
    text(page.itemInfoItemLevelText.get(), {120.0f, 345.0f}, {600.0f, 50.0f}, 30, left);
    // What the item is and what it does.
    text(page.itemInfoItemDetailText.get(), {0.0f, 205.0f}, {880.0f, 150.0f}, 28,
         engine::TextAnchor::UpperLeft);
    text(page.itemBasicExplainText.get(), {0.0f, 90.0f}, {880.0f, 70.0f}, 28, left);
    // The options, one a row.
    if (page.itemInfoOptionSizeFitter) {
        Put(page.itemInfoOptionSizeFitter->gameObject(), {0.0f, -110.0f}, {880.0f, 320.0f});
        constexpr float kRow = 62.0f;
        constexpr float kTop = 160.0f - kRow * 0.5f;
        int32_t row = 0;
        for (const engine::Ref<engine::Text>& fixed : page.itemFixOptionText) {
            text(fixed.get(), {0.0f, kTop - kRow * static_cast<float>(row++)}, {880.0f, kRow - 6.0f}, 28,
                 left);
        }
        for (size_t k = 0; k < page.itemRandomOptionText.size(); ++k) {
            engine::Text* option = page.itemRandomOptionText[k].get();
            if (!option) continue;
            engine::Transform* line = option->transform()->parent();
            const float y = kTop - kRow * static_cast<float>(row++);
            if (line) Put(line->gameObject(), {0.0f, y}, {880.0f, kRow - 6.0f});
            text(option, {-40.0f, 0.0f}, {800.0f, kRow - 6.0f}, 28, left);
            if (k < page.gemImages.size() && page.gemImages[k])
                place(page.gemImages[k]->gameObject(), {410.0f, 0.0f}, {48.0f, 48.0f});
            if (k < page.lockImgae.size()) place(page.lockImgae[k].get(), {410.0f, 0.0f}, {48.0f, 48.0f});
        }
    }
    if (page.itemInfoOptionSizeFitter_2)
        Put(page.itemInfoOptionSizeFitter_2->gameObject(), {0.0f, -110.0f}, {880.0f, 320.0f});
    // The level-up's cost.
    if (page.ingredientImage) place(page.ingredientImage->gameObject(), {-390.0f, -330.0f}, {70.0f, 70.0f});
    text(page.ingredientText.get(), {-190.0f, -330.0f}, {300.0f, 60.0f}, 30, left);
    text(page.levelUpGoldText.get(), {200.0f, -330.0f}, {400.0f, 60.0f}, 30, left);
    // The buttons: compare and option change over the equip and level-up row the lobby places.
    place(p.Find("Compare") ? p.Find("Compare")->gameObject() : nullptr, {-200.0f, -440.0f},
          {300.0f, 100.0f});
    place(page.optionChangeButton.get(), {200.0f, -440.0f}, {300.0f, 100.0f});
    place(p.Find("Bookmark") ? p.Find("Bookmark")->gameObject() : nullptr, {-400.0f, 570.0f}, {90.0f, 90.0f});
}

}  // namespace

void RegisterInventoryTemplates() {
    engine::RegisterTemplate(kHeroTokenSlotPath, [](engine::GameObject& root) {
        auto* cell = root.AddComponent<HeroTokenSlot>();
        cell->background = Part<engine::Image>("Background", root.transform());
        cell->tokenImage = Part<engine::Image>("Token", root.transform());
        cell->countText = Part<engine::Text>("Count", root.transform());
        Part<engine::Button>("Touch", root.transform())->onClick.AddListener([cell] {
            cell->TouchTokenSlot();
        });
    });
}

Inventory* BuildInventoryPanel(engine::Transform* parent) {
    engine::GameObject* root = Node("Inventory", parent);
    engine::Transform* ui = root->transform();
    auto* page = root->AddComponent<Inventory>();

    page->empty_Sprite = engine::Sprite::Create("item_empty", 96.0f, 96.0f);
    for (int32_t g = 0; g < 7; ++g) {
        page->gradeBackgroundSprite.push_back(
            engine::Sprite::Create("grade_bg_" + std::to_string(g), 96.0f, 96.0f));
    }
    page->gradeColor = {engine::Color(0.76f, 0.76f, 0.76f), engine::Color(0.36f, 0.76f, 0.36f),
                        engine::Color(0.31f, 0.55f, 0.83f), engine::Color(0.68f, 0.43f, 1.0f),
                        engine::Color(0.96f, 0.38f, 0.8f),  engine::Color(1.0f, 0.95f, 0.0f),
                        engine::Color(0.97f, 0.21f, 0.22f)};
    for (int32_t k = 1; k <= 5; ++k)
        page->gemSprites.push_back(engine::Sprite::Create("gem_" + std::to_string(k), 32.0f, 32.0f));

    // The current hero: summary and the six equip cells.
    engine::Transform* summary = Node("Hero Summary", ui)->transform();
    page->heroGradeImage = Part<engine::Image>("Grade", summary);
    page->heroLevelText = Part<engine::Text>("Hero Level", summary);
    page->heroNameText = Part<engine::Text>("Name", summary);
    page->heroFirstNameText = Part<engine::Text>("First Name", summary);
    page->maxHpText = Part<engine::Text>("Max HP", summary);
    page->damageText = Part<engine::Text>("Hero Attack", summary);
    page->combatText = Part<engine::Text>("Combat", summary);
    engine::Transform* equip = Node("Equip Slots", ui)->transform();
    for (int32_t s = 0; s < 6; ++s) {
        ItemSlot* cell = MakeItemCell("Equip Slot " + std::to_string(s), equip, page);
        MakeTouchArea(cell, [cell, s] { cell->TouchEquipSlot(s); });
        page->equipSlots.push_back(cell);
    }

    // The bag: 100 cells, the arrows and the sort button.
    page->contentSizeFitter = Node("Content", ui)->GetComponent<engine::RectTransform>();
    engine::GameObject* bag = Node("Bag", ui);
    page->invenSizeFitter = bag->GetComponent<engine::RectTransform>();
    for (int32_t i = 0; i < 100; ++i) {
        ItemSlot* cell = MakeItemCell("Item Slot " + std::to_string(i), bag->transform(), page);
        MakeTouchArea(cell, [cell, i] { cell->TouchInvenSlot(i); });
        cell->gameObject()->SetActive(false);
        page->invenSlots.push_back(cell);
    }
    page->leftButton = MakeButton("Page Left", ui, [page] { page->PageDown(); })->gameObject();
    page->rightButton = MakeButton("Page Right", ui, [page] { page->PageUP(); })->gameObject();
    MakeButton("Sort", ui, [page] { page->TouchSortButton(); });
    MakeButton("Smithy", ui, [page] { page->InitFusionSlot(); });
    page->redImage = Hidden("Fusion Red Dot", ui);

    // The scroll list and the token list.
    engine::GameObject* scrolls = Node("Scrolls", ui);
    page->scrollSizeFitter = scrolls->GetComponent<engine::RectTransform>();
    for (int32_t k = 0; k < 16; ++k) {
        engine::GameObject* cell = Hidden("Scroll Slot " + std::to_string(k), scrolls->transform());
        auto* slot = cell->AddComponent<ScrollSlot>();
        slot->countText = Part<engine::Text>("Count", cell->transform());
        page->scrollSlots.push_back(slot);
    }
    engine::GameObject* tokens = Node("Hero Tokens", ui);
    page->tokenSizeFitter = tokens->GetComponent<engine::RectTransform>();
    page->heroTokenList = tokens->transform();
    page->obj_heroTokenSlot = engine::Resources::LoadPrefab(kHeroTokenSlotPath);

    // The item-info popup.
    PopupFade* popup = MakePopup("Item Info Panel", ui, 2);
    page->itemInfoPanel = popup;
    // Modal over the bag: a tap beside its buttons reaches nothing under it.
    MakeModal(*popup->gameObject());
    engine::Transform* p = popup->transform();
    page->itemInfoItemImage = Part<engine::Image>("Icon", p);
    page->itemInfoItemBackgroundImage = Part<engine::Image>("Background", p);
    page->itemInfoItemEmblem = Part<engine::Image>("Emblem", p);
    page->itemInfoNameText = Part<engine::Text>("Name", p);
    page->itemInfoGradeText = Part<engine::Text>("Grade", p);
    page->itemInfoItemLevelText = Part<engine::Text>("Level", p);
    page->itemInfoItemDetailText = Part<engine::Text>("Detail", p);
    page->itemBasicExplainText = Part<engine::Text>("Base", p);
    engine::GameObject* options = Node("Options", p);
    page->itemInfoOptionSizeFitter = options->GetComponent<engine::RectTransform>();
    page->itemInfoOptionSizeFitter_2 = Node("Options 2", p)->GetComponent<engine::RectTransform>();
    for (int32_t k = 0; k < 2; ++k)
        page->itemFixOptionText.push_back(
            Part<engine::Text>("Fixed " + std::to_string(k), options->transform()));
    for (int32_t k = 0; k < 3; ++k) {
        engine::Transform* row = Node("Random " + std::to_string(k), options->transform())->transform();
        page->itemRandomOptionText.push_back(Part<engine::Text>("Text", row));
        auto* gem = Part<engine::Image>("Gem", row);
        gem->gameObject()->SetActive(false);
        page->gemImages.push_back(gem);
        page->lockImgae.push_back(Hidden("Lock", row));
    }
    page->ingredientText = Part<engine::Text>("Scrolls", p);
    page->ingredientImage = Part<engine::Image>("Scroll Icon", p);
    page->levelUpGoldText = Part<engine::Text>("Gold", p);
    page->optionChangeButton =
        MakeButton("Option Change", p, [page] { page->TouchItemOptionChangeButton(); })->gameObject();
    page->optionChangeButton->SetActive(false);
    MakeButton("Compare", p, [page] { page->Compare_Items(); });
    page->bookmark_on = engine::Sprite::Create("bookmark_on", 48.0f, 48.0f);
    page->bookmark_off = engine::Sprite::Create("bookmark_off", 48.0f, 48.0f);
    auto* bookmark = MakeButton("Bookmark", p, [page] { page->Item_Bookmark(); });
    page->item_detail_bookmark = bookmark->gameObject()->AddComponent<engine::Image>();
    page->equipButton = MakeButton("Equip", p, [page] { page->EquipItem(); })->gameObject();
    page->unequipButton = MakeButton("Unequip", p, [page] { page->UnequipItem(false); })->gameObject();
    engine::Button* levelUp = MakeButton("Level Up", p, [page] { page->LevelUpItem(); });
    page->levelUpButton = levelUp;

    LayOutItemInfo(*page, *p);

    // The level-up effect blocks the popup while it plays.
    engine::GameObject* effect = Hidden("Eff_Level_Up_Item", p);
    auto* block = effect->AddComponent<Level_Up_Item_Eff>();
    block->Levelup_Btn = levelUp;
    block->blockPanel = Hidden("Block Panel", p);
    page->Eff_Level_Up_Item = effect;
    return page;
}

}  // namespace content::scenes

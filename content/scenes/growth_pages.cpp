#include "content/scenes/growth_pages.h"

#include <functional>
#include <string>

#include "content/scenes/scene_parts.h"
#include "engine/animation/animator.h"
#include "engine/core/game_object.h"
#include "engine/core/resources.h"
#include "engine/ui/button.h"
#include "engine/ui/image.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/text.h"
#include "game/foundation/design_data/data_manager.h"
#include "game/items/ability_manager.h"
#include "game/items/ability_multi_result_panel.h"
#include "game/items/character_select_manager.h"
#include "game/items/hero_select_slot.h"
#include "game/items/level_up_multi_manager.h"
#include "game/items/mastery_manager.h"
#include "game/lobby/widgets/ui_animator_event.h"

namespace content::scenes {

namespace {

constexpr int32_t kHeroRows = 22;
constexpr int32_t kTalents = 9;
constexpr int32_t kMasteries = 12;

engine::GameObject* Hidden(const std::string& name, engine::Transform* parent) {
    engine::GameObject* node = Node(name, parent);
    node->SetActive(false);
    return node;
}

engine::Text* Label(const std::string& name, engine::Transform* parent) {
    return Part<engine::Text>(name, parent);
}

template <typename T>
T* ScreenOf(const char* name, engine::Transform* parent) {
    return Node(name, parent)->AddComponent<T>();
}

engine::Button* MakeButton(const std::string& name, engine::Transform* parent,
                           std::function<void()> onClick) {
    auto* button = Part<engine::Button>(name, parent);
    button->onClick.AddListener(std::move(onClick));
    return button;
}

}  // namespace

void RegisterGrowthTemplates() {
    engine::RegisterTemplate(kAbilityMultiResultPath, [](engine::GameObject& root) {
        auto* row = root.AddComponent<Ability_Multi_Result_Panel>();
        engine::Transform* t = root.transform();
        row->ability_image = Part<engine::Image>("Icon", t);
        row->ability_name = Label("Name", t);
        row->before_lv = Label("Before", t);
        row->after_lv = Label("After", t);
        row->anim = root.AddComponent<engine::Animator>();
    });
}

CharacterSelectManager* BuildHeroPage(engine::Transform* parent) {
    auto* page = ScreenOf<CharacterSelectManager>("Character Select", parent);
    page->parent = Node("Model Parent", parent)->transform();
    PopupFade* list = MakePopup("Hero Panel", parent, 1);
    page->heroPanel = list;
    page->chromaPanel = MakePopup("Chroma Panel", parent, 10);
    engine::Transform* l = list->transform();
    const int32_t rows = DataManager::instance && !DataManager::instance->heroInfo.empty()
                             ? static_cast<int32_t>(DataManager::instance->heroInfo.size())
                             : kHeroRows;
    engine::Transform* slots = Node("Slots", l)->transform();
    for (int32_t i = 0; i < rows; ++i) {
        engine::GameObject* cell = Node("Slot " + std::to_string(i), slots);
        auto* slot = cell->AddComponent<HeroSelectSlot>();
        slot->characterSelectManager = page;
        slot->slotIdx = i;
        slot->heroSlotImage = Part<engine::Image>("Portrait", cell->transform());
        slot->herGradeIamge = Part<engine::Image>("Grade", cell->transform());
        slot->levelUpButton = Hidden("Up", cell->transform());
        MakeButton("Touch", cell->transform(), [slot] { slot->TouchSlot(); });
        page->heroSelectSlots.emplace_back(slot);
    }
    page->selectButton = MakeButton("Select", l, [page] { page->TouchSelectButton(); })->gameObject();
    page->levelUpButton = Node("Upgrade", l);
    page->summonButton = MakeButton("Summon", l, [page] { page->TouchSummonButton(); })->gameObject();
    page->buyButton = MakeButton("Buy", l, [page] { page->TouchBuyButton(); })->gameObject();
    page->skinButton = Node("Skin", l);
    page->heroGradeImage = Part<engine::Image>("Grade", l);
    page->heroNameText = Label("Name", l);
    page->heroTitleText = Label("Title", l);
    page->heroLevelText = Label("Level", l);
    page->heroHpText = Label("HP", l);
    page->heroAtkText = Label("ATK", l);
    for (int32_t i = 0; i < CharacterSelectManager::kMaxStar; ++i)
        page->heroStars.emplace_back(Hidden("Star " + std::to_string(i), l));

    // The upgrade panel.
    engine::Transform* u = Node("Upgrade Panel", parent)->transform();
    page->lvHeroImage = Part<engine::Image>("Portrait", u);
    page->lvHeroName = Label("Name", u);
    page->lvHeroLevel = Label("Level", u);
    page->lvHeroHp = Label("HP", u);
    page->lvHeroDamage = Label("ATK", u);
    page->lvIngredientText = Label("Scrolls", u);
    page->lvGoldText = Label("Gold", u);
    for (int32_t i = 0; i < 3; ++i) {
        engine::Transform* row = Node("Unlock " + std::to_string(i), u)->transform();
        page->lvUnlockTexts.emplace_back(Label("Text", row));
        page->lvLockImages.emplace_back(Node("Lock", row));
        page->lvUnlockImages.emplace_back(Hidden("Open", row));
    }
    page->lvHeroAnimator = Node("Figure", u)->AddComponent<engine::Animator>();
    page->Eff_Level_Up_Item = Hidden("Level Up Effect", u);
    page->upgrade_level_panel = Node("Level Tab", u);
    page->upgrade_level_obj = Node("Level Tab Parts", u);
    page->upgrade_star_panel = Hidden("Star Tab", u);
    page->upgrade_star_obj = Hidden("Star Tab Parts", u);
    page->alarm_level = Hidden("Level Alarm", u);
    page->alarm_star = Hidden("Star Alarm", u);
    page->upImage = Hidden("Hero Up Mark", parent);
    engine::Transform* s = page->upgrade_star_panel->transform();
    for (int32_t j = 0; j < CharacterSelectManager::kMaxStar; ++j) {
        engine::Transform* row = Node("Star " + std::to_string(j), s)->transform();
        page->hero_stars_upgrade.emplace_back(Hidden("Star", row));
        page->hero_star_blocks.emplace_back(Node("Block", row));
        page->block_effects.emplace_back(Hidden("Block Effect", row));
        page->hero_star_detail.emplace_back(Label("Detail", row));
    }
    page->star_material_text = Label("Tokens", s);
    page->star_material_gold = Label("Gold", s);
    page->star_up_btn =
        MakeButton("Star Up", s, [page] { page->TouchCharacterStarUpButton(); })->gameObject();
    page->star_max_btn = Hidden("Max Star", s);
    page->block_panel = Hidden("Block Panel", parent);

    // The token unlock.
    PopupFade* tokens = MakePopup("Token Panel", parent);
    page->combine_token_panel = tokens;
    page->tokenRemainText = Label("Remain", tokens->transform());
    page->tokenText = Label("Text", tokens->transform());
    page->tokenImage = Part<engine::Image>("Token", tokens->transform());
    page->combine_hero_panel = MakePopup("Combine Hero Panel", parent);
    MakeButton("Close", page->combine_hero_panel->transform(), [page] { page->Close_Combine_Panel(); });
    return page;
}

AbilityManager* BuildTalentPage(engine::Transform* parent) {
    auto* page = ScreenOf<AbilityManager>("Ability", parent);
    engine::Transform* t = page->transform();
    for (int32_t k = 0; k < kTalents; ++k) {
        engine::GameObject* slot = Node("Talent " + std::to_string(k), t);
        page->abilityRect.emplace_back(slot->GetComponent<engine::RectTransform>());
        page->abilityLevelText.emplace_back(Label("Level", slot->transform()));
        page->abilityNameText.emplace_back(Label("Name", slot->transform()));
        page->abilityImage.emplace_back(Part<engine::Image>("Icon", slot->transform()));
        page->abilityEffetGO.emplace_back(Hidden("Effect", slot->transform()));
        MakeButton("Explain", slot->transform(), [page, k] { page->ShowAbilityExplain(k); });
    }
    page->goldText = Label("Price", t);
    page->ability_Level_Text = Label("Total", t);
    page->levelUpButton = MakeButton("Level Up", t, [page] { page->pushLevelUpButton(); });
    MakeButton("Level Up Multi", t, [page] { page->pushLevelUpButton_Multi(); });
    page->blockPanel = Hidden("Block Panel", t);
    page->redHighlightImage = Hidden("Red Dot", t);
    page->upImage = Hidden("Up Mark", t);
    PopupFade* result = MakePopup("Ability Result Popup", parent);
    page->popupFade = result;
    engine::Transform* r = result->transform();
    page->abilityResultAnimator = result->gameObject()->AddComponent<engine::Animator>();
    // The result gives the back key and the top bar back (the end of its showing animation does it in the
    // shipped scene); its close button does the same.
    auto* events = result->gameObject()->AddComponent<UIAnimatorEvent>();
    MakeButton("Close", r, [events, result] {
        events->SetTruePopupManagerClose();
        result->Close();
    });
    page->abilityResultNameText = Label("Name", r);
    page->abilityResultImage = Part<engine::Image>("Icon", r);
    page->abilityResultPreLevelText = Label("Level Before", r);
    page->abilityResultLevelText = Label("Level After", r);
    page->abilityResultValueTitleText = Label("Value Title", r);
    page->abilityResultPreValueText = Label("Value Before", r);
    page->abilityResultValueText = Label("Value After", r);
    engine::GameObject* bubble = Hidden("Explain Bubble", t);
    page->abilityExplainRect = bubble->GetComponent<engine::RectTransform>();
    page->abilityExplain_Title = Label("Title", bubble->transform());
    page->abilityExplainText = Label("Text", bubble->transform());
    page->abilityExplainAnimator = bubble->AddComponent<engine::Animator>();
    page->explainTextColors = {engine::Color(0.74f, 1.0f, 0.64f, 1.0f),
                               engine::Color(0.71f, 0.85f, 1.0f, 1.0f),
                               engine::Color(1.0f, 0.75f, 0.95f, 1.0f)};
    page->abilityTitleText = Label("Talent Title", t);
    page->masteryTitleText = Label("Mastery Title", t);
    return page;
}

MasteryManager* BuildMasteryPage(engine::Transform* parent) {
    auto* page = ScreenOf<MasteryManager>("Mastery", parent);
    engine::Transform* t = page->transform();
    for (int32_t m = 0; m < kMasteries; ++m) {
        engine::GameObject* cell = Node("Mastery " + std::to_string(m), t);
        page->masteryLvTexts.emplace_back(Label("Level", cell->transform()));
        page->upImages.emplace_back(Hidden("Up", cell->transform()));
        MakeButton("Touch", cell->transform(), [page, m] { page->SelectMasteryButton(m); });
    }
    page->redHighlightImage = Hidden("Red Dot", t);
    PopupFade* popup = MakePopup("Select Mastery Panel", parent, 7);
    page->selectMasteryPanel = popup;
    engine::Transform* p = popup->transform();
    page->masteryBackgroundImage = Part<engine::Image>("Picture", p);
    page->mastery_grade = Part<engine::Image>("Grade", p);
    page->arrowImgae = Part<engine::Image>("Arrow", p);
    page->masteryIngredientImage = Part<engine::Image>("Scroll", p);
    page->masteryNameText = Label("Name", p);
    page->masteryLevelText = Label("Level", p);
    page->masteryDetailText = Label("Detail", p);
    page->masteryPreValueText = Label("Value", p);
    page->masteryValueText = Label("Next Value", p);
    page->masteryIngredientText = Label("Requirement", p);
    page->goldText = Label("Gold", p);
    page->levelUpText = Node("Level Up Label", p);
    page->maxLevelText = Hidden("Max Label", p);
    page->Eff_Level_Up_Item = Hidden("Level Up Effect", p);
    page->masterySelectAnimator = popup->gameObject()->AddComponent<engine::Animator>();
    MakeButton("Level Up", p, [page] { page->TouchLevelUpButton(); });
    return page;
}

Level_Up_Multi_Manager* BuildMultiLevelUp(engine::Transform* parent) {
    auto* panel = ScreenOf<Level_Up_Multi_Manager>("Level Up Multi", parent);
    PopupFade* popup = MakePopup("Level Up Multi Panel", parent);
    panel->levelUp_Multi_Panel = popup;
    engine::Transform* p = popup->transform();
    panel->item_Name = Label("Name", p);
    panel->item_Image = Part<engine::Image>("Picture", p);
    panel->item_Image_Back = Part<engine::Image>("Background", p);
    panel->levelUp_Multi_Before_Lv = Label("Before", p);
    panel->levelUp_Multi_After_Lv = Label("After", p);
    panel->plus_btn = MakeButton("Plus", p, [panel] { panel->Level_Set_Plus(); });
    panel->minus_btn = MakeButton("Minus", p, [panel] { panel->Level_Set_Minus(); });
    panel->levelUp_btn = MakeButton("Level Up", p, [panel] { panel->LevelUp_Click(); });
    panel->levelUp_Multi_Ment = Label("Message", p);
    panel->levelUp_Multi_Gold_Obj = Node("Gold Box", p);
    panel->levelUp_Multi_Gold = Label("Gold", panel->levelUp_Multi_Gold_Obj->transform());
    panel->levelUp_Multi_Material_Obj = Node("Scroll Box", p);
    engine::Transform* m = panel->levelUp_Multi_Material_Obj->transform();
    panel->levelUp_Multi_Material = Label("Scrolls", m);
    panel->levelUp_Multi_Material_Name = Label("Scroll Name", m);
    panel->levelUp_Multi_Material_Image = Part<engine::Image>("Scroll Icon", m);
    panel->eff_LevelUp = Hidden("Level Up Effect", p);
    PopupFade* results = MakePopup("Ability Multi Result Panel", parent);
    panel->ability_result_panel = results;
    panel->ability_result_parent = Node("Rows", results->transform())->GetComponent<engine::RectTransform>();
    panel->ability_result_pref = engine::Resources::LoadPrefab(kAbilityMultiResultPath);
    return panel;
}

}  // namespace content::scenes

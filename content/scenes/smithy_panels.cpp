#include "content/scenes/smithy_panels.h"

#include <functional>
#include <memory>
#include <string>

#include "content/scenes/scene_parts.h"
#include "engine/animation/animation_clip_info.h"
#include "engine/animation/animator.h"
#include "engine/animation/animator_controller.h"
#include "engine/core/game_object.h"
#include "engine/core/resources.h"
#include "engine/ui/button.h"
#include "engine/ui/image.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/scroll_rect.h"
#include "engine/ui/scrollbar.h"
#include "engine/ui/sprite.h"
#include "engine/ui/text.h"
#include "game/items/character_select_manager.h"
#include "game/items/chroma_skin_slot.h"
#include "game/items/compare_items_manager.h"
#include "game/items/disassemble_result.h"
#include "game/items/drag_scroll_view.h"
#include "game/items/fusion_control.h"
#include "game/items/hero_skin_manager.h"
#include "game/items/hero_skin_slot.h"
#include "game/items/inventory.h"
#include "game/items/item_option_change_panel.h"
#include "game/items/item_slot.h"
#include "game/lobby_core/hero_figure.h"

namespace content::scenes {

namespace {

constexpr int32_t kDisassembleCells = 100;
constexpr int32_t kSkinSlots = 8;
constexpr int32_t kChromaSlots = 4;

engine::GameObject* Hidden(const std::string& name, engine::Transform* parent) {
    engine::GameObject* node = Node(name, parent);
    node->SetActive(false);
    return node;
}

engine::Text* Label(const std::string& name, engine::Transform* parent) {
    return Part<engine::Text>(name, parent);
}

engine::Button* MakeButton(const std::string& name, engine::Transform* parent,
                           std::function<void()> onClick) {
    auto* button = Part<engine::Button>(name, parent);
    button->onClick.AddListener(std::move(onClick));
    return button;
}

engine::RectTransform* Rect(engine::GameObject* node) {
    return node->GetComponent<engine::RectTransform>();
}

std::shared_ptr<const engine::AnimationClipInfo> Clip(const char* name, float length, bool loop) {
    return std::make_shared<engine::AnimationClipInfo>(name, length, loop);
}

// The fusion stage: idle, and the fusion clip whose events stop the sound, clear the materials and open
// the result.
std::shared_ptr<const engine::AnimatorController> FusionStageController() {
    static const std::shared_ptr<const engine::AnimatorController> made = [] {
        auto controller = std::make_shared<engine::AnimatorController>("FusionStage");
        engine::AnimatorControllerLayer& layer = controller->AddLayer();
        layer.AddState("Fusion_Init", Clip("Fusion_Init", 1.0f, true));
        auto fusion = std::make_shared<engine::AnimationClipInfo>("Fusion_Item", 2.0f, false);
        fusion->AddEvent(1.0f, "StopFusionClip");
        fusion->AddEvent(1.2f, "ResetMaterialSlots");
        fusion->AddEvent(1.8f, "Anim_Fusion_End");
        layer.AddState("Fusion_Item", fusion);
        layer.AddExitTransition("Fusion_Item", "Fusion_Init");
        layer.defaultState = "Fusion_Init";
        return std::shared_ptr<const engine::AnimatorController>(controller);
    }();
    return made;
}

// The disassembly result: the clip ends by showing the result list.
std::shared_ptr<const engine::AnimatorController> DisassembleController() {
    static const std::shared_ptr<const engine::AnimatorController> made = [] {
        auto controller = std::make_shared<engine::AnimatorController>("DisassembleResult");
        engine::AnimatorControllerLayer& layer = controller->AddLayer();
        layer.AddState("Fusion_Init", Clip("Fusion_Init", 1.0f, true));
        auto clip = std::make_shared<engine::AnimationClipInfo>("Disassemble_Item", 1.5f, false);
        clip->AddEvent(1.4f, "Disassemble_End");
        layer.AddState("Disassemble_Item", clip);
        layer.defaultState = "Fusion_Init";
        return std::shared_ptr<const engine::AnimatorController>(controller);
    }();
    return made;
}

// The after column of the option change: trigger "On" plays the reveal, whose end releases the block.
std::shared_ptr<const engine::AnimatorController> OptionAfterController() {
    static const std::shared_ptr<const engine::AnimatorController> made = [] {
        auto controller = std::make_shared<engine::AnimatorController>("OptionAfter");
        controller->AddTrigger("On");
        engine::AnimatorControllerLayer& layer = controller->AddLayer();
        layer.AddState("Idle", Clip("Idle", 1.0f, true));
        auto reveal = std::make_shared<engine::AnimationClipInfo>("On", 0.6f, false);
        reveal->AddEvent(0.6f, "EndAni");
        layer.AddState("On", reveal);
        layer.AddAnyStateTransition("On", {engine::AnimatorCondition::If("On")});
        layer.AddExitTransition("On", "Idle");
        layer.defaultState = "Idle";
        return std::shared_ptr<const engine::AnimatorController>(controller);
    }();
    return made;
}

// One item cell of the smithy lists.
ItemSlot* MakeCell(engine::GameObject& root, Inventory* page) {
    engine::Transform* t = root.transform();
    auto* cell = root.AddComponent<ItemSlot>();
    cell->inventory = page;
    cell->background = Part<engine::Image>("Background", t);
    cell->itemImage = Part<engine::Image>("Icon", t);
    cell->emblemImage = Part<engine::Image>("Emblem", t);
    cell->levelText = Label("Level", t);
    cell->newItemImage = Hidden("Cover", t);
    cell->equipImage = Hidden("Equipped", t);
    engine::GameObject* check = Hidden("Check", t);
    check->AddComponent<engine::Image>();
    cell->checkImage = check;
    cell->levelUpImage = Hidden("Level Up", t);
    cell->bookmark_image = Hidden("Bookmark", t);
    return cell;
}

void BuildOptionChangePanel(engine::GameObject& root) {
    engine::Transform* t = root.transform();
    auto* panel = root.AddComponent<ItemOptionChangePanel>();
    panel->blockPanel = Hidden("Block Panel", t);
    for (int32_t k = 0; k < 2; ++k) panel->optionChangePanel.push_back(Node("Page " + std::to_string(k), t));
    panel->category0 = Label("Category 0", t);
    panel->category1 = Label("Category 1", t);
    for (int32_t k = 0; k < 2; ++k)
        panel->categoryBackgroundImages.push_back(
            Part<engine::Image>("Category Background " + std::to_string(k), t));
    panel->optionColors = {engine::Color(0.76f, 0.76f, 0.76f), engine::Color(0.36f, 0.76f, 0.36f),
                           engine::Color(0.31f, 0.55f, 0.83f), engine::Color(0.68f, 0.43f, 1.0f),
                           engine::Color(0.96f, 0.38f, 0.8f)};
    for (int32_t k = 1; k <= 5; ++k)
        panel->gemSprites.push_back(engine::Sprite::Create("gem_" + std::to_string(k), 32.0f, 32.0f));
    panel->lockSprite = engine::Sprite::Create("option_lock", 32.0f, 32.0f);
    MakeButton("Normal Tab", t, [panel] { panel->InitNormalChangePanel(); });
    MakeButton("Special Tab", t, [panel] { panel->InitSpecialChangePanel(); });
    MakeButton("Exit", t, [panel] { panel->TouchExitButton(); });

    // The normal tab: the options before and after, the change button.
    engine::Transform* normal = panel->optionChangePanel[0]->transform();
    engine::GameObject* after = Node("After Column", normal);
    auto* afterAnimator = after->AddComponent<engine::Animator>();
    afterAnimator->SetRuntimeAnimatorController(OptionAfterController());
    after->AddComponent<ItemOptionChangeAnimatorEvent>()->blockPanel = panel->blockPanel;
    panel->normalAfterSlotAnimator = afterAnimator;
    for (int32_t k = 0; k < 3; ++k) {
        engine::GameObject* row = Node("Row " + std::to_string(k), normal);
        panel->normalSlotRectTransforms.push_back(Rect(row));
        panel->normalBeforeSlotTexts.push_back(Label("Before", row->transform()));
        panel->normalBeforeSlotGemImages.push_back(Part<engine::Image>("Before Gem", row->transform()));
        engine::Text* afterText = Label("After " + std::to_string(k), after->transform());
        afterText->gameObject()->SetActive(false);
        panel->normalAfterSlotTexts.push_back(afterText);
        panel->normalAfterSlotImages.push_back(
            Part<engine::Image>("After Gem " + std::to_string(k), after->transform()));
    }
    panel->normalEffect = Hidden("Normal Effect", normal);
    MakeButton("Change", normal, [panel] { panel->ChangeItemOption(1); });

    // The special tab: three option rows to choose from, the chosen option before and after.
    engine::Transform* special = panel->optionChangePanel[1]->transform();
    for (int32_t k = 0; k < 3; ++k) {
        engine::GameObject* row = Node("Row " + std::to_string(k), special);
        panel->specialSlotRectTransforms.push_back(Rect(row));
        panel->specialSlotTexts.push_back(Label("Text", row->transform()));
        panel->specialSlotGemImages.push_back(Part<engine::Image>("Gem", row->transform()));
        panel->specialSlotBackgroundImages.push_back(Part<engine::Image>("Background", row->transform()));
        panel->checkMarks.push_back(Hidden("Check", row->transform()));
        MakeButton("Touch", row->transform(), [panel, k] { panel->TouchSpecialSlot(k); });
    }
    panel->specialBeforeSlotText = Label("Before", special);
    panel->specialBeforeSlotGemImage = Part<engine::Image>("Before Gem", special);
    engine::GameObject* specialAfter = Node("After", special);
    auto* specialAnimator = specialAfter->AddComponent<engine::Animator>();
    specialAnimator->SetRuntimeAnimatorController(OptionAfterController());
    specialAfter->AddComponent<ItemOptionChangeAnimatorEvent>()->blockPanel = panel->blockPanel;
    panel->specialAfterSlotAnimator = specialAnimator;
    panel->specialAfterSlotText = Label("After Text", specialAfter->transform());
    panel->specialAfterSlotImage = Part<engine::Image>("After Gem", specialAfter->transform());
    panel->specialEffect = Hidden("Special Effect", special);
    panel->slotSelectWarningPanel = Hidden("Choose Hint", special);
    panel->specialButton =
        MakeButton("Change", special, [panel] { panel->ChangeItemOption(0); })->gameObject();
    panel->specialCheckButton =
        MakeButton("Confirm", special, [panel] { panel->TouchSpecialCheckButton(); })->gameObject();
    panel->specialCheckButton->SetActive(false);
}

}  // namespace

void RegisterSmithyTemplates() {
    engine::RegisterTemplate(kFusionItemSlotPath, [](engine::GameObject& root) {
        ItemSlot* cell = MakeCell(root, nullptr);
        MakeButton("Touch", root.transform(), [cell] { cell->TouchFusionSlot(); });
        MakeButton("Untouch", root.transform(), [cell] { cell->TouchSelectedFusionSlot(); });
    });
    engine::RegisterTemplate(kItemOptionChangePanelPath, BuildOptionChangePanel);
}

void BuildSmithy(engine::Transform* parent, Inventory& page) {
    Inventory* inven = &page;
    PopupFade* window = MakePopup("Fusion Window", parent, 3);
    page.fusionWindow = window;
    engine::Transform* w = window->transform();

    engine::GameObject* stage = Node("Fusion", w);
    auto* fusion = stage->AddComponent<FusionControl>();
    page.fusion = fusion;
    fusion->inven = inven;
    auto* animator = stage->AddComponent<engine::Animator>();
    animator->SetRuntimeAnimatorController(FusionStageController());
    fusion->anim = animator;
    for (const char* effect : {"Eff_Fusion_Basic", "Eff_Level_1", "Eff_Level_2", "Eff_Level_3",
                               "Eff_Fusion_Legend", "Eff_Fusion_Epic", "Eff_Result_Confetti"}) {
        engine::GameObject* made = Hidden(effect, stage->transform());
        const std::string name = effect;
        if (name == "Eff_Fusion_Basic") fusion->Eff_Fusion_Basic = made;
        if (name == "Eff_Level_1") fusion->Eff_Level_1 = made;
        if (name == "Eff_Level_2") fusion->Eff_Level_2 = made;
        if (name == "Eff_Level_3") fusion->Eff_Level_3 = made;
        if (name == "Eff_Fusion_Legend") fusion->Eff_Fusion_Legend = made;
        if (name == "Eff_Fusion_Epic") fusion->Eff_Fusion_Epic = made;
        if (name == "Eff_Result_Confetti") fusion->Eff_Result_Confetti = made;
    }
    fusion->block_title_panel = Hidden("Block Title Panel", w);

    // Tab headers and buttons.
    for (int32_t k = 0; k < 2; ++k) {
        engine::Transform* header = Node("Tab " + std::to_string(k), w)->transform();
        fusion->smith_category_title.push_back(Label("Title", header));
        fusion->smith_category_image.push_back(Part<engine::Image>("Image", header));
        MakeButton("Touch", header, [fusion, k] { fusion->Smith_Init(k); });
    }
    engine::Button* fuse = MakeButton("Fuse", w, [inven] { inven->TouchFusionButton(); });
    fuse->interactable = false;
    page.fusionButton = fuse;
    fusion->smith_button.push_back(fuse);
    engine::Button* disassemble = MakeButton("Disassemble", w, [inven] { inven->TouchDisassembleButton(); });
    disassemble->interactable = false;
    disassemble->gameObject()->SetActive(false);
    fusion->smith_button.push_back(disassemble);
    MakeButton("Description", w, [fusion] { fusion->OpenFusionDescription(); });
    MakeButton("Options", w, [fusion] { fusion->Show_Option(); });

    // The fusion list and the chosen slots.
    engine::GameObject* fusionView = Node("Fusion List View", w);
    fusion->smith_scroll_view.push_back(fusionView);
    page.contentRectTransform = Rect(Node("Content", fusionView->transform()));
    page.fusionRectTransform = Rect(Node("Fusion List", page.contentRectTransform->transform()));
    page.fusionSlotTemplate = engine::Resources::LoadPrefab(kFusionItemSlotPath);
    page.ment_NoFusion = Hidden("Nothing To Fuse", fusionView->transform());
    page.fusion_check_item = engine::Sprite::Create("fusion_check_item", 48.0f, 48.0f);
    page.fusion_check_material = engine::Sprite::Create("fusion_check_material", 48.0f, 48.0f);
    engine::Transform* chosen = Node("Chosen Slots", w)->transform();
    fusion->slot_panel = chosen->gameObject();
    for (int32_t k = 0; k < 3; ++k) {
        engine::GameObject* node = Node("Chosen " + std::to_string(k), chosen);
        ItemSlot* cell = MakeCell(*node, inven);
        page.selectedFusionItemSlots.push_back(cell);
        engine::Button* touch = MakeButton("Touch", node->transform(), [cell, k] {
            if (cell->invenIdx < 0) return;
            if (k == 0) {
                cell->ResetFusionItemSlot();
            } else {
                cell->ResetSacrificeFusionItemSlot(k);
            }
        });
        page.selectedFusionItemButtons.push_back(touch);
    }

    // The disassembly list.
    engine::GameObject* disassembleView = Hidden("Disassemble List View", w);
    fusion->smith_scroll_view.push_back(disassembleView);
    fusion->scroll_view_panel = disassembleView;
    page.disassemble_contentRectTransform = Rect(Node("Content", disassembleView->transform()));
    page.disassembleRectTransform =
        Rect(Node("Disassemble List", page.disassemble_contentRectTransform->transform()));
    for (int32_t i = 0; i < kDisassembleCells; ++i) {
        engine::GameObject* node =
            Node("Cell " + std::to_string(i), page.disassembleRectTransform->transform());
        ItemSlot* cell = MakeCell(*node, inven);
        MakeButton("Touch", node->transform(), [cell] {
            if (cell->newItemImage && cell->newItemImage->activeSelf()) {
                cell->TouchDisassembleSlot_Seleted();
            } else {
                cell->TouchDisassembleSlot();
            }
        });
        node->SetActive(false);
        page.disassembleSlots.push_back(cell);
    }
    page.ment_NoAssemble = Hidden("Nothing To Disassemble", disassembleView->transform());
    page.disassemble_cnt_text = Label("Count", w);
    page.disassemble_page_text = Label("Title", disassembleView->transform());
    page.disassemble_Next = MakeButton("Next", disassembleView->transform(), [fusion] {
                                fusion->Disassemble_Next();
                            })->gameObject();
    page.disassemble_Previous = MakeButton("Previous", disassembleView->transform(), [fusion] {
                                    fusion->Disassemble_Previous();
                                })->gameObject();
    engine::Transform* bottom = Node("Bottom", w)->transform();
    fusion->bottom_panel = bottom->gameObject();
    fusion->disassemble_Grade_btn =
        MakeButton("Grade", bottom, [fusion] { fusion->Disassemble_Grade_Open(); })->gameObject();
    fusion->disassemble_Grade_btn->SetActive(false);
    fusion->disassemble_grade_text = Label("Grade Label", fusion->disassemble_Grade_btn->transform());
    fusion->disassemble_grade = Hidden("Grade Picker", w);
    for (int32_t index = 0; index <= 4; ++index) {
        MakeButton("Pick " + std::to_string(index), fusion->disassemble_grade->transform(),
                   [fusion, index] { fusion->Disassemble_Grade_Select(index); });
    }
    fusion->disassemble_reward = Hidden("Reward Preview", bottom);
    fusion->disassemble_reward_gold = Label("Gold", fusion->disassemble_reward->transform());
    for (int32_t k = 1; k <= 8; ++k) {
        engine::GameObject* entry =
            Hidden("Scroll " + std::to_string(k), fusion->disassemble_reward->transform());
        fusion->disassemble_reward_scrolls.push_back(entry);
        fusion->disassemble_reward_scroll_images.push_back(Part<engine::Image>("Icon", entry->transform()));
        fusion->disassemble_reward_scroll_texts.push_back(Label("Count", entry->transform()));
    }

    // The disassembly result over the smithy.
    engine::GameObject* result = Hidden("Disassemble Result", w);
    auto* resultAnimator = result->AddComponent<engine::Animator>();
    resultAnimator->SetRuntimeAnimatorController(DisassembleController());
    result->AddComponent<Disassemble_Result>()->Fusion = fusion;
    fusion->anim_disassemble = resultAnimator;
    fusion->Eff_Disassemble = Hidden("Eff_Disassemble", result->transform());
    fusion->disassemble_result = Hidden("Result List", result->transform());
    for (int32_t k = 0; k <= 8; ++k) {
        engine::GameObject* cellNode =
            Node("Result " + std::to_string(k), fusion->disassemble_result->transform());
        auto* cell = cellNode->AddComponent<Disassemble_Result_Slot>();
        cell->reward_image = Part<engine::Image>("Icon", cellNode->transform());
        cell->reward_amount = Label("Amount", cellNode->transform());
        fusion->result_anim_slots.push_back(cell);
    }
    MakeButton("Close", fusion->disassemble_result->transform(),
               [fusion] { fusion->Disassemble_Result_Close(); });

    // The fusion result popup (close route 4).
    PopupFade* resultPopup = MakePopup("Fusion Result", parent, 4);
    fusion->fusion_result = resultPopup;
    engine::Transform* r = resultPopup->transform();
    for (int32_t k = 0; k < 3; ++k) page.fusionResultText.push_back(Label("Result " + std::to_string(k), r));
    for (int32_t k = 0; k < 3; ++k)
        page.fusionOptionIncreaseText.push_back(Label("Increase " + std::to_string(k), r));
    page.fusionResultGemImage = Part<engine::Image>("Gem", r);
    page.fusionResultBaseOptionParent = Hidden("Fixed Option", r);
    page.fusionResultBaseOptionName = Label("Name", page.fusionResultBaseOptionParent->transform());
    for (int32_t k = 0; k < 2; ++k)
        page.fusionResultBaseOptionTexts.push_back(
            Label("Value " + std::to_string(k), page.fusionResultBaseOptionParent->transform()));
    page.fusionRefundTitle = Hidden("Refund", r);
    for (int32_t k = 0; k < 2; ++k) {
        page.fusionRefundTexts.push_back(Label("Refund Text " + std::to_string(k), r));
        page.fusionRefundImages.push_back(Part<engine::Image>("Refund Image " + std::to_string(k), r));
    }
    for (int32_t g = 1; g <= 6; ++g) {
        page.Fusion_Result_Eff_Back.push_back(Hidden("Back " + std::to_string(g), r));
        page.Fusion_Result_Eff_Front.push_back(Hidden("Front " + std::to_string(g), r));
    }
    fusion->exitButton = MakeButton("Exit", r, [resultPopup] { resultPopup->ExitPanel(); })->gameObject();
    page.fusionResultPanel = Hidden("Fusion Result Window", r);

    // The description and options popups.
    PopupFade* description = MakePopup("Fusion Description", parent);
    fusion->fusion_Description = description;
    engine::Transform* d = description->transform();
    fusion->fusion_description_panel = Node("Fusion Page", d);
    fusion->disassemble_description_panel = Hidden("Disassemble Page", d);
    fusion->description_Details = Rect(fusion->fusion_description_panel.get());
    fusion->description_Details_disassemble = Rect(fusion->disassemble_description_panel.get());
    engine::Ref<engine::Text>* fusionDetails[] = {
        &fusion->description_Detail_1, &fusion->description_Detail_2, &fusion->description_Detail_3};
    engine::Ref<engine::Text>* disassembleDetails[] = {&fusion->description_Detail_1_disassemble,
                                                       &fusion->description_Detail_2_disassemble,
                                                       &fusion->description_Detail_3_disassemble};
    for (int32_t k = 1; k <= 3; ++k) {
        *fusionDetails[k - 1] =
            Label("Detail " + std::to_string(k), fusion->fusion_description_panel->transform());
        *disassembleDetails[k - 1] =
            Label("Detail " + std::to_string(k), fusion->disassemble_description_panel->transform());
    }
    fusion->description_btn_text_fusion =
        Label("Fusion Label",
              MakeButton("Fusion", d, [fusion] { fusion->Open_Fusion_Description(0); })->transform());
    fusion->description_btn_text_disassemble =
        Label("Disassemble Label",
              MakeButton("Disassemble", d, [fusion] { fusion->Open_Fusion_Description(1); })->transform());
    MakeButton("Close", d, [description] { description->Close(); });
    PopupFade* options = MakePopup("Show Option Panel", parent);
    fusion->show_option_panel = options;
    engine::Transform* o = options->transform();
    fusion->item_background = Part<engine::Image>("Background", o);
    fusion->item_image = Part<engine::Image>("Icon", o);
    fusion->lock_image = engine::Sprite::Create("option_lock", 32.0f, 32.0f);
    std::vector<engine::Ref<engine::Text>>* optionTexts[] = {
        &fusion->item_options, &fusion->material_options_1, &fusion->material_options_2};
    std::vector<engine::Ref<engine::Image>>* optionGems[] = {
        &fusion->item_option_images, &fusion->material_option_images_1, &fusion->material_option_images_2};
    for (int32_t c = 0; c < 3; ++c) {
        for (int32_t row = 0; row < 2; ++row) {
            const std::string name = "Slot " + std::to_string(c) + " Row " + std::to_string(row);
            optionTexts[c]->push_back(Label(name, o));
            optionGems[c]->push_back(Part<engine::Image>(name + " Gem", o));
        }
    }
    MakeButton("Close", o, [options] { options->Close(); });

    // The option-change panel's popup; the panel itself is made on first use.
    page.itemOptionChangePanelParent = MakePopup("Item Option Change", parent);
}

Compare_Items_Manager* BuildCompareItems(engine::Transform* parent) {
    auto* compare = Node("Compare Items", parent)->AddComponent<Compare_Items_Manager>();
    PopupFade* popup = MakePopup("Compare Panel", parent);
    compare->compare_panel = popup;
    compare->lock_image = engine::Sprite::Create("option_lock", 32.0f, 32.0f);
    for (int32_t k = 1; k <= 5; ++k)
        compare->gemSprites.push_back(engine::Sprite::Create("gem_" + std::to_string(k), 32.0f, 32.0f));
    const auto side = [&](const char* name, engine::Ref<engine::Image>& back,
                          engine::Ref<engine::Image>& image, engine::Ref<engine::Text>& itemName,
                          engine::Ref<engine::Text>& level, engine::Ref<engine::Image>& gem1,
                          engine::Ref<engine::Image>& gem2, engine::Ref<engine::Text>& option1,
                          engine::Ref<engine::Text>& option2) {
        engine::Transform* t = Node(name, popup->transform())->transform();
        back = Part<engine::Image>("Background", t);
        image = Part<engine::Image>("Icon", t);
        itemName = Label("Name", t);
        level = Label("Level", t);
        gem1 = Part<engine::Image>("Gem 1", t);
        gem2 = Part<engine::Image>("Gem 2", t);
        option1 = Label("Option 1", t);
        option2 = Label("Option 2", t);
    };
    side("Equipped", compare->equipped_back, compare->equipped_image, compare->equipped_name,
         compare->equipped_level, compare->equipped_option_image_1, compare->equipped_option_image_2,
         compare->equipped_option_text_1, compare->equipped_option_text_2);
    side("Selected", compare->selected_back, compare->selected_image, compare->selected_name,
         compare->selected_level, compare->selected_option_image_1, compare->selected_option_image_2,
         compare->selected_option_text_1, compare->selected_option_text_2);
    MakeButton("Close", popup->transform(), [popup] { popup->Close(); });
    return compare;
}

Hero_Skin_Manager* BuildSkinScreen(engine::Transform* parent, PopupFade* chroma) {
    PopupFade* panel = MakePopup("Hero Skin Panel", parent);
    engine::Transform* p = panel->transform();
    auto* skins = Node("Hero Skin", p)->AddComponent<Hero_Skin_Manager>();
    skins->panel = panel;
    // The row's scroll view sits on the screen's own object, so that its drags reach the carousel.
    engine::GameObject* view = skins->gameObject();
    auto* scroll = view->AddComponent<engine::ScrollRect>();
    scroll->vertical = false;
    skins->myRect = scroll;
    auto* bar = Part<engine::Scrollbar>("Scrollbar", view->transform());
    skins->scrollbar = bar;
    engine::GameObject* row = Node("Row", view->transform());
    skins->rowRect = Rect(row);
    for (int32_t k = 0; k < kSkinSlots; ++k) {
        engine::GameObject* node = Node("Skin Slot " + std::to_string(k), row->transform());
        auto* slot = node->AddComponent<HeroSkinSlot>();
        slot->heroSkinManager = skins;
        slot->slotIdx = k;
        slot->skinImage = Part<engine::Image>("Portrait", node->transform());
        slot->lockImgae = Hidden("Lock", node->transform());
        slot->limitImage = Hidden("Limited", node->transform());
        slot->slotButton = MakeButton("Touch", node->transform(), [slot] { slot->ClickButton(); });
        slot->chroma_btn = MakeButton("Colours", node->transform(), [slot] { slot->Open_Chroma(); });
        skins->heroSkinSlots.push_back(slot);
        skins->chapterUIRectTransforms.push_back(Rect(node));
    }
    skins->heroSpine = Part<HeroFigure>("Figure", p);
    skins->spineAlpha = Hidden("Figure Dim", p);
    skins->parent = Node("Model Parent", p)->transform();
    skins->skinNameText = Label("Skin Name", p);
    skins->nameText = Label("Name", p);
    skins->priceText = Label("Price", p);
    skins->diaText = Label("Diamonds", p);
    skins->normalSkinOptionGo = Node("Base Look Info", p);
    skins->skinOptionGO = Hidden("Skin Info", p);
    for (int32_t k = 0; k < 2; ++k)
        skins->skinOptionTexts.push_back(
            Label("Text " + std::to_string(k), skins->skinOptionGO->transform()));
    skins->buyButton = MakeButton("Buy", p, [skins] { skins->Open_Buy_Check(); })->gameObject();
    skins->equipButton = MakeButton("Equip", p, [skins] { skins->EquipSkin_Server(); })->gameObject();
    skins->limitMent = Hidden("Limited Note", p);
    skins->limitMent_text = Label("Text", skins->limitMent->transform());
    skins->go_mystic = MakeButton("Move", skins->limitMent->transform(), [skins] {
                           skins->TouchMoveButton();
                       })->gameObject();
    skins->heroErrorMent = Hidden("Hero Missing", p);
    skins->chroma_btn = MakeButton("Colours", p, [skins] {
                            skins->Open_Chroma_Panel(skins->selectedHeroIdx, -1);
                        })->gameObject();
    skins->title_line_left = Rect(Node("Title Line Left", p));
    skins->title_line_right = Rect(Node("Title Line Right", p));
    MakeButton("Exit", p, [panel] { panel->Close(); });

    // The purchase confirmation.
    PopupFade* check = MakePopup("Buy Check Panel", parent);
    skins->buy_check_panel = check;
    engine::Transform* c = check->transform();
    skins->check_image = Part<engine::Image>("Portrait", c);
    skins->check_skin_name = Label("Skin Name", c);
    skins->check_hero_name = Label("Hero Name", c);
    skins->check_price = Label("Price", c);
    skins->check_price_chroma = Label("Price Colour", c);
    skins->buy_skin_btn = MakeButton("Buy Skin", c, [skins, check] {
                              check->Close();
                              skins->BuySkin_Server();
                          })->gameObject();
    skins->buy_chroma_btn = MakeButton("Buy Colour", c, [skins, check] {
                                check->Close();
                                skins->Buy_Chroma_Server();
                            })->gameObject();
    MakeButton("Cancel", c, [check] { check->Close(); });

    // The colour-variant panel in the hero page's popup (close route 10).
    if (!chroma) chroma = MakePopup("Chroma Panel", parent, 10);
    skins->chroma_panel = chroma;
    engine::Transform* k = chroma->transform();
    auto* variants = Node("Drag Scroll View", k)->AddComponent<Drag_Scroll_View>();
    skins->chroma_manager = variants;
    variants->skin_manager = skins;
    auto* chromaScroll = variants->gameObject()->AddComponent<engine::ScrollRect>();
    chromaScroll->vertical = false;
    variants->myRect = chromaScroll;
    variants->scrollbar = Part<engine::Scrollbar>("Scrollbar", variants->transform());
    for (int32_t s = 0; s < kChromaSlots; ++s) {
        engine::GameObject* node = Node("Chroma Slot " + std::to_string(s), variants->transform());
        auto* slot = node->AddComponent<Chroma_Skin_Slot>();
        slot->drag_scroll = variants;
        slot->slotIdx = s;
        slot->slot_image = Part<engine::Image>("Icon", node->transform());
        slot->block_panel = Hidden("Cover", node->transform());
        slot->limited_icon = Hidden("Limited", node->transform());
        MakeButton("Touch", node->transform(), [slot] { slot->ClickButton(); });
        variants->chroma_slots.push_back(slot);
        variants->chroma_slots_RT.push_back(Rect(node));
    }
    variants->priceText = Label("Price", k);
    variants->buyButton = MakeButton("Buy", k, [variants] { variants->Click_Buy_Chroma(); })->gameObject();
    variants->equipButton = MakeButton("Equip", k, [variants] { variants->Equip_Chroma(); })->gameObject();
    variants->equipped_text = Label("Status", k);
    MakeButton("Close", k, [skins] { skins->Close_Chroma_Panel(); });
    return skins;
}

}  // namespace content::scenes

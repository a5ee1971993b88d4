#include <functional>
#include <string>
#include <utility>

#include "content/scenes/control_labels.h"
#include "content/scenes/growth_pages.h"
#include "content/scenes/inventory_panel.h"
#include "content/scenes/lobby_tutorial_panel.h"
#include "content/scenes/scene_parts.h"
#include "content/scenes/smithy_panels.h"
#include "content/scenes/story_panels.h"
#include "content/templates/templates.h"
#include "engine/core/resources.h"
#include "engine/ui/button.h"
#include "engine/ui/canvas_group.h"
#include "engine/ui/grid_layout_group.h"
#include "engine/ui/image.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/text.h"
#include "game/foundation/popups/popup_fade.h"
#include "game/lobby/chapter_character_manager.h"
#include "game/lobby/chapter_clear_ticket_item.h"
#include "game/lobby/chapter_clear_ticket_manager.h"
#include "game/lobby/chapter_select_manager.h"
#include "game/lobby/lobby_click_tutorial_manager.h"
#include "game/lobby/lobby_manager.h"
#include "game/story/story_manager.h"

namespace content::templates {

namespace {

engine::Button* PanelButton(const std::string& name, engine::Transform* parent, engine::Vector2 at,
                            const std::string& words, std::function<void()> click) {
    engine::GameObject* object = scenes::Node(name, parent);
    scenes::Put(object, at, engine::Vector2(380.0f, 120.0f));
    auto* button = object->AddComponent<engine::Button>();
    scenes::Paint(object, engine::Color(0.78f, 0.82f, 0.9f, 1.0f));
    button->onClick.AddListener(std::move(click));
    scenes::PutText("Label", object->transform(), words, engine::Vector2::zero,
                    engine::Vector2(360.0f, 110.0f), 32, engine::Color(0.08f, 0.08f, 0.1f, 1.0f))
        ->raycastTarget = false;
    return button;
}

// The no-weapon panel: the current hero holds no weapon, so the launch waits behind it. It says so, and
// offers the two ways on: start anyway with the hero's own weapon for this run, or close and equip one.
void BuildNoWeaponPanel(engine::GameObject& root) {
    if (!root.GetComponent<engine::RectTransform>()) root.AddComponent<engine::RectTransform>();
    scenes::Put(&root, engine::Vector2::zero, engine::Vector2(900.0f, 700.0f));
    auto* group = root.AddComponent<engine::CanvasGroup>();
    auto* fade = root.AddComponent<PopupFade>();
    fade->canvasGroup = group;
    scenes::Paint(&root, engine::Color(0.16f, 0.19f, 0.27f, 1.0f));
    scenes::MakeModal(root);
    engine::Transform* t = root.transform();
    scenes::PutText("Title", t, scenes::TableText("Lobby_Hero_WeaponError_Detail"),
                    engine::Vector2(0.0f, 200.0f), engine::Vector2(820.0f, 140.0f), 40)
        ->raycastTarget = false;
    scenes::PutText("Detail", t, scenes::TableText("Lobby_No_Weapon_Start_Detail"),
                    engine::Vector2(0.0f, 20.0f), engine::Vector2(820.0f, 160.0f), 32)
        ->raycastTarget = false;
    const engine::Ref<PopupFade> self(fade);
    PanelButton("Start Button", t, engine::Vector2(-200.0f, -230.0f), scenes::TableText("UI_No_Weapon_Start"),
                [self] {
                    if (self) self->Close();
                    if (LobbyManager::instance) LobbyManager::instance->StartGameNoWeapon();
                });
    PanelButton("Close", t, engine::Vector2(200.0f, -230.0f), scenes::TableText("UI_Close"), [self] {
        if (self) self->Close();
    });
    root.SetActive(false);
}

}  // namespace

void RegisterLobbyTemplates() {
    // The lobby story panel, created by the lobby on first use.
    engine::RegisterTemplate(LobbyManager::kStoryPanelPath, [](engine::GameObject& root) {
        scenes::BuildStoryPanel(root, scenes::StoryPanelKind::Lobby);
    });
    // The panel a hero without a weapon sees before a launch.
    engine::RegisterTemplate(LobbyManager::kNoWeaponPanelPath, BuildNoWeaponPanel);
    // The screens the lobby creates on first use and keeps for the rest of the visit (the package shop is
    // registered with the shop's panels, the season pass with the mission panels and the golden carriage with
    // the event panels).
    // The chapter panel's hero picker with its slot list.
    engine::RegisterTemplate(Chapter_Select_Manager::kHeroPickerPath, [](engine::GameObject& root) {
        // In its window: the chosen hero's portrait with its names beside it along the top, the heroes'
        // portraits in a grid under them, five to a row.
        auto* picker = root.AddComponent<Chapter_Character_Manager>();
        const float top = scenes::kPopupSize.y * 0.5f;
        picker->hero_first_name =
            scenes::PutText("First Name", root.transform(), "", engine::Vector2(110.0f, top - 200.0f),
                            engine::Vector2(560.0f, 70.0f), 40);
        picker->hero_first_name->alignment = engine::TextAnchor::MiddleLeft;
        picker->hero_last_name =
            scenes::PutText("Last Name", root.transform(), "", engine::Vector2(110.0f, top - 280.0f),
                            engine::Vector2(560.0f, 70.0f), 34, engine::Color(0.75f, 0.78f, 0.88f, 1.0f));
        picker->hero_last_name->alignment = engine::TextAnchor::MiddleLeft;
        picker->hero_image = scenes::Part<engine::Image>("Hero", root.transform());
        scenes::Put(picker->hero_image->gameObject(), engine::Vector2(-300.0f, top - 240.0f),
                    engine::Vector2(180.0f, 180.0f));
        picker->hero_image->raycastTarget = false;
        engine::GameObject* content =
            scenes::Put(scenes::Node("Content", root.transform()), engine::Vector2(0.0f, -130.0f),
                        engine::Vector2(880.0f, 820.0f));
        auto* grid = content->AddComponent<engine::GridLayoutGroup>();
        grid->cellSize = engine::Vector2(160.0f, 160.0f);
        grid->spacing = engine::Vector2(12.0f, 12.0f);
        grid->constraint = engine::GridLayoutGroup::Constraint::FixedColumnCount;
        grid->constraintCount = 5;
        grid->childAlignment = engine::TextAnchor::UpperCenter;
        picker->content = content->transform();
    });
    // The equipment page's slots and its item-info popup.
    scenes::RegisterInventoryTemplates();
    scenes::RegisterGrowthTemplates();
    scenes::RegisterSmithyTemplates();
    // The first-lobby tutorial's panel.
    scenes::RegisterLobbyTutorialTemplate();
    // Chapter select's sweep panel: the ready view and the reward view.
    engine::RegisterTemplate(Chapter_Select_Manager::kClearTicketPanelPath, [](engine::GameObject& root) {
        auto* fade = root.AddComponent<PopupFade>();
        fade->canvasGroup = root.AddComponent<engine::CanvasGroup>();
        auto* sweep = root.AddComponent<Chapter_Clear_Ticket_Manager>();
        sweep->ready_panel = scenes::Node("Ready", root.transform());
        sweep->readyRemainText = scenes::Part<engine::Text>("Remain", sweep->ready_panel->transform());
        sweep->readyMentText = scenes::Part<engine::Text>("Ment", sweep->ready_panel->transform());
        engine::Transform* ready = sweep->ready_panel->transform();
        sweep->ready_scroll_obj = scenes::Node("Scroll Row", ready);
        sweep->ready_item_obj = scenes::Node("Item Row", ready);
        sweep->ready_token_obj = scenes::Node("Token Row", ready);
        sweep->ready_powerStone_obj = scenes::Node("Power Stone Row", ready);
        sweep->reward_panel = scenes::Node("Reward", root.transform());
        sweep->reward_token_obj = scenes::Node("Token Row", sweep->reward_panel->transform());
        // Up to six item rows, each with the item's name, icon and type emblem.
        for (int32_t k = 0; k < 6; ++k) {
            engine::GameObject* row =
                scenes::Node("Item " + std::to_string(k + 1), sweep->reward_panel->transform());
            auto* item = row->AddComponent<Chapter_Clear_Ticket_Item>();
            item->item_name = scenes::Part<engine::Text>("Name", row->transform());
            item->item_image = scenes::Part<engine::Image>("Icon", row->transform());
            item->item_emblem = scenes::Part<engine::Image>("Emblem", row->transform());
            row->SetActive(false);
            sweep->reward_items.emplace_back(item);
        }
        sweep->reward_panel->SetActive(false);
        root.SetActive(false);
    });
    // The click tutorials' panel: the dim background, the explanation box (it takes no touch), the next
    // button over the whole screen, the captain tutorial's touch target and the new-content panel. The
    // parts start hidden under a shown root, and the manager shows each when its step needs it.
    engine::RegisterTemplate(LobbyClickTutorialManager::kPanelPath, [](engine::GameObject& root) {
        // Over the popups its steps open (the tax panel), whose buttons it points at.
        scenes::KeepOverPopups(root);
        auto* panel = root.AddComponent<LobbyClickTutorialContent>();
        const engine::Vector2 screen(1080.0f, 1920.0f);
        const auto sized = [](engine::GameObject* object, engine::Vector2 size) {
            object->GetComponent<engine::RectTransform>()->SetSizeDelta(size);
            return object;
        };
        const auto button = [&sized](const char* name, engine::Transform* parent, engine::Vector2 size,
                                     std::function<void()> press) {
            engine::GameObject* object = sized(scenes::Node(name, parent), size);
            object->AddComponent<engine::Image>()->color = engine::Color(1.0f, 1.0f, 1.0f, 0.0f);
            object->AddComponent<engine::Button>()->onClick.AddListener(std::move(press));
            object->SetActive(false);
            return object;
        };
        const engine::Ref<LobbyClickTutorialContent> ref(panel);
        engine::GameObject* background = sized(scenes::Node("Background", root.transform()), screen);
        panel->backgroundImage = background->AddComponent<engine::Image>();
        panel->backgroundImage->color = engine::Color(0.0f, 0.0f, 0.0f, 0.0f);
        background->SetActive(false);
        engine::GameObject* box =
            sized(scenes::Node("Explain", root.transform()), engine::Vector2(900.0f, 300.0f));
        panel->explainRect = box->GetComponent<engine::RectTransform>();
        panel->explainText = scenes::Part<engine::Text>("Text", box->transform());
        panel->explainText->raycastTarget = false;
        // The texts fill their boxes at a size a phone's screen reads.
        sized(panel->explainText->gameObject(), engine::Vector2(860.0f, 270.0f));
        panel->explainText->fontSize = 34;
        panel->explainText->alignment = engine::TextAnchor::MiddleCenter;
        box->SetActive(false);
        panel->nextButton = button("Next Button", root.transform(), screen, [ref] {
            if (ref) ref->TouchInputPanel();
        });
        engine::GameObject* target =
            button("Touch Target", root.transform(), engine::Vector2(200.0f, 150.0f), [ref] {
                if (ref) ref->TouchInputPanel();
            });
        panel->tempButtonRectTransform = target->GetComponent<engine::RectTransform>();
        engine::GameObject* fresh =
            sized(scenes::Node("New Content", root.transform()), engine::Vector2(800.0f, 500.0f));
        fresh->AddComponent<engine::Image>()->color = engine::Color(0.2f, 0.24f, 0.32f, 1.0f);
        panel->newContentOpenPanel = fresh;
        panel->newContentOpenText = scenes::Part<engine::Text>("Text", fresh->transform());
        panel->newContentOpenText->raycastTarget = false;
        sized(panel->newContentOpenText->gameObject(), engine::Vector2(740.0f, 280.0f));
        panel->newContentOpenText->GetComponent<engine::RectTransform>()->SetAnchoredPosition(
            engine::Vector2(0.0f, 70.0f));
        panel->newContentOpenText->fontSize = 42;
        panel->newContentOpenText->alignment = engine::TextAnchor::MiddleCenter;
        engine::GameObject* ok =
            button("OK Button", fresh->transform(), engine::Vector2(300.0f, 120.0f), [ref] {
                if (ref) ref->TouchOkButton();
            });
        ok->GetComponent<engine::RectTransform>()->SetAnchoredPosition(engine::Vector2(0.0f, -160.0f));
        ok->GetComponent<engine::Image>()->color = engine::Color(0.78f, 0.82f, 0.9f, 1.0f);
        scenes::LabelControl(*ok);
        ok->SetActive(true);
        fresh->SetActive(false);
    });
}

}  // namespace content::templates

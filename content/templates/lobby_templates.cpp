#include "content/scenes/growth_pages.h"
#include "content/scenes/inventory_panel.h"
#include "content/scenes/lobby_tutorial_panel.h"
#include "content/scenes/scene_parts.h"
#include "content/scenes/smithy_panels.h"
#include "content/scenes/story_panels.h"
#include "content/templates/templates.h"
#include "engine/core/resources.h"
#include "engine/ui/canvas_group.h"
#include "engine/ui/text.h"
#include "game/foundation/popups/popup_fade.h"
#include "game/lobby/chapter_character_manager.h"
#include "game/lobby/chapter_select_manager.h"
#include "game/lobby/lobby_manager.h"
#include "game/story/story_manager.h"

namespace content::templates {

void RegisterLobbyTemplates() {
    // The lobby story panel, created by the lobby on first use.
    engine::RegisterTemplate(LobbyManager::kStoryPanelPath, [](engine::GameObject& root) {
        scenes::BuildStoryPanel(root, scenes::StoryPanelKind::Lobby);
    });
    // The panel a hero without a weapon sees before a launch; its start button gives the hero's own
    // weapon kind for the run.
    engine::RegisterTemplate(LobbyManager::kNoWeaponPanelPath, [](engine::GameObject& root) {
        auto* fade = root.AddComponent<PopupFade>();
        fade->canvasGroup = root.AddComponent<engine::CanvasGroup>();
        scenes::Node("Start Button", root.transform());
        root.SetActive(false);
    });
    // The screens the lobby creates on first use and keeps for the rest of the visit (the package shop is
    // registered with the shop's panels).
    engine::RegisterTemplate(LobbyManager::kCrownPassPath, [](engine::GameObject&) {});
    engine::RegisterTemplate(LobbyManager::kGoldenCarriagePath, [](engine::GameObject&) {});
    // The chapter panel's hero picker with its slot list.
    engine::RegisterTemplate(Chapter_Select_Manager::kHeroPickerPath, [](engine::GameObject& root) {
        auto* picker = root.AddComponent<Chapter_Character_Manager>();
        picker->hero_first_name = scenes::Part<engine::Text>("First Name", root.transform());
        picker->hero_last_name = scenes::Part<engine::Text>("Last Name", root.transform());
        picker->hero_image = scenes::Part<engine::Image>("Hero", root.transform());
        picker->content = scenes::Node("Content", root.transform())->transform();
    });
    // The equipment page's slots and its item-info popup.
    scenes::RegisterInventoryTemplates();
    scenes::RegisterGrowthTemplates();
    scenes::RegisterSmithyTemplates();
    // The first-lobby tutorial's panel.
    scenes::RegisterLobbyTutorialTemplate();
}

}  // namespace content::templates

#include "content/scenes/inventory_panel.h"
#include "content/templates/templates.h"
#include "engine/core/resources.h"
#include "game/lobby/lobby_manager.h"
#include "game/story/story_manager.h"

namespace content::templates {

void RegisterLobbyTemplates() {
    // The lobby story panel, created by the lobby on first use.
    engine::RegisterTemplate(LobbyManager::kStoryPanelPath,
                             [](engine::GameObject& root) { root.AddComponent<StoryManager>(); });
    // The equipment page's slots and its item-info popup.
    scenes::RegisterInventoryTemplates();
}

}  // namespace content::templates

#pragma once

#include "engine/core/transform.h"

class LobbyManager;
class Event_Mode_Manager;

namespace content::scenes {

// The event-mode start panel with its hero picker and extra-entry panels, and the lobby covers of the
// closed modes.
Event_Mode_Manager* BuildEventModePanel(engine::Transform* ui, LobbyManager& lobby);
// The content-mode page: the tab strip with the adventure, tower, raid and PvP pages, wired to the start
// panel and the lobby; placed in `page` (the lobby's fifth page).
void BuildModePages(engine::Transform* page, engine::Transform* ui, LobbyManager& lobby);
// The PvP season page's panels made on first use.
void RegisterModeTemplates();

}  // namespace content::scenes

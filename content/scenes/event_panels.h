#pragma once

#include "engine/core/game_object.h"
#include "engine/core/transform.h"

class LobbyManager;
class Event_Manager;

namespace content::scenes {

// The lobby's event hub: its window with the four categories, the entry buttons, the banners with their
// red dots, the remaining-time labels and the energy gift; kept by the lobby as its event manager.
Event_Manager* BuildEventHub(engine::Transform* ui, LobbyManager& lobby);
// The panels the hub and the lobby make on first use: the special event, the event draw, the bingo and
// the golden carriage.
void RegisterEventTemplates();

}  // namespace content::scenes

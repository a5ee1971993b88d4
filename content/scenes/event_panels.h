#pragma once

#include "engine/core/game_object.h"
#include "engine/core/transform.h"
#include "engine/math/vector2.h"

class LobbyManager;
class Event_Manager;

namespace content::scenes {

// Where each category's page lies in the event window (from the window's centre): under the window's
// title and its row of category tabs.
inline constexpr engine::Vector2 kEventPageAt{0.0f, -130.0f};
inline constexpr engine::Vector2 kEventPageSize{920.0f, 980.0f};

// The lobby's event hub: its window with the four categories, the entry buttons, the banners with their
// red dots, the remaining-time labels and the energy gift; kept by the lobby as its event manager.
Event_Manager* BuildEventHub(engine::Transform* ui, LobbyManager& lobby);
// The panels the hub and the lobby make on first use: the special event, the event draw, the bingo and
// the golden carriage.
void RegisterEventTemplates();

}  // namespace content::scenes

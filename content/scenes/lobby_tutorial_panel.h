#pragma once

#include "engine/core/transform.h"

class LobbyManager;

namespace content::scenes {

// Registers the first-lobby tutorial's panel template: the dim background, the copies of the sixteen
// lobby buttons (four of them item-slot copies), the arrow, the tutorial's gold-box purchase panel, the
// thirteen explanations and the closing button.
void RegisterLobbyTutorialTemplate();

// Hands the lobby's real buttons and the tab stand-ins to the hub's tutorial manager and puts the
// manager, the parent of its panel, over every other screen. Call once the hub's screens exist.
void BuildLobbyTutorial(engine::Transform* ui, LobbyManager& lobby);

}  // namespace content::scenes

#pragma once

#include "engine/core/game_object.h"
#include "engine/core/transform.h"

class LobbyManager;
class Mission_Manager;
class CrownPass_Manager;

namespace content::scenes {

// The lobby's missions window (daily, weekly and achievement tabs with their rows and chests) and the
// home page's missions button with its red dot, wired to the lobby's pages.
Mission_Manager* BuildMissionPanel(engine::Transform* ui, LobbyManager& lobby);
// The season pass screen the lobby makes on the first press of its pass button.
CrownPass_Manager* BuildCrownPassPanel(engine::GameObject& root);
void RegisterMissionTemplates();

}  // namespace content::scenes

#pragma once

#include "engine/core/game_object.h"
#include "engine/core/transform.h"

class LobbyManager;

namespace content::scenes {

// The lobby's ranking screens over the screens the mode pages made: the tower ranking list with its
// rows, tabs, ranker popup and reward panel; the raid ranking, reward panel and shop; and the options
// screen's nickname change reaching the own ranking rows. Call after the mode pages and the options
// panel are built.
void BuildSocialScreens(engine::Transform* ui, LobbyManager& lobby);

// The PvP season's ranking list and ranker popup templates: the parts they show, on a root that holds
// the list's or the popup's component.
void FillPvpRankerList(engine::GameObject& root);
void FillPvpRankerInfo(engine::GameObject& root);

}  // namespace content::scenes

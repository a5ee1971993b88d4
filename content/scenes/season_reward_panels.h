#pragma once

#include "engine/core/game_object.h"
#include "game/foundation/popups/popup_fade.h"

class Ranking_Manager;

// The season popups' contents: what the tower's, the raid's and PvP's seasons pay, and PvP's rules and
// tiers, each a list of rows in its popup's window.
namespace content::scenes {

// The PvP reward popup's template: the name-tag and ruby tabs over their pages of rows.
void BuildPvpRewardPanel(engine::GameObject& root);
// The PvP rules popup's template: the rules page and the tier page under their tabs.
void BuildPvpDescriptionPanel(engine::GameObject& root);
// The tower's season reward popup (`top_reward_panel` of the screen, already made): its rows by place.
void BuildTowerRewardPanel(Ranking_Manager& tower);
// The raid's reward popup: a run's raid tokens and rubies by its total damage, and the first-ranking bonus.
void BuildRaidRewardPanel(PopupFade& panel);

}  // namespace content::scenes

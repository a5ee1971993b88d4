#pragma once

#include "engine/core/transform.h"

class LobbyManager;
class PopupManager;

namespace content::scenes {

// The shop's pages, its purchase and energy popups, the shared reward popup and the item-box result
// panel of the lobby, wired to the lobby's shop, reward popup and result panel.
void BuildShopPanels(engine::Transform* ui, LobbyManager& lobby, PopupManager& popups);
// The hero summon result panel the shop makes on first use.
void RegisterShopTemplates();
// The step operations the reveal timelines of the shop's result panels call.
void RegisterShopAnimationEvents();

}  // namespace content::scenes

#pragma once

#include "engine/core/transform.h"

class LobbyManager;
class PopupManager;

namespace content::scenes {

// The shop's pages, its purchase and energy popups, the shared reward popup and the item-box result
// panel of the lobby, wired to the lobby's shop, reward popup and result panel.
void BuildShopPanels(engine::Transform* ui, LobbyManager& lobby, PopupManager& popups);
// The panels made on first use: the hero summon result panel, the mystic cube screen, the package shop
// and the cube mission board.
void RegisterShopTemplates();
// Resource path of the cube mission board, made by the event window on first use.
inline constexpr const char* kCubeMissionPath = "Lobby/Mystic_Cube_Mission_Panel";
// The step operations the reveal timelines of the shop's result panels call.
void RegisterShopAnimationEvents();

}  // namespace content::scenes

#pragma once

#include "engine/core/transform.h"

class LobbyManager;

namespace content::scenes {

// The lobby's mailbox (with its row template), tax panel, attendance boards, new-player board,
// new-year board, side-story event panel and event shop panel.
void BuildMailAndBoardPanels(engine::Transform* ui, LobbyManager& lobby);
void RegisterMailTemplates();

}  // namespace content::scenes

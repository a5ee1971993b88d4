#include "game/lobby/lobby_tutorial_manager.h"

void LobbyTutorialManager::StartLobbyTutorial() {
    ++startCount;
}

void LobbyTutorialManager::CanStartHeroDrawTutorial() {
    ++heroDrawPrepareCount;
}

/*
 * Starts a plaza entry by preparing the avatar record and calling the connection manager, then
 * starts a timed check. If the lobby is still showing after the wait, that check clears the
 * loading panel and puts up an error notice.
 */
#include "game/social/plaza/join_square.h"

#include <string>

#include "engine/core/game_object.h"
#include "game/account/record/player_info.h"
#include "game/foundation/localisation/localization_service.h"
#include "game/foundation/popups/popup_manager.h"
#include "game/foundation/scenes/scenes_manager.h"
#include "game/social/plaza/square_connection_manager.h"

SquareLobbyHooks JoinSquare::lobbyHooks;

void JoinSquare::test() {
    if (PlayerInfo::instance) PlayerInfo::instance->InitSquareHeroInfo();
    if (!SquareConnectionManager::instance)
        engine::GameObject::Create("SquareConnectionManager")->AddComponent<SquareConnectionManager>();
    if (SquareConnectionManager::instance) SquareConnectionManager::instance->click_gwang();
    StartCoroutine(TimeOut());
}

engine::Routine JoinSquare::TimeOut() {
    co_await engine::WaitForSeconds(kTimeOutSeconds);
    ScenesManager* scenes = ScenesManager::instance;
    // An entry that worked has changed the scene or is loading one, so no notice is due;
    // lobbyExists is asked before the lobby's other hook is used.
    if (!scenes || scenes->sceneIdx != ScenesManager::kLobby || scenes->isLoading ||
        !lobbyHooks.lobbyExists())
        co_return;
    lobbyHooks.offSquareButton();
    scenes->OffLoadingPanel();
    if (!PopupManager::instance) co_return;
    const std::string text = PopupManager::ReplaceEscapedLineBreaks(
        LocalizationService::Instance()->GetTextByKey("Server_Error_Restart"));
    PopupManager::instance->Open_Notice_Panel(text);
}

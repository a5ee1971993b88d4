// The request frame of the game side: where a request goes, how it is posted, and which switches its
// handlers read; and each family's way to the running request service.
#include "game/backend_api/server_function_game.h"

#include <utility>

#include "game/account/backend/host_info.h"
#include "game/account/backend/http_client.h"
#include "game/account/record/player_info.h"
#include "game/backend_api/server_function.h"

ServerFunctionGameCore::ServerFunctionGameCore() = default;

// Reply handlers still in flight watch this flag through a weak pointer; clearing it here makes
// them drop their reply instead of reaching into a destroyed object.
ServerFunctionGameCore::~ServerFunctionGameCore() {
    *alive_ = false;
}

// Picks the host in order: the one set on this object, then the running service's, then a default
// of its own. The last is created on first need and kept, so later calls reuse it. The path is
// appended as given, with no separator added.
std::string ServerFunctionGameCore::GameUrl(std::string_view path) const {
    const HostInfo* host = host_;
    if (!host && ServerFunction::instance) host = &ServerFunction::instance->hostInfo;
    if (!host) {
        if (!ownHost_) ownHost_ = std::make_unique<HostInfo>();
        host = ownHost_.get();
    }
    return host->GetHost() + std::string(path);
}

bool ServerFunctionGameCore::GameServerFlag(int32_t index) const {
    const ServerFunction* service = ServerFunction::instance;
    // No running service or an index outside the list reads as a switch that is off. The negative
    // test must come before the cast to size_t, which would turn -1 into a huge index.
    if (!service || index < 0 || index >= static_cast<int32_t>(service->serverFlags.size())) return false;
    return service->serverFlags[static_cast<size_t>(index)];
}

int32_t ServerFunctionGameCore::OwnUserIndex() {
    return ServerFunctionAccount::OwnUserIndex();
}

void ServerFunctionGameCore::PostGame(std::string_view path, const Params& params, ReplyHandler handler) {
    // Without an HTTP client the request is dropped and the handler is not called, so a caller
    // must not count on an answer.
    if (!HTTPClient::Instance) return;
    // The callback holds this token rather than the object, and does not prolong its life. The
    // token vouches for this object alone; anything else a handler captures needs its own guard.
    std::weak_ptr<bool> alive = alive_;
    HTTPClient::Instance->POST_New(
        GameUrl(path), GameRequest::BuildBody(params),
        [alive, handler = std::move(handler)](const engine::HttpResponse& response) {
            // Two ways to be gone: the token has expired, or it is still held somewhere but the
            // destructor has set it to false. Either way the reply is discarded unread.
            const std::shared_ptr<bool> living = alive.lock();
            if (!living || !*living) return;
            if (handler) handler(response);
        });
}

// Differs from PostGame only in the client call it posts through; the lifetime guard is the same,
// so a change to one belongs in the other as well.
void ServerFunctionGameCore::PostGameBackground(std::string_view path, const Params& params,
                                                ReplyHandler handler) {
    if (!HTTPClient::Instance) return;
    std::weak_ptr<bool> alive = alive_;
    HTTPClient::Instance->POST_New_BackGround(
        GameUrl(path), GameRequest::BuildBody(params),
        [alive, handler = std::move(handler)](const engine::HttpResponse& response) {
            const std::shared_ptr<bool> living = alive.lock();
            if (!living || !*living) return;
            if (handler) handler(response);
        });
}

ServerFunctionGame::ServerFunctionGame() = default;
ServerFunctionGame::~ServerFunctionGame() = default;

// Each family's part of the running request service.
ServerFunctionGameRuns* ServerFunctionGameRuns::Running() {
    // An implicit upcast to the family's base, which needs the full ServerFunction definition
    // included above. A null instance stays null through the cast, so callers have to test the
    // result before using it.
    return ServerFunction::instance;
}
ServerFunctionGameEvents* ServerFunctionGameEvents::Running() {
    return ServerFunction::instance;
}
ServerFunctionGameRanked* ServerFunctionGameRanked::Running() {
    return ServerFunction::instance;
}
ServerFunctionGameSideStory* ServerFunctionGameSideStory::Running() {
    return ServerFunction::instance;
}
ServerFunctionGameBoxes* ServerFunctionGameBoxes::Running() {
    return ServerFunction::instance;
}
ServerFunctionGameHeroStory* ServerFunctionGameHeroStory::Running() {
    return ServerFunction::instance;
}
ServerFunctionGameItems* ServerFunctionGameItems::Running() {
    return ServerFunction::instance;
}
ServerFunctionGameGrowth* ServerFunctionGameGrowth::Running() {
    return ServerFunction::instance;
}
ServerFunctionGameMissions* ServerFunctionGameMissions::Running() {
    return ServerFunction::instance;
}
ServerFunctionGameMail* ServerFunctionGameMail::Running() {
    return ServerFunction::instance;
}
ServerFunctionGameAttendance* ServerFunctionGameAttendance::Running() {
    return ServerFunction::instance;
}
ServerFunctionGameShop* ServerFunctionGameShop::Running() {
    return ServerFunction::instance;
}
ServerFunctionGameAds* ServerFunctionGameAds::Running() {
    return ServerFunction::instance;
}
ServerFunctionGameGoldenCarriage* ServerFunctionGameGoldenCarriage::Running() {
    return ServerFunction::instance;
}
ServerFunctionGameSeasonPass* ServerFunctionGameSeasonPass::Running() {
    return ServerFunction::instance;
}
ServerFunctionGameSpecial* ServerFunctionGameSpecial::Running() {
    return ServerFunction::instance;
}
ServerFunctionGameDrawBingo* ServerFunctionGameDrawBingo::Running() {
    return ServerFunction::instance;
}
ServerFunctionGameMysticCube* ServerFunctionGameMysticCube::Running() {
    return ServerFunction::instance;
}
ServerFunctionGameRankings* ServerFunctionGameRankings::Running() {
    return ServerFunction::instance;
}
// As with the other families, the answer follows ServerFunction's Awake and OnDestroy, so a
// pointer kept across frames can outlive the service; ask again for each use.
ServerFunctionGameSocial* ServerFunctionGameSocial::Running() {
    return ServerFunction::instance;
}

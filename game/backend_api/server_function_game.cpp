// The request frame of the game side: where a request goes, how it is posted, and which switches its
// handlers read.
#include "game/backend_api/server_function_game.h"

#include <utility>

#include "game/account/backend/host_info.h"
#include "game/account/backend/http_client.h"
#include "game/account/record/player_info.h"
#include "game/backend_api/server_function.h"

ServerFunctionGame::ServerFunctionGame() = default;

ServerFunctionGame::~ServerFunctionGame() {
    *alive_ = false;
}

std::string ServerFunctionGame::GameUrl(std::string_view path) const {
    const HostInfo* host = host_;
    if (!host && ServerFunction::instance) host = &ServerFunction::instance->hostInfo;
    if (!host) {
        if (!ownHost_) ownHost_ = std::make_unique<HostInfo>();
        host = ownHost_.get();
    }
    return host->GetHost() + std::string(path);
}

bool ServerFunctionGame::GameServerFlag(int32_t index) const {
    const ServerFunction* service = ServerFunction::instance;
    if (!service || index < 0 || index >= static_cast<int32_t>(service->serverFlags.size())) return false;
    return service->serverFlags[static_cast<size_t>(index)];
}

void ServerFunctionGame::PostGame(std::string_view path, const Params& params, ReplyHandler handler) {
    if (!HTTPClient::Instance) return;
    std::weak_ptr<bool> alive = alive_;
    HTTPClient::Instance->POST_New(
        GameUrl(path), GameRequest::BuildBody(params),
        [alive, handler = std::move(handler)](const engine::HttpResponse& response) {
            const std::shared_ptr<bool> living = alive.lock();
            if (!living || !*living) return;
            if (handler) handler(response);
        });
}

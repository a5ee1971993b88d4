#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <string_view>

#include "engine/net/http_client.h"
#include "game/backend_api/game_request.h"

class HostInfo;
struct Callback_Clear_Ticket;
struct Callback_PVP_Start;
struct Callback_Reward;
struct ServerCallback;

// What every family of game requests stands on: where a request goes, how it is posted and the server
// switches its handlers read. An operation builds the endpoint's flat body, posts it in the foreground to
// the base address plus the path, and its handler turns the reply into a result code or a record. A reply
// is read and checked whole before anything is applied: what a success confirms is written into the
// player's record and the caches, and the screens are asked to refresh (RefreshHooks, RecordScreenHooks,
// TopBarView), before the callback runs. A reply that does not fit gives the request's failure ("ERROR")
// and changes nothing. Nothing is thrown; a request dropped by the transport never calls back.
//
// A virtual base of every family (server_function_game_*.h), so that the full game service holds one.
class ServerFunctionGameCore {
public:
    using CodeCallback = std::function<void(const std::string&)>;
    using IntCallback = std::function<void(int32_t)>;
    using ClearTicketCallback = std::function<void(const Callback_Clear_Ticket&)>;
    using ServerCallbackCallback = std::function<void(const ServerCallback&)>;
    using RewardCallback = std::function<void(const Callback_Reward&)>;
    using PvpStartCallback = std::function<void(const Callback_PVP_Start&)>;

    // The server switch that moves run-start requests into the lobby (and lets them redraw energy).
    static constexpr int32_t kLobbyStartFlag = 13;

    ServerFunctionGameCore();
    virtual ~ServerFunctionGameCore();
    ServerFunctionGameCore(const ServerFunctionGameCore&) = delete;
    ServerFunctionGameCore& operator=(const ServerFunctionGameCore&) = delete;

    // The item or hero the last attendance or special-event reward handed out, for the popup that shows
    // it (written by two families).
    int32_t event_box_item_index = 0;

    // The base address's source. Unset: the request service's own HostInfo when one runs, else a HostInfo
    // read from the configuration and stored settings on first use.
    void SetHostInfo(const HostInfo* host) { host_ = host; }
    std::string GameUrl(std::string_view path) const;
    // A server feature switch; false when unset. Read from the running request service.
    virtual bool GameServerFlag(int32_t index) const;

protected:
    using Params = GameRequest::Params;
    using ReplyHandler = std::function<void(const engine::HttpResponse&)>;

    // Posts the body in the foreground; the handler runs once with the final reply unless the transport
    // dropped the request, or never when this service is gone by then. Without a transport nothing is sent.
    void PostGame(std::string_view path, const Params& params, ReplyHandler handler);
    // Posts without the network-wait overlay and beside a foreground request in flight.
    void PostGameBackground(std::string_view path, const Params& params, ReplyHandler handler);
    // The signed-in player's account index (0 without a record).
    static int32_t OwnUserIndex();
    static void Answer(const CodeCallback& callback, const std::string& code) {
        if (callback) callback(code);
    }

private:
    const HostInfo* host_ = nullptr;
    mutable std::unique_ptr<HostInfo> ownHost_;
    // Lets a reply that arrives after this service is gone find out and do nothing.
    std::shared_ptr<bool> alive_ = std::make_shared<bool>(true);
};

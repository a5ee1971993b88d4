#pragma once

#include <cstdint>
#include <map>
#include <optional>
#include <string>

#include "tools/social_keeper/announcement_rules.h"
#include "tools/social_keeper/held_log.h"

struct __natsConnection;
struct __natsMsg;

// The lobby chat's side of the keeper. A client's connection shows the keeper its chat ticket once
// (chat.bind); from then on the keeper posts that connection's lines (chat.say.<channel>) and
// announcements (chat.announce.*) on the channels under the ticket's nickname, at a bounded rate per
// account, and answers each "OK", "NO" or kUnbound. An announcement also carries the backend's grant of
// it for the bound account (chat_ticket.h). A connection that showed no ticket, or one that does not
// hold, speaks nowhere. Every keeper hears every bind, so that any of several keepers may post any line.
namespace social_keeper {

// A rate with a burst: `perSecond` taken on average, up to `burst` at once.
struct TokenBucket {
    double tokens = -1;  // below zero: not started
    int64_t lastMs = 0;
    bool Take(int64_t nowMs, double perSecond, double burst);
};

// Lines a second (with a burst of a few lines typed quickly) and announcements a second (with a burst
// of the few that one draw of several can bring) of one account.
inline constexpr double kLinesPerSecond = 1.0;
inline constexpr double kLineBurst = 5.0;
inline constexpr double kAnnouncementsPerSecond = 1.0;
inline constexpr double kAnnouncementBurst = 3.0;
// The answer to a line or an announcement of a connection the keeper holds no ticket of (it showed
// none, or the keeper restarted since): the client shows its ticket again and sends once more.
inline constexpr const char* kUnbound = "UNBOUND";

class ChatKeeper {
public:
    // `ticketKey` empty: no ticket holds, and no client speaks.
    ChatKeeper(std::string ticketKey, AnnouncementTables tables);

    void SetConnection(__natsConnection* connection) { connection_ = connection; }
    void HandleBind(__natsMsg* request);
    void HandleSay(__natsMsg* line);
    void HandleAnnounce(__natsMsg* request);
    // The server's advisory that a connection is gone: its binding goes.
    void HandleGone(__natsMsg* advisory);

    // How many connections are bound now.
    size_t Bound() const { return bindings_.size(); }

private:
    struct Binding {
        int64_t account = 0;
        std::string nickname;
    };
    // The binding of the message's sender, when it has one; `unbound` tells a sender that this keeper
    // holds no binding of.
    const Binding* BindingOf(__natsMsg* message, const char* what, bool* unbound);
    void Answer(__natsMsg* request, const char* answer);
    void Log(const std::string& kind, const std::string& line);

    const std::string ticketKey_;
    const AnnouncementTables tables_;
    __natsConnection* connection_ = nullptr;
    std::map<std::string, Binding> bindings_;
    std::map<int64_t, TokenBucket> lines_, announcements_;
    HeldLog log_;
    int64_t lastTrimMs_ = 0;
};

}  // namespace social_keeper

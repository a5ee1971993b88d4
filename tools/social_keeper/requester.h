#pragma once

#include <cstdint>
#include <optional>
#include <string>

struct __natsMsg;

// Who sent a message to one of the keeper's services, as the server tells it.
//
// The server adds a requester header naming the sending connection to every message that crosses into
// the keeper's account. A client may put a header of the same name on its message too; the server then
// adds its own after it instead of replacing it. So the keeper takes a requester only from a message
// that carries exactly one such header (the server's own): with more than one, nobody can tell which
// copy came from the server, and the message is refused. Every path that acts for a connection (seats,
// beats, calls, chat lines, announcements) reads the requester here and nowhere else.
namespace social_keeper {

struct Requester {
    // The connection, when exactly one header names it.
    std::optional<std::string> who;
    // How many requester headers the message carried (0 when none).
    int32_t headers = 0;
};

Requester RequesterOf(__natsMsg* message);

}  // namespace social_keeper

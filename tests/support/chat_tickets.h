#pragma once

#include <cstdint>
#include <functional>
#include <string>

#include "engine/net/chat_client.h"
#include "tests/support/chat_servers.h"
#include "tools/local_backend/chat_ticket.h"

// Chat tickets for a test's players, signed as the local backend signs them. A test that includes this
// links the local backend's library.
namespace test_support {

// A stand-in account number for a nickname (tests seat players by name).
inline int64_t AccountOf(const std::string& nickname) {
    return static_cast<int64_t>(std::hash<std::string>{}(nickname) % 1'000'000'000) + 1;
}

inline std::string TicketFor(const std::string& key, const std::string& nickname, int64_t account = 0) {
    return local_backend::chat_ticket::Issue(key, account ? account : AccountOf(nickname), nickname,
                                             local_backend::chat_ticket::Now());
}

// What a game client of `nickname` connects with: the shared client user and that player's ticket.
inline engine::ChatSettings TicketedSettings(engine::ChatSettings settings, const std::string& key,
                                             const std::string& nickname) {
    settings.ticket = TicketFor(key, nickname);
    return settings;
}

}  // namespace test_support

#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

// The chat ticket: the backend's word that a connection to the chat server speaks for one account under
// its nickname. The backend hands it to the client at login (and again on request, after a nickname
// change); the client shows it to the chat server's keeper once per connection, and the keeper then
// posts that connection's lines and announcements under that nickname only, and seats it in the plaza
// under it.
//
// A ticket is "<account>.<nickname in hex>.<expiry>.<signature>": the expiry in UTC seconds and the
// signature as the platform proofs make it (platform_proof.h), of "chat:<account>:<nickname in hex>",
// under a key that only the backend and the keeper hold. It lives for an hour.
namespace local_backend::chat_ticket {

inline constexpr int64_t kLifetimeSeconds = 3600;

// The ticket of `account` and `nickname` made at `now`; empty when `key` is empty.
std::string Issue(std::string_view key, int64_t account, std::string_view nickname, int64_t now);

struct Holder {
    int64_t account = 0;
    std::string nickname;
};
// Whose ticket `ticket` is, when it is well formed, signed under `key` and not expired at `now`.
std::optional<Holder> Check(std::string_view key, std::string_view ticket, int64_t now);

// An announcement's grant: the backend's word that the system announcement `message` ("L_ITEM12") tells
// of something it gave `account`. "<expiry>.<signature>" as the platform proofs make it, of
// "announce:<account>:<message>", under the tickets' key; it lives a minute.
inline constexpr int64_t kGrantLifetimeSeconds = 60;
std::string GrantAnnouncement(std::string_view key, int64_t account, std::string_view message, int64_t now);
bool Granted(std::string_view key, int64_t account, std::string_view message, std::string_view grant,
             int64_t now);

// UTC seconds now.
int64_t Now();

}  // namespace local_backend::chat_ticket

/*
 * Makes and checks two kinds of short-lived signed text: chat tickets, which carry their account
 * and nickname, and announcement grants, which carry neither. Each maker signs a subject string
 * through platform_proof, and its checker rebuilds the same string from what it was given, so both
 * sides must build it alike. No state is kept between calls: the caller passes in the key and the
 * time.
 */
#include "tools/local_backend/chat_ticket.h"

#include <charconv>
#include <chrono>

#include "tools/local_backend/platform_proof.h"

namespace local_backend::chat_ticket {

namespace {

// Long enough for any nickname the game allows, short enough that a ticket is never a burden.
constexpr size_t kMaxTicketBytes = 512;

// The unsigned cast keeps both table indexes within 0 to 15 for bytes above 0x7F: 0xC3 becomes
// "c3". Hex holds no '.' or ':', so a nickname containing either cannot shift the fields of a
// ticket or subject.
std::string Hex(std::string_view text) {
    static constexpr char kDigits[] = "0123456789abcdef";
    std::string out;
    for (const char ch : text) {
        const auto c = static_cast<unsigned char>(ch);
        out.push_back(kDigits[c >> 4]);
        out.push_back(kDigits[c & 0xF]);
    }
    return out;
}

// Takes only what Hex can write for a non-empty text: an odd length, an upper-case digit or an
// empty string gives nullopt.
std::optional<std::string> FromHex(std::string_view hex) {
    if (hex.empty() || hex.size() % 2 != 0) return std::nullopt;
    const auto digit = [](char c) -> int {
        if (c >= '0' && c <= '9') return c - '0';
        if (c >= 'a' && c <= 'f') return c - 'a' + 10;
        return -1;
    };
    std::string out;
    for (size_t i = 0; i < hex.size(); i += 2) {
        const int hi = digit(hex[i]), lo = digit(hex[i + 1]);
        if (hi < 0 || lo < 0) return std::nullopt;
        out.push_back(static_cast<char>(hi * 16 + lo));
    }
    return out;
}

// The "chat:" prefix differs from the grants' "announce:", so under the shared key the two kinds
// never sign the same subject.
std::string Subject(int64_t account, std::string_view hexNickname) {
    return "chat:" + std::to_string(account) + ":" + std::string(hexNickname);
}

}  // namespace

std::string Issue(std::string_view key, int64_t account, std::string_view nickname, int64_t now) {
    if (key.empty() || nickname.empty()) return {};
    const std::string hex = Hex(nickname);
    const std::string proof = platform_proof::Sign(key, Subject(account, hex), now + kLifetimeSeconds);
    if (proof.empty()) return {};
    return std::to_string(account) + "." + hex + "." + proof;
}

std::optional<Holder> Check(std::string_view key, std::string_view ticket, int64_t now) {
    if (key.empty() || ticket.size() > kMaxTicketBytes) return std::nullopt;
    const size_t first = ticket.find('.');
    // A missing first dot passes its npos on, so the one test below covers both dots.
    const size_t second = first == std::string_view::npos ? first : ticket.find('.', first + 1);
    if (second == std::string_view::npos) return std::nullopt;
    int64_t account = 0;
    const auto [end, error] = std::from_chars(ticket.data(), ticket.data() + first, account);
    // Parsing must end exactly at the dot, which refuses "12x." as well as an overflowing number.
    if (first == 0 || error != std::errc() || end != ticket.data() + first || account <= 0)
        return std::nullopt;
    const std::string_view hex = ticket.substr(first + 1, second - first - 1);
    std::optional<std::string> nickname = FromHex(hex);
    // The proof names the expiry; an expiry beyond a ticket's lifetime from now was never issued.
    const std::string_view proof = ticket.substr(second + 1);
    // Read here only for the upper bound; Proves gets the whole proof and the time. Clocks must
    // agree closely: a ticket issued at 1005 expires at 4605, and a checker whose clock reads 1000
    // refuses it, since its limit is 4600.
    int64_t expiry = 0;
    const size_t dot = proof.find('.');
    if (!nickname || dot == std::string_view::npos ||
        std::from_chars(proof.data(), proof.data() + dot, expiry).ec != std::errc() ||
        expiry > now + kLifetimeSeconds)
        return std::nullopt;
    if (!platform_proof::Proves(key, Subject(account, hex), proof, now)) return std::nullopt;
    return Holder{account, std::move(*nickname)};
}

namespace {

// The message comes last, so colons inside it cannot blur where the account number ends.
std::string GrantSubject(int64_t account, std::string_view message) {
    return "announce:" + std::to_string(account) + ":" + std::string(message);
}

}  // namespace

std::string GrantAnnouncement(std::string_view key, int64_t account, std::string_view message, int64_t now) {
    if (key.empty() || message.empty()) return {};
    return platform_proof::Sign(key, GrantSubject(account, message), now + kGrantLifetimeSeconds);
}

bool Granted(std::string_view key, int64_t account, std::string_view message, std::string_view grant,
             int64_t now) {
    // An expiry beyond a grant's lifetime from now was never given.
    const size_t dot = grant.find('.');
    int64_t expiry = 0;
    if (message.empty() || dot == std::string_view::npos ||
        std::from_chars(grant.data(), grant.data() + dot, expiry).ec != std::errc() ||
        expiry > now + kGrantLifetimeSeconds)
        return false;
    return platform_proof::Proves(key, GrantSubject(account, message), grant, now);
}

int64_t Now() {
    return std::chrono::duration_cast<std::chrono::seconds>(
               std::chrono::system_clock::now().time_since_epoch())
        .count();
}

}  // namespace local_backend::chat_ticket

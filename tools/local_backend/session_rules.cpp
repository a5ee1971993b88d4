/*
 * Sorts requests by the session kind of their route and works out which account each acts for, and
 * also makes and hashes the credentials that tie an installation to an account. NeedOf and
 * ActingAccount read the same path and body, one for the demand and the other for the account to
 * hold against it. SignedInAccount reads the reply of a path that SignsIn accepts. Nothing is kept
 * between calls.
 */
#include "tools/local_backend/session_rules.h"

#include <openssl/evp.h>

#include <array>
#include <charconv>
#include <exception>
#include <random>
#include <string_view>

namespace local_backend {

namespace {

LocalBackend::Session SessionOf(const std::string& path) {
    const LocalBackend::Route* route = LocalBackend::FindRoute(path);
    // A path without a route counts as Named, so a body with "user_index" still needs that
    // account's own credential.
    return route ? route->session : LocalBackend::Session::Named;
}

// Writes the high half of each byte first: 0xa5 becomes "a5".
std::string Hex(const unsigned char* bytes, size_t count) {
    static constexpr char kDigits[] = "0123456789abcdef";
    std::string text;
    text.reserve(2 * count);
    for (size_t i = 0; i < count; ++i) {
        text.push_back(kDigits[bytes[i] >> 4]);
        text.push_back(kDigits[bytes[i] & 0x0f]);
    }
    return text;
}

}  // namespace

SessionRules::Need SessionRules::NeedOf(const std::string& path, const nlohmann::json& request) {
    using Session = LocalBackend::Session;
    const Session session = SessionOf(path);
    if (session == Session::BeforeSignIn || session == Session::SignIn) return Need::None;
    // Decided before the body is looked at: a link names its account in "guest_index", so the
    // "user_index" test below would let it through as None.
    if (session == Session::Link) return Need::OwnAccount;
    if (!request.is_object() || !request.contains("user_index")) return Need::None;
    return session == Session::LookUp ? Need::AnyAccount : Need::OwnAccount;
}

std::optional<int64_t> SessionRules::ActingAccount(const std::string& path, const nlohmann::json& request) {
    if (!request.is_object()) return std::nullopt;
    const bool link = SessionOf(path) == LocalBackend::Session::Link;
    const auto member = request.find(link ? "guest_index" : "user_index");
    if (member == request.end() || !member->is_string()) return std::nullopt;
    const std::string& text = member->get_ref<const std::string&>();
    int64_t value = 0;
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
    // The end check refuses trailing characters: "12a" parses as 12 but stops at the "a". A
    // leading minus is accepted.
    if (text.empty() || error != std::errc() || end != text.data() + text.size()) return std::nullopt;
    return value;
}

bool SessionRules::SignsIn(const std::string& path) {
    return SessionOf(path) == LocalBackend::Session::SignIn;
}

std::optional<int64_t> SessionRules::SignedInAccount(const Reply& reply) {
    if (reply.status != 200) return std::nullopt;
    // With exceptions turned off, a body that is not JSON comes back as a discarded value, tested
    // next.
    const nlohmann::json body = nlohmann::json::parse(reply.body, nullptr, false);
    if (body.is_discarded() || !body.is_object()) return std::nullopt;
    const auto msg = body.find("msg");
    const auto user = body.find("user_index");
    if (msg == body.end() || *msg != "OK" || user == body.end() || !user->is_number_integer())
        return std::nullopt;
    return user->get<int64_t>();
}

Reply SessionRules::Refusal(const std::string& path) {
    const LocalBackend::Route* route = LocalBackend::FindRoute(path);
    if (route && route->form == LocalBackend::ReplyForm::Code) return Raw("ERROR");
    return Reply{200, R"({"msg":"ERROR"})"};
}

std::optional<std::string> SessionRules::NewToken() {
    // The kernel's random source, read directly: a credential must not be guessable from earlier ones.
    try {
        std::random_device source("/dev/urandom");
        std::array<unsigned char, kTokenBytes> bytes{};
        // Each draw fills four bytes, lowest first, so 32 bytes take eight draws; the inner bound
        // keeps a last partial word inside the array.
        for (size_t i = 0; i < bytes.size(); i += sizeof(unsigned int)) {
            const unsigned int word = source();
            for (size_t b = 0; b < sizeof(unsigned int) && i + b < bytes.size(); ++b)
                bytes[i + b] = static_cast<unsigned char>(word >> (8 * b));
        }
        return Hex(bytes.data(), bytes.size());
    } catch (const std::exception&) {
        return std::nullopt;
    }
}

std::string SessionRules::Digest(const std::string& token) {
    std::array<unsigned char, EVP_MAX_MD_SIZE> digest{};
    unsigned int length = 0;
    // A failed hash gives an empty text, while a successful one gives 64 digits.
    if (EVP_Digest(token.data(), token.size(), digest.data(), &length, EVP_sha256(), nullptr) != 1) return {};
    return Hex(digest.data(), length);
}

}  // namespace local_backend

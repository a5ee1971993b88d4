#pragma once

#include <cstdint>
#include <optional>
#include <string>

#include <nlohmann/json.hpp>

#include "tools/local_backend/local_backend.h"

namespace local_backend {

// Which installation may send a request. A sign-in (the login) gives the installation a session
// credential in a reply header; every later request that names an account ("user_index", or the guest
// account of a link) must carry, in the same header, the credential of that account. The request bodies
// stay exactly as the client's protocol has them: the credential travels beside them.
class SessionRules {
public:
    // The header that carries the credential both ways.
    static constexpr const char* kHeader = "X-Session";
    // Random bytes in one credential (sent as twice as many hex digits).
    static constexpr size_t kTokenBytes = 32;
    // The longest credential text looked up; a longer one is unknown without being hashed.
    static constexpr size_t kMaxTokenLength = 2 * kTokenBytes;

    enum class Need : int32_t {
        None = 0,        // asked before sign-in, or names no account
        OwnAccount = 1,  // acts for the account it names, which must be the credential's
        AnyAccount = 2,  // a look-up of another player: any signed-in installation may ask
    };
    static Need NeedOf(const std::string& path, const nlohmann::json& request);
    // The account a request acts for: its "user_index" (its "guest_index" for a link); absent when the
    // member is missing or not a decimal text.
    static std::optional<int64_t> ActingAccount(const std::string& path, const nlohmann::json& request);

    // True for the requests that sign an installation in: their "OK" reply opens a session.
    static bool SignsIn(const std::string& path);
    // The account an "OK" sign-in reply signed in; absent for any other reply.
    static std::optional<int64_t> SignedInAccount(const Reply& reply);

    // The failure reply of a refused request, in the form that request answers with: the quoted code
    // "ERROR" for the requests whose route answers a bare code, {"msg":"ERROR"} for the others.
    static Reply Refusal(const std::string& path);

    // A fresh credential from the system's random source (hex text); absent when the source fails.
    static std::optional<std::string> NewToken();
    // What the store keeps of a credential: its SHA-256 digest in hex, so that a copy of the database
    // signs nobody in.
    static std::string Digest(const std::string& token);
};

}  // namespace local_backend

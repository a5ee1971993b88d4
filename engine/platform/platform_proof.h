#pragma once

#include <cstdint>
#include <string>
#include <string_view>

namespace engine {

// The proofs the local platform stand-ins hand out (a sign-in's identity token, a store purchase's
// receipt), which a backend holding the same key can check: "<expiry>.<signature>", the expiry in UTC
// seconds and the signature the lower-case hex HMAC-SHA256, under the key, of the subject, a line feed
// and the expiry in decimal. The key is a secret of the platform and the backend, so it is never built in:
// the launcher hands it over in the environment variable PLATFORM_PROOF_KEY; without a key the stand-ins
// give no proofs.
class PlatformProof {
public:
    // How long a proof stays valid.
    static constexpr int64_t kLifetimeSeconds = 3600;

    // The proof of `subject` until `expiry`; empty without a key.
    static std::string Sign(std::string_view key, std::string_view subject, int64_t expiry);
    // The proof of `subject` with this process's key, valid for kLifetimeSeconds from the engine's
    // clock (the system clock without an engine); empty without a key.
    static std::string Issue(std::string_view subject);

    // This process's key: the one set for tests, else PLATFORM_PROOF_KEY (read once), else empty.
    static const std::string& Key();
    static void SetKeyForTests(std::string key);
    static void ResetKeyForTests();
};

}  // namespace engine

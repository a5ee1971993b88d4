#include "engine/platform/platform_proof.h"

#include <openssl/evp.h>
#include <openssl/hmac.h>

#include <array>
#include <chrono>
#include <cstdlib>
#include <optional>

#include "engine/core/clock.h"
#include "engine/core/engine.h"

namespace engine {

namespace {

std::optional<std::string>& KeyForTests() {
    static std::optional<std::string> key;
    return key;
}

}  // namespace

std::string PlatformProof::Sign(std::string_view key, std::string_view subject, int64_t expiry) {
    if (key.empty()) return {};
    const std::string expiryText = std::to_string(expiry);
    std::string message(subject);
    message += '\n';
    message += expiryText;
    std::array<unsigned char, EVP_MAX_MD_SIZE> mac{};
    unsigned int length = 0;
    if (!HMAC(EVP_sha256(), key.data(), static_cast<int>(key.size()),
              reinterpret_cast<const unsigned char*>(message.data()), message.size(), mac.data(), &length)) {
        return {};
    }
    static constexpr char kHex[] = "0123456789abcdef";
    std::string proof = expiryText + ".";
    for (unsigned int i = 0; i < length; ++i) {
        proof += kHex[mac[i] >> 4];
        proof += kHex[mac[i] & 0xF];
    }
    return proof;
}

std::string PlatformProof::Issue(std::string_view subject) {
    Engine* engine = Engine::CurrentOrNull();
    const int64_t now = engine ? engine->clock().NowUnixMicroseconds() / 1000000
                               : std::chrono::duration_cast<std::chrono::seconds>(
                                     std::chrono::system_clock::now().time_since_epoch())
                                     .count();
    return Sign(Key(), subject, now + kLifetimeSeconds);
}

const std::string& PlatformProof::Key() {
    if (const std::optional<std::string>& forTests = KeyForTests()) return *forTests;
    static const std::string fromEnvironment = [] {
        const char* value = std::getenv("PLATFORM_PROOF_KEY");
        return std::string(value ? value : "");
    }();
    return fromEnvironment;
}

void PlatformProof::SetKeyForTests(std::string key) {
    KeyForTests() = std::move(key);
}

void PlatformProof::ResetKeyForTests() {
    KeyForTests().reset();
}

}  // namespace engine

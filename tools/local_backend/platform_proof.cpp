/*
 * Makes and checks signed, expiring proofs. Signing and checking both go through the same private
 * function, which builds the message and its hex HMAC, so the two sides cannot drift apart in
 * format. An empty signature means failure throughout, and a check never accepts it.
 */
#include "tools/local_backend/platform_proof.h"

#include <openssl/crypto.h>
#include <openssl/evp.h>
#include <openssl/hmac.h>

#include <array>
#include <charconv>

namespace local_backend::platform_proof {

namespace {

std::string Signature(std::string_view key, std::string_view subject, int64_t expiry) {
    if (key.empty()) return {};
    std::string message(subject);
    // The line feed keeps the two parts apart: without it, subject "a1" with expiry 23 and subject
    // "a" with expiry 123 would give the same message.
    message += '\n';
    message += std::to_string(expiry);
    std::array<unsigned char, EVP_MAX_MD_SIZE> mac{};
    unsigned int length = 0;
    if (!HMAC(EVP_sha256(), key.data(), static_cast<int>(key.size()),
              reinterpret_cast<const unsigned char*>(message.data()), message.size(), mac.data(), &length)) {
        return {};
    }
    static constexpr char kHex[] = "0123456789abcdef";
    std::string hex;
    hex.reserve(length * 2);
    for (unsigned int i = 0; i < length; ++i) {
        // High half of the byte first, so 0x3f becomes "3f".
        hex += kHex[mac[i] >> 4];
        hex += kHex[mac[i] & 0xF];
    }
    return hex;
}

}  // namespace

std::string Sign(std::string_view key, std::string_view subject, int64_t expiry) {
    const std::string signature = Signature(key, subject, expiry);
    if (signature.empty()) return {};
    return std::to_string(expiry) + "." + signature;
}

bool Proves(std::string_view key, std::string_view subject, std::string_view proof, int64_t now) {
    if (key.empty() || subject.empty() || proof.size() > 128) return false;
    const size_t dot = proof.find('.');
    if (dot == std::string_view::npos || dot == 0) return false;
    int64_t expiry = 0;
    const auto [end, error] = std::from_chars(proof.data(), proof.data() + dot, expiry);
    if (error != std::errc() || end != proof.data() + dot || expiry < now) return false;
    // The expiry is already known not to be before `now`, so the difference is not negative.
    if (expiry - now > kLongestProofSeconds) return false;
    const std::string expected = Signature(key, subject, expiry);
    const std::string_view given = proof.substr(dot + 1);
    // Compared in constant time, so that the reply's timing tells nothing about the signature.
    return !expected.empty() && given.size() == expected.size() &&
           CRYPTO_memcmp(given.data(), expected.data(), expected.size()) == 0;
}

}  // namespace local_backend::platform_proof

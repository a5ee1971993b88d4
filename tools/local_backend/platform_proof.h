#pragma once

#include <cstdint>
#include <string>
#include <string_view>

// The proofs the platform's sign-in services hand the client (an identity token), which the backend
// checks instead of taking a platform account id on trust.
// A proof is "<expiry>.<signature>": the expiry in UTC seconds, and the lower-case hex HMAC-SHA256, under
// the key the platform and the backend share, of the subject, a line feed and the expiry in decimal. The
// subject names what is proved: a platform account id.
namespace local_backend::platform_proof {

// The proof of `subject` until `expiry`; empty when `key` is empty or the signature cannot be made.
std::string Sign(std::string_view key, std::string_view subject, int64_t expiry);

// The longest a proof may still run: the platform's sign-in tokens and receipts are short-lived, so one
// that claims to run for longer than this was not issued for use now (or was made to be replayed later),
// and proves nothing.
inline constexpr int64_t kLongestProofSeconds = 24 * 3600;

// Whether `proof` proves `subject` under `key` at `now`: well formed, not expired, expiring no later than
// kLongestProofSeconds after `now`, signed with the key. An empty key proves nothing.
bool Proves(std::string_view key, std::string_view subject, std::string_view proof, int64_t now);

}  // namespace local_backend::platform_proof

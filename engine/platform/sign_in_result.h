#pragma once

#include <cstdint>
#include <string>

namespace engine {

enum class SignInStatus : int32_t { Success = 0, Cancelled = 1, Failed = 2 };

// The state of an Apple-style credential, with the platform's numbers.
enum class AppleCredentialState : int32_t { Revoked = 0, Authorized = 1, NotFound = 2, Transferred = 3 };

// The answer of a platform sign-in. On success the ids are filled (the identity token only when it
// was asked for); otherwise `error` says why.
struct SignInResult {
    SignInStatus status = SignInStatus::Failed;
    std::string userId;
    std::string displayName;
    std::string idToken;
    // Apple-style sign-ins: the one-time code exchanged for a refresh token, and the credential state.
    std::string authorizationCode;
    AppleCredentialState credentialState = AppleCredentialState::NotFound;
    std::string error;

    bool succeeded() const { return status == SignInStatus::Success; }
};

// How a local sign-in stand-in answers its next sign-ins.
struct LocalSignInConfig {
    SignInStatus outcome = SignInStatus::Success;
    std::string userId;
    std::string displayName;
    std::string idToken;
    std::string authorizationCode;
    AppleCredentialState credentialState = AppleCredentialState::Authorized;
    std::string error = "sign-in failed";
    // Frames after the call that the answer comes.
    int32_t delayFrames = 1;
};

}  // namespace engine

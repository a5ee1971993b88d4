#include "engine/platform/local_apple_sign_in.h"

#include "engine/platform/platform_dispatcher.h"
#include "engine/platform/platform_proof.h"

namespace engine {

LocalAppleSignIn::LocalAppleSignIn(PlatformDispatcher& dispatcher) : dispatcher_(dispatcher) {
    config_.userId = "apple-user-0001";
    config_.displayName = "Local Apple Player";
    config_.idToken = "local-apple-id-token";
    config_.authorizationCode = "local-apple-authorization-code";
}

void LocalAppleSignIn::SignIn(std::function<void(const SignInResult&)> onDone) {
    ++signInRequests_;
    SignInResult result;
    result.status = config_.outcome;
    if (result.succeeded()) {
        result.userId = config_.userId;
        result.displayName = config_.displayName;
        // With the platform's key the identity token is its proof of the account id (platform_proof.h).
        const std::string proof = PlatformProof::Issue(result.userId);
        result.idToken = proof.empty() ? config_.idToken : proof;
        result.authorizationCode = config_.authorizationCode;
        result.credentialState = config_.credentialState;
    } else {
        result.credentialState = AppleCredentialState::NotFound;
        result.error = config_.outcome == SignInStatus::Cancelled ? "sign-in cancelled" : config_.error;
    }
    dispatcher_.Post(
        [this, onDone = std::move(onDone), result = std::move(result)] {
            if (result.succeeded() && result.credentialState == AppleCredentialState::Authorized) {
                signedIn_ = true;
            }
            if (onDone) onDone(result);
        },
        config_.delayFrames);
}

void LocalAppleSignIn::SignOut() {
    ++signOuts_;
    signedIn_ = false;
}

}  // namespace engine

#pragma once

#include <cstdint>

#include "engine/platform/apple_sign_in.h"

namespace engine {

class PlatformDispatcher;

// A stand-in for the Apple-style account sign-in, answering with the set outcome.
class LocalAppleSignIn final : public AppleSignIn {
public:
    explicit LocalAppleSignIn(PlatformDispatcher& dispatcher);

    void SignIn(std::function<void(const SignInResult&)> onDone) override;
    bool IsAuthenticated() const override { return signedIn_; }
    void SignOut() override;

    const LocalSignInConfig& config() const { return config_; }
    void SetConfig(LocalSignInConfig config) { config_ = std::move(config); }
    void SetNextOutcome(SignInStatus outcome) { config_.outcome = outcome; }

    int32_t signInRequests() const { return signInRequests_; }
    int32_t signOuts() const { return signOuts_; }

private:
    PlatformDispatcher& dispatcher_;
    LocalSignInConfig config_;
    bool signedIn_ = false;
    int32_t signInRequests_ = 0;
    int32_t signOuts_ = 0;
};

}  // namespace engine

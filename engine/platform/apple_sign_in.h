#pragma once

#include <functional>

#include "engine/platform/sign_in_result.h"

namespace engine {

// The Apple-style account sign-in. A completed sign-in carries the user id, the credential state,
// an identity token and an authorization code. Answers arrive on a later frame.
class AppleSignIn {
public:
    virtual ~AppleSignIn() = default;
    virtual void SignIn(std::function<void(const SignInResult&)> onDone) = 0;
    virtual bool IsAuthenticated() const = 0;
    virtual void SignOut() = 0;
};

}  // namespace engine

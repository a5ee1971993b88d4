#pragma once

#include <functional>
#include <string>

#include "engine/platform/sign_in_result.h"

namespace engine {

class PlatformDispatcher;

// The guest identity: the device's unique identifier (SystemInfo). Signing in always completes, on
// the next frame, with that identifier as the user id.
class GuestSignIn {
public:
    explicit GuestSignIn(PlatformDispatcher& dispatcher) : dispatcher_(dispatcher) {}

    std::string deviceId() const;
    void SignIn(std::function<void(const SignInResult&)> onDone);

private:
    PlatformDispatcher& dispatcher_;
};

}  // namespace engine

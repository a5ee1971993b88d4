#include "engine/platform/guest_sign_in.h"

#include "engine/platform/platform_dispatcher.h"
#include "engine/platform/system_info.h"

namespace engine {

std::string GuestSignIn::deviceId() const {
    return SystemInfo::deviceUniqueIdentifier();
}

void GuestSignIn::SignIn(std::function<void(const SignInResult&)> onDone) {
    SignInResult result;
    result.status = SignInStatus::Success;
    result.userId = deviceId();
    result.displayName = "Guest";
    dispatcher_.Post([onDone = std::move(onDone), result = std::move(result)] {
        if (onDone) onDone(result);
    });
}

}  // namespace engine

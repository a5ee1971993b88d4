#pragma once

#include <cstdint>
#include <functional>
#include <string>

#include "engine/platform/sign_in_result.h"

namespace engine {

// Switches of one account sign-in.
struct SignInOptions {
    // Ask for an identity token with the account.
    bool requestIdToken = false;
    // Sign in with the game-service account (which also signs the game service in).
    bool gameAccount = false;
};

// The platform's account sign-in and its game service (the signed-in local user, leaderboards and
// achievements). Every answer arrives on a later frame.
class GameServiceSignIn {
public:
    virtual ~GameServiceSignIn() = default;
    // Account sign-in: completed with the account's ids, cancelled or failed.
    virtual void SignIn(const SignInOptions& options, std::function<void(const SignInResult&)> onDone) = 0;
    virtual bool isSignedIn() const = 0;
    // Signs out of the account.
    virtual void SignOut() = 0;
    // Signs the game service's local user in; the answer is success or failure.
    virtual void Authenticate(std::function<void(bool success)> onDone) = 0;
    virtual bool IsAuthenticated() const = 0;
    virtual void SignOutGameService() = 0;
    // Submits a score to a leaderboard; the answer tells whether it was accepted.
    virtual void ReportScore(const std::string& board, int64_t score,
                             std::function<void(bool success)> onDone) = 0;
    // The service's own screens; only while the game service is signed in.
    virtual void ShowLeaderboardUI() = 0;
    virtual void ShowAchievementsUI() = 0;
};

}  // namespace engine

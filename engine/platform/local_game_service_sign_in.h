#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "engine/platform/game_service_sign_in.h"

namespace engine {

class PlatformDispatcher;

// A stand-in for the platform account and game service, answering with the set outcomes.
class LocalGameServiceSignIn final : public GameServiceSignIn {
public:
    struct Score {
        int32_t frame = 0;
        std::string board;
        int64_t score = 0;
        bool accepted = false;
    };

    explicit LocalGameServiceSignIn(PlatformDispatcher& dispatcher);

    void SignIn(const SignInOptions& options, std::function<void(const SignInResult&)> onDone) override;
    bool isSignedIn() const override { return signedIn_; }
    void SignOut() override;
    void Authenticate(std::function<void(bool success)> onDone) override;
    bool IsAuthenticated() const override { return authenticated_; }
    void SignOutGameService() override;
    void ReportScore(const std::string& board, int64_t score,
                     std::function<void(bool success)> onDone) override;
    void ShowLeaderboardUI() override;
    void ShowAchievementsUI() override;

    // The answer of the next account sign-ins.
    const LocalSignInConfig& config() const { return config_; }
    void SetConfig(LocalSignInConfig config) { config_ = std::move(config); }
    void SetNextOutcome(SignInStatus outcome) { config_.outcome = outcome; }
    // Whether the next game-service sign-ins succeed.
    void SetAuthenticateSucceeds(bool succeeds) { authenticateSucceeds_ = succeeds; }

    int32_t signInRequests() const { return signInRequests_; }
    const SignInOptions& lastOptions() const { return lastOptions_; }
    int32_t authenticateRequests() const { return authenticateRequests_; }
    int32_t signOuts() const { return signOuts_; }
    int32_t gameServiceSignOuts() const { return gameServiceSignOuts_; }
    const std::vector<Score>& scores() const { return scores_; }
    int32_t leaderboardShown() const { return leaderboardShown_; }
    int32_t achievementsShown() const { return achievementsShown_; }

private:
    PlatformDispatcher& dispatcher_;
    LocalSignInConfig config_;
    bool authenticateSucceeds_ = true;
    bool signedIn_ = false;
    bool authenticated_ = false;
    SignInOptions lastOptions_;
    int32_t signInRequests_ = 0;
    int32_t authenticateRequests_ = 0;
    int32_t signOuts_ = 0;
    int32_t gameServiceSignOuts_ = 0;
    std::vector<Score> scores_;
    int32_t leaderboardShown_ = 0;
    int32_t achievementsShown_ = 0;
};

}  // namespace engine

#include "engine/platform/local_game_service_sign_in.h"

#include "engine/core/engine.h"
#include "engine/platform/platform_dispatcher.h"
#include "engine/platform/platform_proof.h"

namespace engine {

LocalGameServiceSignIn::LocalGameServiceSignIn(PlatformDispatcher& dispatcher) : dispatcher_(dispatcher) {
    config_.userId = "game-service-user-0001";
    config_.displayName = "Local Player";
    config_.idToken = "local-game-service-id-token";
}

void LocalGameServiceSignIn::SignIn(const SignInOptions& options,
                                    std::function<void(const SignInResult&)> onDone) {
    ++signInRequests_;
    lastOptions_ = options;
    SignInResult result;
    result.status = config_.outcome;
    if (result.succeeded()) {
        result.userId = config_.userId;
        result.displayName = config_.displayName;
        // With the platform's key the identity token is its proof of the account id, which a backend
        // holding the key checks; without it the configured text.
        if (options.requestIdToken) {
            const std::string proof = PlatformProof::Issue(result.userId);
            result.idToken = proof.empty() ? config_.idToken : proof;
        }
    } else {
        result.error = config_.outcome == SignInStatus::Cancelled ? "sign-in cancelled" : config_.error;
    }
    const bool gameAccount = options.gameAccount;
    dispatcher_.Post(
        [this, onDone = std::move(onDone), result = std::move(result), gameAccount] {
            if (result.succeeded()) {
                signedIn_ = true;
                if (gameAccount) authenticated_ = true;
            }
            if (onDone) onDone(result);
        },
        config_.delayFrames);
}

void LocalGameServiceSignIn::SignOut() {
    ++signOuts_;
    signedIn_ = false;
}

void LocalGameServiceSignIn::Authenticate(std::function<void(bool success)> onDone) {
    ++authenticateRequests_;
    const bool succeeds = authenticateSucceeds_;
    dispatcher_.Post(
        [this, onDone = std::move(onDone), succeeds] {
            if (succeeds) authenticated_ = true;
            if (onDone) onDone(succeeds);
        },
        config_.delayFrames);
}

void LocalGameServiceSignIn::SignOutGameService() {
    ++gameServiceSignOuts_;
    authenticated_ = false;
}

void LocalGameServiceSignIn::ReportScore(const std::string& board, int64_t score,
                                         std::function<void(bool success)> onDone) {
    Engine* engine = Engine::CurrentOrNull();
    const int32_t frame = engine ? static_cast<int32_t>(engine->time().frameCount) : 0;
    // A score is accepted only from a signed-in game service, for a named board.
    const bool accepted = authenticated_ && !board.empty();
    scores_.push_back(Score{frame, board, score, accepted});
    dispatcher_.Post([onDone = std::move(onDone), accepted] {
        if (onDone) onDone(accepted);
    });
}

void LocalGameServiceSignIn::ShowLeaderboardUI() {
    if (authenticated_) ++leaderboardShown_;
}

void LocalGameServiceSignIn::ShowAchievementsUI() {
    if (authenticated_) ++achievementsShown_;
}

}  // namespace engine

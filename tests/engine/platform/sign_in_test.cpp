#include <gtest/gtest.h>

#include <optional>
#include <string>

#include "engine/core/clock.h"
#include "engine/core/engine.h"
#include "engine/platform/platform.h"
#include "engine/platform/platform_proof.h"
#include "engine/platform/system_info.h"
#include "tests/support/engine_test.h"

namespace {

using engine::AppleCredentialState;
using engine::SignInResult;
using engine::SignInStatus;

class SignInTest : public test_support::EngineTest {};

// With the platform's key, both sign-in stand-ins give as identity token the proof of the account id,
// valid for an hour on the engine's clock; without it, the configured text.
TEST_F(SignInTest, WithThePlatformKeyTheIdentityTokenIsTheProofOfTheAccountId) {
    struct KeyGuard {
        ~KeyGuard() { engine::PlatformProof::ResetKeyForTests(); }
    } guard;
    engine::PlatformProof::SetKeyForTests("run-key");
    auto& local = engine::Platform::Services().localGameService();
    auto& apple = engine::Platform::Services().localApple();
    const int64_t now = engine::Engine::CurrentOrNull()->clock().NowUnixMicroseconds() / 1000000;
    std::optional<SignInResult> games, apples;
    engine::SignInOptions options;
    options.requestIdToken = true;
    engine::Platform::GameService().SignIn(options, [&](const SignInResult& r) { games = r; });
    engine::Platform::Apple().SignIn([&](const SignInResult& r) { apples = r; });
    StepFrames(1);
    ASSERT_TRUE(games && apples);
    EXPECT_EQ(games->idToken, engine::PlatformProof::Sign("run-key", local.config().userId,
                                                          now + engine::PlatformProof::kLifetimeSeconds));
    EXPECT_EQ(apples->idToken, engine::PlatformProof::Sign("run-key", apple.config().userId,
                                                           now + engine::PlatformProof::kLifetimeSeconds));

    engine::PlatformProof::SetKeyForTests("");
    games.reset();
    engine::Platform::GameService().SignIn(options, [&](const SignInResult& r) { games = r; });
    StepFrames(1);
    ASSERT_TRUE(games);
    EXPECT_EQ(games->idToken, local.config().idToken);
}

TEST_F(SignInTest, GameServiceSignInAnswersWithTheConfiguredOutcomeOnALaterFrame) {
    struct Case {
        SignInStatus outcome;
        bool signedIn;
    };
    const Case cases[] = {
        {SignInStatus::Success, true},
        {SignInStatus::Cancelled, false},
        {SignInStatus::Failed, false},
    };
    auto& local = engine::Platform::Services().localGameService();
    for (const Case& c : cases) {
        SCOPED_TRACE(static_cast<int32_t>(c.outcome));
        engine::Platform::GameService().SignOut();
        engine::LocalSignInConfig config = local.config();
        config.outcome = c.outcome;
        config.userId = "g-123";
        config.displayName = "Hero";
        config.idToken = "token-abc";
        local.SetConfig(config);

        std::optional<SignInResult> result;
        engine::SignInOptions options;
        options.requestIdToken = true;
        engine::Platform::GameService().SignIn(options, [&](const SignInResult& r) { result = r; });
        EXPECT_FALSE(result.has_value()) << "answered inside the call";
        StepFrames(1);
        ASSERT_TRUE(result.has_value());
        EXPECT_EQ(result->status, c.outcome);
        EXPECT_EQ(engine::Platform::GameService().isSignedIn(), c.signedIn);
        if (c.signedIn) {
            EXPECT_EQ(result->userId, "g-123");
            EXPECT_EQ(result->displayName, "Hero");
            EXPECT_EQ(result->idToken, "token-abc");
        } else {
            EXPECT_TRUE(result->userId.empty());
            EXPECT_FALSE(result->error.empty());
        }
    }
}

TEST_F(SignInTest, IdentityTokenComesOnlyWhenAskedAndTheGameAccountSignsTheServiceIn) {
    std::optional<SignInResult> result;
    engine::Platform::GameService().SignIn({}, [&](const SignInResult& r) { result = r; });
    StepFrames(1);
    ASSERT_TRUE(result.has_value() && result->succeeded());
    EXPECT_TRUE(result->idToken.empty());
    EXPECT_FALSE(result->userId.empty());
    EXPECT_FALSE(engine::Platform::GameService().IsAuthenticated());

    engine::SignInOptions gameAccount;
    gameAccount.gameAccount = true;
    engine::Platform::GameService().SignIn(gameAccount, nullptr);
    StepFrames(1);
    EXPECT_TRUE(engine::Platform::GameService().IsAuthenticated());
    engine::Platform::GameService().SignOutGameService();
    EXPECT_FALSE(engine::Platform::GameService().IsAuthenticated());
    EXPECT_TRUE(engine::Platform::GameService().isSignedIn());  // the account stays signed in
}

TEST_F(SignInTest, GameServiceAuthenticationAndScoresFollowTheSignedInState) {
    auto& local = engine::Platform::Services().localGameService();
    std::optional<bool> accepted;
    engine::Platform::GameService().ReportScore("tower", 1200, [&](bool ok) { accepted = ok; });
    engine::Platform::GameService().ShowLeaderboardUI();
    StepFrames(1);
    EXPECT_EQ(accepted, false);  // not signed in to the game service
    EXPECT_EQ(local.leaderboardShown(), 0);

    local.SetAuthenticateSucceeds(false);
    std::optional<bool> authenticated;
    engine::Platform::GameService().Authenticate([&](bool ok) { authenticated = ok; });
    EXPECT_FALSE(authenticated.has_value());
    StepFrames(1);
    EXPECT_EQ(authenticated, false);
    EXPECT_FALSE(engine::Platform::GameService().IsAuthenticated());

    local.SetAuthenticateSucceeds(true);
    engine::Platform::GameService().Authenticate([&](bool ok) { authenticated = ok; });
    StepFrames(1);
    EXPECT_EQ(authenticated, true);
    accepted.reset();
    engine::Platform::GameService().ReportScore("tower", 1500, [&](bool ok) { accepted = ok; });
    EXPECT_FALSE(accepted.has_value());
    engine::Platform::GameService().ShowAchievementsUI();
    StepFrames(1);
    EXPECT_EQ(accepted, true);
    ASSERT_EQ(local.scores().size(), 2u);
    EXPECT_EQ(local.scores()[1].board, "tower");
    EXPECT_EQ(local.scores()[1].score, 1500);
    EXPECT_TRUE(local.scores()[1].accepted);
    EXPECT_EQ(local.achievementsShown(), 1);
}

TEST_F(SignInTest, AppleSignInCarriesCredentialStateAndAuthorizationCode) {
    struct Case {
        SignInStatus outcome;
        AppleCredentialState state;
        bool authenticated;
    };
    const Case cases[] = {
        {SignInStatus::Success, AppleCredentialState::Authorized, true},
        {SignInStatus::Success, AppleCredentialState::Revoked, false},
        {SignInStatus::Cancelled, AppleCredentialState::NotFound, false},
        {SignInStatus::Failed, AppleCredentialState::NotFound, false},
    };
    auto& local = engine::Platform::Services().localApple();
    for (const Case& c : cases) {
        SCOPED_TRACE(static_cast<int32_t>(c.outcome));
        engine::Platform::Apple().SignOut();
        engine::LocalSignInConfig config = local.config();
        config.outcome = c.outcome;
        config.credentialState = c.state;
        config.userId = "apple-7";
        config.authorizationCode = "code-9";
        local.SetConfig(config);
        std::optional<SignInResult> result;
        engine::Platform::Apple().SignIn([&](const SignInResult& r) { result = r; });
        EXPECT_FALSE(result.has_value());
        StepFrames(1);
        ASSERT_TRUE(result.has_value());
        EXPECT_EQ(result->status, c.outcome);
        EXPECT_EQ(result->credentialState, c.state);
        EXPECT_EQ(engine::Platform::Apple().IsAuthenticated(), c.authenticated);
        EXPECT_EQ(result->authorizationCode, result->succeeded() ? "code-9" : "");
    }
}

TEST_F(SignInTest, ConfigurationSetsTheStandInsAndTheirDelay) {
    engine::PlatformConfig config;
    config.gameService.outcome = SignInStatus::Cancelled;
    config.gameService.delayFrames = 3;
    config.apple.userId = "configured-apple";
    engine::Platform::Configure(config);

    std::optional<SignInResult> google;
    engine::Platform::GameService().SignIn({}, [&](const SignInResult& r) { google = r; });
    StepFrames(2);
    EXPECT_FALSE(google.has_value());
    StepFrames(1);
    ASSERT_TRUE(google.has_value());
    EXPECT_EQ(google->status, SignInStatus::Cancelled);

    std::optional<SignInResult> apple;
    engine::Platform::Apple().SignIn([&](const SignInResult& r) { apple = r; });
    StepFrames(1);
    ASSERT_TRUE(apple.has_value());
    EXPECT_EQ(apple->userId, "configured-apple");
    EXPECT_FALSE(apple->authorizationCode.empty());  // unset parts keep the stand-in's own
}

TEST_F(SignInTest, GuestIdentityIsTheDeviceIdentifier) {
    engine::DeviceConfig device;
    device.deviceUniqueIdentifier = "guest-device-42";
    engine::Device::Apply(device);
    EXPECT_EQ(engine::Platform::Guest().deviceId(), "guest-device-42");
    std::optional<SignInResult> result;
    engine::Platform::Guest().SignIn([&](const SignInResult& r) { result = r; });
    EXPECT_FALSE(result.has_value());
    StepFrames(1);
    ASSERT_TRUE(result.has_value());
    EXPECT_TRUE(result->succeeded());
    EXPECT_EQ(result->userId, engine::SystemInfo::deviceUniqueIdentifier());
}

}  // namespace

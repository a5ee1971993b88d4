/*
 * Exercises the Google sign-in component in two settings: alone in a world without the login
 * scene, for push topics, duplicate instances, log-out, game-service screens and account linking,
 * and inside the login scene, for the path from sign-in through the account check to agreement,
 * lobby or ban. The tests set stored preferences and scripted replies, start the component or
 * scene, and step frames so that queued answers arrive. Results are read back from the local
 * platform services, the stored login and the request log. Counters on the sign-in service run on
 * through a test, so they are mostly compared as differences.
 */
#include <set>
#include <string>
#include <vector>

#include "engine/core/application.h"
#include "tests/game/account/login/login_fixture.h"

namespace login_test {
namespace {

using engine::LocalPushTopics;

std::set<std::string> Subscribed(const LocalPushTopics& push) {
    return push.subscribedTopics();
}

// Counts entries in the change log, not current subscriptions. Leaving a topic that was never
// subscribed is logged too, which is why PushOffLeavesAllFourteenTopics can expect 14 although one
// topic was set.
int32_t CountChanges(const LocalPushTopics& push, bool subscribe) {
    int32_t n = 0;
    for (const auto& change : push.changes()) n += change.subscribe == subscribe ? 1 : 0;
    return n;
}

// A platform component alone, started in a world without the login scene.
class GoogleManagerTest : public backend_test::BackendTest {
protected:
    GoogleManager* Make() {
        auto* manager = engine::GameObject::Create("GoogleManager")->AddComponent<GoogleManager>();
        // The component does its start work in these frames, so preferences, scripted outcomes and
        // push availability have to be set before Make is called.
        StepFrames(2);
        return manager;
    }
    LocalPushTopics& push() { return engine::Platform::Services().localPushTopics(); }
};

struct TopicCase {
    int32_t language;
    std::set<std::string> topics;
};

TEST_F(GoogleManagerTest, FirstStartStoresPushOnAndSubscribesTheLanguage) {
    engine::PlayerPrefs::SetInt("Language", 0);
    Make();
    // The default of -1 tells a stored 0 from a key that was never written.
    EXPECT_EQ(engine::PlayerPrefs::GetInt("IsOffPush", -1), 0);
    EXPECT_EQ(Subscribed(push()), (std::set<std::string>{"push_kr"}));
    // The table in the next test names eight language topics. With push_kr kept, the other seven
    // are left.
    EXPECT_EQ(CountChanges(push(), false), 7);
    EXPECT_TRUE(GoogleManager::instance->app);
}

TEST_F(GoogleManagerTest, TopicsByLanguage) {
    const std::set<std::string> english{"push_en", "push_en_all"};
    const TopicCase cases[] = {
        {0, {"push_kr"}},
        {1, {"push_jp"}},
        {2, english},
        {3, {"push_cn"}},
        {4, english},
        {5, english},
        {6, english},
        {7, {"push_id", "push_en_all"}},
        {8, {"push_ru", "push_en_all"}},
        {9, english},
        {10, english},
        {11, {"push_vn", "push_en_all"}},
        {12, english},
        {13, english},
    };
    Make();
    // The rows call the static SubscribeByLanguage directly, so one started component serves them
    // all and the stored language plays no part after the start.
    for (const TopicCase& c : cases) {
        SCOPED_TRACE(c.language);
        // Every language topic is set first, so each row shows what it leaves as well.
        for (std::string_view topic : GoogleManager::LanguageTopics()) push().Subscribe(std::string(topic));
        push().Subscribe("push_kr_android");
        GoogleManager::SubscribeByLanguage(c.language);
        std::set<std::string> expected = c.topics;
        expected.insert("push_kr_android");  // platform-tagged topics are not touched
        EXPECT_EQ(Subscribed(push()), expected);
        push().Unsubscribe("push_kr_android");
    }
}

TEST_F(GoogleManagerTest, PushOffLeavesAllFourteenTopics) {
    // Has to be stored before the start, because a start without the key stores 0, which means
    // push is on.
    engine::PlayerPrefs::SetInt("IsOffPush", 1);
    push().Subscribe("push_en");
    // Drops the log entry of the Subscribe above. Without this the test's own call would break the
    // expectation of zero subscribes.
    push().ClearChanges();
    Make();
    EXPECT_EQ(CountChanges(push(), false), 14);
    EXPECT_EQ(CountChanges(push(), true), 0);
    EXPECT_TRUE(Subscribed(push()).empty());
}

TEST_F(GoogleManagerTest, UnavailablePushServiceIsOnlyLogged) {
    std::vector<std::string> lines;
    engine::Platform::SetLogSink([&](std::string_view line) { lines.emplace_back(line); });
    push().SetAvailable(false);
    Make();
    EXPECT_FALSE(GoogleManager::instance->app);
    bool logged = false;
    for (const auto& line : lines) logged = logged || line.find("push") != std::string::npos;
    EXPECT_TRUE(logged);
    // The topics are applied all the same.
    EXPECT_TRUE(push().IsSubscribed("push_en"));
    // The sink holds a reference to the local vector, so it is detached before the vector goes out
    // of scope.
    engine::Platform::SetLogSink(nullptr);
}

TEST_F(GoogleManagerTest, SecondComponentRemovesItself) {
    GoogleManager* first = Make();
    Make();
    // One more frame gives the removal of the second component time to take effect before the
    // objects are counted.
    StepFrames(1);
    EXPECT_EQ(GoogleManager::instance, first);
    EXPECT_EQ(engine::FindObjectsOfType<GoogleManager>().size(), 1u);
}

struct LogOutCase {
    int32_t kind;
    // Expected for both counters, the account sign-out and the game-service sign-out, which rise
    // together.
    int32_t signOuts;
};

TEST_F(GoogleManagerTest, LogOutSignsOutOnlyPlatformKindsButAlwaysClearsTheLogin) {
    GoogleManager* manager = Make();
    auto& games = engine::Platform::Services().localGameService();
    const LogOutCase cases[] = {{2, 0}, {3, 1}, {4, 1}, {1, 0}};
    for (const LogOutCase& c : cases) {
        SCOPED_TRACE(c.kind);
        // The stored values and the flag are filled afresh for each row, so a LogOut that skipped
        // its clearing would show. For kind 2 no sign-out is counted, yet the login still ends as
        // 1 with the key "NULL".
        engine::PlayerPrefs::SetInt(LoginManager::LOGIN, c.kind);
        engine::PlayerPrefs::SetString(LoginManager::DEVICE, "key");
        engine::PlayerPrefs::SetInt(LoginManager::WASGOOGLE, 1);
        manager->isAwakeLogin = true;
        const int32_t before = games.signOuts();
        const int32_t gameBefore = games.gameServiceSignOuts();
        manager->LogOut();
        EXPECT_EQ(games.signOuts() - before, c.signOuts);
        EXPECT_EQ(games.gameServiceSignOuts() - gameBefore, c.signOuts);
        EXPECT_FALSE(manager->isAwakeLogin);
        EXPECT_EQ(engine::PlayerPrefs::GetInt(LoginManager::LOGIN, 0), 1);
        EXPECT_EQ(engine::PlayerPrefs::GetString(LoginManager::DEVICE), "NULL");
        EXPECT_EQ(engine::PlayerPrefs::GetInt(LoginManager::WASGOOGLE, -1), 0);
    }
    // The last LogOut cleared the flag, so it is set again to show that LogOut_Test leaves it
    // alone.
    manager->isAwakeLogin = true;
    manager->LogOut_Test();
    EXPECT_TRUE(manager->isAwakeLogin);
}

TEST_F(GoogleManagerTest, ScreensOnlyWhileTheGameServiceIsSignedIn) {
    GoogleManager* manager = Make();
    auto& games = engine::Platform::Services().localGameService();
    // Nobody is signed in yet, so both calls must pass without opening a screen. The same two
    // calls after the sign-in raise each counter from 0 to 1.
    manager->boarddd();
    manager->board_achieve();
    EXPECT_EQ(games.leaderboardShown(), 0);
    EXPECT_EQ(games.achievementsShown(), 0);
    manager->GPGS_Login_Awake();
    StepFrames(3);
    EXPECT_TRUE(manager->isAwakeLogin);
    manager->boarddd();
    manager->board_achieve();
    EXPECT_EQ(games.leaderboardShown(), 1);
    EXPECT_EQ(games.achievementsShown(), 1);
}

TEST_F(GoogleManagerTest, PrivacyPageByLanguage) {
    GoogleManager* manager = Make();
    manager->Open_Terms();
    EXPECT_EQ(engine::Application::lastOpenedURL(), GoogleManager::kDefaultPrivacyEn);
}

struct LinkCase {
    const char* answer;
    // The names stand for the two handlers below, which write them as the first word of the
    // recorded call.
    const char* opened;  // "link", "overwrite" or "" for none
};

TEST_F(GoogleManagerTest, LinkingAsksTheOptionsScreenByTheAccountCheck) {
    GoogleManager* manager = Make();
    std::vector<std::string> calls;
    // The address of calls is the key of the registration, and the Clear calls at the end use it
    // again. The handlers capture the local vector by reference and openLink is static, so they
    // must be removed before the test returns.
    GoogleManager::openLink.Set(&calls, [&](const std::string& id, int32_t type) {
        calls.push_back("link " + id + " " + std::to_string(type));
    });
    GoogleManager::openLinkOverwrite.Set(&calls, [&](const std::string& id, int32_t type) {
        calls.push_back("overwrite " + id + " " + std::to_string(type));
    });
    const std::string id = engine::Platform::Services().localGameService().config().userId;
    // OK means the server already knows the account, so linking would overwrite it. NO means the
    // id is free, and ERROR opens nothing. The trailing 3 in the recorded call is the login kind
    // of Google.
    const LinkCase cases[] = {{"OK", "overwrite"}, {"NO", "link"}, {"ERROR", ""}};
    for (const LinkCase& c : cases) {
        SCOPED_TRACE(c.answer);
        calls.clear();
        scripted->SetReply(kCheckPath, ScriptedReply::Ok(Quoted(c.answer)));
        manager->LogIn_Google_Link();
        StepFrames(10);
        if (std::string(c.opened).empty()) {
            EXPECT_TRUE(calls.empty());
        } else {
            EXPECT_EQ(calls, std::vector<std::string>{std::string(c.opened) + " " + id + " 3"});
        }
    }
    // The game-account switch off for the Google account, and the identity token asked for: it is the
    // proof the link sends; a failed sign-in asks nothing.
    auto& games = engine::Platform::Services().localGameService();
    EXPECT_FALSE(games.lastOptions().gameAccount);
    EXPECT_TRUE(games.lastOptions().requestIdToken);
    games.SetNextOutcome(engine::SignInStatus::Cancelled);
    // The three rows above have already sent account checks, so the log is emptied to count the
    // cancelled attempt alone.
    scripted->ClearLog();
    calls.clear();
    manager->LogIn_Google_Link();
    StepFrames(10);
    EXPECT_EQ(scripted->CountTo(kCheckPath), 0);
    EXPECT_TRUE(calls.empty());
    GoogleManager::openLink.Clear(&calls);
    GoogleManager::openLinkOverwrite.Clear(&calls);
}

// ---- the Google roads of the login scene ----

TEST_F(LoginSceneTest, NewGooglePlayerReachesTheAgreementEvenWhenTheGameServiceRefuses) {
    OpenScene();
    // Set after the scene is open, because the first start signs the game service in and LogIn
    // would then have no reason to ask it again.
    games().SetAuthenticateSucceeds(false);
    games().SignOutGameService();
    scripted->SetReply(kCheckPath, ScriptedReply::Ok(Quoted("NO")));
    const int32_t before = games().authenticateRequests();
    google().LogIn();
    Settle();
    EXPECT_EQ(games().authenticateRequests() - before, 1);
    EXPECT_TRUE(Shown(login().agree_panel));
    EXPECT_EQ(login().tmp_login_kind, 3);
    EXPECT_EQ(login().device_num, games().config().userId);
}

TEST_F(LoginSceneTest, ReturningGooglePlayerWithGameServiceSignedInGoesStraightOn) {
    OpenScene();  // the first start signs the game service in
    ASSERT_TRUE(games().IsAuthenticated());
    const int32_t before = games().authenticateRequests();
    google().LogIn();
    // The fixture answers the account check with OK, so the chain runs through to the lobby, which
    // takes more frames than the default.
    Settle(40);
    EXPECT_EQ(games().authenticateRequests(), before);
    EXPECT_EQ(SceneIdx(), ScenesManager::kLobby);
    EXPECT_EQ(Stored(), "3/" + games().config().userId);
}

TEST_F(LoginSceneTest, ReturningGooglePlayerWaitsForTheGameServiceWhateverItAnswers) {
    OpenScene();
    games().SetAuthenticateSucceeds(false);
    games().SignOutGameService();
    google().LogIn();
    Settle(40);
    EXPECT_EQ(SceneIdx(), ScenesManager::kLobby);
}

TEST_F(LoginSceneTest, FailedGoogleSignInClearsTheStoredLogin) {
    // A guest login is stored first to show that a failed Google sign-in replaces it with 1/NULL.
    // GameServiceAccountRoad expects the opposite for its own failure.
    StoreLogin(2, "guest-key");
    OpenScene();
    games().SetNextOutcome(engine::SignInStatus::Failed);
    scripted->ClearLog();
    google().LogIn();
    Settle();
    EXPECT_EQ(Stored(), "1/NULL");
    EXPECT_EQ(scripted->CountTo(kCheckPath), 0);
    EXPECT_FALSE(games().lastOptions().gameAccount);
}

TEST_F(LoginSceneTest, GameServiceAccountRoad) {
    OpenScene();
    scripted->SetReply(kCheckPath, ScriptedReply::Ok(Quoted("NO")));
    google().OnGamesSignIn();
    Settle();
    EXPECT_TRUE(games().lastOptions().gameAccount);
    EXPECT_TRUE(Shown(login().agree_panel));
    EXPECT_EQ(login().tmp_login_kind, 3);

    // A failed game-service account sign-in leaves the stored login alone.
    StoreLogin(2, "guest-key");
    games().SetNextOutcome(engine::SignInStatus::Cancelled);
    google().OnGamesSignIn();
    Settle();
    EXPECT_EQ(Stored(), "2/guest-key");

    // The outcome is put back to Success and the check now answers OK, so the same call that led
    // to the agreement above goes on to the lobby and replaces the stored guest login with kind 3.
    games().SetNextOutcome(engine::SignInStatus::Success);
    scripted->SetReply(kCheckPath, ScriptedReply::Ok(Quoted("OK")));
    google().OnGamesSignIn();
    Settle(40);
    EXPECT_EQ(SceneIdx(), ScenesManager::kLobby);
    EXPECT_EQ(Stored(), "3/" + games().config().userId);
}

TEST_F(LoginSceneTest, BannedGoogleAccountShowsTheBanPanel) {
    OpenScene();
    scripted->SetReply(kCheckPath, ScriptedReply::Ok(Quoted("BAN")));
    google().LogIn();
    Settle();
    EXPECT_TRUE(Shown(login().ban_panel));
    // The ban also turns off the popup manager's close flag, unlike a sign-up answered with OK,
    // which leaves it on.
    EXPECT_FALSE(PopupManager::instance->close);
}

}  // namespace
}  // namespace login_test

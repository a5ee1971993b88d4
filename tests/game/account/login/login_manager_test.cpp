/*
 * Drives the login scene from its start to the lobby and back out through logout. Tests store a
 * login kind and key, script the server's replies, open the scene, and then compare visible
 * panels, requests sent and the login left in the preferences. The order they pin down is version
 * check, season-pass table, sign-in choice or start panel, account check, then login, mail, ads,
 * pass and special event. Sign-up branches off when the account check answers NO. Tables run
 * inside one test must reset preferences or the request log between rows, while parameterized
 * tests get a new fixture for each case.
 */
#include <algorithm>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/application.h"
#include "engine/platform/system_info.h"
#include "engine/ui/text.h"
#include "game/foundation/design_data/data_manager.h"
#include "tests/game/account/login/login_fixture.h"
#include "tests/support/ui_input.h"

namespace login_test {
namespace {

// ---- scene start and the choice by the stored kind ----

struct StartCase {
    const char* name;
    int32_t storedKind;  // 0: none stored
    bool choiceShown;
    bool startPanelShown;
    // Authentication requests that opening the scene makes by itself, before any button is
    // pressed.
    int32_t gameServiceRequests;
};

TEST_F(LoginSceneTest, StoredKindChoosesBetweenSignInChoiceAndStartPanel) {
    // A first start and a stored Google login each ask the game service once. After a logout, and
    // for guest and Apple logins, the scene leaves it alone.
    const StartCase cases[] = {
        {"first start", 0, true, false, 1}, {"after logout", 1, true, false, 0}, {"guest", 2, false, true, 0},
        {"google", 3, false, true, 1},      {"apple", 4, false, true, 0},
    };
    for (const StartCase& c : cases) {
        SCOPED_TRACE(c.name);
        // Wipes what the previous row stored. The language goes with it and has to be written
        // again.
        engine::PlayerPrefs::DeleteAll();
        engine::PlayerPrefs::SetInt("Language", 2);
        // Kind 0 writes nothing, so the first row really starts without the keys instead of with a
        // stored zero.
        if (c.storedKind != 0) StoreLogin(c.storedKind, "key-1");
        // The counter runs on across the rows, so each row compares against its own starting
        // value.
        const int32_t before = games().authenticateRequests();
        OpenScene();
        EXPECT_EQ(SignInChoiceShown(), c.choiceShown);
        EXPECT_EQ(Shown(login().login_Panel), c.startPanelShown);
        EXPECT_TRUE(login().login_ui->enabled());
        EXPECT_TRUE(Shown(login().logout_button));
        EXPECT_FALSE(Shown(login().server_retry_panel));
        EXPECT_EQ(games().authenticateRequests() - before, c.gameServiceRequests);
        if (c.choiceShown) {
            const auto* rect = static_cast<engine::RectTransform*>(login().sign_in_back->transform());
            EXPECT_EQ(rect->sizeDelta(), engine::Vector2(900.0f, 350.0f));
        }
    }
}

TEST_F(LoginSceneTest, SceneHoldsTheNamedObjectsAndClickableControls) {
    OpenScene();
    // Buttons are clicked by these paths in the tests below, so renaming an object in the scene
    // breaks them as well as this check.
    for (const char* path : {"login_ui", "login_ui/sign_in_back", "login_ui/sign_in_guest",
                             "login_ui/sign_in_google", "login_ui/logout_button"}) {
        EXPECT_NE(engine::GameObject::Find(path), nullptr) << path;
    }
    // The guest button signs in by the device's identifier.
    scripted->ClearLog();
    // Queued means that the click was accepted, not that it was handled. Its effects come in later
    // frames, hence the Settle before the log is read.
    EXPECT_EQ(test_support::ClickButton(world(), "login_ui/sign_in_guest"),
              engine::InputInjector::ClickResult::Queued);
    Settle();
    // An ASSERT rather than an EXPECT, because the next statement indexes the first request and
    // must not run on an empty list.
    ASSERT_FALSE(scripted->RequestsTo(kCheckPath).empty());
    EXPECT_EQ(scripted->RequestsTo(kCheckPath)[0].body,
              "{\"devicenumber\":\"" + engine::SystemInfo::deviceUniqueIdentifier() + "\"}");
}

// The fixture stores language 2, and the expected sprite has index 5, so the sprite index is not
// the language number.
TEST_F(LoginSceneTest, LogoFollowsTheLanguage) {
    OpenScene();
    ASSERT_NE(DataManager::instance, nullptr);
    // English: the last sprite, the effect hidden.
    EXPECT_EQ(login().logoImage->sprite, login().logoSprites[5]);
    EXPECT_FALSE(login().logoEffecs[0]->activeSelf());
}

// ---- the version gate ----

TEST_F(LoginSceneTest, UpdateAnswerOpensTheUpdatePanelAndNeverTheSignInChoice) {
    // One above the default of 63, which is enough to close the gate.
    scripted->SetReply(kVersionPath, ScriptedReply::Ok(engine::Dump(VersionReply(64))));
    OpenScene();
    Settle();
    EXPECT_TRUE(Shown(login().Update_Panel));
    EXPECT_FALSE(Shown(login().Update_Info));  // not Korean
    EXPECT_EQ(login().Update_Ment->transform()->localPosition(), engine::Vector3(0.0f, 0.0f, 0.0f));
    EXPECT_FALSE(Shown(login().sign_in_back));
    EXPECT_FALSE(Shown(login().sign_in_guest));
    EXPECT_FALSE(Shown(login().login_Panel));
    EXPECT_FALSE(Shown(login().logout_button));
    // Settle has run by now, so a check sent late would have been seen.
    EXPECT_EQ(scripted->CountTo(kCheckPath), 0);
}

TEST_F(LoginSceneTest, ServerTriggerTwoOpensOnlyTheQuitPanel) {
    // The version itself is fine here, so the trigger alone blocks the sign-in.
    scripted->SetReply(kVersionPath, ScriptedReply::Ok(engine::Dump(VersionReply(63, 2))));
    OpenScene();
    EXPECT_TRUE(Shown(login().quit_Panel));
    EXPECT_FALSE(Shown(login().sign_in_back));
    EXPECT_FALSE(Shown(login().logout_button));
    EXPECT_FALSE(Shown(login().server_retry_panel));
}

TEST_F(LoginSceneTest, VersionErrorShowsRetryAndRetrySendsTheCheckAgain) {
    scripted->SetReply(kVersionPath, ScriptedReply::Ok(Msg("NO")));
    OpenScene();
    EXPECT_TRUE(Shown(login().server_retry_panel));
    EXPECT_FALSE(Shown(login().sign_in_back));
    // The good reply has to be in place before the click, since the retry sends a new request. The
    // count of 2 is the check at scene start plus this one.
    scripted->SetReply(kVersionPath, ScriptedReply::Ok(engine::Dump(VersionReply())));
    EXPECT_EQ(test_support::ClickButton(world(), "login_ui/server_retry_panel/Retry_Button"),
              engine::InputInjector::ClickResult::Queued);
    Settle();
    EXPECT_EQ(scripted->CountTo(kVersionPath), 2);
    EXPECT_FALSE(Shown(login().server_retry_panel));
    EXPECT_TRUE(SignInChoiceShown());
}

struct PassTableCase {
    const char* name;
    std::string reply;
    // Goes on and retry exclude each other: either the sign-in choice appears or the retry panel
    // does.
    bool goesOn;
    bool retry;
    size_t rows;
};

TEST_F(LoginSceneTest, SeasonPassTableIsAskedForTheRunningSeason) {
    // The msg decides the outcome. NO is accepted as a season without a table and leaves zero
    // rows, while an unknown code such as BROKEN stops the scene at the retry panel. The first
    // reply has arrays of three entries and gives three rows.
    const PassTableCase cases[] = {
        {"table", "{\"msg\":\"OK\",\"pass_type\":[1,2,3],\"pass_amount\":[10,20,30]}", true, false, 3},
        {"no table on the server", Msg("NO"), true, false, 0},
        {"error", Msg("BROKEN"), false, true, 0},
    };
    for (const PassTableCase& c : cases) {
        SCOPED_TRACE(c.name);
        scripted->ClearLog();
        // The third argument is the running season, and it comes back as the string "3" in the
        // body of the table request.
        scripted->SetReply(kVersionPath, ScriptedReply::Ok(engine::Dump(VersionReply(63, 0, 3))));
        scripted->SetReply(kPassTablePath, ScriptedReply::Ok(c.reply));
        // Loaded directly instead of through OpenScene, because the old row has to be planted
        // after one frame, when the data manager exists, and before the version answer leads to
        // the table request. After the eight frames of OpenScene that moment could be past.
        engine::SceneManager::LoadScene("Login");
        StepFrames(1);
        ASSERT_NE(DataManager::instance, nullptr);
        // A row left from before is dropped before the table is asked for.
        DataManager::instance->seasonPassInfo[40] = SeasonPassInfo{};
        Settle();
        const auto sent = scripted->RequestsTo(kPassTablePath);
        ASSERT_EQ(sent.size(), 1u);
        EXPECT_EQ(sent[0].body, "{\"season\":\"3\"}");
        EXPECT_EQ(SignInChoiceShown(), c.goesOn);
        EXPECT_EQ(Shown(login().logout_button), c.goesOn);
        EXPECT_EQ(Shown(login().server_retry_panel), c.retry);
        // Checked apart from the size, so that the planted row cannot stand in for a missing one.
        EXPECT_EQ(DataManager::instance->seasonPassInfo.count(40), 0u);
        EXPECT_EQ(DataManager::instance->seasonPassInfo.size(), c.rows);
    }
}

// ---- the login chain ----

struct ChainCase {
    const char* name;
    int32_t storedKind;
    const char* storedKey;
    bool signsIn;  // the platform sign-in of the kind runs first (the key is "NULL")
};

// The key the chain of a case sends: the stored one, or the one its sign-in gives.
std::string ChainKey(const ChainCase& c) {
    // Chooses by kind only when a sign-in runs: a guest gets the device identifier, Google the
    // user id of the game service, and the remaining kind, 4, the Apple user id. A StoredGuestKey
    // case returns "guest-key" unchanged.
    if (!c.signsIn) return c.storedKey;
    if (c.storedKind == 2) return engine::SystemInfo::deviceUniqueIdentifier();
    if (c.storedKind == 3) return engine::Platform::Services().localGameService().config().userId;
    return engine::Platform::Services().localApple().config().userId;
}

// Each parameter runs as a test of its own with a newly built fixture, so no preferences or
// replies need resetting as they do in the loops above.
class LoginChainTest : public LoginSceneTest, public ::testing::WithParamInterface<ChainCase> {};

TEST_P(LoginChainTest, LoginKindRunsTheChainToTheLobby) {
    const ChainCase& c = GetParam();
    StoreLogin(c.storedKind, c.storedKey);
    OpenScene();
    // Removes the version check of the scene start, so the recorded paths begin with the login
    // itself.
    scripted->ClearLog();
    login().Login();
    Settle(40);
    const std::string key = ChainKey(c);
    ASSERT_FALSE(key.empty());
    std::vector<std::string> expected;
    // Only a fresh Google or Apple sign-in asks for the connect path first. Guests and stored keys
    // begin with the account check.
    if (c.signsIn && c.storedKind != 2) expected.push_back(kConnectPath);
    for (const char* path : {kCheckPath, kLoginPath, kMailPath, kAdsPath, kPassPath, kSpecialPath}) {
        expected.push_back(path);
    }
    // The refresh token is asked for at the end, after the special event, and just for a fresh
    // Apple sign-in.
    if (c.signsIn && c.storedKind == 4) expected.push_back(kRefreshPath);
    std::vector<std::string> paths = Paths();
    // Requests sent after the chain are cut off and not compared. Taking the smaller size means
    // that a list that is too short stays short and fails, instead of being padded with empty
    // paths.
    paths.resize(std::min(paths.size(), expected.size()));
    EXPECT_EQ(paths, expected);
    ASSERT_FALSE(scripted->RequestsTo(kLoginPath).empty());
    // A platform sign-in's check and login carry the platform's identity token, its proof of the id.
    std::string token;
    if (c.signsIn && c.storedKind == 3)
        token = engine::Platform::Services().localGameService().config().idToken;
    if (c.signsIn && c.storedKind == 4) token = engine::Platform::Services().localApple().config().idToken;
    // The token field is left out altogether when there is none. GoogleSignIn expects both fields,
    // while StoredGoogleKey expects {"devicenumber":"google-key"}.
    const std::string body =
        "{\"devicenumber\":\"" + key + "\"" + (token.empty() ? "" : ",\"id_token\":\"" + token + "\"") + "}";
    EXPECT_EQ(scripted->RequestsTo(kCheckPath)[0].body, body);
    EXPECT_EQ(scripted->RequestsTo(kLoginPath)[0].body, body);
    // 1234 is the index from the scripted login reply, so this shows that later steps use the
    // account the server returned. It is sent as a string although it arrived as a number.
    EXPECT_EQ(scripted->RequestsTo(kMailPath)[0].body, "{\"user_index\":\"1234\"}");
    // A sign-in replaces the stored "NULL" with the key it obtained, so the next start can skip
    // the sign-in.
    EXPECT_EQ(Stored(), std::to_string(c.storedKind) + "/" + key);
    EXPECT_EQ(SceneIdx(), ScenesManager::kLobby);
    EXPECT_EQ(engine::Platform::Services().localCrashReports().CustomKey("User_index"), "1234");
}

// The last argument builds the test names, which must be unique and consist of letters, digits and
// underscores. That is why these names have no spaces, unlike those of the tables run in loops.
INSTANTIATE_TEST_SUITE_P(Kinds, LoginChainTest,
                         ::testing::Values(ChainCase{"GuestSignIn", 2, "NULL", true},
                                           ChainCase{"StoredGuestKey", 2, "guest-key", false},
                                           ChainCase{"StoredGoogleKey", 3, "google-key", false},
                                           ChainCase{"GoogleSignIn", 3, "NULL", true},
                                           ChainCase{"StoredAppleKey", 4, "apple-key", false},
                                           ChainCase{"AppleSignIn", 4, "NULL", true}),
                         [](const auto& info) { return std::string(info.param.name); });

struct StopCase {
    const char* name;
    const char* path;
    // A whole reply body, not a bare code, because it is passed to the backend as it stands.
    const char* reply;
    bool reachesLobby;
};

class ChainStopTest : public LoginSceneTest, public ::testing::WithParamInterface<StopCase> {};

TEST_P(ChainStopTest, StepStopsTheChainOnErrorOnly) {
    const StopCase& c = GetParam();
    // Must list the steps in the order the login asks for them, since the loop below reasons from
    // position. The account check comes before these and keeps its OK reply.
    const char* chain[] = {kLoginPath, kMailPath, kAdsPath, kPassPath, kSpecialPath};
    StoreLogin(2, "guest-key");
    scripted->SetReply(c.path, ScriptedReply::Ok(c.reply));
    OpenScene();
    scripted->ClearLog();
    login().Login();
    Settle(40);
    bool past = false;
    for (const char* step : chain) {
        // Steps up to and including the scripted one are asked for once. For AdsError that is
        // login, mail and ads, while pass and special stay at 0. When the answer lets the chain go
        // on, all five are asked for.
        EXPECT_EQ(scripted->CountTo(step), (!past || c.reachesLobby) ? 1 : 0) << step;
        // Set after the expectation, so the failing step itself still counts as requested. The
        // std::string makes this a comparison of text rather than of pointers.
        if (std::string(step) == c.path) past = true;
    }
    EXPECT_EQ(SceneIdx(), c.reachesLobby ? ScenesManager::kLobby : ScenesManager::kLogin);
    // A step that fails, even with BAN, leaves the stored login in place, so the player can try
    // again with the same key.
    EXPECT_EQ(Stored(), "2/guest-key");
}

// The same code can differ in meaning by step: NO passes for mail but stops ads, pass and special.
// The pass step has its own code, NOT, for going on without a running pass.
INSTANTIATE_TEST_SUITE_P(Steps, ChainStopTest,
                         ::testing::Values(StopCase{"LoginRefused", kLoginPath, "{\"msg\":\"NO\"}", false},
                                           StopCase{"LoginBanned", kLoginPath, "{\"msg\":\"BAN\"}", false},
                                           StopCase{"MailError", kMailPath, "{\"msg\":\"BROKEN\"}", false},
                                           StopCase{"MailNone", kMailPath, "{\"msg\":\"NO\"}", true},
                                           StopCase{"AdsError", kAdsPath, "{\"msg\":\"NO\"}", false},
                                           StopCase{"SeasonPassError", kPassPath, "{\"msg\":\"NO\"}", false},
                                           StopCase{"NoRunningPass", kPassPath, "{\"msg\":\"NOT\"}", true},
                                           StopCase{"SpecialError", kSpecialPath, "{\"msg\":\"NO\"}", false}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(LoginSceneTest, ClosedSpecialEventIsNeverLoaded) {
    // Bit 26 of the server flags closes the event. The chain then leaves out its last step and
    // still ends in the lobby, with the pass step asked for as usual.
    scripted->SetReply(kVersionPath, ScriptedReply::Ok(engine::Dump(VersionReply(63, 0, 0, 1 << 26))));
    StoreLogin(2, "guest-key");
    OpenScene();
    login().Login();
    Settle(40);
    EXPECT_EQ(scripted->CountTo(kPassPath), 1);
    EXPECT_EQ(scripted->CountTo(kSpecialPath), 0);
    EXPECT_EQ(SceneIdx(), ScenesManager::kLobby);
}

struct NewPlayerCase {
    int32_t level;
    int32_t exp;
    int32_t scene;
};

class NextSceneTest : public LoginSceneTest, public ::testing::WithParamInterface<NewPlayerCase> {};

TEST_P(NextSceneTest, OnlyABrandNewPlayerGoesToTheTutorial) {
    const NewPlayerCase& c = GetParam();
    StoreLogin(2, "guest-key");
    // Replaces the login reply of the fixture, so it has to come before the login. The index 77
    // differs from the default 1234 to show that the crash report takes it from this reply.
    SetAccount(77, c.level, c.exp);
    OpenScene();
    login().Login();
    Settle(40);
    EXPECT_EQ(SceneIdx(), c.scene);
    EXPECT_EQ(engine::Platform::Services().localCrashReports().CustomKey("User_index"), "77");
}

// Level 1 and zero experience are both required. Changing either one, as in {1, 5} and {2, 0},
// sends the player to the lobby.
INSTANTIATE_TEST_SUITE_P(Accounts, NextSceneTest,
                         ::testing::Values(NewPlayerCase{1, 0, ScenesManager::kTutorial},
                                           NewPlayerCase{1, 5, ScenesManager::kLobby},
                                           NewPlayerCase{2, 0, ScenesManager::kLobby}));

TEST_F(LoginSceneTest, AccountCheckAnswersNoAndBan) {
    StoreLogin(2, "guest-key");
    scripted->SetReply(kCheckPath, ScriptedReply::Ok(Quoted("NO")));
    OpenScene();
    login().Login();
    Settle();
    EXPECT_TRUE(Shown(login().agree_panel));
    EXPECT_EQ(scripted->CountTo(kLoginPath), 0);

    // The scene is not reloaded: a second Login sends a new check and acts on the new answer. The
    // request log is not cleared either, so the last count covers both attempts.
    scripted->SetReply(kCheckPath, ScriptedReply::Ok(Quoted("BAN")));
    login().Login();
    Settle();
    EXPECT_TRUE(Shown(login().ban_panel));
    EXPECT_FALSE(login().ban_text->text.empty());
    EXPECT_FALSE(PopupManager::instance->close);
    EXPECT_EQ(scripted->CountTo(kLoginPath), 0);
}

// ---- sign-up ----

// Runs the terms agreement and the nickname entry through the scene's controls.
void AgreeAndType(LoginSceneTest& test, test_support::TestWorld& world, LoginManager& login,
                  const std::string& nickname) {
    using engine::InputInjector;
    // Works only while the agreement panel is open. Both boxes have to be ticked before the
    // confirm click, since Check_Terms otherwise shows its notice and stays on the panel.
    EXPECT_EQ(test_support::ClickButton(world, "login_ui/agree_panel/terms_Toggle_1"),
              InputInjector::ClickResult::Queued);
    EXPECT_EQ(test_support::ClickButton(world, "login_ui/agree_panel/terms_Toggle_2"),
              InputInjector::ClickResult::Queued);
    EXPECT_EQ(test_support::ClickButton(world, "login_ui/agree_panel/Confirm_Button"),
              InputInjector::ClickResult::Queued);
    // Gives the queued clicks and the change of panels time to happen. If the nickname panel is
    // not open by then, the helper returns here, before it types anything.
    world.StepFrames(20);
    ASSERT_TRUE(login.sign_in_panel->gameObject()->activeSelf());
    login.input_id->SetText(nickname);
    // The click is only queued when the helper returns, so the caller must step frames before it
    // looks for the sign-up request.
    EXPECT_EQ(test_support::ClickButton(world, "login_ui/sign_in_panel/Confirm_Button"),
              InputInjector::ClickResult::Queued);
    (void)test;
}

struct RoadCase {
    const char* name;
    int32_t kind;
    std::string key;
    // Kept as text because it is compared with std::to_string of the stored number. A missing key
    // would read as "-1" and match neither row.
    std::string wasGoogle;
};

TEST_F(LoginSceneTest, SignUpAfterStoredLoginSendsTheStoredAccount) {
    const RoadCase cases[] = {{"stored guest key", 2, "guest-key", "0"},
                              {"stored google key", 3, "google-key", "1"}};
    for (const RoadCase& c : cases) {
        SCOPED_TRACE(c.name);
        // No platform sign-in runs here: the stored key goes through the check and, after NO, must
        // still be the account that the sign-up sends and stores.
        StoreLogin(c.kind, c.key);
        scripted->SetReply(kCheckPath, ScriptedReply::Ok(Quoted("NO")));
        scripted->SetReply(kSignUpPath, ScriptedReply::Ok(Quoted("OK")));
        OpenScene();
        login().Login();
        Settle();
        ASSERT_TRUE(Shown(login().agree_panel));
        AgreeAndType(*this, world(), login(), "hero");
        Settle();
        const auto sent = scripted->RequestsTo(kSignUpPath);
        ASSERT_EQ(sent.size(), 1u);
        // A search for one field, since the body also carries the nickname and other values that
        // this test leaves open.
        EXPECT_NE(sent[0].body.find("\"devicenumber\":\"" + c.key + "\""), std::string::npos) << sent[0].body;
        EXPECT_EQ(Stored(), std::to_string(c.kind) + "/" + c.key);
        EXPECT_EQ(std::to_string(engine::PlayerPrefs::GetInt(LoginManager::WASGOOGLE, -1)), c.wasGoogle);
        // Each row expects exactly one sign-up request, so the log must not carry over.
        scripted->ClearLog();
    }
}

TEST_F(LoginSceneTest, TermsNeedBothToggles) {
    OpenScene();
    login().ShowAgreePanel();
    StepFrames(10);
    // One box alone is not enough: the notice appears and the nickname panel stays closed.
    login().terms_Toggle_1->SetIsOn(true);
    login().Check_Terms();
    StepFrames(10);
    EXPECT_TRUE(Shown(login().terms_notice));
    EXPECT_FALSE(Shown(login().sign_in_panel));
    // The notice tells the player what to do: tick both boxes (not where the full text lives).
    engine::Transform* notice = login().terms_notice->transform()->Find("Text");
    ASSERT_NE(notice, nullptr);
    const auto* noticeText = notice->gameObject()->GetComponent<engine::Text>();
    ASSERT_NE(noticeText, nullptr);
    EXPECT_NE(noticeText->text.find("tick both boxes"), std::string::npos) << noticeText->text;
    login().terms_Toggle_2->SetIsOn(true);
    // Put in beforehand to show that accepting the terms opens the nickname panel with an empty
    // field.
    login().input_id->SetText("left over");
    login().Check_Terms();
    StepFrames(20);
    EXPECT_TRUE(Shown(login().sign_in_panel));
    EXPECT_FALSE(Shown(login().agree_panel));
    EXPECT_TRUE(Shown(login().nickname_limit));  // shown for English
    EXPECT_EQ(login().input_id->text(), "");
}

struct NicknameCase {
    const char* text;
    const char* notice;  // empty: sent
};

TEST(LoginNicknameTest, ChecksInOrderCharactersBannedWordsThenLength) {
    // NicknameNotice is static and needs no scene, so this test has no fixture and sets and
    // empties the shared word list by itself.
    HostInfo::SetBannedWords({"18"});
    // Two to eight characters are accepted, counted as characters and not as bytes: the four-fold
    // Korean row has 8 syllables in 24 UTF-8 bytes and passes, and one syllable more is refused.
    // The letters gm are refused in any case and position although the list here holds just "18".
    // Where several rules are broken, the first in the order of the test's name gives the notice.
    const NicknameCase cases[] = {
        {"ab", ""},
        {"abcdefgh", ""},
        {"용사", ""},
        {"용사용사용사용사", ""},
        {"a", "Login_Nickname_Notice_4"},
        {"", "Login_Nickname_Notice_4"},
        {"abcdefghi", "Login_Nickname_Notice_3"},
        {"용사용사용사용사용", "Login_Nickname_Notice_3"},
        {"a b", "Login_Nickname_Notice_2"},
        {"hi!", "Login_Nickname_Notice_2"},
        {"a b c d e f", "Login_Nickname_Notice_2"},  // also too long: the character test comes first
        {"\xF0\x9F\x98\x80", "Login_Nickname_Notice_2"},
        {"x18y", "Login_Nickname_Notice_5"},
        {"gm", "Login_Nickname_Notice_5"},
        {"xGMy", "Login_Nickname_Notice_5"},
        {"aGm", "Login_Nickname_Notice_5"},
        {"gmgmgmgmgm", "Login_Nickname_Notice_5"},  // banned before too long
    };
    for (const NicknameCase& c : cases) {
        // Compares the notice key, not translated text. An empty result means that the name may be
        // sent.
        EXPECT_EQ(LoginManager::NicknameNotice(c.text), c.notice) << c.text;
    }
    HostInfo::SetBannedWords({});
}

TEST_F(LoginSceneTest, RefusedNicknameShowsCautionAndSendsNothing) {
    OpenScene();
    login().input_id->SetText("a b");
    login().sign_up_button();
    EXPECT_TRUE(Shown(login().caution_Panel));
    EXPECT_EQ(login().input_id->text(), "");
    // A refusal must not leave the flag set, and the same button sends a request further down in
    // this test.
    EXPECT_FALSE(login().block_flag);
    Settle();
    EXPECT_EQ(scripted->CountTo(kSignUpPath), 0);
    // The notice fades away after two seconds.
    StepSeconds(1.5f);
    EXPECT_TRUE(Shown(login().caution_Panel));
    // Together with the steps before it this goes well past the two seconds and the fade.
    StepSeconds(3.0f);
    EXPECT_FALSE(Shown(login().caution_Panel));
    // The text is back at full alpha once the panel is hidden, so the next notice does not start
    // out invisible.
    EXPECT_EQ(login().caution_Text->color.a, 1.0f);

    // No sign-in has run, so the account id is filled in by hand. The device identifier is sent
    // separately, which is why the body carries two device fields.
    login().device_num = "dev-1";
    login().input_id->SetText("ab");
    login().sign_up_button();
    Settle();
    const auto sent = scripted->RequestsTo(kSignUpPath);
    ASSERT_EQ(sent.size(), 1u);
    EXPECT_EQ(sent[0].body, "{\"nickname\":\"ab\",\"devicenumber\":\"dev-1\",\"accessdevicenumber\":\"" +
                                engine::SystemInfo::deviceUniqueIdentifier() +
                                "\",\"country\":\"English\",\"ostype\":\"A\"}");
}

// One row of expectations after a sign-up answer. The last field is the popup manager's close
// flag, which is on after OK, NO and NO2 and off after BAN, BAN2 and ERROR.
struct SignUpCase {
    const char* answer;
    bool panelOpen;
    bool startPanel;
    bool stored;
    bool caution;
    bool ban;
    bool popupClose;
};

TEST_F(LoginSceneTest, SignUpAnswers) {
    // NO keeps the nickname panel open with a notice so the player can type again. NO2 also shows
    // a notice but moves on to the start panel without storing a login. The two bans open the ban
    // panel and no notice, and only OK stores the account.
    const SignUpCase cases[] = {
        {"OK", false, true, true, false, false, true},    {"NO", true, false, false, true, false, true},
        {"NO2", false, true, false, true, false, true},   {"BAN", true, false, false, false, true, false},
        {"BAN2", true, false, false, false, true, false}, {"ERROR", true, false, false, true, false, false},
    };
    for (const SignUpCase& c : cases) {
        SCOPED_TRACE(c.answer);
        // A row that stores nothing expects "0/?", which holds only if the OK row's login is gone.
        engine::PlayerPrefs::DeleteAll();
        engine::PlayerPrefs::SetInt("Language", 2);
        scripted->SetReply(kSignUpPath, ScriptedReply::Ok(Quoted(c.answer)));
        OpenScene();
        ASSERT_TRUE(SignInChoiceShown());
        // Kind and id are what a sign-in leaves behind for the sign-up. They are set by hand here,
        // and the OK row finds them stored as 2/dev-1.
        login().tmp_login_kind = 2;
        login().device_num = "dev-1";
        login().terms_Toggle_1->SetIsOn(true);
        login().terms_Toggle_2->SetIsOn(true);
        login().Check_Terms();
        StepFrames(20);
        login().input_id->SetText("hero");
        login().sign_up_button();
        Settle();
        EXPECT_EQ(Shown(login().sign_in_panel), c.panelOpen);
        EXPECT_EQ(Shown(login().login_Panel), c.startPanel);
        // The sign-in choice gives way exactly when the start panel comes up, so one column covers
        // both.
        EXPECT_EQ(SignInChoiceShown(), !c.startPanel);
        EXPECT_EQ(Stored(), c.stored ? "2/dev-1" : "0/?");
        // The tutorial key is written with the login itself, so NO2, which also reaches the start
        // panel, must not leave one.
        EXPECT_EQ(engine::PlayerPrefs::HasKey("TutorialIdx"), c.stored);
        EXPECT_EQ(Shown(login().caution_Panel), c.caution);
        EXPECT_EQ(Shown(login().ban_panel), c.ban);
        EXPECT_EQ(PopupManager::instance->close, c.popupClose);
        if (c.caution) {
            EXPECT_EQ(login().input_id->text(), "");
        }
    }
}

// ---- logout ----

// A game service whose local user stays signed in whatever it is told.
class StuckGameService final : public engine::GameServiceSignIn {
public:
    // The callbacks are dropped and never called, so code that waits for an answer from this
    // service gets none and can be ended only by a time limit.
    void SignIn(const engine::SignInOptions&, std::function<void(const engine::SignInResult&)>) override {}
    bool isSignedIn() const override { return true; }
    void SignOut() override {}
    void Authenticate(std::function<void(bool)>) override {}
    // Stays true after SignOutGameService, which does nothing here. This is the state that makes
    // the logout wait.
    bool IsAuthenticated() const override { return true; }
    void SignOutGameService() override {}
    void ReportScore(const std::string&, int64_t, std::function<void(bool)>) override {}
    void ShowLeaderboardUI() override {}
    void ShowAchievementsUI() override {}
};

TEST_F(LoginSceneTest, LogoutWaitsAtMostThreeSecondsForTheGameService) {
    StoreLogin(3, "google-key");
    engine::PlayerPrefs::SetInt("LocalStoryIdx", 4);
    engine::PlayerPrefs::SetInt("HasInGameData", 1);
    OpenScene();
    ASSERT_TRUE(Shown(login().login_Panel));
    // Swapped in after the scene is open, so the start with a stored Google login still runs on
    // the ordinary local service. The platform takes ownership of the new one.
    engine::Platform::Services().SetGameService(std::make_unique<StuckGameService>());
    login().LogOut_Btn();
    // No frame has run since the button, so this local part of the logout is done at once and does
    // not wait for the service: the panel is hidden, the keys are deleted and the login is
    // cleared.
    EXPECT_FALSE(Shown(login().login_Panel));
    EXPECT_FALSE(engine::PlayerPrefs::HasKey("LocalStoryIdx"));
    EXPECT_FALSE(engine::PlayerPrefs::HasKey("HasInGameData"));
    EXPECT_EQ(Stored(), "1/NULL");
    EXPECT_EQ(engine::PlayerPrefs::GetInt(LoginManager::WASGOOGLE, -1), 0);
    // 2.9 seconds lie just inside the limit and the next step reaches 3.1, so the two checks
    // enclose the three seconds without depending on the exact frame.
    StepSeconds(2.9f);
    EXPECT_FALSE(SignInChoiceShown());
    StepSeconds(0.2f);
    EXPECT_TRUE(SignInChoiceShown());
    EXPECT_FALSE(login().isLoggingOut());
}

TEST_F(LoginSceneTest, LogoutShowsTheChoiceAtOnceWhenSignedOut) {
    StoreLogin(2, "guest-key");
    OpenScene();
    // A guest start makes no game-service request, so there is nothing to wait for. The checks
    // follow without a single frame between, so the choice must appear within the call itself.
    login().LogOut_Btn();
    EXPECT_TRUE(SignInChoiceShown());
    EXPECT_FALSE(Shown(login().login_Panel));
}

TEST_F(LoginSceneTest, CancelAndFailInitClearTheLogin) {
    StoreLogin(2, "guest-key");
    OpenScene();
    login().Cancel_SignIn();
    EXPECT_EQ(Stored(), "1/NULL");
    // Opens a panel that the failure path has to close again. Login_Fail_Init must end at the
    // sign-in choice, not at the start panel that the stored guest login showed at first.
    login().ShowAgreePanel();
    StepFrames(10);
    login().Login_Fail_Init();
    StepFrames(20);
    EXPECT_FALSE(Shown(login().agree_panel));
    EXPECT_FALSE(Shown(login().login_Panel));
    EXPECT_TRUE(SignInChoiceShown());
}

TEST_F(LoginSceneTest, UpdateLinksAreSettings) {
    OpenScene();
    login().AppUpdate();
    // Nothing is stored for the store link here, so the built-in default opens. A value stored
    // under the matching key takes its place, as the forum link shows next.
    EXPECT_EQ(engine::Application::lastOpenedURL(), LoginManager::kDefaultStoreUrl);
    engine::PlayerPrefs::SetString(LoginManager::kForumUpdateUrlKey, "https://forum.test/update");
    login().AppUpdate_Info();
    EXPECT_EQ(engine::Application::lastOpenedURL(), "https://forum.test/update");
}

}  // namespace
}  // namespace login_test

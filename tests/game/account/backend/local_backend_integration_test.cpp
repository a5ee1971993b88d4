// The client against the local backend over real HTTP on loopback.
#include <unistd.h>
#include <chrono>
#include <filesystem>
#include <functional>
#include <optional>
#include <string>
#include <thread>
#include <vector>

#include "engine/net/http_client_system.h"
#include "engine/storage/player_prefs.h"
#include "game/account/record/player_info.h"
#include "game/foundation/design_data/data_manager.h"
#include "tests/game/account/backend/loopback_backend_fixture.h"
#include "tests/game/account/record/record_fixture.h"
#include "tests/support/player_info_test_access.h"
#include "tools/local_backend/local_backend.h"

namespace backend_test {
namespace {

// Runs its tests against a LocalBackend over a real connection, with ServerFunction as the client.
// Connect runs in the constructor, where a fatal assertion can't be used, so each test first
// asserts started. The codes compared below are those the client hands to its callbacks.
class LocalBackendTest : public LoopbackBackendTest {
protected:
    LocalBackendTest() { Connect("local_backend_test_"); }
};

TEST_F(LocalBackendTest, VersionCheckSignUpLoginLogoutAndLoginAgain) {
    ASSERT_TRUE(started);
    EXPECT_EQ(server->hostInfo.GetHost(), backend.baseUrl());
    EXPECT_EQ(Request([&](auto cb) { server->Server_Version_Check(cb); }), "OK");
    EXPECT_EQ(server->serverFlags, std::vector<bool>(31, false));
    EXPECT_EQ(server->serverFlags_2, std::vector<bool>(31, false));

    // No account for this device yet; the same call answers OK after the sign-up below.
    EXPECT_EQ(Request([&](auto cb) { server->Login_Check("device-A", cb); }), "NO");
    EXPECT_EQ(Request([&](auto cb) { server->Add_User_New("Hero1", "device-A", "uid-A", "Korean", cb); }),
              "OK");
    // A used device with a free nickname gives NO2; a free device with a used nickname gives NO.
    EXPECT_EQ(Request([&](auto cb) { server->Add_User_New("Hero2", "device-A", "uid-A", "Korean", cb); }),
              "NO2");
    EXPECT_EQ(Request([&](auto cb) { server->Add_User_New("Hero1", "device-B", "uid-B", "Korean", cb); }),
              "NO");
    EXPECT_EQ(Request([&](auto cb) { server->Login_Check("device-A", cb); }), "OK");

    EXPECT_EQ(Request([&](auto cb) { server->Login_User_Renewal("device-A", cb); }), "OK");
    // Kept for the requests below and to show that the second login finds this same account.
    const int32_t userId = player->Record().userID;
    EXPECT_GT(userId, 0);
    EXPECT_EQ(player->Record().userNickname, "Hero1");
    EXPECT_EQ(player->Record().userLevel, 1);
    EXPECT_TRUE(player->Record().userHeroInfo.at(0).hasHero);
    EXPECT_EQ(player->Record().invenItems.size(), 3u);
    // The starting hero fights at range and wears the starting bow (user item 2).
    EXPECT_EQ(player->Record().equippedItemInvenIdx[0], 2);

    // Saves step 3 on the backend; its effects, the index and a fourth item, are checked after the
    // second login.
    EXPECT_EQ(Request([&](auto cb) { server->Tutorial_Save(userId, 3, 0, cb); }), "OK");
    // EXIST even though the name is the account's own.
    EXPECT_EQ(Request([&](auto cb) { server->Change_Nickname(userId, "Hero1", cb); }), "EXIST");
    EXPECT_EQ(Request([&](auto cb) { server->Change_Nickname(userId, "Renamed", cb); }), "OK");
    EXPECT_EQ(Request([&](auto cb) { server->Server_Connect(cb); }), "OK");
    EXPECT_EQ(Request([&](auto cb) { server->Get_Refresh_Token("code", cb); }), "OK");

    // Puts the coupon straight into the backend's store. Its 4 comes back in coupon_type, a second
    // use gives GOT and an unknown code NO.
    backend.WithStore([](local_backend::BackendStore& store) { return store.AddCoupon("WELCOME", 4); });
    EXPECT_EQ(Request([&](auto cb) { server->Coupon_Use(userId, "WELCOME", cb); }), "OK");
    EXPECT_EQ(server->coupon_type, 4);
    EXPECT_EQ(Request([&](auto cb) { server->Coupon_Use(userId, "WELCOME", cb); }), "GOT");
    EXPECT_EQ(Request([&](auto cb) { server->Coupon_Use(userId, "NOPE", cb); }), "NO");

    // Log out: the record is emptied as a fresh run would have it; logging in again finds the account.
    PlayerInfoTestAccess::Edit(*player).userID = 0;
    // Without this emptying, the checks after the next login could pass on values left from the
    // first.
    PlayerInfoTestAccess::Edit(*player).userNickname.clear();
    player->ReplaceInvenItems({});
    PlayerInfoTestAccess::Edit(*player).tutorial_index = 0;
    EXPECT_EQ(Request([&](auto cb) { server->Login_User_Renewal("device-A", cb); }), "OK");
    EXPECT_EQ(player->Record().userID, userId);
    EXPECT_EQ(player->Record().userNickname, "Renamed");
    EXPECT_EQ(player->Record().tutorial_index, 3);
    // Step 3 of the lobby tutorial gave the gold box's armor, kept under user item 4.
    EXPECT_EQ(player->Record().invenItems.size(), 4u);
    ASSERT_EQ(player->Record().invenItems.count(4), 1u);
    EXPECT_EQ(player->Record().invenItems.at(4).itemIdx, 7);

    // Endpoints of later work answer the generic failure.
    std::optional<std::string> raw;
    server->Post("/User/Buy_Gold", {{"user_index", std::to_string(userId)}},
                 [&](const engine::HttpResponse& r) { raw = ServerFunction::JsonCode(r, {"OK"}); });
    // The reply crosses a real socket, so no fixed number of frames is sure to bring it; the 1 ms
    // sleep gives the backend time between checks.
    ASSERT_TRUE(RunUntil([&] {
        std::this_thread::sleep_for(std::chrono::milliseconds(1));
        return raw.has_value();
    }));
    EXPECT_EQ(*raw, "ERROR");

    EXPECT_EQ(Request([&](auto cb) { server->Login_User_Renewal("device-Z", cb); }), "FUCKS");
    // No account is named: the session decides. The failed login just before has not replaced it,
    // since device-A's account is the one that goes.
    EXPECT_EQ(Request([&](auto cb) { server->Delete_Account(cb); }), "OK");
    EXPECT_EQ(Request([&](auto cb) { server->Login_Check("device-A", cb); }), "NO");
}

TEST_F(LocalBackendTest, AccountsSurviveARestartOfTheBackend) {
    ASSERT_TRUE(started);
    EXPECT_EQ(Request([&](auto cb) { server->Add_User_New("Keeper", "device-K", "uid-K", "English", cb); }),
              "OK");
    // The first backend is stopped before the second opens the same database file.
    backend.Stop();
    local_backend::LocalBackend again;
    ASSERT_TRUE(again.Start(0, database.string()));
    // The client must be pointed at the new backend's own address before it can log in.
    server->hostInfo.HOST = again.baseUrl();
    EXPECT_EQ(Request([&](auto cb) { server->Login_User_Renewal("device-K", cb); }), "OK");
    EXPECT_EQ(player->Record().userNickname, "Keeper");
    again.Stop();
}

// The client carries the session its last login gave: it acts for that account only, across a restart
// of the backend, until another login replaces it.
TEST_F(LocalBackendTest, ClientActsOnlyForTheAccountItSignedInAsAcrossABackendRestart) {
    ASSERT_TRUE(started);
    const int32_t other = SignUpAndLogIn("Other", "device-O");
    // The order matters: the client acts for its last login, so changes to Me are allowed below
    // and changes to Other are not.
    const int32_t me = SignUpAndLogIn("Me", "device-M");
    ASSERT_NE(other, me);
    const auto nickname = [&](local_backend::LocalBackend& b, int32_t who) {
        // Reads the name from the store, not through the client, so a refused change is checked
        // where it would have landed. The account must exist, as the lookup result is used
        // directly.
        return b.WithStore(
            [&](local_backend::BackendStore& store) { return store.FindByIndex(who)->nickname; });
    };

    EXPECT_EQ(Request([&](auto cb) { server->Change_Nickname(other, "Stolen", cb); }), "ERROR");
    EXPECT_EQ(Request([&](auto cb) { server->Tutorial_Save(other, 3, 0, cb); }), "ERROR");
    EXPECT_EQ(nickname(backend, other), "Other");
    EXPECT_EQ(Request([&](auto cb) { server->Change_Nickname(me, "Mine", cb); }), "OK");

    backend.Stop();
    local_backend::LocalBackend again;
    ASSERT_TRUE(again.Start(0, database.string()));
    server->hostInfo.HOST = again.baseUrl();
    // No login to the new backend comes first: the credential from before the restart still works.
    EXPECT_EQ(Request([&](auto cb) { server->Change_Nickname(me, "Again", cb); }), "OK");
    EXPECT_EQ(Request([&](auto cb) { server->Login_User_Renewal("device-O", cb); }), "OK");
    // The login as Other replaced the session, so Me is now refused and keeps the name Again.
    EXPECT_EQ(Request([&](auto cb) { server->Change_Nickname(me, "Lost", cb); }), "ERROR");
    EXPECT_EQ(nickname(again, me), "Again");
    again.Stop();
}

// Calls Handle directly, with no client or HTTP request. Text that is not JSON is answered with an
// object holding msg, while JSON with a member of the wrong type is answered with a bare string.
TEST(LocalBackendHandle, UnreadableRequestsGetTheGenericFailure) {
    local_backend::LocalBackend backend;
    ASSERT_TRUE(backend.Start(0, ":memory:"));
    EXPECT_EQ(backend.Handle("/User/Login_Check", "not json").body, "{\"msg\":\"ERROR\"}");
    EXPECT_EQ(backend.Handle("/User/Login_Check", "{\"devicenumber\":5}").body, "\"ERROR\"");
    // Quotes and SQL in a value are data, never SQL.
    EXPECT_EQ(backend
                  .Handle("/User/Add_User_Renewal",
                          "{\"nickname\":\"x'); DROP TABLE accounts;--\",\"devicenumber\":\"d'\","
                          "\"accessdevicenumber\":\"a\",\"country\":\"Korean\",\"ostype\":\"A\"}")
                  .body,
              "\"OK\"");
    // Found under the exact name with its quote, which also shows the accounts are still there.
    EXPECT_EQ(backend.Handle("/User/Login_Check", "{\"devicenumber\":\"d'\"}").body, "\"OK\"");
    backend.Stop();
}

}  // namespace
}  // namespace backend_test

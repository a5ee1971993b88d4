// The request service carries the game requests itself: they go to its own host, read its own server
// switches and fill the caches callers read through ServerFunction::instance.
#include <string>
#include <vector>

#include "engine/core/game_object.h"
#include "game/account/record/ranking_info.h"
#include "tests/game/backend_api/backend_api_fixture.h"
#include "tests/support/player_info_test_access.h"

namespace backend_api_test {
namespace {

TEST_F(GameApiTest, TheRunningServiceSendsGameRequestsToItsOwnHostAndReadsItsOwnSwitches) {
    ASSERT_EQ(ServerFunction::instance, service);
    // The log is emptied so that the single request expected below can only be the one sent next.
    scripted->ClearLog();
    EXPECT_EQ(CodeOf("/User/Game_Start", Json(R"({"msg":"OK","energy":25})"),
                     [&](auto cb) { ServerFunction::instance->Game_Start(kUser, 0, cb); }),
              "OK");
    // This has to stop the test on failure, because the next line reads entry 0.
    ASSERT_EQ(scripted->requests().size(), 1u);
    EXPECT_EQ(scripted->requests()[0].url, std::string(kHost) + "/User/Game_Start");
    EXPECT_EQ(player->Record().userEnergy, 25);
    EXPECT_TRUE(calls.empty());

    // The service's run start redraws the energy once its switch 13 is on.
    service->serverFlags[ServerFunctionGame::kLobbyStartFlag] = true;
    EXPECT_TRUE(service->GameServerFlag(ServerFunctionGame::kLobbyStartFlag));
    // An index outside the switch list, below zero or equal to its size, reads as off instead of
    // reaching past the vector.
    EXPECT_FALSE(service->GameServerFlag(-1));
    EXPECT_FALSE(service->GameServerFlag(static_cast<int32_t>(service->serverFlags.size())));
    EXPECT_EQ(CodeOf("/User/Game_Start", Json(R"({"msg":"OK","energy":20})"),
                     [&](auto cb) { service->Game_Start(kUser, 0, cb); }),
              "OK");
    EXPECT_EQ(calls, std::vector<std::string>{"UpdateEnergyUI"});

    // A host change of the service moves its game requests with it.
    service->hostInfo.HOST = "https://other.test";
    scripted->ClearLog();
    // The code is ignored here, since only the address of the logged request matters.
    CodeOf("/User/Game_Start", Json(R"({"msg":"NEED"})"),
           [&](auto cb) { service->Game_Start(kUser, 0, cb); });
    ASSERT_EQ(scripted->requests().size(), 1u);
    EXPECT_EQ(scripted->requests()[0].url, "https://other.test/User/Game_Start");
}

TEST_F(GameApiTest, AServiceThatIsNotTheRunningOneUsesItsOwnHostAndSwitches) {
    // Adding a second component leaves instance on the first, so each object has to answer from
    // its own fields and not through the static pointer.
    ServerFunction* second = engine::GameObject::Create("second")->AddComponent<ServerFunction>();
    ASSERT_EQ(ServerFunction::instance, service);
    second->hostInfo.HOST = "https://second.test";
    EXPECT_EQ(second->GameUrl("/User/Game_Start"), "https://second.test/User/Game_Start");
    EXPECT_EQ(service->GameUrl("/User/Game_Start"), std::string(kHost) + "/User/Game_Start");
    // The list gets its size before the switch is set, because indexing an empty vector would be
    // out of bounds. Switching it on here must leave the same switch off in the running service.
    second->serverFlags.assign(31, false);
    second->serverFlags[ServerFunctionGame::kLobbyStartFlag] = true;
    EXPECT_TRUE(second->GameServerFlag(ServerFunctionGame::kLobbyStartFlag));
    EXPECT_FALSE(service->GameServerFlag(ServerFunctionGame::kLobbyStartFlag));
}

TEST_F(GameApiTest, RankingCachesAreOneSetOfReplyRowsOnTheService) {
    // Both references name one object, seen as the derived and as the base type. If the derived
    // class declared its own cache of the same name, it would hide the base member, and writes
    // through s would not show through base.
    ServerFunction& s = *ServerFunction::instance;
    ServerFunctionGame& base = s;
    ASSERT_EQ(s.Ranking_Top_Arr_1.size(), 100u);
    ASSERT_EQ(s.Ranking_Raid_Arr[1].size(), 100u);
    s.Ranking_Top_Arr_2[4].user_nickname = "new name";
    s.Ranking_Raid_Arr[1][7].user_nickname = "new name";
    EXPECT_EQ(base.Ranking_Top_Arr_2[4].user_nickname, "new name");
    EXPECT_EQ(base.Ranking_Raid_Arr[1][7].user_nickname, "new name");
    // Equal addresses prove a single cache, which equal contents alone would not.
    EXPECT_EQ(&s.Ranking_Top_Arr_2, &base.Ranking_Top_Arr_2);

    // The player's own rows and the drawn opponent are the reply records too.
    PlayerInfoTestAccess::Edit(*player).my_ranking[0] = TopRankingInfo{};
    // The optional must hold a value before a field is written through it, which is why an empty
    // record is assigned first.
    PlayerInfoTestAccess::Edit(*player).my_ranking[0]->user_nickname = "me";
    PlayerInfoTestAccess::Edit(*player).my_ranking_raid[1] = Ranking_Raid_Load_Output{};
    PlayerInfoTestAccess::Edit(*player).pvp_vs_info = Callback_PVP_Start{};
    PlayerInfoTestAccess::Edit(*player).pvp_vs_info->user_nickname = "rival";
    EXPECT_EQ(player->Record().my_ranking[0]->user_nickname, "me");
    EXPECT_EQ(player->Record().pvp_vs_info->user_nickname, "rival");
}

}  // namespace
}  // namespace backend_api_test

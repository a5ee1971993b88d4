// The local backend's diamond shop, free daily package and mystic cube, sent by the client's own request
// functions over loopback: the server prices and draws, keeps the pity count of the running season only,
// hands out the pity skin and the name tag on its own conditions and announces limited skins itself.
#include <algorithm>
#include <functional>
#include <string>

#include "tests/game/account/backend/loopback_backend_fixture.h"
#include "tools/local_backend/local_backend.h"

namespace {

using nlohmann::ordered_json;

class CubeRequestsTest : public backend_test::LoopbackBackendTest {
protected:
    CubeRequestsTest() {
        std::string error;
        EXPECT_TRUE(backend.LoadDesignTables(std::string(SOURCE_ROOT) + "/content/data/Tables", &error))
            << error;
        backend.configuration().mysticCubeSeason = 3;
        Connect("cube_requests_");
        user = SignUpAndLogIn("Cuber", "device-C");
    }

    ordered_json Record() {
        return backend.WithStore(
            [&](local_backend::BackendStore& store) { return store.FindByIndex(user)->record; });
    }
    void Set(const char* key, const ordered_json& value) {
        backend.WithStore([&](local_backend::BackendStore& store) {
            ordered_json record = store.FindByIndex(user)->record;
            record[key] = value;
            return store.SetRecord(user, record);
        });
    }
    int64_t Stored(const char* key) { return Record()[key].get<int64_t>(); }
    bool OwnsSkin(int32_t key) { return ((static_cast<uint64_t>(Stored("myskin")) >> key) & 1u) != 0; }

    MysticCube_Output Open(int32_t season, bool pity = false) {
        MysticCube_Output out;
        Request([&](auto cb) {
            auto done = [cb, &out](const MysticCube_Output& result) {
                out = result;
                cb(result.msg);
            };
            if (pity) {
                server->Mystic_Cube_Pity_New(season, done);
            } else {
                server->Mystic_Cube_Open_New(season, done);
            }
        });
        return out;
    }
    MysticCube_Output_10 OpenTen(int32_t season) {
        MysticCube_Output_10 out;
        Request([&](auto cb) {
            server->Mystic_Cube_Open_10_New(season, [cb, &out](const MysticCube_Output_10& result) {
                out = result;
                cb(result.msg);
            });
        });
        return out;
    }
    std::string LoadPity(int32_t season) {
        return Request([&](auto cb) { server->Mystic_Cube_Load_New(season, cb); });
    }

    int32_t user = 0;
};

TEST_F(CubeRequestsTest, OpeningsTakeCubesAndCountPityOnlyInTheRunningSeason) {
    ASSERT_TRUE(started);
    Set("mystic_cube", 12);
    EXPECT_EQ(Open(3).msg, "OK");
    EXPECT_EQ(OpenTen(3).msg, "OK");
    EXPECT_EQ(Stored("mystic_cube"), 1);
    EXPECT_EQ(LoadPity(3), "OK");
    EXPECT_EQ(player->userMysticCube_pity, 11);
    // An earlier season can be drawn from but keeps no pity count.
    EXPECT_EQ(Open(2).msg, "OK");
    EXPECT_EQ(LoadPity(2), "NO");
    EXPECT_EQ(LoadPity(3), "OK");
    EXPECT_EQ(player->userMysticCube_pity, 11);
    // Without cubes, and for a season that has not come, nothing is drawn.
    EXPECT_EQ(Open(3).msg, "NO");
    Set("mystic_cube", 5);
    EXPECT_EQ(Open(4).msg, "ERROR");
    EXPECT_EQ(Open(0).msg, "ERROR");
    EXPECT_EQ(Stored("mystic_cube"), 5);
}

TEST_F(CubeRequestsTest, EveryDrawnPrizeIsStoredWithTheAccount) {
    ASSERT_TRUE(started);
    Set("mystic_cube", 30);
    const ordered_json before = Record();
    int64_t gold = 0, ruby = 0, goldKeys = 0, skins = 0;
    for (int32_t n = 0; n < 3; ++n) {
        const MysticCube_Output_10 ten = OpenTen(1);
        ASSERT_EQ(ten.msg, "OK");
        for (size_t k = 0; k < 10; ++k) {
            if (ten.reward_type[k] == 1) gold += ten.reward_amount[k];
            if (ten.reward_type[k] == 2) ruby += ten.reward_amount[k];
            if (ten.reward_type[k] == 9) goldKeys += ten.reward_amount[k];
            if (ten.reward_type[k] == 99) {
                ++skins;
                EXPECT_TRUE(OwnsSkin(ten.reward_amount[k] - 1));
            }
            if (ten.reward_type[k] >= 6 && ten.reward_type[k] <= 8) {
                const ordered_json record = Record();
                const ordered_json& keys = record["user_item_index"];
                EXPECT_NE(std::find(keys.begin(), keys.end(), ordered_json(ten.reward_amount[k])),
                          keys.end());
            }
        }
    }
    EXPECT_EQ(Stored("gold") - before["gold"].get<int64_t>(), gold);
    EXPECT_EQ(Stored("ruby") - before["ruby"].get<int64_t>(), ruby);
    EXPECT_EQ(Stored("goldkey") - before["goldkey"].get<int64_t>(), goldKeys);
    EXPECT_EQ(static_cast<int64_t>(backend.SystemMessages().size()), skins);
}

TEST_F(CubeRequestsTest, ThePitySkinNeedsTwoHundredAndIsAMissingSkinAnnouncedByTheServer) {
    ASSERT_TRUE(started);
    Set("mystic_pity", ordered_json{{"3", 199}});
    EXPECT_EQ(Open(3, true).msg, "NO");
    // Two of the season's skins are owned: the claim gives the third.
    Set("myskin", (int64_t{1} << 13) | (int64_t{1} << 15));
    Set("mystic_pity", ordered_json{{"3", 200}});
    const MysticCube_Output claim = Open(3, true);
    ASSERT_EQ(claim.msg, "OK");
    EXPECT_EQ(claim.reward_type, 99);
    EXPECT_EQ(claim.reward_amount, 15);
    EXPECT_TRUE(OwnsSkin(14));
    EXPECT_EQ(LoadPity(3), "OK");
    EXPECT_EQ(player->userMysticCube_pity, 0);
    const std::vector<local_backend::LocalBackend::SystemMessage> messages = backend.SystemMessages();
    ASSERT_EQ(messages.size(), 1u);
    EXPECT_EQ(messages[0].skinKey, 14);
    EXPECT_EQ(messages[0].nickname, "Cuber");
    // With the three owned there is nothing left to claim; an earlier season has no pity claim.
    Set("mystic_pity", ordered_json{{"3", 250}, {"2", 250}});
    EXPECT_EQ(Open(3, true).msg, "NO");
    EXPECT_EQ(Open(2, true).msg, "NO");
}

TEST_F(CubeRequestsTest, TheNameTagNeedsTheSeasonsThreeSkinsAndIsGivenOnce) {
    ASSERT_TRUE(started);
    auto claim = [&](int32_t season) {
        return Request([&](auto cb) { server->Mystic_Cube_Nametag(season, cb); });
    };
    Set("myskin", (int64_t{1} << 9) | (int64_t{1} << 10));
    EXPECT_EQ(claim(2), "ERROR");
    Set("myskin", (int64_t{1} << 9) | (int64_t{1} << 10) | (int64_t{1} << 11));
    EXPECT_EQ(claim(2), "OK");
    EXPECT_TRUE(((static_cast<uint64_t>(Stored("mynametag")) >> 14) & 1u) != 0);
    EXPECT_EQ(claim(2), "ERROR");
}

TEST_F(CubeRequestsTest, CubesAndDiamondShopGoodsArePricedByTheServer) {
    ASSERT_TRUE(started);
    Set("diamond", 9);
    EXPECT_EQ(Request([&](auto cb) { server->Mystic_Cube_Buy_Dia(user, cb); }), "NEED");
    Set("diamond", 10);
    EXPECT_EQ(Request([&](auto cb) { server->Mystic_Cube_Buy_Dia(user, cb); }), "OK");
    EXPECT_EQ(Stored("diamond"), 0);
    EXPECT_EQ(Stored("mystic_cube"), 1);
    struct Case {
        int32_t offer;
        int64_t price;
        const char* key;
        int64_t gain;
    };
    const Case cases[] = {{1, 50, "scroll_skill_sword", 10},
                          {4, 30, "scroll_option", 10},
                          {5, 30, "clear_ticket", 10},
                          {6, 10, "scroll_hero", 100},
                          {8, 30, "scroll_necklace", 100}};
    for (const Case& c : cases) {
        Set("diamond", c.price - 1);
        EXPECT_EQ(Request([&](auto cb) { server->Diamond_Shop(user, c.offer, cb); }), "NO") << c.offer;
        Set("diamond", c.price);
        const int64_t held = Stored(c.key);
        EXPECT_EQ(Request([&](auto cb) { server->Diamond_Shop(user, c.offer, cb); }), "OK") << c.offer;
        EXPECT_EQ(Stored(c.key), held + c.gain) << c.offer;
        EXPECT_EQ(Stored("diamond"), 0) << c.offer;
    }
    Set("diamond", 100);
    EXPECT_EQ(Request([&](auto cb) { server->Diamond_Shop(user, 9, cb); }), "ERROR");
    EXPECT_EQ(Stored("diamond"), 100);
}

TEST_F(CubeRequestsTest, TheFreeDailyPackageIsGivenOnceADay) {
    ASSERT_TRUE(started);
    const int64_t ruby = Stored("ruby");
    EXPECT_EQ(Request([&](auto cb) { server->Daily_Free_Package(cb); }), "OK");
    EXPECT_EQ(Stored("ruby"), ruby + 100);
    EXPECT_EQ(Stored("scroll_hero"), 30);
    EXPECT_TRUE(Record()["is_daily_free_pack"].get<bool>());
    EXPECT_EQ(Request([&](auto cb) { server->Daily_Free_Package(cb); }), "NO");
    EXPECT_EQ(Stored("ruby"), ruby + 100);
    // A package taken before today's reset is offered again at the next login and can be claimed.
    Set("free_pack_day", Stored("free_pack_day") - 1);
    EXPECT_EQ(Request([&](auto cb) { server->Login_User_Renewal("device-C", cb); }), "OK");
    EXPECT_FALSE(player->isDailyFreePack);
    EXPECT_EQ(Request([&](auto cb) { server->Daily_Free_Package(cb); }), "OK");
    EXPECT_EQ(Stored("ruby"), ruby + 200);
}

TEST_F(CubeRequestsTest, CubeMissionStepsAreClaimedOnceAndOnlyWhenReached) {
    ASSERT_TRUE(started);
    Set("mystic_mission", ordered_json::array({3, 0, 0, 0, 0, 9}));
    auto reward = [&](int32_t bit) {
        return Request([&](auto cb) { server->Mystic_Cube_Mission_Reward(bit, cb); });
    };
    EXPECT_EQ(reward(0), "OK");
    EXPECT_EQ(reward(0), "GOT");
    EXPECT_EQ(reward(1), "OK");
    EXPECT_EQ(reward(2), "ERROR");
    EXPECT_EQ(reward(29), "OK");
    EXPECT_EQ(reward(30), "ERROR");
    EXPECT_EQ(Stored("mystic_cube"), 3);
    EXPECT_EQ(Request([&](auto cb) { server->Mystic_Cube_Mission_Load(cb); }), "OK");
    EXPECT_EQ(player->mystic_mission[0], 3);
    EXPECT_EQ(player->mystic_mission[5], 9);
    EXPECT_TRUE(player->mystic_reward_bit[1]);
    EXPECT_TRUE(player->mystic_reward_bit[29]);
    EXPECT_FALSE(player->mystic_reward_bit[2]);
}

}  // namespace

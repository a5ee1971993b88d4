// The local backend's diamond shop, free daily package and mystic cube, sent by the client's own request
// functions over loopback: the server prices and draws, keeps the pity count of the running season only,
// hands out the pity skin and the name tag on its own conditions and announces limited skins itself. The
// cube board counts the plays the server confirms, one board per cube season.
#include <algorithm>
#include <atomic>
#include <functional>
#include <string>
#include <vector>

#include "game/backend_api/server_function.h"
#include "tests/game/account/backend/loopback_backend_fixture.h"
#include "tools/local_backend/local_backend.h"

namespace {

using nlohmann::ordered_json;

// The fixture connects the client to a backend whose running season is 3. In these tests seasons 1
// and 2 are therefore earlier ones and season 4 has not come yet.
class CubeRequestsTest : public backend_test::LoopbackBackendTest {
protected:
    // The tables and the season are set before Connect, so the first request already meets a
    // configured backend. Fatal gtest assertions cannot be used in a constructor, which is why
    // each test first asserts started.
    CubeRequestsTest() {
        std::string error;
        EXPECT_TRUE(backend.LoadDesignTables(std::string(SOURCE_ROOT) + "/content/data/Tables", &error))
            << error;
        backend.configuration().mysticCubeSeason = 3;
        Connect("cube_requests_");
        user = SignUpAndLogIn("Cuber", "device-C");
    }

    // Gives the account's record as the server stores it, not the client's view in
    // player->Record(). The lookup is dereferenced unchecked, so the account must exist.
    ordered_json Record() {
        return backend.WithStore(
            [&](local_backend::BackendStore& store) { return store.FindByIndex(user)->record; });
    }
    // Changes one field by reading the whole record and writing it back within a single WithStore
    // call. No server rule is applied, so a test can set up balances and counts that would take
    // many plays to reach.
    void Set(const char* key, const ordered_json& value) {
        backend.WithStore([&](local_backend::BackendStore& store) {
            ordered_json record = store.FindByIndex(user)->record;
            record[key] = value;
            return store.SetRecord(user, record);
        });
    }
    // Works for number fields that are already in the record. A missing key reads as null, and get
    // throws on that.
    int64_t Stored(const char* key) { return Record()[key].get<int64_t>(); }
    // myskin is a bit set with one bit for each skin, counted from 0. The cast to unsigned keeps
    // the shift free of sign bits.
    bool OwnsSkin(int32_t key) { return ((static_cast<uint64_t>(Stored("myskin")) >> key) & 1u) != 0; }

    // Sends one opening, or a pity claim when pity is true, and returns the full result. out has
    // to be filled before cb is called, because cb passes the message on to Request and out is
    // returned right after that.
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
    // The return value is only the reply's message. The count itself lands in the client's record,
    // so tests read userMysticCube_pity after this call.
    std::string LoadPity(int32_t season) {
        return Request([&](auto cb) { server->Mystic_Cube_Load_New(season, cb); });
    }

    int32_t user = 0;
};

TEST_F(CubeRequestsTest, OpeningsTakeCubesAndCountPityOnlyInTheRunningSeason) {
    ASSERT_TRUE(started);
    // 12 cubes pay for one opening and one ten-fold opening, 1 + 10 = 11, which leaves 1 cube and
    // a pity count of 11.
    Set("mystic_cube", 12);
    EXPECT_EQ(Open(3).msg, "OK");
    EXPECT_EQ(OpenTen(3).msg, "OK");
    EXPECT_EQ(Stored("mystic_cube"), 1);
    EXPECT_EQ(LoadPity(3), "OK");
    EXPECT_EQ(player->Record().userMysticCube_pity, 11);
    // An earlier season can be drawn from but keeps no pity count.
    EXPECT_EQ(Open(2).msg, "OK");
    // The last cube went into the season 2 opening above. That opening is not counted for season
    // 2, and the season 3 count below stays at 11.
    EXPECT_EQ(LoadPity(2), "NO");
    EXPECT_EQ(LoadPity(3), "OK");
    EXPECT_EQ(player->Record().userMysticCube_pity, 11);
    // Without cubes, and for a season that has not come, nothing is drawn.
    EXPECT_EQ(Open(3).msg, "NO");
    // With cubes in hand again, the refusals below come from the season number and not from an
    // empty balance. They answer ERROR, where a lack of cubes answers NO.
    Set("mystic_cube", 5);
    EXPECT_EQ(Open(4).msg, "ERROR");
    EXPECT_EQ(Open(0).msg, "ERROR");
    EXPECT_EQ(Stored("mystic_cube"), 5);
}

TEST_F(CubeRequestsTest, EveryDrawnPrizeIsStoredWithTheAccount) {
    ASSERT_TRUE(started);
    Set("mystic_cube", 30);
    // A new account may already hold some gold, ruby and keys, so the prizes are compared as
    // differences from this record.
    const ordered_json before = Record();
    int64_t gold = 0, ruby = 0, goldKeys = 0, skins = 0;
    for (int32_t n = 0; n < 3; ++n) {
        // The test does not expect particular prizes. It adds up whatever the 3 * 10 draws report
        // and then compares the totals with the account.
        const MysticCube_Output_10 ten = OpenTen(1);
        ASSERT_EQ(ten.msg, "OK");
        for (size_t k = 0; k < 10; ++k) {
            if (ten.reward_type[k] == 1) gold += ten.reward_amount[k];
            if (ten.reward_type[k] == 2) ruby += ten.reward_amount[k];
            if (ten.reward_type[k] == 9) goldKeys += ten.reward_amount[k];
            if (ten.reward_type[k] == 99) {
                ++skins;
                // A skin prize carries the skin's number in reward_amount, counted from 1, while
                // the owned bits count from 0. Number 15 is bit 14.
                EXPECT_TRUE(OwnsSkin(ten.reward_amount[k] - 1));
            }
            // For types 6 to 8 reward_amount is not a quantity but the key of an item, which must
            // now be in the account's item list.
            if (ten.reward_type[k] >= 6 && ten.reward_type[k] <= 8) {
                // The record needs a variable of its own, because keys refers into it. A reference
                // into the temporary that Record() returns would dangle.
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
    // Each drawn skin is announced once, and no other prize leads to a message.
    EXPECT_EQ(static_cast<int64_t>(backend.SystemMessages().size()), skins);
}

TEST_F(CubeRequestsTest, ThePitySkinNeedsTwoHundredAndIsAMissingSkinAnnouncedByTheServer) {
    ASSERT_TRUE(started);
    // Pity counts are stored under the season number as text. 199 is one short of the 200 that a
    // claim needs.
    Set("mystic_pity", ordered_json{{"3", 199}});
    EXPECT_EQ(Open(3, true).msg, "NO");
    // Two of the season's skins are owned: the claim gives the third.
    Set("myskin", (int64_t{1} << 13) | (int64_t{1} << 15));
    Set("mystic_pity", ordered_json{{"3", 200}});
    const MysticCube_Output claim = Open(3, true);
    ASSERT_EQ(claim.msg, "OK");
    EXPECT_EQ(claim.reward_type, 99);
    // The season's skins are bits 13, 14 and 15. With 13 and 15 owned only bit 14 is left, and the
    // reply names it as number 15.
    EXPECT_EQ(claim.reward_amount, 15);
    EXPECT_TRUE(OwnsSkin(14));
    EXPECT_EQ(LoadPity(3), "OK");
    // The claim uses up the whole count of 200.
    EXPECT_EQ(player->Record().userMysticCube_pity, 0);
    const std::vector<local_backend::LocalBackend::SystemMessage> messages = backend.SystemMessages();
    ASSERT_EQ(messages.size(), 1u);
    // The announcement names the skin by its bit, 14, and not by the number 15 from the reply.
    EXPECT_EQ(messages[0].skinKey, 14);
    EXPECT_EQ(messages[0].nickname, "Cuber");
    // With the three owned there is nothing left to claim; an earlier season has no pity claim.
    Set("mystic_pity", ordered_json{{"3", 250}, {"2", 250}});
    // 250 would be enough for both claims. Season 3 is refused because bits 13 to 15 are now all
    // owned, season 2 because it is not the running season.
    EXPECT_EQ(Open(3, true).msg, "NO");
    EXPECT_EQ(Open(2, true).msg, "NO");
}

TEST_F(CubeRequestsTest, TheNameTagNeedsTheSeasonsThreeSkinsAndIsGivenOnce) {
    ASSERT_TRUE(started);
    auto claim = [&](int32_t season) {
        return Request([&](auto cb) { server->Mystic_Cube_Nametag(season, cb); });
    };
    // Season 2's skins are bits 9, 10 and 11. Two of them are not enough.
    Set("myskin", (int64_t{1} << 9) | (int64_t{1} << 10));
    EXPECT_EQ(claim(2), "ERROR");
    Set("myskin", (int64_t{1} << 9) | (int64_t{1} << 10) | (int64_t{1} << 11));
    EXPECT_EQ(claim(2), "OK");
    // The tag of season 2 is bit 14 of mynametag, a bit set of its own beside myskin.
    EXPECT_TRUE(((static_cast<uint64_t>(Stored("mynametag")) >> 14) & 1u) != 0);
    EXPECT_EQ(claim(2), "ERROR");
}

TEST_F(CubeRequestsTest, CubesAndDiamondShopGoodsArePricedByTheServer) {
    ASSERT_TRUE(started);
    // A cube costs 10 diamonds. One diamond short is answered with NEED here, while the diamond
    // shop below says NO.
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
    // Each row is an offer, its price in diamonds, the stored field it fills and the amount added.
    // Offer 6, for example, takes 10 diamonds and adds 100 to scroll_hero.
    const Case cases[] = {{1, 50, "scroll_skill_sword", 10},
                          {4, 30, "scroll_option", 10},
                          {5, 30, "clear_ticket", 10},
                          {6, 10, "scroll_hero", 100},
                          {8, 30, "scroll_necklace", 100}};
    for (const Case& c : cases) {
        // The two balances pin the price from both sides. One diamond less is refused, and the
        // exact amount is accepted and leaves 0, so a price of 50 can be neither 49 nor 51.
        Set("diamond", c.price - 1);
        EXPECT_EQ(Request([&](auto cb) { server->Diamond_Shop(user, c.offer, cb); }), "NO") << c.offer;
        Set("diamond", c.price);
        const int64_t held = Stored(c.key);
        EXPECT_EQ(Request([&](auto cb) { server->Diamond_Shop(user, c.offer, cb); }), "OK") << c.offer;
        EXPECT_EQ(Stored(c.key), held + c.gain) << c.offer;
        EXPECT_EQ(Stored("diamond"), 0) << c.offer;
    }
    Set("diamond", 100);
    // Offer 9 is not sold. 100 diamonds would cover any price in the table, so the refusal is
    // about the offer, and the balance must stay whole.
    EXPECT_EQ(Request([&](auto cb) { server->Diamond_Shop(user, 9, cb); }), "ERROR");
    EXPECT_EQ(Stored("diamond"), 100);
}

TEST_F(CubeRequestsTest, TheFreeDailyPackageIsGivenOnceADay) {
    ASSERT_TRUE(started);
    // Rubies are compared with the amount held before, since a new account may have some.
    // scroll_hero is compared with the plain 30, as it starts from nothing.
    const int64_t ruby = Stored("ruby");
    EXPECT_EQ(Request([&](auto cb) { server->Daily_Free_Package(cb); }), "OK");
    EXPECT_EQ(Stored("ruby"), ruby + 100);
    EXPECT_EQ(Stored("scroll_hero"), 30);
    EXPECT_TRUE(Record()["is_daily_free_pack"].get<bool>());
    EXPECT_EQ(Request([&](auto cb) { server->Daily_Free_Package(cb); }), "NO");
    EXPECT_EQ(Stored("ruby"), ruby + 100);
    // A package taken before today's reset is offered again at the next login and can be claimed.
    Set("free_pack_day", Stored("free_pack_day") - 1);
    // The login is what clears the flag once the stored day is no longer today. Without it the
    // client would still show the package as taken.
    EXPECT_EQ(Request([&](auto cb) { server->Login_User_Renewal("device-C", cb); }), "OK");
    EXPECT_FALSE(player->Record().isDailyFreePack);
    EXPECT_EQ(Request([&](auto cb) { server->Daily_Free_Package(cb); }), "OK");
    EXPECT_EQ(Stored("ruby"), ruby + 200);
}

TEST_F(CubeRequestsTest, CubeMissionStepsAreClaimedOnceAndOnlyWhenReached) {
    ASSERT_TRUE(started);
    // The board has six missions of five steps, and a reward bit is mission * 5 + step. Bits 0 to
    // 2 are the first steps of mission 0, and bit 29 is the last step of mission 5. A count of 3
    // reaches steps 0 and 1 but not step 2, and bit 30 lies outside the 6 * 5 = 30 bits.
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
    // The three accepted claims, bits 0, 1 and 29, paid one cube each. The repeated and refused
    // ones paid nothing.
    EXPECT_EQ(Stored("mystic_cube"), 3);
    EXPECT_EQ(Request([&](auto cb) { server->Mystic_Cube_Mission_Load(cb); }), "OK");
    EXPECT_EQ(player->Record().mystic_mission[0], 3);
    EXPECT_EQ(player->Record().mystic_mission[5], 9);
    EXPECT_TRUE(player->Record().mystic_reward_bit[1]);
    EXPECT_TRUE(player->Record().mystic_reward_bit[29]);
    EXPECT_FALSE(player->Record().mystic_reward_bit[2]);
}

// The cube board's progress as the server counts it from the actions it confirms. Each action goes
// through the request the client sends for it; the server's clock is the test's, so that the tower, raid
// and PvP results come as long after their start as the runs took.
class CubeMissionCountTest : public CubeRequestsTest {
protected:
    using Mission = local_backend::LocalBackend::CubeMission;

    // The base constructor has already signed the player up and logged in when this body runs, so
    // the test's clock applies only from here on.
    CubeMissionCountTest() {
        backend.configuration().clock = [this] { return now.load(); };
        Set("energy", 100);
    }

    // The cast is not checked at run time, so server must really point to a ServerFunctionGame.
    ServerFunctionGame* Game() { return static_cast<ServerFunctionGame*>(server); }

    // Gives six counts in every case. A record without the field, or with a shorter list, leaves
    // the rest at 0, so boards can be compared as whole vectors.
    std::vector<int64_t> Board() {
        std::vector<int64_t> counts(6, 0);
        const ordered_json record = Record();
        const auto missions = record.find("mystic_mission");
        // The test against end() comes first in the condition, since missions may be dereferenced
        // only when the field was found.
        for (size_t m = 0; missions != record.end() && m < missions->size() && m < counts.size(); ++m)
            counts[m] = (*missions)[m].get<int64_t>();
        return counts;
    }
    // Replies come as an object with a msg or as a bare text. A bare text is returned unchanged,
    // with its quotation marks, and an object without a msg gives "?".
    static std::string Msg(const std::string& body) {
        const auto parsed = nlohmann::json::parse(body, nullptr, false);
        return parsed.is_object() ? parsed.value("msg", std::string("?")) : body;
    }
    // Goes to the backend within the process, so these requests carry no session credential.
    std::string Answer(const std::string& path, const ordered_json& body) {
        return backend.Handle(path, body.dump()).body;
    }

    // A chapter run: its start, then a result of one cleared room under `seed` ("" sends no start).
    std::string ChapterResult(const std::string& seed, bool start = true) {
        if (start) {
            const std::string code =
                Msg(Answer("/User/Game_Start", {{"user_index", std::to_string(user)}, {"byte_index", "0"}}));
            // The prefix tells a refused start from a refused result, so a failed comparison shows
            // which of the two requests went wrong.
            if (code != "OK") return "start " + code;
            // Ten minutes pass on the test's clock without any waiting. The result is then sent
            // with a believable run time behind it.
            now += 600;
        }
        return Msg(Answer("/User/Game_Result_Renewal", {{"user_index", std::to_string(user)},
                                                        {"game_type", "False"},
                                                        {"chapter", "1"},
                                                        {"stage", "1"},
                                                        {"clear_stage", "1"},
                                                        {"monster_kill", "2"},
                                                        {"result_gold", "10"},
                                                        {"result_exp", "1"},
                                                        {"result_scroll_hero", "0"},
                                                        {"result_scroll_1", "0"},
                                                        {"result_scroll_2", "0"},
                                                        {"result_item", ""},
                                                        {"weapon_type", "1"},
                                                        {"random_seed", seed}}));
    }
    // Like a chapter run, but with the event's own start and result requests, which count for a
    // different mission.
    std::string AdventureResult(const std::string& seed) {
        const std::string code = Msg(
            Answer("/User/Game_Start_Event", {{"user_index", std::to_string(user)}, {"byte_index", "11"}}));
        if (code != "OK") return "start " + code;
        now += 600;
        return Msg(Answer("/User/Game_Result_Event_Gold_New", {{"user_index", std::to_string(user)},
                                                               {"event_level", "1"},
                                                               {"clear_stage", "1"},
                                                               {"result_gold", "10"},
                                                               {"result_exp", "1"},
                                                               {"weapon_type", "1"},
                                                               {"random_seed", seed}}));
    }
    std::string TowerResult() {
        Set("top_1", 0);
        const std::string code = Request([&](auto cb) { Game()->Ranking_Top_Start(user, 1, cb); });
        if (code != "OK") return "start " + code;
        // The 600 seconds match the run time of 00:10:00 that the result reports.
        now += 600;
        return Request([&](auto cb) {
            Game()->Ranking_Top_Result({user, 1, 1, "00:10:00", 4, 0, 100, 900, "3,5"}, cb);
        });
    }
    std::string RaidResult() {
        Set("raid_cnt", 0);
        const std::string code = Request([&](auto cb) { Game()->Ranking_Raid_Start(user, 0, cb); });
        if (code != "OK") return "start " + code;
        now += 120;
        return Request([&](auto cb) {
            Game()->Ranking_Raid_Result({user, 0, 10, 1, 0, 0, 0, 0, 0, 10, 0, 0, 100, 0, 0, 900, 0, 0}, cb);
        });
    }
    std::string PvpResult() {
        // The opponent is another account of the store, the only one there is to draw.
        if (opponent == 0) {
            // The rival is added straight to the store and its index kept in opponent, so a second
            // call would reuse the same account instead of signing it up again.
            opponent = backend.WithStore([](local_backend::BackendStore& store) {
                int64_t index = 0;
                store.AddUser("Rival", "device-R", "access", "KR", "android", &index);
                return static_cast<int32_t>(index);
            });
        }
        int32_t drawn = 0;
        const std::string code = Request([&](auto cb) {
            Game()->PVP_Start(user, [&drawn, cb](const Callback_PVP_Start& reply) {
                drawn = reply.user_index;
                cb(reply.msg);
            });
        });
        // Any other opponent than the rival also ends the run here. The text is then "start OK",
        // which still differs from the OK that the caller expects.
        if (code != "OK" || drawn != opponent) return "start " + code;
        now += 300;
        return Request([&](auto cb) { Game()->PVP_Result({opponent, 1, 250, 500, 400, 30, 20}, cb); });
    }

    // The test's time in seconds. Each run adds its length to it, and it is atomic because the
    // backend can read it from another thread while serving a request.
    std::atomic<int64_t> now{1'700'000'000};
    int32_t opponent = 0;
};

TEST_F(CubeMissionCountTest, EachConfirmedActionCountsItsOwnMission) {
    ASSERT_TRUE(started);
    struct Case {
        Mission mission;
        std::function<std::string()> act;
    };
    const Case cases[] = {
        {Mission::Story, [&] { return ChapterResult("cubeRun1"); }},
        {Mission::Adventure, [&] { return AdventureResult("cubeEvt1"); }},
        {Mission::Tower, [&] { return TowerResult(); }},
        {Mission::Raid, [&] { return RaidResult(); }},
        {Mission::Pvp, [&] { return PvpResult(); }},
    };
    for (const Case& c : cases) {
        const auto m = static_cast<size_t>(c.mission);
        // The board is read before the action and raised by one in a single place. Comparing all
        // six counts afterwards also catches a play that is counted for a second mission. The
        // enum's value is the index on the board.
        std::vector<int64_t> expected = Board();
        ++expected[m];
        EXPECT_EQ(c.act(), "OK") << "mission " << m;
        EXPECT_EQ(Board(), expected) << "mission " << m;
    }
}

TEST_F(CubeMissionCountTest, TheLoginMissionCountsOneDayOnce) {
    ASSERT_TRUE(started);
    // The sign-up's login was the first day.
    EXPECT_EQ(Board(), (std::vector<int64_t>{1, 0, 0, 0, 0, 0}));
    EXPECT_EQ(Request([&](auto cb) { server->Login_User_Renewal("device-C", cb); }), "OK");
    EXPECT_EQ(Board()[0], 1) << "a second login of the same day";
    // Puts the last counted day far into the past, so the next login falls on a different day and
    // is counted.
    Set("mission_day", 1);
    EXPECT_EQ(Request([&](auto cb) { server->Login_User_Renewal("device-C", cb); }), "OK");
    EXPECT_EQ(Board()[0], 2) << "the login of a new day";
}

TEST_F(CubeMissionCountTest, ARefusedOrResentResultCountsNothing) {
    ASSERT_TRUE(started);
    // The sign-up's login has already counted once, so the refusals are compared with this board
    // and not with an empty one.
    const std::vector<int64_t> before = Board();
    EXPECT_EQ(ChapterResult("cubeNoSt", false), "NO") << "no run was started";
    EXPECT_EQ(Request([&](auto cb) {
                  Game()->Ranking_Top_Result({user, 1, 1, "00:10:00", 4, 0, 100, 900, "3,5"}, cb);
              }),
              "NO")
        << "no tower run was started";
    EXPECT_EQ(Board(), before);
    // This has to succeed, because the repeat below is only recognised as one after a first
    // accepted result with the same random_seed.
    ASSERT_EQ(ChapterResult("cubeOnce"), "OK");
    // Its reply was lost and the result comes again: the first reply, no second count.
    EXPECT_EQ(ChapterResult("cubeOnce", false), "OK");
    // Two results were sent, but only one run was started and finished, so the story count rises
    // by one.
    EXPECT_EQ(Board()[1], before[1] + 1);
}

TEST_F(CubeMissionCountTest, CountedPlaysMakeTheStepsClaimableAndTheLoadReportsThem) {
    ASSERT_TRUE(started);
    const auto reward = [&](int32_t bit) {
        return Request([&](auto cb) { server->Mystic_Cube_Mission_Reward(bit, cb); });
    };
    // The claims below are measured against the cubes held at this point.
    const int64_t cubes = Stored("mystic_cube");
    // Mission 1 (story): step 0 needs one play, step 1 three.
    EXPECT_EQ(reward(5), "ERROR");
    // One play brings the story count to 1. That is enough for bit 5, which is mission 1 step 0 (1
    // * 5 + 0), but not for bit 6, which needs three.
    ASSERT_EQ(ChapterResult("cubeStp1"), "OK");
    EXPECT_EQ(reward(5), "OK");
    EXPECT_EQ(reward(6), "ERROR");
    ASSERT_EQ(ChapterResult("cubeStp2"), "OK");
    ASSERT_EQ(ChapterResult("cubeStp3"), "OK");
    EXPECT_EQ(reward(6), "OK");
    EXPECT_EQ(reward(6), "GOT");
    // The login of the sign-up day pays mission 0's first step.
    EXPECT_EQ(reward(0), "OK");
    // Bits 5, 6 and 0 were paid, one cube each. The refused claims and the repeated one added
    // nothing.
    EXPECT_EQ(Stored("mystic_cube"), cubes + 3);
    EXPECT_EQ(Request([&](auto cb) { server->Mystic_Cube_Mission_Load(cb); }), "OK");
    EXPECT_EQ(player->Record().mystic_mission[0], 1);
    EXPECT_EQ(player->Record().mystic_mission[1], 3);
    EXPECT_TRUE(player->Record().mystic_reward_bit[0]);
    EXPECT_TRUE(player->Record().mystic_reward_bit[5]);
    EXPECT_TRUE(player->Record().mystic_reward_bit[6]);
    // Bit 7 is the next story step, which was not claimed.
    EXPECT_FALSE(player->Record().mystic_reward_bit[7]);
}

TEST_F(CubeMissionCountTest, AnEarlierSeasonsBoardStartsAgainAndNothingCountsOutOfSeason) {
    ASSERT_TRUE(started);
    // A board finished and claimed in season 2; the running season is 3.
    Set("mystic_mission_season", 2);
    Set("mystic_mission", ordered_json::array({9, 9, 9, 9, 9, 9}));
    // 2 to the power of 30 minus 1 sets bits 0 to 29, so every step of the old board counts as
    // claimed.
    Set("mystic_reward_bit", (int64_t{1} << 30) - 1);
    EXPECT_EQ(Request([&](auto cb) { server->Mystic_Cube_Mission_Load(cb); }), "OK");
    EXPECT_EQ(player->Record().mystic_mission[1], 0);
    EXPECT_EQ(std::count(player->Record().mystic_reward_bit.begin(), player->Record().mystic_reward_bit.end(),
                         true),
              0);
    // The answer is ERROR and not GOT. The old claim no longer stands, and the new board has no
    // story play that would reach the step.
    EXPECT_EQ(Request([&](auto cb) { server->Mystic_Cube_Mission_Reward(5, cb); }), "ERROR");
    ASSERT_EQ(ChapterResult("cubeSea1"), "OK");
    // The count is 1 and not 10, so the play was added to a cleared board and not to the 9 of
    // season 2.
    EXPECT_EQ(Board()[1], 1);
    // Once the season's limited period is over, plays no longer count.
    backend.configuration().mysticCubeRunning = false;
    // The run itself is still accepted outside the period; only its count for the board is left
    // out.
    ASSERT_EQ(ChapterResult("cubeSea2"), "OK");
    EXPECT_EQ(Board()[1], 1);
}

}  // namespace

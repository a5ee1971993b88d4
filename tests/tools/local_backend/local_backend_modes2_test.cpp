// The local backend's answers to the side stories' boards and results, the new-year board, the old
// stage-clear reward, the advertisement requests, the item list reload and the lobby tutorial's free draw,
// sent by the client's own request functions over loopback: the server keeps each account's state in
// its store, pays every claim once from its own tables and refuses what a run could not have earned.
#include <atomic>
#include <chrono>
#include <optional>
#include <set>
#include <string>
#include <thread>

#include "tests/game/account/backend/loopback_backend_fixture.h"
#include "tests/support/player_info_test_access.h"
#include "tools/local_backend/combat_rules.h"
#include "tools/local_backend/local_backend.h"

namespace {

using nlohmann::ordered_json;

class Modes2RequestsTest : public backend_test::LoopbackBackendTest {
protected:
    Modes2RequestsTest() {
        backend.configuration().clock = [this] { return now.load(); };
        std::string error;
        EXPECT_TRUE(backend.LoadDesignTables(std::string(SOURCE_ROOT) + "/content/data/Tables", &error))
            << error;
        Connect("modes2_requests_");
        // The server draws only heroes the client's design tables know.
        auto& heroes = backend.configuration().heroWeapons;
        for (auto it = heroes.begin(); it != heroes.end();) {
            it = data->heroInfo.count(it->first - 1) ? std::next(it) : heroes.erase(it);
        }
        user = SignUpAndLogIn("Wanderer", "device-M");
    }

    ServerFunctionGame* Game() { return static_cast<ServerFunctionGame*>(server); }

    ordered_json Record() {
        return backend.WithStore(
            [&](local_backend::BackendStore& store) { return store.FindByIndex(user)->record; });
    }
    template <typename F>
    void Edit(F&& change) {
        backend.WithStore([&](local_backend::BackendStore& store) {
            ordered_json record = store.FindByIndex(user)->record;
            change(record);
            return store.SetRecord(user, record);
        });
    }
    static int64_t Of(const ordered_json& record, const char* key) {
        const auto it = record.find(key);
        return it != record.end() && it->is_number_integer() ? it->get<int64_t>() : 0;
    }
    static int64_t TokensOf(const ordered_json& record, int64_t hero) {
        const auto it = record.find("hero_token");
        if (it == record.end() || !it->is_array() || it->size() < static_cast<size_t>(hero)) return 0;
        return (*it)[static_cast<size_t>(hero - 1)].get<int64_t>();
    }
    static bool Owns(const ordered_json& record, int64_t hero) {
        for (const auto& h : record["hero_index"]) {
            if (h.get<int64_t>() == hero) return true;
        }
        return false;
    }

    // Sends through `send` and waits for its record-valued answer.
    template <typename T, typename Send>
    T Await(Send send) {
        std::optional<T> got;
        send([&got](const T& value) { got = value; });
        RunUntil(
            [&] {
                std::this_thread::sleep_for(std::chrono::milliseconds(1));
                return got.has_value();
            },
            10000);
        EXPECT_TRUE(got.has_value()) << "no answer";
        return got.value_or(T{});
    }

    // A start, then `played` seconds on the server's clock, as long as the run took (a whole
    // five-minute survival clock, or enough for every dungeon floor).
    std::string SurvivalStart(int64_t played = 300) {
        const std::string code = Request([&](auto cb) { Game()->Event_SubStory2_Start(cb); });
        now += played;
        return code;
    }
    std::string DungeonStart(int64_t played = 300) {
        const std::string code = Request([&](auto cb) { Game()->Event_Anniversary_Start(cb); });
        now += played;
        return code;
    }
    std::string SurvivalResult(int32_t tokens, bool cleared) {
        return Request([&](auto cb) { Game()->Event_SubStory2_Result(tokens, cleared, cb); });
    }
    std::string SurvivalReward(int32_t step) {
        return Request([&](auto cb) { Game()->Event_SubStory2_Reward(step, cb); });
    }

    int32_t user = 0;
    std::atomic<int64_t> now{1'700'000'000};
};

// ---- the side stories ----

TEST_F(Modes2RequestsTest, SurvivalResultsAreAcceptedOncePerStartedRunWithinWhatARunCanEarn) {
    ASSERT_TRUE(started);
    ASSERT_EQ(Request([&](auto cb) { Game()->Event_SubStory2_Load(user, cb); }), "OK");
    EXPECT_EQ(player->Record().anniversary_clear, std::vector<bool>(31, false));
    EXPECT_EQ(player->Record().anniversary_token, 0);
    EXPECT_FALSE(player->Record().is_substory_clear);

    EXPECT_EQ(SurvivalResult(50, false), "ERROR") << "no run was started";
    ASSERT_EQ(SurvivalStart(), "OK");
    EXPECT_EQ(SurvivalResult(101, false), "ERROR") << "more than one run can earn";
    EXPECT_EQ(SurvivalResult(-1, false), "ERROR");
    EXPECT_EQ(Of(Record(), "side_survival_token"), 0);
    // The refused results left the run open for its true result.
    EXPECT_EQ(SurvivalResult(100, true), "OK");
    // Sent again (its reply was lost): the run is finished, nothing more is credited.
    EXPECT_EQ(SurvivalResult(100, true), "ERROR");
    ASSERT_EQ(SurvivalStart(), "OK");
    EXPECT_EQ(SurvivalResult(60, false), "OK");

    ASSERT_EQ(Request([&](auto cb) { Game()->Event_SubStory2_Load(user, cb); }), "OK");
    EXPECT_EQ(player->Record().anniversary_token, 160);
    EXPECT_TRUE(player->Record().is_substory_clear) << "a cleared run stays cleared";
}

TEST_F(Modes2RequestsTest, BoardStepsPayOnceWhenTheirMilestoneIsReached) {
    ASSERT_TRUE(started);
    Edit([](ordered_json& r) { r["side_survival_token"] = 250; });
    const ordered_json before = Record();
    struct Case {
        int32_t step;
        const char* code;
    };
    // Step i from 2 on needs 100 * i - 100 tokens; step 1 needs the story cleared; step 0 is the hero.
    const Case cases[] = {{2, "OK"},   {2, "GOT"}, {3, "OK"},  {4, "NO"}, {1, "NO"},
                          {0, "HERO"}, {0, "GOT"}, {12, "NO"}, {-1, "NO"}};
    for (const Case& c : cases) EXPECT_EQ(SurvivalReward(c.step), c.code) << "step " << c.step;
    const ordered_json after = Record();
    EXPECT_EQ(Of(after, "ruby"), Of(before, "ruby") + 1000);
    EXPECT_EQ(Of(after, "summon_card"), Of(before, "summon_card") + 10);
    // Stored numbers count from 1: 14 is the hero 13 the client's board shows and grants.
    EXPECT_TRUE(Owns(after, 14));
    EXPECT_FALSE(Owns(after, 13));
    EXPECT_EQ(Of(after, "side_survival_clear"), 0b1101);
    EXPECT_EQ(Of(after, "side_survival_token"), 250) << "claims do not spend tokens";

    // The story cleared opens the skin step, once; an owner of the skin is told it has it.
    Edit([](ordered_json& r) { r["side_survival_story"] = true; });
    EXPECT_EQ(SurvivalReward(1), "OK");
    EXPECT_NE(Of(Record(), "myskin") & (int64_t{1} << 22), 0);
    EXPECT_EQ(SurvivalReward(1), "GOT");

    // The load shows the claimed steps.
    ASSERT_EQ(Request([&](auto cb) { Game()->Event_SubStory2_Load(user, cb); }), "OK");
    ASSERT_EQ(player->Record().anniversary_clear.size(), 31u);
    for (int k = 0; k < 5; ++k) EXPECT_EQ(player->Record().anniversary_clear[k], k != 4) << k;
}

TEST_F(Modes2RequestsTest, DungeonResultsBoundTheirTokensByFloorsAndKeepTheirOwnBoard) {
    ASSERT_TRUE(started);
    EXPECT_EQ(Request([&](auto cb) { Game()->Event_Anniversary_Result(1, 10, cb); }), "ERROR")
        << "no run was started";
    ASSERT_EQ(DungeonStart(), "OK");
    EXPECT_EQ(Request([&](auto cb) { Game()->Event_Anniversary_Result_First(3, 31, true, cb); }), "ERROR");
    PlayerInfoTestAccess::Edit(*player).userEnergy = -1;
    EXPECT_EQ(Request([&](auto cb) { Game()->Event_Anniversary_Result_First(3, 30, true, cb); }), "OK");
    EXPECT_EQ(player->Record().userEnergy, Of(Record(), "energy")) << "the reply carries the server's energy";
    ASSERT_EQ(Request([&](auto cb) { Game()->Event_Anniversary_Load(user, cb); }), "OK");
    EXPECT_EQ(player->Record().anniversary_token, 30);
    EXPECT_EQ(Of(Record(), "side_survival_token"), 0) << "the survival board is apart";

    // A survival claim of step 0 brought the hero, so the dungeon's step 0 gives its tokens instead.
    ASSERT_EQ(SurvivalReward(0), "HERO");
    const int64_t tokens = TokensOf(Record(), 14);
    EXPECT_EQ(Request([&](auto cb) { Game()->Event_Anniversary_Reward(0, cb); }), "OK");
    EXPECT_EQ(TokensOf(Record(), 14), tokens + 50);
    EXPECT_EQ(Request([&](auto cb) { Game()->Event_Anniversary_Reward(0, cb); }), "GOT");
}

// The dungeon's client sends no result, only the reward request of a cleared story: its reward skin and
// its board's skin step read the same clear, a start at least the shortest clear's time back. A result
// claiming a clear shows the whole clear or is refused, and a refused one clears nothing.
TEST_F(Modes2RequestsTest, TheDungeonsRewardAndBoardReadOneClear) {
    ASSERT_TRUE(started);
    Edit([](ordered_json& r) { r["energy"] = 100; });
    const int64_t skins = Of(Record(), "myskin");
    const auto reward = [&] { return Request([&](auto cb) { Game()->SubStory_Reward(1, cb); }); };
    const auto boardSkin = [&] { return Request([&](auto cb) { Game()->Event_Anniversary_Reward(1, cb); }); };
    const auto first = [&](int32_t floors) {
        return Request([&](auto cb) { Game()->Event_Anniversary_Result_First(floors, 0, true, cb); });
    };
    // Too early for any clear.
    ASSERT_EQ(DungeonStart(59), "OK");
    EXPECT_EQ(reward(), "NO");
    EXPECT_EQ(boardSkin(), "ERROR");
    // Whole-clear claims of too few floors, and of enough floors too early, are refused and clear nothing.
    ASSERT_EQ(DungeonStart(0), "OK");
    EXPECT_EQ(first(0), "ERROR");
    EXPECT_EQ(boardSkin(), "ERROR");
    ASSERT_EQ(DungeonStart(120), "OK");
    EXPECT_EQ(first(local_backend::LocalBackend::kDungeonClearFloors - 1), "ERROR");
    ASSERT_EQ(DungeonStart(10), "OK");
    EXPECT_EQ(first(local_backend::LocalBackend::kDungeonClearFloors), "ERROR");
    EXPECT_EQ(reward(), "NO");
    EXPECT_EQ(Of(Record(), "myskin"), skins) << "no refused step granted a skin";
    // The honest run: started, played for longer than the shortest clear, then only the reward request.
    ASSERT_EQ(DungeonStart(60), "OK");
    EXPECT_EQ(reward(), "OK");
    EXPECT_EQ(reward(), "GOT");
    EXPECT_EQ(boardSkin(), "OK");
    EXPECT_EQ(Of(Record(), "myskin"), skins | (int64_t{1} << 12) | (int64_t{1} << 22));
    // The clear stays established when a later run is started and left at once.
    ASSERT_EQ(DungeonStart(0), "OK");
    EXPECT_EQ(boardSkin(), "GOT");
}

TEST_F(Modes2RequestsTest, TheDungeonBonusPaysOnceAServerDay) {
    ASSERT_TRUE(started);
    const int64_t gold = Of(Record(), "gold");
    const Callback_Reward first =
        Await<Callback_Reward>([&](auto cb) { Game()->Event_Anniversary_Bonus(cb); });
    EXPECT_EQ(first.msg, "OK");
    EXPECT_EQ(first.reward_type, 1);
    EXPECT_EQ(first.reward_amount, 10000);
    EXPECT_EQ(Of(Record(), "gold"), gold + 10000);
    EXPECT_EQ(Await<Callback_Reward>([&](auto cb) { Game()->Event_Anniversary_Bonus(cb); }).msg, "ERROR");
    EXPECT_EQ(Of(Record(), "gold"), gold + 10000);
    // A new server day pays it again.
    Edit([](ordered_json& r) { r["side_dungeon_bonus_day"] = "2000-01-01"; });
    EXPECT_EQ(Await<Callback_Reward>([&](auto cb) { Game()->Event_Anniversary_Bonus(cb); }).msg, "OK");
    EXPECT_EQ(Of(Record(), "gold"), gold + 20000);
}

// ---- the new-year board ----

TEST_F(Modes2RequestsTest, NewYearDaysAreCountedOnceADayAndPaidOnce) {
    ASSERT_TRUE(started);
    const auto load = [&] {
        return Await<ServerCallback>([&](auto cb) { Game()->Event_Attend_New_Year_Load(user, cb); });
    };
    const auto claim = [&](int32_t day) {
        return Request([&](auto cb) { Game()->Event_Attend_New_Year_Reward(day, cb); });
    };
    ServerCallback board = load();
    EXPECT_EQ(board.msg, "OK");
    EXPECT_EQ(board.idx, 1);
    EXPECT_EQ(board.value, 0);
    EXPECT_EQ(load().idx, 1) << "the same day counts once";
    const ordered_json before = Record();
    EXPECT_EQ(claim(2), "ERROR") << "day 2 is not reached";
    EXPECT_EQ(claim(1), "OK");
    EXPECT_EQ(claim(1), "GOT");
    EXPECT_EQ(claim(8), "ERROR");
    EXPECT_EQ(Of(Record(), "rubykey"), Of(before, "rubykey") + 10);

    Edit([](ordered_json& r) { r["new_year_day"] = "2000-01-01"; });
    board = load();
    EXPECT_EQ(board.idx, 2);
    EXPECT_EQ(board.value, 1);
    EXPECT_EQ(claim(2), "OK");
    const ordered_json after = Record();
    for (const char* key : {"scroll_hero", "scroll_sword", "scroll_bow", "scroll_magic"})
        EXPECT_EQ(Of(after, key), Of(before, key) + 100) << key;
    EXPECT_EQ(Of(after, "scroll_armor"), Of(before, "scroll_armor"));
    EXPECT_EQ(load().value, 3);

    // The board holds seven days.
    Edit([](ordered_json& r) {
        r["new_year_day"] = "2000-01-01";
        r["new_year_days"] = 7;
    });
    EXPECT_EQ(load().idx, 7);
    EXPECT_EQ(claim(7), "OK");
    EXPECT_EQ(Of(Record(), "mystic_cube"), Of(before, "mystic_cube") + 10);
}

// ---- the old stage-clear reward ----

TEST_F(Modes2RequestsTest, TheOldStageRewardSharesTheClaimOfTheCurrentOne) {
    ASSERT_TRUE(started);
    const auto claim = [&](int32_t type, int32_t index) {
        return Await<ServerCallback>([&](auto cb) { Game()->Reward_Game_Clear(user, type, index, cb); });
    };
    EXPECT_EQ(claim(0, 0).msg, "NO") << "the stage is not cleared";
    Edit([](ordered_json& r) { r["chapter_clear"] = 40; });
    const int64_t ruby = Of(Record(), "ruby");
    const ServerCallback paid = claim(0, 1);
    EXPECT_EQ(paid.msg, "OK");
    EXPECT_EQ(paid.idx, 1);
    EXPECT_EQ(claim(0, 1).msg, "GOT");
    EXPECT_EQ(Request([&](auto cb) { Game()->Reward_Game_Clear_Renewal(false, 0, 2, cb); }), "GOT");
    EXPECT_EQ(claim(1, 1).msg, "NO") << "hell has its own progress";
    EXPECT_EQ(claim(0, 40).msg, "ERROR");
    EXPECT_EQ(Of(Record(), "ruby"), ruby + 100);
}

// ---- advertisements ----

TEST_F(Modes2RequestsTest, RevivalAdvertsCountTowardsTheMissionsABoundedNumberOfTimesADay) {
    ASSERT_TRUE(started);
    const int64_t weekly = Of(Record(), "weekly_10");
    int32_t accepted = 0;
    for (int n = 0; n < 25; ++n) {
        if (Request([&](auto cb) { Game()->Watch_Ads(user, cb); }) == "OK") ++accepted;
    }
    EXPECT_EQ(accepted, 20);
    EXPECT_EQ(Of(Record(), "weekly_10"), weekly + 20);
    Edit([](ordered_json& r) { r["revive_ads_day"] = "2000-01-01"; });
    EXPECT_EQ(Request([&](auto cb) { Game()->Watch_Ads(user, cb); }), "OK");
}

TEST_F(Modes2RequestsTest, TheShopAdvertCheckFollowsEachBoxsCoolDownWithoutStampingIt) {
    ASSERT_TRUE(started);
    struct Case {
        int32_t box;
        int64_t hoursAgo;
        const char* code;
    };
    const Case cases[] = {{0, 23, "TIME"},  {0, 25, "OK"},  {1, 71, "TIME"}, {1, 73, "OK"},
                          {2, 167, "TIME"}, {2, 169, "OK"}, {3, 0, "ERROR"}, {-1, 0, "ERROR"}};
    for (const Case& c : cases) {
        backend.WithStore([&](local_backend::BackendStore& store) {
            local_backend::AdsTimes times;
            const std::string when = local_backend::LocalBackend::ServerZoneNow(-c.hoursAgo * 3600);
            times.gold = times.ruby = times.hero = when;
            return store.SetAdsTimes(user, times);
        });
        EXPECT_EQ(Request([&](auto cb) { Game()->Watch_Ads_Shop_Check(user, c.box, cb); }), c.code)
            << "box " << c.box << ", " << c.hoursAgo << " h ago";
    }
    // A box never taken is ready, and asking leaves it so.
    backend.WithStore([&](local_backend::BackendStore& store) { return store.SetAdsTimes(user, {}); });
    EXPECT_EQ(Request([&](auto cb) { Game()->Watch_Ads_Shop_Check(user, 2, cb); }), "OK");
    EXPECT_EQ(Request([&](auto cb) { Game()->Watch_Ads_Shop_Check(user, 2, cb); }), "OK");
}

// ---- the item list ----

TEST_F(Modes2RequestsTest, TheItemListReloadsFromTheStoreAndRefusesListsThatDoNotLineUp) {
    ASSERT_TRUE(started);
    const int32_t item = data->itemInfo.begin()->first;
    Edit([&](ordered_json& r) {
        r["user_item_index"].push_back(9);
        r["item_index"].push_back(item);
        r["item_grade"].push_back(3);
        r["item_level"].push_back(7);
        r["item_option_1"].push_back(11);
        r["item_option_2"].push_back(12);
        r["item_option_3"].push_back(0);
    });
    ASSERT_EQ(Request([&](auto cb) { Game()->Item_Load(user, cb); }), "OK");
    ASSERT_EQ(player->Record().invenItems.size(), 4u);
    const InvenItem& loaded = player->Record().invenItems.at(9);
    EXPECT_EQ(loaded.itemIdx, item);
    EXPECT_EQ(loaded.itemGrade, 2) << "the server counts grades from 1";
    EXPECT_EQ(loaded.itemLv, 7);
    EXPECT_EQ(loaded.randomOption[1], 12);

    Edit([](ordered_json& r) { r["item_level"].erase(r["item_level"].size() - 1); });
    EXPECT_EQ(Request([&](auto cb) { Game()->Item_Load(user, cb); }), "NO");
    EXPECT_EQ(player->Record().invenItems.size(), 4u) << "the bag is left as it was";
}

// ---- the tutorial draw ----

TEST_F(Modes2RequestsTest, TheTutorialDrawGrantsOnlyItsLatestDrawOnceAfterAtMostTenDraws) {
    ASSERT_TRUE(started);
    const auto check = [&] {
        return Await<int32_t>([&](auto cb) { Game()->Tutorial_Buy_Hero_Check(user, cb); });
    };
    const ordered_json before = Record();
    EXPECT_EQ(check(), 0);
    for (int n = 0; n < 10; ++n) {
        ASSERT_EQ(Request([&](auto cb) { Game()->Tutorial_Buy_Hero(user, cb); }), "OK") << "draw " << n;
        EXPECT_EQ(Game()->boxhero10_output.size(), 10u);
        if (n == 2) {
            EXPECT_EQ(check(), 3) << "the check reports the draws made";
        }
    }
    EXPECT_EQ(Request([&](auto cb) { Game()->Tutorial_Buy_Hero(user, cb); }), "NO") << "ten draws at most";
    EXPECT_EQ(check(), 100);
    // Nothing is granted before the confirm.
    EXPECT_EQ(Record()["hero_index"], before["hero_index"]);
    EXPECT_EQ(Record()["hero_token"], before["hero_token"]);

    const std::map<int32_t, boxherooutput> shown = Game()->boxhero10_output;
    ASSERT_EQ(Request([&](auto cb) { Game()->Tutorial_Buy_Hero_Confirm(user, cb); }), "OK");
    const ordered_json after = Record();
    std::set<int32_t> fresh;
    std::map<int32_t, int64_t> tokens;
    for (const auto& [key, result] : shown) {
        if (result.hero_token == 0) {
            EXPECT_FALSE(Owns(before, result.hero_index));
            EXPECT_TRUE(fresh.insert(result.hero_index).second) << "a hero is new once in a draw";
        } else {
            tokens[result.hero_index] += result.hero_token;
        }
    }
    for (int32_t hero : fresh) EXPECT_TRUE(Owns(after, hero)) << hero;
    // A new hero starts with its grade's combat power, as the client credits it.
    for (size_t k = before["hero_index"].size(); k < after["hero_index"].size(); ++k) {
        const int32_t hero = after["hero_index"][k].get<int32_t>();
        EXPECT_EQ(after["hero_combat"][k].get<int64_t>(), local_backend::combat_rules::StartingHeroCombat(
                                                              backend.configuration().heroGrades.at(hero)))
            << hero;
    }
    EXPECT_EQ(after["hero_index"].size(), before["hero_index"].size() + fresh.size());
    for (const auto& [hero, count] : tokens)
        EXPECT_EQ(TokensOf(after, hero), TokensOf(before, hero) + count) << hero;

    EXPECT_EQ(Request([&](auto cb) { Game()->Tutorial_Buy_Hero_Confirm(user, cb); }), "NO");
    EXPECT_EQ(Record()["hero_index"], after["hero_index"]);
    EXPECT_EQ(Record()["hero_token"], after["hero_token"]);
}

TEST_F(Modes2RequestsTest, TheHeldTutorialDrawSurvivesARestartAndClosesWithTheTutorialStep) {
    ASSERT_TRUE(started);
    const std::string body = "{\"user_index\":\"" + std::to_string(user) + "\"}";
    EXPECT_EQ(Request([&](auto cb) { Game()->Tutorial_Buy_Hero_Confirm(user, cb); }), "NO")
        << "nothing drawn";
    ASSERT_EQ(Request([&](auto cb) { Game()->Tutorial_Buy_Hero(user, cb); }), "OK");
    backend.Stop();
    {
        // Another server on the same store holds the same draw.
        local_backend::LocalBackend restarted;
        restarted.configuration() = backend.configuration();
        std::string error;
        ASSERT_TRUE(restarted.Start(0, database.string(), &error)) << error;
        EXPECT_EQ(restarted.Handle("/User/Tutorial_Buy_Hero_Confirm", body).body, "\"OK\"");
        EXPECT_EQ(restarted.Handle("/User/Tutorial_Buy_Hero_Confirm", body).body, "\"NO\"");
        EXPECT_NE(restarted.Handle("/User/Tutorial_Buy_Hero", body).body.find("\"NO\""), std::string::npos)
            << "a confirmed draw is closed";
    }

    // An account past the tutorial's draw step has no free draw.
    local_backend::LocalBackend again;
    again.configuration() = backend.configuration();
    ASSERT_TRUE(again.Start(0, database.string()));
    const std::string other = "{\"user_index\":\"" + std::to_string(user + 1) + "\"}";
    EXPECT_NE(again.Handle("/User/Tutorial_Buy_Hero", other).body.find("ERROR"), std::string::npos)
        << "no such account";
    again.WithStore([&](local_backend::BackendStore& store) {
        ordered_json record = store.FindByIndex(user)->record;
        record["tutorial_draw_done"] = false;
        record["tutorial_draw_count"] = 0;
        record["tutorial_index"] = 6;
        return store.SetRecord(user, record);
    });
    EXPECT_NE(again.Handle("/User/Tutorial_Buy_Hero", body).body.find("\"NO\""), std::string::npos);
    EXPECT_NE(again.Handle("/User/Tutorial_Buy_Hero_Check", body).body.find("\"NO\""), std::string::npos);
}

}  // namespace

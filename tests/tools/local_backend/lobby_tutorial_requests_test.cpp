// The local backend's answers to the first-lobby tutorial, sent by the client's own requests over
// loopback: step saves that only move forward, each step's effect given once, and the result of the
// tutorial's chapter run, which must finish the run that the stage's step-2 save opened.
#include <string>
#include <vector>

#include "game/backend_api/server_function.h"
#include "tests/game/account/backend/loopback_backend_fixture.h"
#include "tools/local_backend/local_backend.h"

namespace {

using nlohmann::ordered_json;

class LobbyTutorialRequestsTest : public backend_test::LoopbackBackendTest {
protected:
    LobbyTutorialRequestsTest() {
        std::string error;
        EXPECT_TRUE(backend.LoadDesignTables(std::string(SOURCE_ROOT) + "/content/data/Tables", &error))
            << error;
        backend.configuration().levelExp = {{1, 100}, {2, 1000}};
        Connect("lobby_tutorial_requests_");
        user = SignUpAndLogIn("Learner", "device-L");
    }

    ordered_json Record() {
        return backend.WithStore(
            [&](local_backend::BackendStore& store) { return store.FindByIndex(user)->record; });
    }
    void SetStep(int64_t step) {
        backend.WithStore([&](local_backend::BackendStore& store) {
            ordered_json record = store.FindByIndex(user)->record;
            record["tutorial_index"] = step;
            return store.SetRecord(user, record);
        });
    }
    std::string Save(int32_t step, int32_t param = 0) {
        return Request([&](auto cb) { server->Tutorial_Save(user, step, param, cb); });
    }
    std::string Result(int32_t cleared, int32_t kills, int32_t gold) {
        return Request([&](auto cb) {
            static_cast<ServerFunctionGame&>(*server).Game_Result_Renewal_Tutorial(user, cleared, kills, gold,
                                                                                   2, cb);
        });
    }
    // The record's items as (user item index, item number, level).
    static std::vector<std::vector<int64_t>> Items(const ordered_json& record) {
        std::vector<std::vector<int64_t>> items;
        for (size_t k = 0; k < record["user_item_index"].size(); ++k) {
            items.push_back({record["user_item_index"][k].get<int64_t>(),
                             record["item_index"][k].get<int64_t>(), record["item_level"][k].get<int64_t>()});
        }
        return items;
    }

    int32_t user = 0;
};

TEST_F(LobbyTutorialRequestsTest, EachStepChangesTheAccountOnceOnTheWayToTheEnd) {
    ASSERT_TRUE(started);
    // Step 1 wears the chosen weapon (the starting sword, user item 1).
    EXPECT_EQ(Save(1, 1), "OK");
    ordered_json record = Record();
    EXPECT_EQ(record["tutorial_index"], 1);
    EXPECT_EQ(record["hero_weapon"][0], 1);
    EXPECT_EQ(record["hero_combat"][0], 0) << "the sword is worth what the bow it replaced was";
    // Step 3 gives the gold box's armor under user item 4, with its fixed option; once.
    EXPECT_EQ(Save(2), "OK");
    EXPECT_EQ(Save(3), "OK");
    EXPECT_EQ(Save(3), "OK") << "a resend";
    record = Record();
    EXPECT_EQ(Items(record), (std::vector<std::vector<int64_t>>{{1, 1, 1}, {2, 3, 1}, {3, 5, 1}, {4, 7, 1}}));
    EXPECT_EQ(record["item_option_1"][3], 42);
    EXPECT_EQ(record["item_grade"][3], 2) << "the client's grade 1, stored counting from 1";
    EXPECT_EQ(record["daily_8"], true) << "the day's gold box";
    // Step 4 raises the armor one level, counted as the day's item level-up and as the highest item
    // level reached; step 5 wears it; resends change nothing more.
    EXPECT_EQ(record["daily_4"], false);
    EXPECT_EQ(record["achieve_4_my"], 0);
    EXPECT_EQ(Save(4), "OK");
    EXPECT_EQ(Save(4), "OK");
    record = Record();
    EXPECT_EQ(record["item_level"][3], 2);
    EXPECT_EQ(record["daily_4"], true);
    EXPECT_EQ(record["achieve_4_my"], 2);
    EXPECT_EQ(Save(5), "OK");
    record = Record();
    EXPECT_EQ(record["hero_armor"][0], 4);
    EXPECT_EQ(record["hero_combat"][0], 13) << "the armor of grade 1 at level 2: 2 x 3 + 7";
    EXPECT_EQ(Save(6), "OK");
    record = Record();
    EXPECT_EQ(record["tutorial_index"], 6);
    EXPECT_EQ(Items(record).size(), 4u);
}

TEST_F(LobbyTutorialRequestsTest, SavesThatGoBackOrCannotBeMetChangeNothing) {
    ASSERT_TRUE(started);
    struct Case {
        int64_t stored;
        int32_t step;
        int32_t param;
        const char* why;
    };
    const Case cases[] = {
        {3, 2, 0, "a step back"},
        {6, 1, 1, "the first step again, long after"},
        {0, 1, 99, "a weapon the account does not own"},
        {0, 1, 0, "no weapon at all"},
        {2, 4, 0, "a level-up with no armor from the box"},
        {2, 5, 0, "an armor to wear that the box never gave"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.why);
        SetStep(c.stored);
        const ordered_json before = Record();
        EXPECT_EQ(Save(c.step, c.param), "ERROR");
        EXPECT_EQ(Record(), before);
    }
}

TEST_F(LobbyTutorialRequestsTest, TheRunResultCreditsOnceWithinWhatTheRunEarned) {
    ASSERT_TRUE(started);
    // No step-2 start yet: refused.
    EXPECT_EQ(Result(3, 12, 100), "ERROR");
    // As the first-play tutorial's reward leaves it: level 2.
    backend.WithStore([&](local_backend::BackendStore& store) {
        ordered_json record = store.FindByIndex(user)->record;
        record["player_level"] = 2;
        record["tutorial_index"] = 1;
        return store.SetRecord(user, record);
    });
    EXPECT_EQ(Save(2), "OK");
    const ordered_json before = Record();
    // More gold than the kills could have dropped, more rooms than a stage has: refused.
    EXPECT_EQ(Result(3, 2, 1000000), "ERROR");
    EXPECT_EQ(Result(21, 12, 100), "ERROR");
    EXPECT_EQ(Record(), before);

    EXPECT_EQ(Result(3, 12, 150), "OK");
    const ordered_json after = Record();
    EXPECT_EQ(after["gold"], before["gold"].get<int64_t>() + 150);
    EXPECT_EQ(after["energy"], 60);
    // The experience of level 2 (1000) takes the level-2 account to level 3, with its rubies.
    EXPECT_EQ(after["player_level"], 3);
    EXPECT_EQ(after["score"], 0);
    EXPECT_EQ(after["ruby"], before["ruby"].get<int64_t>() + 100);
    EXPECT_EQ(after["chapter_clear"], 3);
    EXPECT_EQ(after["weekly_2"], before["weekly_2"].get<int64_t>() + 1) << "the week's chapter results";

    // A resend gets the same answer and credits nothing; a second step-2 save opens no new run.
    EXPECT_EQ(Result(3, 12, 150), "OK");
    EXPECT_EQ(Save(2), "OK");
    EXPECT_EQ(Result(5, 20, 150), "OK");
    EXPECT_EQ(Record(), after);
}

TEST_F(LobbyTutorialRequestsTest, ABannedAccountsRunResultIsBanned) {
    ASSERT_TRUE(started);
    SetStep(1);
    EXPECT_EQ(Save(2), "OK");
    backend.WithStore([&](local_backend::BackendStore& store) { return store.SetBanned(user, true); });
    const ordered_json before = Record();
    EXPECT_EQ(Result(3, 12, 100), "BAN");
    EXPECT_EQ(Record(), before);
}

}  // namespace

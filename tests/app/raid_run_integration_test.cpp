// A tiger raid and a dragon raid, each played by the headless client with the raid player script against the
// local backend on loopback, from the lobby through the raid entry, the team of three, the run and its result
// back to the lobby, with the result credited on the account.
#include <optional>
#include <string>

#include <gtest/gtest.h>

#include "tests/app/scripted_run_fixture.h"

namespace {

// A new player signs up, the account is made ready for the raid (past both tutorials and its first level,
// chapter 3 cleared, three strong heroes), and the raid player script `script` plays a raid from the
// lobby to its result and back. The account's record before and after the raid.
struct RaidRecords {
    nlohmann::ordered_json before, after;
};

class RaidRunScriptTest : public ScriptedRunTest {
protected:
    RaidRunScriptTest() : ScriptedRunTest("raid_run_script_test") {}

    void PlayRaid(const std::string& script, RaidRecords* records);
};

void RaidRunScriptTest::PlayRaid(const std::string& script, RaidRecords* records) {
    StartServers();
    SignUp("Raider1");

    // The account past both tutorials and its first level, with chapter 3 cleared (the raid is open from 1-3)
    // and three heroes strong enough to live a turn each (the backend numbers heroes from 1).
    int32_t user = 0;
    ASSERT_TRUE(backend.WithStore([&](local_backend::BackendStore& store) {
        std::optional<local_backend::Account> account = store.FindByDevice(StoredDeviceId());
        if (!account) return false;
        user = account->userIndex;
        nlohmann::ordered_json r = account->record;
        GiveThreeHeroes(r);
        r["tutorial_index"] = 7;
        r["chapter_clear"] = 300;
        r["player_level"] = 20;
        return store.SetRecord(user, r);
    }));
    records->before = Record(user);

    const ClientRun::Result run =
        ClientRun::Run(Options(std::string(SOURCE_ROOT) + "/content/data/scripts/" + script));
    EXPECT_EQ(run.exitCode, 0) << AllOf(run.log);
    EXPECT_EQ(run.endScene, "Lobby");
    // The entry's check, the raid scene with its start and its result, and the way back.
    ExpectInOrder(run.log,
                  {"scene: Lobby", "request: /User/Game_Start_Check -> OK", "scene: Raid_Stage",
                   "request: /Event/Ranking_Raid_Start_New -> OK",
                   "request: /Event/Ranking_Raid_Result_New -> OK", "scene: Lobby", "ended in scene: Lobby"});
    EXPECT_EQ(Count(run.log, "scene: Raid_Stage"), 1) << AllOf(run.log);

    records->after = Record(user);
}

TEST_F(RaidRunScriptTest, ATigerRaidFromTheLobbyIsPlayedToItsResultCreditedAndBackToTheLobby) {
    RaidRecords records;
    ASSERT_NO_FATAL_FAILURE(PlayRaid("raid_run.txt", &records));
    // The day's free entry of the tiger raid (raid type 1, sent as 2) was taken, the result stored and its
    // tokens credited; the dragon's entry is untouched.
    EXPECT_EQ(records.after.value("raid_cnt_2", 0), 1);
    EXPECT_EQ(records.after.value("raid_cnt", 0), 0);
    EXPECT_GT(records.after.value("raid_best_point_2", 0), 0);
    EXPECT_GT(records.after.value("raid_token", 0), records.before.value("raid_token", 0));
}

TEST_F(RaidRunScriptTest, ADragonRaidFromTheLobbyIsPlayedToItsResultCreditedAndBackToTheLobby) {
    RaidRecords records;
    ASSERT_NO_FATAL_FAILURE(PlayRaid("raid_dragon_run.txt", &records));
    // The day's free entry of the dragon raid (raid type 0, sent as 1) was taken, the result stored under
    // it and its tokens credited; the tiger's entry is untouched.
    EXPECT_EQ(records.after.value("raid_cnt", 0), 1);
    EXPECT_EQ(records.after.value("raid_cnt_2", 0), 0);
    EXPECT_GT(records.after.value("raid_best_point_1", 0), 0);
    EXPECT_GT(records.after.value("raid_token", 0), records.before.value("raid_token", 0));
}

}  // namespace

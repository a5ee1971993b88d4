/*
 * Checks the daily, weekly and achievement requests of the game API: the body sent, the code
 * handed to the callback, and what a reply changes in the game and player state. The Send
 * constants wrap one request apiece, so table tests and single runs can share them. The tables go
 * to ExpectBodies and ExpectCodes; the other tests give Run a scripted reply, then read game,
 * player and the calls log. That state carries over from one Run to the next inside a test, so the
 * order of runs matters and calls is cleared between steps.
 */
#include <string>
#include <vector>

#include "tests/game/backend_api/economy_fixture.h"

namespace backend_api_test {
namespace {

// Both lambda parameters are generic, so the callback's type is left to whoever invokes the Send.
// The fixed 12 reappears as byte_index in the expected body.
const Send kClearDaily = [](auto& g, auto cb) { g.Clear_Daily(kUser, 12, cb); };
const Send kRewardDaily = [](auto& g, auto cb) { g.Reward_Daily(kUser, 3, cb); };
const Send kClearAll = [](auto& g, auto cb) { g.Clear_Daily_All(kUser, cb); };
const Send kClearWeekly = [](auto& g, auto cb) { g.Clear_Weekly(kUser, 8, cb); };
// Builds a Send for a given step, since the tests need steps 1, 2, 3, 5 and 7. The step is
// captured by value because the closure is used after this function has returned.
Send RewardWeekly(int32_t step) {
    return [step](auto& g, auto cb) { g.Reward_Weekly(kUser, step, cb); };
}
const Send kAchieve = [](auto& g, auto cb) { g.Clear_Achieve(kUser, 13, cb); };

using MissionTest = EconomyTest;

// Numbers go out as quoted strings, and user_index comes before byte_index. Clear_Daily_All has no
// index and sends the user alone. Two paths differ from the method names: Reward_Daily goes to
// Reward_Daily_Renewal and Clear_Achieve to Clear_Achieve_New.
TEST_F(MissionTest, BodiesInKeyOrder) {
    ExpectBodies({
        {"/User/Clear_Daily", kClearDaily, R"({"user_index":"1234","byte_index":"12"})"},
        {"/User/Reward_Daily_Renewal", kRewardDaily, R"({"user_index":"1234","byte_index":"3"})"},
        {"/User/Clear_Daily_All", kClearAll, R"({"user_index":"1234"})"},
        {"/User/Clear_Weekly", kClearWeekly, R"({"user_index":"1234","byte_index":"8"})"},
        {"/User/Reward_Weekly", RewardWeekly(7), R"({"user_index":"1234","byte_index":"7"})"},
        {"/User/Clear_Achieve_New", kAchieve, R"({"user_index":"1234","byte_index":"13"})"},
    });
}

// The clear requests are answered here with a bare code, the reward and achievement requests with
// an object holding msg. A code outside a request's own list becomes ERROR, so NO fails for the
// daily clear yet is passed on for the achievement. LEVEL needs its energy value, and a failed
// reply gives ERROR even though its body says OK.
TEST_F(MissionTest, RepliesGiveTheirListedCodes) {
    ExpectCodes({
        {"daily OK", "/User/Clear_Daily", Raw("OK"), kClearDaily, "OK"},
        {"daily PASS", "/User/Clear_Daily", Raw("PASS"), kClearDaily, "PASS"},
        {"daily CHECK", "/User/Clear_Daily", Raw("CHECK"), kClearDaily, "CHECK"},
        {"daily unlisted", "/User/Clear_Daily", Raw("NO"), kClearDaily, "ERROR"},
        {"daily reward OK", "/User/Reward_Daily_Renewal", Json(R"({"msg":"OK"})"), kRewardDaily, "OK"},
        {"daily reward CHECK", "/User/Reward_Daily_Renewal", Json(R"({"msg":"CHECK"})"), kRewardDaily,
         "CHECK"},
        {"daily reward HACK", "/User/Reward_Daily_Renewal", Json(R"({"msg":"HACK"})"), kRewardDaily, "HACK"},
        {"daily reward LEVEL without energy", "/User/Reward_Daily_Renewal", Json(R"({"msg":"LEVEL"})"),
         kRewardDaily, "ERROR"},
        {"all PASS", "/User/Clear_Daily_All", Raw("PASS"), kClearAll, "PASS"},
        {"weekly CHECK", "/User/Clear_Weekly", Raw("CHECK"), kClearWeekly, "CHECK"},
        {"weekly reward CHECK", "/User/Reward_Weekly", Json(R"({"msg":"CHECK"})"), RewardWeekly(1), "CHECK"},
        {"weekly reward HACK", "/User/Reward_Weekly", Json(R"({"msg":"HACK"})"), RewardWeekly(1), "HACK"},
        {"weekly reward unlisted", "/User/Reward_Weekly", Json(R"({"msg":"NO"})"), RewardWeekly(1), "ERROR"},
        {"achieve NO", "/User/Clear_Achieve_New", Json(R"({"msg":"NO","reward":5})"), kAchieve, "NO"},
        {"achieve failed", "/User/Clear_Achieve_New", Failed(R"({"msg":"OK","reward":5})"), kAchieve,
         "ERROR"},
    });
    // Both achievement replies above carry a reward of 5, one under NO and one in a failed reply,
    // so the zero shows that neither was stored.
    EXPECT_EQ(game->achieveReward, 0);
    EXPECT_EQ(player->Record().userGold, 5000);
}

TEST_F(MissionTest, DailyRewardLevelUpReplacesEnergy) {
    // The 99 must be ignored under OK, which leaves the energy at 30; the energy field counts
    // under LEVEL.
    EXPECT_EQ(Run("/User/Reward_Daily_Renewal", Json(R"({"msg":"OK","energy":99})"), kRewardDaily), "OK");
    EXPECT_EQ(player->Record().userEnergy, 30);
    EXPECT_EQ(Run("/User/Reward_Daily_Renewal", Json(R"({"msg":"LEVEL","energy":12})"), kRewardDaily),
              "LEVEL");
    EXPECT_EQ(player->Record().userEnergy, 12) << "replaced even by a lower value";
    // One entry for two runs: the OK reply did not refresh the energy display.
    EXPECT_EQ(calls, std::vector<std::string>{"UpdateEnergyUI"});
}

// The steps credit amounts that the reply does not carry: step 1 takes gold from 5000 to 105000,
// and step 5 takes rubies from 100 to 1100.
TEST_F(MissionTest, WeeklyRewardStepsCreditThemselves) {
    EXPECT_EQ(Run("/User/Reward_Weekly", Json(R"({"msg":"OK","byte_parameter":0})"), RewardWeekly(1)), "OK");
    EXPECT_EQ(player->Record().userGold, 105000);
    EXPECT_EQ(calls, std::vector<std::string>{"Open_Reward_Panel(8,0,-1)"});

    calls.clear();
    EXPECT_EQ(Run("/User/Reward_Weekly", Json(R"({"msg":"OK","byte_parameter":0})"), RewardWeekly(3)), "OK");
    EXPECT_EQ(player->Record().userScrollInfo[12], 15);
    // The log keeps the order of calls, so the scroll refresh has to come before the panel opens.
    EXPECT_EQ(calls, (std::vector<std::string>{"InitUserScroll", "Open_Reward_Panel(8,1,-1)"}));

    calls.clear();
    EXPECT_EQ(Run("/User/Reward_Weekly", Json(R"({"msg":"OK","byte_parameter":0})"), RewardWeekly(5)), "OK");
    EXPECT_EQ(player->Record().userRuby, 1100);
    EXPECT_EQ(calls, std::vector<std::string>{"Open_Reward_Panel(8,2,-1)"});

    calls.clear();
    // byte_parameter counts heroes from 1 while the token list counts from 0, so 4 lands in slot
    // 3. The panel gets that slot as its last argument, where the steps above pass -1.
    EXPECT_EQ(Run("/User/Reward_Weekly", Json(R"({"msg":"OK","byte_parameter":4})"), RewardWeekly(7)), "OK");
    EXPECT_EQ(player->Record().userHeroTokenInfo[3], 5);
    EXPECT_EQ(calls, (std::vector<std::string>{"UpdateHeroTokenSlot(3)", "Open_Reward_Panel(8,3,3)"}));

    calls.clear();
    const RecordSnapshot before = RecordSnapshot::Of(*player);
    // Step 2 is answered with OK but credits nothing and opens no panel, even with a parameter
    // that would name a hero in step 7.
    EXPECT_EQ(Run("/User/Reward_Weekly", Json(R"({"msg":"OK","byte_parameter":4})"), RewardWeekly(2)), "OK");
    EXPECT_EQ(RecordSnapshot::Of(*player), before);
    EXPECT_TRUE(calls.empty());
    EXPECT_EQ(Run("/User/Reward_Weekly", Json(R"({"msg":"OK","byte_parameter":40})"), RewardWeekly(7)),
              "ERROR")
        << "a hero outside the token list does not fit";
    EXPECT_EQ(RecordSnapshot::Of(*player), before);
}

// Only the hero-token step names a hero: the gold, scroll and ruby steps are answered with the bare
// code in an object, and are credited all the same.
TEST_F(MissionTest, WeeklyRewardWithoutParameterCreditsTheStepsThatNameNoHero) {
    const std::string bare = R"({"msg":"OK"})";
    EXPECT_EQ(Run("/User/Reward_Weekly", Json(bare), RewardWeekly(1)), "OK");
    EXPECT_EQ(player->Record().userGold, 105000);
    EXPECT_EQ(Run("/User/Reward_Weekly", Json(bare), RewardWeekly(3)), "OK");
    EXPECT_EQ(player->Record().userScrollInfo[12], 15);
    EXPECT_EQ(Run("/User/Reward_Weekly", Json(bare), RewardWeekly(5)), "OK");
    EXPECT_EQ(player->Record().userRuby, 1100);
    // The log was not cleared between the three runs, so this list also fixes the order across
    // steps.
    EXPECT_EQ(calls, (std::vector<std::string>{"Open_Reward_Panel(8,0,-1)", "InitUserScroll",
                                               "Open_Reward_Panel(8,1,-1)", "Open_Reward_Panel(8,2,-1)"}));

    calls.clear();
    // Taken after the three credits, so the comparison covers the token step alone.
    const RecordSnapshot before = RecordSnapshot::Of(*player);
    EXPECT_EQ(Run("/User/Reward_Weekly", Json(bare), RewardWeekly(7)), "ERROR")
        << "the token step cannot tell whose tokens without it";
    EXPECT_EQ(RecordSnapshot::Of(*player), before);
    EXPECT_TRUE(calls.empty());
}

TEST_F(MissionTest, AchievementRewardIsStoredOnlyOnOk) {
    EXPECT_EQ(Run("/User/Clear_Achieve_New", Json(R"({"msg":"OK","reward":50})"), kAchieve), "OK");
    EXPECT_EQ(game->achieveReward, 50);
    // The 7 must not replace the stored 50, and a NO does not reset it either.
    EXPECT_EQ(Run("/User/Clear_Achieve_New", Json(R"({"msg":"NO","reward":7})"), kAchieve), "NO");
    EXPECT_EQ(game->achieveReward, 50);
    EXPECT_EQ(player->Record().userRuby, 100) << "the caller adds the rubies";
}

TEST_F(MissionTest, ClaimAllKeepsTheMissionsTheBackendNames) {
    EXPECT_EQ(Run("/User/Clear_Daily_All", Json(R"({"msg":"OK","daily_clear":5})"), kClearAll), "OK");
    // Asserted because dereferencing an empty optional in the next check would be undefined
    // behaviour.
    ASSERT_TRUE(game->dailyAllClaimed.has_value());
    EXPECT_EQ(*game->dailyAllClaimed, 5);
    // A bare code names nothing; an object without the set or of another code is a failure.
    EXPECT_EQ(Run("/User/Clear_Daily_All", Raw("OK"), kClearAll), "OK");
    // The earlier 5 is gone: a bare OK empties the value, so an old set cannot be taken for the
    // answer to this claim.
    EXPECT_FALSE(game->dailyAllClaimed.has_value());
    EXPECT_EQ(Run("/User/Clear_Daily_All", Json(R"({"msg":"OK"})"), kClearAll), "ERROR");
    EXPECT_FALSE(game->dailyAllClaimed.has_value());
    // CHECK is accepted in an object without the set, unlike OK, while NO fails although the set
    // is present.
    EXPECT_EQ(Run("/User/Clear_Daily_All", Json(R"({"msg":"CHECK"})"), kClearAll), "CHECK");
    EXPECT_EQ(Run("/User/Clear_Daily_All", Json(R"({"msg":"NO","daily_clear":5})"), kClearAll), "ERROR");
}

}  // namespace
}  // namespace backend_api_test

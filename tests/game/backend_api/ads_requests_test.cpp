/*
 * Checks the advert and free package requests: the body each one posts, the code it reports for a
 * reply, and what it changes in the player record. The Send values wrap one call each, so the
 * table checks and the single runs share them. Tests script a reply for a path, send, step frames
 * until the callback has run, then compare the record with the fixture's starting amounts.
 */
#include <string>
#include <vector>

#include "tests/game/backend_api/economy_fixture.h"
#include "tests/support/player_info_test_access.h"

namespace backend_api_test {
namespace {

const Send kWatch = [](auto& g, auto cb) { g.Watch_Ads(kUser, cb); };
const Send kRubyBox = [](auto& g, auto cb) { g.Watch_Ads_RubyBox(kUser, cb); };
const Send kTimes = [](auto& g, auto cb) { g.Ads_Time_Load(kUser, cb); };
const Send kShopCheck = [](auto& g, auto cb) { g.Watch_Ads_Shop_Check(kUser, 2, cb); };
// This call takes no user id, yet its body must carry 1234, the same id the fixture gives the
// player record.
const Send kPackage = [](auto& g, auto cb) { g.Daily_Free_Package(cb); };
// Day and hour differ in each of the three dates, so a value stored in the wrong field shows up.
const char* kTimesOk =
    R"({"msg":"OK","ads_time_gold":"2024-01-01 01:00:00","ads_time_ruby":"2024-01-02 02:00:00",)"
    R"("ads_time_hero":"2024-01-03 03:00:00"})";

using AdsTest = EconomyTest;

TEST_F(AdsTest, BodiesInKeyOrder) {
    ExpectBodies({
        {"/User/Watch_Ads", kWatch, R"({"user_index":"1234"})"},
        {"/User/Watch_Ads_RubyBox", kRubyBox, R"({"user_index":"1234"})"},
        {"/User/Ads_Time_Load", kTimes, R"({"user_index":"1234"})"},
        {"/User/Watch_Ads_Shop_Check", kShopCheck, R"({"user_index":"1234","byte_index":"2"})"},
        {"/User/Daily_Free_Package", kPackage, R"({"user_index":"1234"})"},
    });
}

TEST_F(AdsTest, RepliesGiveTheirListedCodes) {
    // Raw puts the code in JSON quotes, so the bare OK is a different reply and gives ERROR. The
    // failed rows carry a good body under status 500, which must not count as success. The package
    // request hands on whatever code the server names, while the others turn unlisted codes into
    // ERROR.
    ExpectCodes({
        {"watch OK", "/User/Watch_Ads", Raw("OK"), kWatch, "OK"},
        {"watch other", "/User/Watch_Ads", Raw("NO"), kWatch, "ERROR"},
        {"watch bare", "/User/Watch_Ads", engine::ScriptedReply::Ok("OK"), kWatch, "ERROR"},
        {"watch failed", "/User/Watch_Ads", Failed("\"OK\""), kWatch, "ERROR"},
        {"ruby box OVER", "/User/Watch_Ads_RubyBox", Json(R"({"msg":"OVER"})"), kRubyBox, "OVER"},
        {"ruby box unlisted", "/User/Watch_Ads_RubyBox", Json(R"({"msg":"NO"})"), kRubyBox, "ERROR"},
        {"times OK", "/User/Ads_Time_Load", Json(kTimesOk), kTimes, "OK"},
        {"times other", "/User/Ads_Time_Load", Json(R"({"msg":"NO"})"), kTimes, "ERROR"},
        {"shop check OK", "/User/Watch_Ads_Shop_Check", Raw("OK"), kShopCheck, "OK"},
        {"shop check TIME", "/User/Watch_Ads_Shop_Check", Raw("TIME"), kShopCheck, "TIME"},
        {"shop check other", "/User/Watch_Ads_Shop_Check", Raw("NO"), kShopCheck, "ERROR"},
        {"package NO passes", "/User/Daily_Free_Package", Json(R"({"msg":"NO"})"), kPackage, "NO"},
        {"package any code passes", "/User/Daily_Free_Package", Json(R"({"msg":"SOLD"})"), kPackage, "SOLD"},
        {"package failed", "/User/Daily_Free_Package", Failed(R"({"msg":"NO"})"), kPackage, "ERROR"},
    });
}

TEST_F(AdsTest, WatchAdsIsSentBesideAForegroundRequestInFlight) {
    scripted->SetReply("/User/Buy_Gold", Raw("OK"));
    scripted->SetReply("/User/Watch_Ads", Raw("OK"));
    // Empties the log so that the count below covers just these two requests.
    scripted->ClearLog();
    std::vector<std::string> gold;
    game->Buy_Gold(kUser, 0, [&](const std::string& c) { gold.push_back(c); });
    // Sent before any frame has run, so the gold request is still waiting for its reply. Both must
    // go out and each callback must get its own code.
    game->Watch_Ads(kUser, Collect());
    Answer();
    EXPECT_EQ(scripted->requests().size(), 2u);
    EXPECT_EQ(gold, std::vector<std::string>{"OK"});
    EXPECT_EQ(codes, std::vector<std::string>{"OK"});
}

TEST_F(AdsTest, RubyBoxPaysTheAmountUnderItsKey) {
    // A leftover of 99 shows that the reply replaces the last reward instead of adding to it.
    PlayerInfoTestAccess::Edit(*player).ingameRubyReward = 99;
    EXPECT_EQ(Run("/User/Watch_Ads_RubyBox", Json(R"({"msg":"OK","ability_index":30})"), kRubyBox), "OK");
    EXPECT_EQ(player->Record().ingameRubyReward, 30);
    // The starting 100 plus the 30 under ability_index.
    EXPECT_EQ(player->Record().userRuby, 130);
    // OVER carries the same 30 but pays nothing, so the balance stays at 130.
    EXPECT_EQ(Run("/User/Watch_Ads_RubyBox", Json(R"({"msg":"OVER","ability_index":30})"), kRubyBox), "OVER");
    EXPECT_EQ(player->Record().userRuby, 130);
}

TEST_F(AdsTest, CooldownDatesLoadOnlyOnOk) {
    // The body is complete and says OK, but the failed status alone must keep the dates at their
    // default.
    EXPECT_EQ(Run("/User/Ads_Time_Load", Failed(kTimesOk), kTimes), "ERROR");
    EXPECT_EQ(player->Record().ads_time_gold, engine::DateTime());
    EXPECT_EQ(Run("/User/Ads_Time_Load", Json(kTimesOk), kTimes), "OK");
    EXPECT_EQ(player->Record().ads_time_gold.Day(), 1);
    EXPECT_EQ(player->Record().ads_time_ruby.Day(), 2);
    EXPECT_EQ(player->Record().ads_time_hero.Hour(), 3);
    // One date that does not parse leaves all three as they were.
    EXPECT_EQ(
        Run("/User/Ads_Time_Load",
            Json(
                R"({"msg":"OK","ads_time_gold":"2025-01-01 01:00:00","ads_time_ruby":"x","ads_time_hero":"y"})"),
            kTimes),
        "ERROR");
    // The first date of that reply, in 2025, does parse. It may be stored only after the other two
    // have parsed as well, so the year is still 2024.
    EXPECT_EQ(player->Record().ads_time_gold.Year(), 2024);
}

TEST_F(AdsTest, DailyFreePackageCreditsRubyScrollsAndOneToken) {
    EXPECT_EQ(Run("/User/Daily_Free_Package", Json(R"({"msg":"OK","byte_parameter":1})"), kPackage), "OK");
    // From the fixture's 100 ruby and 10 scrolls of the first kind, the package adds 100 and 30.
    EXPECT_EQ(player->Record().userRuby, 200);
    EXPECT_EQ(player->Record().userScrollInfo[0], 40);
    // A byte_parameter of 1 lands in slot 0.
    EXPECT_EQ(player->Record().userHeroTokenInfo[0], 1);
    EXPECT_TRUE(player->Record().isDailyFreePack);
    EXPECT_EQ(calls, std::vector<std::string>{"Package_Confirm_Open_Daily(0,-1,1)"});

    // Taken after the first package, so the comparison starts from the credited amounts. The
    // refused reply must leave no part behind, neither ruby nor scrolls, which means the hero has
    // to be checked before anything is credited.
    const RecordSnapshot before = RecordSnapshot::Of(*player);
    EXPECT_EQ(Run("/User/Daily_Free_Package", Json(R"({"msg":"OK","byte_parameter":7})"), kPackage), "ERROR")
        << "hero 7 has no token slot";
    EXPECT_EQ(RecordSnapshot::Of(*player), before);
}

}  // namespace
}  // namespace backend_api_test

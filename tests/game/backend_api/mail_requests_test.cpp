/*
 * Sends the six mail requests against scripted replies and checks the body sent, the code
 * reported, the player's record and the screen calls made. The `Send` constants bind each request
 * to one account and, for claims, to mail 77, which MailTest puts in the mailbox so that a claim
 * has an entry to mark. Run scripts a reply for a path, sends the request and returns its code.
 * Screen calls gather in `calls`, so a test that makes several claims clears the list in between.
 * Expected totals are the fixture's starting amounts plus what the reply pays.
 */
#include <string>
#include <vector>

#include "tests/game/backend_api/economy_fixture.h"
#include "tests/support/player_info_test_access.h"

namespace backend_api_test {
namespace {

// The service and the callback are parameters, so the same constant can serve a table row or a
// single Run. Only the load names no mail.
const Send kLoad = [](auto& g, auto cb) { g.Mail_Load(kUser, cb); };
const Send kGet = [](auto& g, auto cb) { g.Mail_Get(kUser, 77, cb); };
const Send kRanking = [](auto& g, auto cb) { g.Mail_Get_Ranking(kUser, 77, cb); };
const Send kRankingNew = [](auto& g, auto cb) { g.Mail_Get_Ranking_New(kUser, 77, cb); };
const Send kRankingPvp = [](auto& g, auto cb) { g.Mail_Get_Ranking_PVP(kUser, 77, cb); };
const Send kRankingRaid = [](auto& g, auto cb) { g.Mail_Get_Ranking_Raid(kUser, 77, cb); };

class MailTest : public EconomyTest {
protected:
    // The stored mail promises 999999 gold, far from what the replies pay. A claim credited from
    // it would give 1004999 instead of the expected 5010.
    MailTest() {
        Mail stored;
        stored.index = 77;
        stored.reward_type_1 = 1;
        stored.reward_1 = 999999;
        PlayerInfoTestAccess::Edit(*player).userMail[77] = stored;
    }
    // Claims mail 77 with a reply naming two type and amount pairs, and returns the reported code.
    // `calls` is cleared first, so afterwards it holds this claim's screen calls alone.
    std::string Claim(int32_t type1, int32_t amount1, int32_t type2, int32_t amount2) {
        calls.clear();
        return Run("/User/Mail_Get",
                   Json(R"({"msg":"OK","mail_reward_type_1":)" + std::to_string(type1) +
                        R"(,"mail_reward_1":)" + std::to_string(amount1) + R"(,"mail_reward_type_2":)" +
                        std::to_string(type2) + R"(,"mail_reward_2":)" + std::to_string(amount2) + "}"),
                   kGet);
    }
};

// Bodies are compared as exact text, so key order matters, and so do the quotes around the
// numbers.
TEST_F(MailTest, BodiesInKeyOrder) {
    ExpectBodies({
        {"/User/Mail_Load", kLoad, R"({"user_index":"1234"})"},
        {"/User/Mail_Get", kGet, R"({"user_index":"1234","int_index":"77"})"},
        {"/User/Mail_Get_Ranking", kRanking, R"({"user_index":"1234","int_index":"77"})"},
        {"/User/Mail_Get_Ranking_New", kRankingNew, R"({"user_index":"1234","int_index":"77"})"},
        {"/User/Mail_Get_Ranking_PVP", kRankingPvp, R"({"user_index":"1234","int_index":"77"})"},
        {"/User/Mail_Get_Ranking_Raid", kRankingRaid, R"({"user_index":"1234","int_index":"77"})"},
    });
}

TEST_F(MailTest, RepliesGiveTheirListedCodes) {
    // An "OK" load has to bring all eight arrays; empty ones are a valid, empty mailbox.
    const std::string empty =
        R"("user_mail_index":[],"mail_title":[],"mail_text":[],"mail_reward_type_1":[],"mail_reward_1":[],)"
        R"("mail_reward_type_2":[],"mail_reward_2":[],"mail_end_date":[])";
    // A code passes through only if it is listed for that request and spelled exactly, so "ok" and
    // "GOT" become "ERROR". A failed request gives "ERROR" even when its body holds a listed code,
    // and so does a bare OK where an object is expected.
    ExpectCodes({
        {"load OK", "/User/Mail_Load", Json(R"({"msg":"OK",)" + empty + "}"), kLoad, "OK"},
        {"load NO", "/User/Mail_Load", Json(R"({"msg":"NO"})"), kLoad, "NO"},
        {"load unlisted", "/User/Mail_Load", Json(R"({"msg":"TIME"})"), kLoad, "ERROR"},
        {"load failed", "/User/Mail_Load", Failed(R"({"msg":"NO"})"), kLoad, "ERROR"},
        {"get TIME", "/User/Mail_Get", Json(R"({"msg":"TIME"})"), kGet, "TIME"},
        {"get NO", "/User/Mail_Get", Json(R"({"msg":"NO"})"), kGet, "NO"},
        {"get lower case", "/User/Mail_Get", Json(R"({"msg":"ok"})"), kGet, "ERROR"},
        {"get raw", "/User/Mail_Get", Raw("OK"), kGet, "ERROR"},
        {"ranking TIME", "/User/Mail_Get_Ranking", Json(R"({"msg":"TIME"})"), kRanking, "TIME"},
        {"ranking new NO", "/User/Mail_Get_Ranking_New", Json(R"({"msg":"NO"})"), kRankingNew, "NO"},
        {"ranking pvp TIME", "/User/Mail_Get_Ranking_PVP", Json(R"({"msg":"TIME"})"), kRankingPvp, "TIME"},
        {"ranking raid NO", "/User/Mail_Get_Ranking_Raid", Json(R"({"msg":"NO"})"), kRankingRaid, "NO"},
        {"ranking raid unlisted", "/User/Mail_Get_Ranking_Raid", Json(R"({"msg":"GOT"})"), kRankingRaid,
         "ERROR"},
    });
    EXPECT_FALSE(PlayerInfoTestAccess::Edit(*player).userMail[77].isGet) << "no code but OK marks the mail";
}

TEST_F(MailTest, LoadReplacesTheMailboxAndNoKeepsIt) {
    // The arrays are parallel: position 1 of each one makes the mail with index 9, which is also
    // its key in the mailbox.
    EXPECT_EQ(
        Run("/User/Mail_Load",
            Json(R"({"msg":"OK","user_mail_index":[5,9],"mail_title":["a","b"],"mail_text":["t1","t2"],)"
                 R"("mail_reward_type_1":[1,109],"mail_reward_1":[100,0],"mail_reward_type_2":[0,12],)"
                 R"("mail_reward_2":[0,3],"mail_end_date":["2024-05-01 10:20:30","2024-06-02 00:00:00"]})"),
            kLoad),
        "OK");
    // Two entries mean that mail 77 from the constructor is gone: a load replaces the mailbox and
    // does not merge into it.
    ASSERT_EQ(player->Record().userMail.size(), 2u);
    const Mail& second = player->Record().userMail.at(9);
    EXPECT_EQ(second.index, 9);
    EXPECT_EQ(second.title, "b");
    EXPECT_EQ(second.text, "t2");
    EXPECT_EQ(second.reward_type_1, 109);
    EXPECT_EQ(second.reward_type_2, 12);
    EXPECT_EQ(second.reward_2, 3);
    EXPECT_EQ(second.end_date.Month(), 6);
    EXPECT_FALSE(second.isGet);
    EXPECT_EQ(player->Record().userMail.at(5).reward_1, 100);

    EXPECT_EQ(Run("/User/Mail_Load", Json(R"({"msg":"NO"})"), kLoad), "NO");
    EXPECT_EQ(player->Record().userMail.size(), 2u);

    // Empty arrays with "OK" clear the mailbox, unlike "NO", which has just left both mails in
    // place.
    EXPECT_EQ(
        Run("/User/Mail_Load",
            Json(R"({"msg":"OK","user_mail_index":[],"mail_title":[],"mail_text":[],)"
                 R"("mail_reward_type_1":[],"mail_reward_1":[],"mail_reward_type_2":[],"mail_reward_2":[],)"
                 R"("mail_end_date":[]})"),
            kLoad),
        "OK");
    EXPECT_TRUE(player->Record().userMail.empty());
}

// Each ordinary reward type credits its own counter (from the reply, not the stored mail).
TEST_F(MailTest, ClaimCreditsByRewardType) {
    // `read` picks the one counter a reward type should change, and the two numbers are its value
    // before and after a claim of 10.
    struct Case {
        int32_t type;
        std::function<int64_t(const PlayerInfo&)> read;
        int64_t before, after;
    };
    // The returned reader holds its own copy of `k`, so it stays valid after this helper returns.
    const auto scroll = [](size_t k) {
        return [k](const PlayerInfo& p) { return int64_t{p.Record().userScrollInfo[k]}; };
    };
    // Types 1 to 4 and 6 to 14 add 10 to their counter, while type 5 sets the energy, so 30
    // becomes 10. Scroll types do not follow the order of the kinds: 6 to 8 pay kinds 1 to 3, 9
    // pays kind 0 and 10 pays kind 12.
    const std::vector<Case> cases = {
        {1, [](const PlayerInfo& p) { return p.Record().userGold; }, 5000, 5010},
        {2, [](const PlayerInfo& p) { return p.Record().userRuby; }, 100, 110},
        {3, [](const PlayerInfo& p) { return int64_t{p.Record().goldKeyCount}; }, 1, 11},
        {4, [](const PlayerInfo& p) { return int64_t{p.Record().rubyKeyCount}; }, 2, 12},
        {5, [](const PlayerInfo& p) { return int64_t{p.Record().userEnergy}; }, 30, 10},
        {6, scroll(1), 10, 20},
        {7, scroll(2), 10, 20},
        {8, scroll(3), 10, 20},
        {9, scroll(0), 10, 20},
        {10, scroll(12), 10, 20},
        {11, [](const PlayerInfo& p) { return int64_t{p.Record().clear_ticket}; }, 3, 13},
        {12, [](const PlayerInfo& p) { return int64_t{p.Record().summonCard}; }, 3, 13},
        {13, [](const PlayerInfo& p) { return int64_t{p.Record().userMysticCube}; }, 4, 14},
        {14, [](const PlayerInfo& p) { return int64_t{p.Record().userRaidToken}; }, 5, 15},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.type);
        // The player is refilled for each case so that credits do not pile up. The counters set
        // below differ from one another, which makes a credit to the wrong one easier to spot.
        FillPlayer(*player);
        PlayerInfoTestAccess::Edit(*player).goldKeyCount = 1;
        PlayerInfoTestAccess::Edit(*player).rubyKeyCount = 2;
        PlayerInfoTestAccess::Edit(*player).summonCard = 3;
        PlayerInfoTestAccess::Edit(*player).userMysticCube = 4;
        PlayerInfoTestAccess::Edit(*player).userRaidToken = 5;
        // The previous case left the mail marked, and without this reset the check at the end
        // would pass even if the claim marked nothing.
        PlayerInfoTestAccess::Edit(*player).userMail[77].isGet = false;
        ASSERT_EQ(c.read(*player), c.before);
        EXPECT_EQ(Claim(c.type, 10, 0, 0), "OK");
        EXPECT_EQ(c.read(*player), c.after);
        EXPECT_TRUE(PlayerInfoTestAccess::Edit(*player).userMail[77].isGet);
    }
}

TEST_F(MailTest, ClaimBundlesSecondRewardAndRefreshes) {
    // Type 15 adds 10 to each of kinds 1 to 3 and type 16 adds 2 to each of kinds 4 to 8, so both
    // rewards of one mail are paid. Kinds 0 and 9 to 12 keep their 10.
    EXPECT_EQ(Claim(15, 10, 16, 2), "OK");
    EXPECT_EQ(player->Record().userScrollInfo,
              (std::vector<int32_t>{10, 20, 20, 20, 12, 12, 12, 12, 12, 10, 10, 10, 10}));
    EXPECT_EQ(calls,
              (std::vector<std::string>{"InitShopBox", "InitUserScroll", "UpdateScrollSlotSpecial(15)"}));

    // Energy is replaced whatever it was; a type-17 or type-0 reward pays nothing but the claim succeeds.
    PlayerInfoTestAccess::Edit(*player).userEnergy = 3;
    // Starting from 3, the energy becomes 30 and not 33. The second reward's 50 goes nowhere.
    EXPECT_EQ(Claim(5, 30, 17, 50), "OK");
    EXPECT_EQ(player->Record().userEnergy, 30);
    EXPECT_EQ(calls.front(), "UpdateEnergyUI");
    const RecordSnapshot before = RecordSnapshot::Of(*player);
    // Both amounts are above zero, so the unchanged record shows that the types are what pays
    // nothing.
    EXPECT_EQ(Claim(17, 5, 0, 9), "OK");
    EXPECT_EQ(RecordSnapshot::Of(*player), before);

    // A negative type is skipped in the same way, and the first reward is still paid.
    EXPECT_EQ(Claim(13, 1, -1, 0), "OK");
    EXPECT_EQ(calls.front(), "UpdateScrollSlotSpecial(23)");
}

TEST_F(MailTest, FixedKeyRankingClaimCreditsAndStoresTheFourteenCounts) {
    // The ten scroll amounts all differ, so two swapped keys would show. The first nine keys go to
    // kinds 0 to 8 in order and the option scroll goes to kind 12, giving 10 + 12 = 22 there;
    // kinds 9 to 11 are untouched.
    EXPECT_EQ(
        Run("/User/Mail_Get_Ranking",
            Json(
                R"({"msg":"OK","reward_gold":1000,"reward_ruby":20,"reward_goldkey":1,"reward_rubykey":2,)"
                R"("reward_scroll_hero":3,"reward_scroll_sword":4,"reward_scroll_bow":5,"reward_scroll_magic":6,)"
                R"("reward_scroll_armor":7,"reward_scroll_ring":8,"reward_scroll_bracelet":9,)"
                R"("reward_scroll_earring":10,"reward_scroll_necklace":11,"reward_scroll_option":12})"),
            kRanking),
        "OK");
    EXPECT_EQ(player->Record().userGold, 6000);
    EXPECT_EQ(player->Record().userRuby, 120);
    EXPECT_EQ(player->Record().goldKeyCount, 2);
    EXPECT_EQ(player->Record().rubyKeyCount, 4);
    EXPECT_EQ(player->Record().userScrollInfo,
              (std::vector<int32_t>{13, 14, 15, 16, 17, 18, 19, 20, 21, 10, 10, 10, 22}));
    // This list keeps the amounts the reply paid, in the reply's key order, and not the new
    // totals.
    EXPECT_EQ(player->Record().userTopRewardCount,
              (std::vector<int32_t>{1000, 20, 1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12}));
    EXPECT_TRUE(PlayerInfoTestAccess::Edit(*player).userMail[77].isGet);
    EXPECT_EQ(calls, (std::vector<std::string>{"InitShopBox", "InitUserScroll"}));
}

TEST_F(MailTest, RubyRankingClaimsAndTheirPopups) {
    EXPECT_EQ(Run("/User/Mail_Get_Ranking_New",
                  Json(R"({"msg":"OK","reward_ruby":50,"reward_raid_token":0})"), kRankingNew),
              "OK");
    EXPECT_EQ(player->Record().userRuby, 150);
    EXPECT_EQ(player->Record().userRaidToken, 5);
    EXPECT_TRUE(PlayerInfoTestAccess::Edit(*player).userMail[77].isGet);
    // The popup's arguments are type and amount pairs using the mail reward numbers: 2 for rubies
    // with 50, 14 for raid tokens with 0. The token pair is passed even when its amount is zero.
    EXPECT_EQ(calls, std::vector<std::string>{"Open_Reward_Panel_Mail(2,50,14,0)"});

    calls.clear();
    // The three claims add up on one player: 100 + 50 = 150 rubies, then 157, then 160. This reply
    // carries its ruby amount under `out_smallint`.
    EXPECT_EQ(Run("/User/Mail_Get_Ranking_PVP", Json(R"({"msg":"OK","out_smallint":7})"), kRankingPvp), "OK");
    EXPECT_EQ(player->Record().userRuby, 157);
    EXPECT_EQ(calls, std::vector<std::string>{"Open_Reward_Panel(0,2,7)"});

    calls.clear();
    EXPECT_EQ(Run("/User/Mail_Get_Ranking_Raid", Json(R"({"msg":"OK","reward_ruby":3,"reward_token":4})"),
                  kRankingRaid),
              "OK");
    EXPECT_EQ(player->Record().userRuby, 160);
    EXPECT_EQ(player->Record().userRaidToken, 9);
    EXPECT_TRUE(calls.empty()) << "the raid ranking claim opens no popup";
}

}  // namespace
}  // namespace backend_api_test

/*
 * Answers lobby economy requests with scripted replies whose code says success, and checks that
 * the handlers report ERROR and leave the player alone. The first test walks a table of bodies
 * with missing, mistyped, repeated or out-of-range members; the second empties lists of the record
 * and sends replies that then have nowhere to go. Run pairs a path and a reply with a request and
 * gives back the code its callback got. The cases of a test share one player, one game and one
 * calls list, so a change left by one case would carry into the next.
 */
#include <string>
#include <vector>

#include "tests/game/backend_api/economy_fixture.h"
#include "tests/support/player_info_test_access.h"

namespace backend_api_test {
namespace {

// A success reply of the lobby economy whose listed code comes with members that do not fit: the
// request reports its failure and the record, the result fields and the screens are left as they were.
TEST_F(EconomyTest, MalformedEconomyRepliesFailAndChangeNothing) {
    // One row of the table: name labels a failure, body is the JSON answer on path, and send
    // starts the request. Path and send are paired by hand, so a new row has to name the path its
    // request posts to.
    struct Case {
        const char* name;
        const char* path;
        std::string body;
        Send send;
    };
    const Send mailLoad = [](auto& g, auto cb) { g.Mail_Load(kUser, cb); };
    const Send mailGet = [](auto& g, auto cb) { g.Mail_Get(kUser, 1, cb); };
    const Send tax = [](auto& g, auto cb) { g.Tax_Income(kUser, true, cb); };
    const Send energy = [](auto& g, auto cb) { g.Buy_Energy(kUser, 1, cb); };
    const Send rubyBox = [](auto& g, auto cb) { g.Watch_Ads_RubyBox(kUser, cb); };
    const Send package = [](auto& g, auto cb) { g.Daily_Free_Package(cb); };
    const Send times = [](auto& g, auto cb) { g.Ads_Time_Load(kUser, cb); };
    const Send itemLoad = [](auto& g, auto cb) { g.Item_Load(kUser, cb); };
    // Item 500 is in the bag, which the attendance row that repeats this index also relies on. The
    // next sender names 501 instead, so its complete reply has no item to apply to.
    const Send combine = [](auto& g, auto cb) { g.Combine_Item(kUser, 500, 1, 1, 2, 3, cb); };
    const Send combineGone = [](auto& g, auto cb) { g.Combine_Item(kUser, 501, 1, 1, 2, 3, cb); };
    const Send attendItem = [](auto& g, auto cb) { g.Attend_Reward_Item(kUser, 3, cb); };
    const Send weekly = [](auto& g, auto cb) { g.Reward_Weekly(kUser, 7, cb); };
    const Send multi = [](auto& g, auto cb) { g.Upgrade_Ability_Multi(kUser, 1, cb); };
    const Send ranking = [](auto& g, auto cb) { g.Mail_Get_Ranking_New(kUser, 1, cb); };
    // Holds the values of exactly one mail. With one index, the date is the only part that can be
    // wrong; with two indexes, these arrays are one element short. There is no comma at either
    // end, so the bodies add their own.
    const std::string mailArrays =
        R"("mail_title":["a"],"mail_text":["b"],"mail_reward_type_1":[1],"mail_reward_1":[1],)"
        R"("mail_reward_type_2":[0],"mail_reward_2":[0])";
    // Describes one well-formed item without its two index arrays, so that the row using it is
    // wrong only in item_index 999.
    const std::string itemArrays =
        R"("item_grade":[1],"item_level":[1],"item_option_1":[0],"item_option_2":[0],"item_option_3":[0])";
    // An item list of one known item whose grade is the given number text.
    const auto ItemListOfGrade = [](const std::string& grade) {
        // The grade is spliced in as text, not taken as an integer, so that a body can carry
        // numbers that do not fit 32 bits.
        return R"({"msg":"OK","user_item_index":[1],"item_index":[101],"item_grade":[)" + grade +
               R"(],"item_level":[1],"item_option_1":[0],"item_option_2":[0],"item_option_3":[0]})";
    };
    // Every body says OK, so the ERROR has to come from the check of the members or of the record.
    // The grade rows lie on both sides of the valid range, with 0 below and 8 above it. 2147483648
    // is 2 to the power of 31 and would become -2147483648 if it were cut to 32 bits.
    const std::vector<Case> cases = {
        {"mailbox date that does not parse", "/User/Mail_Load",
         R"({"msg":"OK","user_mail_index":[1],)" + mailArrays + R"(,"mail_end_date":["someday"]})", mailLoad},
        {"mailbox title as number", "/User/Mail_Load",
         R"({"msg":"OK","user_mail_index":[1],"mail_title":[5],"mail_text":["b"],"mail_reward_type_1":[1],)"
         R"("mail_reward_1":[1],"mail_reward_type_2":[0],"mail_reward_2":[0],"mail_end_date":["2024-01-01"]})",
         mailLoad},
        {"mailbox array short", "/User/Mail_Load",
         R"({"msg":"OK","user_mail_index":[1,2],)" + mailArrays +
             R"(,"mail_end_date":["2024-01-01","2024-01-01"]})",
         mailLoad},
        {"mailbox index repeated", "/User/Mail_Load",
         R"({"msg":"OK","user_mail_index":[1,1],"mail_title":["a","a"],"mail_text":["b","b"],)"
         R"("mail_reward_type_1":[1,1],"mail_reward_1":[1,1],"mail_reward_type_2":[0,0],"mail_reward_2":[0,0],)"
         R"("mail_end_date":["2024-01-01","2024-01-01"]})",
         mailLoad},
        {"claim without second reward", "/User/Mail_Get",
         R"({"msg":"OK","mail_reward_type_1":1,"mail_reward_1":5})", mailGet},
        {"claim amount as text", "/User/Mail_Get",
         R"({"msg":"OK","mail_reward_type_1":1,"mail_reward_1":"5","mail_reward_type_2":0,"mail_reward_2":0})",
         mailGet},
        {"ranking claim without tokens", "/User/Mail_Get_Ranking_New", R"({"msg":"OK","reward_ruby":5})",
         ranking},
        {"tax without necklace scrolls", "/User/Tax_Income_Renewal",
         R"({"msg":"OK","reward_gold":1,"reward_scroll_hero":1,"reward_scroll_sword":1,"reward_scroll_bow":1,)"
         R"("reward_scroll_magic":1,"reward_scroll_armor":1,"reward_scroll_ring":1,"reward_scroll_bracelet":1,)"
         R"("reward_scroll_earring":1})",
         tax},
        {"energy without dates", "/User/Buy_Energy", R"({"msg":"OK","energy":5})", energy},
        {"ruby box amount as text", "/User/Watch_Ads_RubyBox", R"({"msg":"OK","ability_index":"30"})",
         rubyBox},
        {"package without hero", "/User/Daily_Free_Package", R"({"msg":"OK"})", package},
        {"package hero 0", "/User/Daily_Free_Package", R"({"msg":"OK","byte_parameter":0})", package},
        {"cool-downs missing one", "/User/Ads_Time_Load",
         R"({"msg":"OK","ads_time_gold":"2024-01-01","ads_time_ruby":"2024-01-01"})", times},
        {"item list of an item the table lacks", "/User/Item_Load",
         R"({"msg":"OK","user_item_index":[1],"item_index":[999],)" + itemArrays + "}", itemLoad},
        {"item list index repeated", "/User/Item_Load",
         R"({"msg":"OK","user_item_index":[1,1],"item_index":[101,101],"item_grade":[1,1],"item_level":[1,1],)"
         R"("item_option_1":[0,0],"item_option_2":[0,0],"item_option_3":[0,0]})",
         itemLoad},
        {"item list grade lowest 64-bit", "/User/Item_Load", ItemListOfGrade("-9223372036854775808"),
         itemLoad},
        {"item list grade lowest 32-bit", "/User/Item_Load", ItemListOfGrade("-2147483648"), itemLoad},
        {"item list grade whose low bits are the lowest 32-bit", "/User/Item_Load",
         ItemListOfGrade("2147483648"), itemLoad},
        {"item list grade 0", "/User/Item_Load", ItemListOfGrade("0"), itemLoad},
        {"item list grade above the top", "/User/Item_Load", ItemListOfGrade("8"), itemLoad},
        {"item list without levels", "/User/Item_Load",
         R"({"msg":"OK","user_item_index":[1],"item_index":[101],"item_grade":[1],"item_option_1":[0],)"
         R"("item_option_2":[0],"item_option_3":[0]})",
         itemLoad},
        {"fusion without refunds", "/User/Combine_Item_New_2", R"({"msg":"OK","new_option":3})", combine},
        {"fusion of an item no longer in the bag", "/User/Combine_Item_New_2",
         R"({"msg":"OK","new_option":3,"refund_gold":1,"refund_scroll":1})", combineGone},
        {"attendance item already in the bag", "/User/Attend_Reward_Item",
         R"({"msg":"OK","item_user_index":500,"item_index":101,"item_option_1":0,"item_option_2":0})",
         attendItem},
        {"attendance item without options", "/User/Attend_Reward_Item",
         R"({"msg":"OK","item_user_index":900,"item_index":101})", attendItem},
        {"weekly reward without parameter", "/User/Reward_Weekly", R"({"msg":"OK"})", weekly},
        {"talents not an array", "/User/Upgrade_Ability_Multi", R"({"msg":"OK","ability_index":3})", multi},
    };
    // The claim requests name mail 1, so it has to exist; otherwise the isGet check below would
    // have no mail to look at.
    PlayerInfoTestAccess::Edit(*player).userMail[1] = Mail{};
    // 42 appears in none of the bodies. The fusion replies carry new_option 3 and refund_gold 1,
    // so a handler that stored a member before finding the reply unusable would replace the 42.
    game->newRandomOptionIdx = 42;
    game->refundGold = 42;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Without this, a refresh recorded in one case would be reported again under the names of
        // the cases after it.
        calls.clear();
        // Taken anew for each case, so a failure here points at the case that changed the record.
        const RecordSnapshot before = RecordSnapshot::Of(*player);
        // The mail count, the gold cool-down and the talent levels are kept apart from the
        // snapshot and compared one by one.
        const size_t mails = player->Record().userMail.size();
        const engine::DateTime adsGold = player->Record().ads_time_gold;
        const std::vector<int32_t> talents = player->Record().userAbilityLevelInfo;
        EXPECT_EQ(Run(c.path, Json(c.body), c.send), "ERROR");
        EXPECT_EQ(RecordSnapshot::Of(*player), before);
        EXPECT_EQ(player->Record().userMail.size(), mails);
        EXPECT_FALSE(PlayerInfoTestAccess::Edit(*player).userMail[1].isGet);
        // The cool-down row brings a valid gold date and lacks another one. Writing dates as they
        // are read would therefore show up here.
        EXPECT_EQ(player->Record().ads_time_gold, adsGold);
        EXPECT_EQ(player->Record().userAbilityLevelInfo, talents);
        // These flags are compared with false, not with an earlier value: a flag set by one case
        // would fail in the later ones too.
        EXPECT_FALSE(player->Record().isGotTax);
        EXPECT_FALSE(player->Record().isDailyFreePack);
        EXPECT_TRUE(calls.empty());
        EXPECT_EQ(game->newRandomOptionIdx, 42);
        EXPECT_EQ(game->refundGold, 42);
    }
}

// The replies here are well formed. What does not fit is the record, whose scroll and hero token
// lists have no slot for the reward.
TEST_F(EconomyTest, AnUnfilledRecordFailsInsteadOfWritingOutOfRange) {
    PlayerInfoTestAccess::Scrolls(*player).clear();
    PlayerInfoTestAccess::Edit(*player).userHeroTokenInfo.clear();
    // Taken after the lists are emptied, so the comparison at the end also fails if a handler
    // grows them to make room.
    const RecordSnapshot before = RecordSnapshot::Of(*player);
    EXPECT_EQ(
        Run("/User/Mail_Get",
            Json(
                R"({"msg":"OK","mail_reward_type_1":16,"mail_reward_1":5,"mail_reward_type_2":0,"mail_reward_2":0})"),
            [](auto& g, auto cb) { g.Mail_Get(kUser, 1, cb); }),
        "ERROR");
    // This reply is only the code, so the goods to credit follow from the product number in the
    // request, not from reply members.
    EXPECT_EQ(Run("/User/Diamond_Shop", Raw("OK"), [](auto& g, auto cb) { g.Diamond_Shop(kUser, 7, cb); }),
              "ERROR");
    // Asks for 2 tokens of hero 1, for which the emptied token list has no element.
    EXPECT_EQ(Run("/User/Buy_Box_Hero_New_2", Json(R"({"msg":"OK","hero_index":1,"hero_token":2})"),
                  [](auto& g, auto cb) { g.Buy_Box_Hero(kUser, cb); }),
              "ERROR");
    EXPECT_EQ(Run("/User/Reward_Weekly", Json(R"({"msg":"OK","byte_parameter":1})"),
                  [](auto& g, auto cb) { g.Reward_Weekly(kUser, 3, cb); }),
              "ERROR");
    EXPECT_EQ(RecordSnapshot::Of(*player), before);
    // Checks the diamonds against the number itself, so the result does not rest on the snapshot
    // alone.
    EXPECT_EQ(player->Record().userDiamond, 100);
}

}  // namespace
}  // namespace backend_api_test

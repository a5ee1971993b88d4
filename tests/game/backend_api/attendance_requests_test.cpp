/*
 * Checks the attendance, newcomer, new year and tax requests: their bodies, their reported codes
 * and the rewards they write into the player record. Table checks cover bodies and codes through
 * Send values, and the remaining tests run one reply and compare the record with the fixture's
 * starting amounts. The new year load differs from the rest, as its callback gets a whole
 * ServerCallback instead of a code, so one test calls it directly to see the other fields.
 */
#include <string>
#include <vector>

#include "tests/game/backend_api/economy_fixture.h"

namespace backend_api_test {
namespace {

const Send kAttend = [](auto& g, auto cb) { g.Attend_Reward(kUser, 21, cb); };
// Builds a Send for one day. The day is captured by value because the returned function runs after
// this call has ended.
Send AttendItem(int32_t day) {
    return [day](auto& g, auto cb) { g.Attend_Reward_Item(kUser, day, cb); };
}
const Send kRenewal = [](auto& g, auto cb) { g.Attend_Reward_Renewal(kUser, 4, cb); };
const Send kNewcomer = [](auto& g, auto cb) { g.Event_New_Clear(kUser, 6, cb); };
const Send kNewYearLoad = [](auto& g, auto cb) {
    // Passes on only the msg of the record, which lets this request fit the code tables.
    g.Event_Attend_New_Year_Load(kUser, [cb](const ServerCallback& r) { cb(r.msg); });
};
const Send kNewYearReward = [](auto& g, auto cb) { g.Event_Attend_New_Year_Reward(7, cb); };
const Send kTax = [](auto& g, auto cb) { g.Tax_Income(kUser, false, cb); };
// The nine scroll amounts run from 1 to 9, so two swapped kinds would show in the sums.
const char* kTaxOk =
    R"({"msg":"OK","reward_gold":2000,"reward_scroll_hero":1,"reward_scroll_sword":2,"reward_scroll_bow":3,)"
    R"("reward_scroll_magic":4,"reward_scroll_armor":5,"reward_scroll_ring":6,"reward_scroll_bracelet":7,)"
    R"("reward_scroll_earring":8,"reward_scroll_necklace":9})";

using AttendanceTest = EconomyTest;

TEST_F(AttendanceTest, BodiesInKeyOrder) {
    // The posted path can differ from the method name, as with Event_New_Clear and Tax_Income,
    // which both post to a path ending in _Renewal. The flag travels as the text "False" or "True"
    // with a capital letter.
    ExpectBodies({
        {"/User/Attend_Reward", kAttend, R"({"user_index":"1234","byte_index":"21"})"},
        {"/User/Attend_Reward_Item", AttendItem(10), R"({"user_index":"1234","byte_index":"10"})"},
        {"/User/Attend_Reward_Renewal", kRenewal, R"({"user_index":"1234","byte_index":"4"})"},
        {"/Event/Event_New_Clear_Renewal", kNewcomer, R"({"user_index":"1234","byte_index":"6"})"},
        {"/Event/Attend_New_Year_Load", kNewYearLoad, R"({"user_index":"1234"})"},
        {"/Event/Attend_New_Year_Reward", kNewYearReward, R"({"user_index":"1234","byte_index":"7"})"},
        {"/User/Tax_Income_Renewal", kTax, R"({"user_index":"1234","isbool":"False"})"},
        {"/User/Tax_Income_Renewal", [](auto& g, auto cb) { g.Tax_Income(kUser, true, cb); },
         R"({"user_index":"1234","isbool":"True"})"},
    });
}

TEST_F(AttendanceTest, RepliesGiveTheirListedCodes) {
    // Each request has its own list of accepted codes: GOT passes for the tax and the new year
    // reward but is an ERROR for Attend_Reward, and NO is the other way round.
    ExpectCodes({
        {"attend OK", "/User/Attend_Reward", Raw("OK"), kAttend, "OK"},
        {"attend NO", "/User/Attend_Reward", Raw("NO"), kAttend, "NO"},
        {"attend unlisted", "/User/Attend_Reward", Raw("GOT"), kAttend, "ERROR"},
        {"item NO", "/User/Attend_Reward_Item", Json(R"({"msg":"NO"})"), AttendItem(3), "NO"},
        {"item unlisted", "/User/Attend_Reward_Item", Json(R"({"msg":"GOT"})"), AttendItem(3), "ERROR"},
        {"renewal NO", "/User/Attend_Reward_Renewal", Raw("NO"), kRenewal, "NO"},
        {"newcomer OK", "/Event/Event_New_Clear_Renewal", Raw("OK"), kNewcomer, "OK"},
        {"newcomer failed", "/Event/Event_New_Clear_Renewal", Failed("\"OK\""), kNewcomer, "ERROR"},
        {"new year load NO", "/Event/Attend_New_Year_Load", Json(R"({"msg":"NO"})"), kNewYearLoad, "ERROR"},
        {"new year reward GOT", "/Event/Attend_New_Year_Reward", Raw("GOT"), kNewYearReward, "GOT"},
        {"new year reward NO", "/Event/Attend_New_Year_Reward", Raw("NO"), kNewYearReward, "ERROR"},
        {"tax GOT", "/User/Tax_Income_Renewal", Json(R"({"msg":"GOT"})"), kTax, "GOT"},
        {"tax unlisted", "/User/Tax_Income_Renewal", Json(R"({"msg":"NO"})"), kTax, "ERROR"},
    });
    // Neither tax reply above was OK, so the tax must not be marked as collected, not even after
    // GOT.
    EXPECT_FALSE(player->Record().isGotTax);
}

// The grade is not in the reply; it follows from the day asked for. Days 3, 8, 13 and 18 give
// grade 2, day 10 gives 3, and day 5 gives 0.
TEST_F(AttendanceTest, ItemDayAddsTheItemWithTheDaysGrade) {
    struct Case {
        int32_t day;
        int32_t grade;
    };
    int32_t key = 800;
    for (const Case& c : {Case{3, 2}, Case{8, 2}, Case{13, 2}, Case{18, 2}, Case{10, 3}, Case{5, 0}}) {
        SCOPED_TRACE(c.day);
        // The list keeps growing within a test, so it is emptied to see the refresh of this case
        // alone.
        calls.clear();
        // A fresh key per case, from 801 on, keeps the items apart from each other and from the
        // held item 500.
        ++key;
        EXPECT_EQ(Run("/User/Attend_Reward_Item",
                      Json(R"({"msg":"OK","item_user_index":)" + std::to_string(key) +
                           R"(,"item_index":102,"item_option_1":6,"item_option_2":7})"),
                      AttendItem(c.day)),
                  "OK");
        // Stops here when the item is missing, since at() below would throw.
        ASSERT_EQ(player->Record().invenItems.count(key), 1u);
        const InvenItem& item = player->Record().invenItems.at(key);
        EXPECT_EQ(item.itemGrade, c.grade);
        EXPECT_EQ(item.itemIdx, 102);
        // The type comes from the design table, where the fixture gives item 102 type 1.
        EXPECT_EQ(item.itemType, 1);
        EXPECT_EQ(item.itemLv, 1);
        EXPECT_TRUE(item.isNew);
        // The reply has two options; the third place is filled with 0.
        EXPECT_EQ(item.randomOption, (std::array<int32_t, 3>{6, 7, 0}));
        EXPECT_EQ(game->event_box_item_index, 102);
        EXPECT_EQ(calls, std::vector<std::string>{"UpdateNewItemCount(1)"});
    }
}

TEST_F(AttendanceTest, NewYearLoadRecord) {
    std::vector<ServerCallback> records;
    const auto load = [&](const engine::ScriptedReply& reply) {
        scripted->SetReply("/Event/Attend_New_Year_Load", reply);
        game->Event_Attend_New_Year_Load(kUser, [&](const ServerCallback& r) { records.push_back(r); });
        Answer();
    };
    load(Json(R"({"msg":"OK","reward_type":3,"reward_amount":5})"));
    // Same numbers as the OK reply, so the zeros checked below prove that they are dropped when
    // the code is not OK.
    load(Json(R"({"msg":"NO","reward_type":3,"reward_amount":5})"));
    ASSERT_EQ(records.size(), 2u);
    EXPECT_EQ(records[0].msg, "OK");
    EXPECT_EQ(records[0].idx, 3);
    EXPECT_EQ(records[0].value, 5) << "bits 0 and 2: days 1 and 3 claimed";
    EXPECT_EQ(records[1].msg, "ERROR");
    EXPECT_EQ(records[1].idx, 0);
    EXPECT_EQ(records[1].value, 0);
}

TEST_F(AttendanceTest, TaxCreditsGoldAndNineScrollKinds) {
    EXPECT_EQ(Run("/User/Tax_Income_Renewal", Json(kTaxOk), kTax), "OK");
    // The starting 5000 plus 2000.
    EXPECT_EQ(player->Record().userGold, 7000);
    // Thirteen kinds start at 10. The first nine grow by 1 to 9 in the order of the reply, and the
    // last four stay at 10.
    EXPECT_EQ(player->Record().userScrollInfo,
              (std::vector<int32_t>{11, 12, 13, 14, 15, 16, 17, 18, 19, 10, 10, 10, 10}))
        << "no option scrolls";
    // Keeps what was paid: the gold first, then the nine scroll amounts.
    EXPECT_EQ(player->Record().userTaxRewardCount, (std::vector<int32_t>{2000, 1, 2, 3, 4, 5, 6, 7, 8, 9}));
    EXPECT_TRUE(player->Record().isGotTax);
}

}  // namespace
}  // namespace backend_api_test

/*
 * Checks the season pass calls of the game client: the bodies they send, the code a caller gets
 * for a reply, and what a reply changes in the info table, the player record and the stored level
 * price. A test scripts a reply for a path, makes the call and then lets the answer arrive, so the
 * reply has to be in place first. The fixture fills the info table before a test body runs, and
 * reward claims depend on the row found there.
 */
#include <string>
#include <vector>

#include "tests/game/backend_api/backend_api_fixture.h"
#include "tests/support/player_info_test_access.h"

namespace backend_api_test {
namespace {

// The reward call hands back a whole record, so the inner lambda passes on its msg to a callback
// that takes one string.
const Send kReward = [](auto& g, auto cb) {
    g.SeasonPass_Reward(kUser, 5, 0, true, [cb](auto& r) { cb(r.msg); });
};

class SeasonPassTest : public GameApiTest {
protected:
    // Key and pass index differ by one: key 0 holds pass index 1 and key 89 holds pass index 90. A
    // test that claims pass 5 therefore edits seasonPassInfo[4]. Rows start as type 1, so a test
    // that needs another type sets it itself.
    SeasonPassTest() {
        for (int32_t key = 0; key < 90; ++key) data->seasonPassInfo[key] = SeasonPassInfo{key + 1, 1, 10};
    }
    Callback_SeasonPass Claim(int32_t passIndex, const std::string& body) {
        Callback_SeasonPass got;
        got.msg = "<none>";
        scripted->SetReply("/Event/SeasonPass_Reward_New", Json(body));
        game->SeasonPass_Reward(kUser, passIndex, 0, true, [&](const Callback_SeasonPass& r) { got = r; });
        Answer();
        return got;
    }
};

// Numbers travel as quoted text and flags as "True" or "False" with a capital, so a change of
// casing fails here.
TEST_F(SeasonPassTest, BodiesInKeyOrder) {
    ExpectBodies({
        {"/Event/SeasonPass_Load_Info_New", [](auto& g, auto cb) { g.Load_SeasonPass_Info(7, cb); },
         R"({"season":"7"})"},
        {"/Event/SeasonPass_Load_My_New", [](auto& g, auto cb) { g.SeasonPass_Load(kUser, cb); },
         R"({"user_index":"1234"})"},
        {"/Event/SeasonPass_Reward_New",
         [](auto& g, auto cb) { g.SeasonPass_Reward(kUser, 31, 1, false, [cb](auto& r) { cb(r.msg); }); },
         R"({"user_index":"1234","pass_index":"31","pass_grade":"1","pass_isitem":"False"})"},
        {"/Event/SeasonPass_Daily_Ruby",
         [](auto& g, auto cb) { g.SeasonPass_Daily_Ruby(kUser, true, false, cb); },
         R"({"user_index":"1234","is_special":"True","is_premium":"False"})"},
        {"/Event/SeasonPass_Level_Up_New", [](auto& g, auto cb) { g.SeasonPass_Level_Up(kUser, cb); },
         R"({"user_index":"1234"})"},
    });
}

// Codes are matched against a list that differs by request: NO comes back as OK from the info
// load, is an ERROR for the player's own load and stays NO for a reward. A failed transfer gives
// ERROR even when its body says OK.
TEST_F(SeasonPassTest, RepliesGiveTheirCodes) {
    const Send info = [](auto& g, auto cb) { g.Load_SeasonPass_Info(3, cb); };
    const Send load = [](auto& g, auto cb) { g.SeasonPass_Load(kUser, cb); };
    const Send ruby = [](auto& g, auto cb) { g.SeasonPass_Daily_Ruby(kUser, true, true, cb); };
    const Send level = [](auto& g, auto cb) { g.SeasonPass_Level_Up(kUser, cb); };
    const char* infoPath = "/Event/SeasonPass_Load_Info_New";
    const char* loadPath = "/Event/SeasonPass_Load_My_New";
    const char* rubyPath = "/Event/SeasonPass_Daily_Ruby";
    const char* levelPath = "/Event/SeasonPass_Level_Up_New";
    const char* rewardPath = "/Event/SeasonPass_Reward_New";
    // The ruby and level calls expect a quoted word. OK without its quotes is an ERROR, and so is
    // a quoted word that only another request accepts.
    std::vector<CodeCase> cases = {
        {"info NO passes OK", infoPath, Json(R"({"msg":"NO"})"), info, "OK"},
        {"info unlisted", infoPath, Json(R"({"msg":"ok"})"), info, "ERROR"},
        {"info failed", infoPath, Failed(R"({"msg":"OK","pass_type":[],"pass_amount":[]})"), info, "ERROR"},
        {"load NOT", loadPath, Json(R"({"msg":"NOT"})"), load, "NOT"},
        {"load unlisted", loadPath, Json(R"({"msg":"NO"})"), load, "ERROR"},
        {"reward NO", rewardPath, Json(R"({"msg":"NO"})"), kReward, "NO"},
        {"reward GOT", rewardPath, Json(R"({"msg":"GOT"})"), kReward, "GOT"},
        {"reward OK", rewardPath, Json(R"({"msg":"OK"})"), kReward, "OK"},
        {"reward unlisted", rewardPath, Json(R"({"msg":"NEED"})"), kReward, "ERROR"},
        {"reward failed", rewardPath, Failed(R"({"msg":"OK"})"), kReward, "ERROR"},
        {"ruby quoted OK2", rubyPath, Raw("OK2"), ruby, "ERROR"},
        {"ruby bare word", rubyPath, engine::ScriptedReply::Ok("OK"), ruby, "ERROR"},
        {"level unlisted", levelPath, Raw("GOT"), level, "ERROR"},
    };
    for (const char* code : {"OK", "NO", "NO1", "NO2", "GOT1", "GOT2"}) {
        cases.push_back({code, rubyPath, Raw(code), ruby, code});
    }
    for (const char* code : {"OK", "NO", "RUBY"}) cases.push_back({code, levelPath, Raw(code), level, code});
    ExpectCodes(cases);
}

TEST_F(SeasonPassTest, InfoFillsTheTableAndNoLeavesItAsItWas) {
    data->seasonPassInfo.clear();
    EXPECT_EQ(CodeOf("/Event/SeasonPass_Load_Info_New",
                     Json(R"({"msg":"OK","pass_type":[11,3,14],"pass_amount":[1,500,1]})"),
                     [&](auto cb) { game->Load_SeasonPass_Info(2, cb); }),
              "OK");
    ASSERT_EQ(data->seasonPassInfo.size(), 3u);
    // Rows are keyed by position from 0 while pass_index counts from 1, so the second entries of
    // both lists, 3 and 500, land under key 1 with pass_index 2.
    EXPECT_EQ(data->seasonPassInfo[1].pass_index, 2);
    EXPECT_EQ(data->seasonPassInfo[1].pass_type, 3);
    EXPECT_EQ(data->seasonPassInfo[1].pass_amount, 500);
    data->seasonPassInfo.clear();
    // This NO reply does carry a pass_type entry, yet the table stays empty although the caller is
    // told OK.
    EXPECT_EQ(CodeOf("/Event/SeasonPass_Load_Info_New", Json(R"({"msg":"NO","pass_type":[1]})"),
                     [&](auto cb) { game->Load_SeasonPass_Info(2, cb); }),
              "OK");
    EXPECT_TRUE(data->seasonPassInfo.empty());
}

TEST_F(SeasonPassTest, LoadReplacesStateAndBitLists) {
    // Forty set flags would leave a true tail behind if the load wrote its 31 entries into the old
    // list instead of replacing it.
    PlayerInfoTestAccess::Edit(*player).seasonPass_Normal.assign(40, true);
    const std::string body =
        R"({"msg":"OK","pass_level":12,"pass_exp":7,"pass_normal":5,"pass_special":0,"pass_premium":-1,)"
        R"("pass_daily_special":true,"pass_daily_premium":false,"pass_daily_adventure":true,)"
        R"("pass_daily_top":false,"pass_daily_raid":true})";
    ASSERT_EQ(CodeOf("/Event/SeasonPass_Load_My_New", Json(body),
                     [&](auto cb) { game->SeasonPass_Load(kUser, cb); }),
              "OK");
    EXPECT_EQ(player->Record().seasonPass_Level, 12);
    EXPECT_EQ(player->Record().seasonPass_Exp, 7);
    // The numbers are read as bit masks from the lowest bit: 5 is binary 101, so entries 0 and 2
    // are true. The values 5 and 0 give 31 entries, while -1 has all bits set and gives 32, the
    // last one for the sign bit.
    std::vector<bool> five(31, false);
    five[0] = five[2] = true;
    EXPECT_EQ(player->Record().seasonPass_Normal, five);
    EXPECT_EQ(player->Record().seasonPass_Special, std::vector<bool>(31, false));
    EXPECT_EQ(player->Record().seasonPass_Premium, std::vector<bool>(32, true));
    EXPECT_TRUE(player->Record().seasonPass_daily_special);
    EXPECT_FALSE(player->Record().seasonPass_daily_premium);
    EXPECT_TRUE(player->Record().seasonPass_daily_adventure);
    EXPECT_FALSE(player->Record().seasonPass_daily_top);
    EXPECT_TRUE(player->Record().seasonPass_daily_raid);
}

TEST_F(SeasonPassTest, ItemClaimTakesGradeAndOptionsFromTheRow) {
    struct Case {
        int32_t passType;
        int32_t grade;
        std::array<int32_t, 3> options;
    };
    // Each round uses a new key, since a user item index already held is refused.
    int32_t key = 800;
    // In these rows the grade is the pass type less ten: 11 gives 1, 12 gives 2 and 14 gives 4.
    // The reply names options 7 and 9 in all three rounds, but grade 1 keeps only the first, and
    // the third slot stays 0.
    for (const Case& c : {Case{11, 1, {7, 0, 0}}, Case{12, 2, {7, 9, 0}}, Case{14, 4, {7, 9, 0}}}) {
        SCOPED_TRACE(c.passType);
        data->seasonPassInfo[4].pass_type = c.passType;
        calls.clear();
        const Callback_SeasonPass r =
            Claim(5, R"({"msg":"OK2","reward_item_user_index":)" + std::to_string(key) +
                         R"(,"reward_item_index":405,"reward_item_option_1":7,"reward_item_option_2":9})");
        EXPECT_EQ(r.msg, "OK2");
        EXPECT_EQ(r.detail_index, key);
        ASSERT_EQ(player->Record().invenItems.count(key), 1u);
        const InvenItem& item = player->Record().invenItems.at(key);
        EXPECT_EQ(item.invenIdx, key);
        EXPECT_EQ(item.itemIdx, 405);
        EXPECT_EQ(item.itemType, 4);
        EXPECT_EQ(item.itemGrade, c.grade);
        EXPECT_EQ(item.randomOption, c.options);
        EXPECT_EQ(item.itemLv, 1);
        EXPECT_TRUE(item.isNew);
        EXPECT_EQ(calls, (std::vector<std::string>{"UpdateNewItemCount(1)", "InitInvenPage(1)"}));
        ++key;
    }
    // A token claim puts reward_item_index into detail_index, where an item claim puts the user
    // item index.
    const Callback_SeasonPass token = Claim(5, R"({"msg":"TOKEN","reward_item_index":6})");
    EXPECT_EQ(token.msg, "TOKEN");
    EXPECT_EQ(token.detail_index, 6);
}

TEST_F(SeasonPassTest, ItemClaimThatDoesNotFitAddsNothing) {
    data->seasonPassInfo[4].pass_type = 13;
    // The tail of a reply: it starts with a comma and closes the object, so a body that uses it
    // has to stop right after its reward_item_user_index value.
    const std::string item = R"(,"reward_item_index":405,"reward_item_option_1":1,"reward_item_option_2":2})";
    struct Case {
        const char* name;
        int32_t passIndex;
        std::string body;
    };
    data->seasonPassInfo[6].pass_type = 3;  // not an item row
    // Pass index 200 lies beyond the 90 rows of the fixture, and pass index 7 reads key 6, set to
    // type 3 above.
    const std::vector<Case> cases = {
        {"user item index already held", 5, R"({"msg":"OK2","reward_item_user_index":500)" + item},
        {"row the table lacks", 200, R"({"msg":"OK2","reward_item_user_index":900)" + item},
        {"row that is not an item", 7, R"({"msg":"OK2","reward_item_user_index":900)" + item},
        {"item the item table lacks", 5,
         R"({"msg":"OK2","reward_item_user_index":900,"reward_item_index":999,"reward_item_option_1":1,)"
         R"("reward_item_option_2":2})"},
        {"option missing", 5, R"({"msg":"OK2","reward_item_user_index":900,"reward_item_index":405})"},
        {"token without index", 5, R"({"msg":"TOKEN"})"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        calls.clear();
        const size_t items = player->Record().invenItems.size();
        const Callback_SeasonPass r = Claim(c.passIndex, c.body);
        // A refused claim is all or nothing: the OK2 or TOKEN in the reply becomes ERROR, no index
        // is passed on, no item is stored and nothing is refreshed.
        EXPECT_EQ(r.msg, "ERROR");
        EXPECT_EQ(r.detail_index, 0);
        EXPECT_EQ(player->Record().invenItems.size(), items);
        EXPECT_TRUE(calls.empty());
    }
}

TEST_F(SeasonPassTest, LevelPurchaseKeepsThePriceTheBackendNames) {
    const auto level = [this](auto cb) { game->SeasonPass_Level_Up(kUser, cb); };
    const char* path = "/Event/SeasonPass_Level_Up_New";
    EXPECT_EQ(CodeOf(path, Json(R"({"msg":"OK","price":80})"), level), "OK");
    ASSERT_TRUE(game->passLevelPrice.has_value());
    EXPECT_EQ(*game->passLevelPrice, 80);
    // A plain quoted OK names no price, and it also drops the 80 kept from the purchase before, so
    // an old price can't be taken for the new one.
    EXPECT_EQ(CodeOf(path, Raw("OK"), level), "OK");
    EXPECT_FALSE(game->passLevelPrice.has_value());
    // A price below zero or missing is a failure, never a ruby gift.
    EXPECT_EQ(CodeOf(path, Json(R"({"msg":"OK","price":-5})"), level), "ERROR");
    EXPECT_EQ(CodeOf(path, Json(R"({"msg":"OK"})"), level), "ERROR");
    EXPECT_FALSE(game->passLevelPrice.has_value());
    EXPECT_EQ(CodeOf(path, Json(R"({"msg":"RUBY"})"), level), "RUBY");
}

}  // namespace
}  // namespace backend_api_test

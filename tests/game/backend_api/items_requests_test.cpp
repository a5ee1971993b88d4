/*
 * Tests the item requests: equipping, upgrading, fusing, disassembling, loading, bookmarking and
 * rerolling options. Shared senders feed the body and code tables, and further tests check what a
 * reply changes. Some results go straight into the player's bag, while others are parked in fields
 * of the game, such as refundGold or newOptionIdx, or handed over in a record for the caller to
 * apply. The tests therefore also check what must stay untouched.
 */
#include <string>
#include <vector>

#include "tests/game/backend_api/economy_fixture.h"
#include "tests/support/player_info_test_access.h"
#include "tests/support/record_items.h"

namespace backend_api_test {
namespace {

// Most senders work on item 500, which the tests below also edit and look up in the bag.
const Send kUpgrade = [](auto& g, auto cb) { g.Upgrade_Item(kUser, 500, 1, true, cb); };
const Send kMulti = [](auto& g, auto cb) { g.Upgrade_Item_Multi(kUser, 500, 1, false, 5, cb); };
const Send kCombine = [](auto& g, auto cb) { g.Combine_Item(kUser, 500, 1, 2, 501, 502, cb); };
const Send kLoad = [](auto& g, auto cb) { g.Item_Load(kUser, cb); };
const Send kBookmark = [](auto& g, auto cb) { g.Item_Bookmark(kUser, 500, cb); };
const Send kReroll = [](auto& g, auto cb) { g.Buy_Option_Reroll(kUser, 500, 0, 2, 7, cb); };
// The last argument, grade 3, is sent as item_grade 4: grades count from 0 here and from 1 on the
// wire.
const Send kRerollRuby = [](auto& g, auto cb) { g.Buy_Option_Reroll_Ruby(kUser, 500, 2, 7, 3, cb); };
// Disassembly hands its callback a record, so this sender cuts it down to the message to fit the
// code table. The totals are checked in a test of their own.
const Send kDisassemble = [](auto& g, auto cb) {
    g.Disassemble_Item(kUser, "500,501", [cb](const Disassemble_Output& r) { cb(r.callback_msg); });
};

using ItemTest = EconomyTest;

TEST_F(ItemTest, BodiesInKeyOrder) {
    // Values are sent as text, flags as "True" or "False", and the keys must come in exactly this
    // order. The item list for disassembly is passed along as the one string "500,501".
    ExpectBodies({
        {"/User/Equip_Item_New_2", [](auto& g, auto cb) { g.Equip_Item_New(kUser, 2, 0, 4, cb); },
         R"({"user_index":"1234","hero_index":"2","user_item_index":"0","item_type":"4"})"},
        {"/User/Upgrade_Item_New", kUpgrade,
         R"({"user_index":"1234","user_item_index":"500","item_type":"1","ishighest":"True"})"},
        {"/User/Upgrade_Item_Multi", kMulti,
         R"({"user_index":"1234","user_item_index":"500","item_type":"1","ishighest":"False","upgrade_level":"5"})"},
        {"/User/Combine_Item_New_2", kCombine,
         R"({"user_index":"1234","user_item_index":"500","item_type":"1","item_option_type":"2",)"
         R"("user_item_index_2":"501","user_item_index_3":"502"})"},
        {"/User/Disassemble_Items", kDisassemble, R"({"user_index":"1234","string_text":"500,501"})"},
        {"/User/Item_Load", kLoad, R"({"user_index":"1234"})"},
        {"/User/Item_Bookmark", kBookmark, R"({"user_index":"1234","int_index":"500"})"},
        {"/User/Buy_Option_Reroll_New", kReroll,
         R"({"user_index":"1234","user_item_index":"500","hero_index":"0","item_option_order":"2",)"
         R"("item_option_type":"7"})"},
        {"/User/Buy_Option_Reroll_Ruby_New", kRerollRuby,
         R"({"user_index":"1234","user_item_index":"500","hero_index":"2","item_option_type":"7","item_grade":"4"})"},
    });
}

TEST_F(ItemTest, RepliesGiveTheirListedCodes) {
    // Raw and JSON replies are not interchangeable, so a row must use the form its request reads.
    // Disassembly passes on any msg, even lower-case ok, but a failed status still gives ERROR.
    // For the bookmark both OK and NO are normal results, telling whether the mark is now set or
    // cleared.
    ExpectCodes({
        {"upgrade OK", "/User/Upgrade_Item_New", Raw("OK"), kUpgrade, "OK"},
        {"upgrade GOLD", "/User/Upgrade_Item_New", Raw("GOLD"), kUpgrade, "GOLD"},
        {"upgrade SCROLL", "/User/Upgrade_Item_New", Raw("SCROLL"), kUpgrade, "SCROLL"},
        {"upgrade MAX", "/User/Upgrade_Item_New", Raw("MAX"), kUpgrade, "MAX"},
        {"upgrade unlisted", "/User/Upgrade_Item_New", Raw("NEED"), kUpgrade, "ERROR"},
        {"multi MAX", "/User/Upgrade_Item_Multi", Raw("MAX"), kMulti, "MAX"},
        {"multi failed", "/User/Upgrade_Item_Multi", Failed("\"OK\""), kMulti, "ERROR"},
        {"combine GRADE", "/User/Combine_Item_New_2", Json(R"({"msg":"GRADE"})"), kCombine, "GRADE"},
        {"combine unlisted", "/User/Combine_Item_New_2", Json(R"({"msg":"NO"})"), kCombine, "ERROR"},
        {"disassemble passes any code", "/User/Disassemble_Items", Json(R"({"msg":"NEED"})"), kDisassemble,
         "NEED"},
        {"disassemble lower case", "/User/Disassemble_Items", Json(R"({"msg":"ok"})"), kDisassemble, "ok"},
        {"disassemble failed", "/User/Disassemble_Items", Failed(R"({"msg":"OK"})"), kDisassemble, "ERROR"},
        {"load NO", "/User/Item_Load", Json(R"({"msg":"NO"})"), kLoad, "NO"},
        {"bookmark set", "/User/Item_Bookmark", Raw("OK"), kBookmark, "OK"},
        {"bookmark cleared", "/User/Item_Bookmark", Raw("NO"), kBookmark, "NO"},
        {"reroll NEED", "/User/Buy_Option_Reroll_New", Json(R"({"msg":"NEED"})"), kReroll, "NEED"},
        {"ruby reroll NO", "/User/Buy_Option_Reroll_Ruby_New", Json(R"({"msg":"NO"})"), kRerollRuby, "NO"},
        {"ruby reroll unlisted", "/User/Buy_Option_Reroll_Ruby_New", Json(R"({"msg":"GOLD"})"), kRerollRuby,
         "ERROR"},
    });
}

TEST_F(ItemTest, FusionStoresRefundsAndTheNewOptionOnlyForOptionOpeningGrades) {
    struct Case {
        int32_t grade;
        int32_t option;
        const char* chat;
    };
    // The cases run through grades 0 to 5. The new option 55 is stored for grades 0, 1 and 5,
    // while 2, 3 and 4 keep the old value. Announcements start at grade 3, with a different hook
    // for each of 3, 4 and 5.
    for (const Case& c : {Case{0, 55, ""}, Case{1, 55, ""}, Case{2, 9, ""}, Case{3, 9, "Chat_Item(101)"},
                          Case{4, 9, "Chat_Item_Legend(101)"}, Case{5, 55, "Chat_Item_Epic(101)"}}) {
        SCOPED_TRACE(c.grade);
        calls.clear();
        // 9 is a marker: it survives where the fusion must not store an option, and 55 replaces it
        // where it must.
        game->newRandomOptionIdx = 9;
        record_items::Edit(*player, 500, [&](InvenItem& edited) { edited.itemGrade = c.grade; });
        // Reset on each pass, so the fusion's single count always shows as 1.
        PlayerInfoTestAccess::Edit(*player).userWeeklyMissionInfo[6] = 0;
        EXPECT_EQ(Run("/User/Combine_Item_New_2",
                      Json(R"({"msg":"OK","new_option":55,"refund_gold":300,"refund_scroll":4})"), kCombine),
                  "OK");
        EXPECT_EQ(game->newRandomOptionIdx, c.option);
        EXPECT_EQ(game->refundGold, 300);
        EXPECT_EQ(game->refundScroll, 4);
        EXPECT_EQ(player->Record().userWeeklyMissionInfo[6], 1);
        std::vector<std::string> expected;
        if (*c.chat) expected.push_back(c.chat);
        expected.push_back("CanRewardWeeklyMission");
        // The whole list is compared, so an announcement has to come before the weekly mission
        // check, and no other hook may fire.
        EXPECT_EQ(calls, expected);
        EXPECT_EQ(player->Record().invenItems.at(500).itemGrade, c.grade) << "the caller raises the grade";
    }

    calls.clear();
    game->refundGold = 1;
    // The reply offers a refund of 300, but GRADE is a refusal: the marker 1 stays in refundGold
    // and the mission count keeps the 1 from the last pass.
    EXPECT_EQ(Run("/User/Combine_Item_New_2", Json(R"({"msg":"GRADE","refund_gold":300})"), kCombine),
              "GRADE");
    EXPECT_EQ(game->refundGold, 1);
    EXPECT_EQ(player->Record().userWeeklyMissionInfo[6], 1);
    EXPECT_TRUE(calls.empty());

    // A grade 2 fusion needs no new option member.
    record_items::Edit(*player, 500, [&](InvenItem& edited) { edited.itemGrade = 2; });
    // The loop left item 500 at grade 5, which does store an option, so the grade had to be set
    // back to 2 before sending a reply without new_option.
    EXPECT_EQ(
        Run("/User/Combine_Item_New_2", Json(R"({"msg":"OK","refund_gold":1,"refund_scroll":1})"), kCombine),
        "OK");
}

TEST_F(ItemTest, DisassemblyRecordCarriesTheTotalsOnlyOnOk) {
    std::vector<Disassemble_Output> records;
    // Keeps the complete record of each answer, which the shared sender would reduce to its
    // message.
    const auto send = [&] {
        game->Disassemble_Item(kUser, "500", [&](const Disassemble_Output& r) { records.push_back(r); });
        Answer();
    };
    scripted->SetReply(
        "/User/Disassemble_Items",
        Json(R"({"msg":"OK","accumulated_gold":700,"accumulated_scroll_1":1,"accumulated_scroll_2":2,)"
             R"("accumulated_scroll_3":3,"accumulated_scroll_4":4,"accumulated_scroll_5":5,)"
             R"("accumulated_scroll_6":6,"accumulated_scroll_7":7,"accumulated_scroll_8":8})"));
    send();
    // The refusal carries gold on purpose, to show that the totals are read under OK alone:
    // records[1] must report 0 gold and no scroll list.
    scripted->SetReply("/User/Disassemble_Items", Json(R"({"msg":"NEED","accumulated_gold":700})"));
    send();
    ASSERT_EQ(records.size(), 2u);
    EXPECT_EQ(records[0].callback_msg, "OK");
    EXPECT_EQ(records[0].accumulated_gold, 700);
    // Stops the test if the list is absent, because the next line reads through it.
    ASSERT_TRUE(records[0].accumulated_scrolls);
    EXPECT_EQ(*records[0].accumulated_scrolls, (std::array<int32_t, 8>{1, 2, 3, 4, 5, 6, 7, 8}));
    EXPECT_EQ(records[1].callback_msg, "NEED");
    EXPECT_EQ(records[1].accumulated_gold, 0);
    EXPECT_FALSE(records[1].accumulated_scrolls);
    // Gold and item 500 are both unchanged even after the OK reply, so a caller that ignores the
    // record would lose the returns.
    EXPECT_EQ(player->Record().userGold, 5000) << "the caller credits the returns";
    EXPECT_EQ(player->Record().invenItems.count(500), 1u);
}

TEST_F(ItemTest, ItemLoadRebuildsTheBag) {
    // The lists run in parallel: the second entry of each one describes item key 8, which gets
    // item 102, level 9 and options 2, 3 and 4. A size of 2 afterwards shows that the loaded items
    // replace the bag and are not added to it.
    EXPECT_EQ(
        Run("/User/Item_Load",
            Json(R"({"msg":"OK","user_item_index":[7,8],"item_index":[405,102],"item_grade":[1,4],)"
                 R"("item_level":[3,9],"item_option_1":[1,2],"item_option_2":[0,3],"item_option_3":[0,4]})"),
            kLoad),
        "OK");
    ASSERT_EQ(player->Record().invenItems.size(), 2u);
    const InvenItem& item = player->Record().invenItems.at(8);
    EXPECT_EQ(item.invenIdx, 8);
    EXPECT_EQ(item.itemIdx, 102);
    EXPECT_EQ(item.itemType, 1);
    // Grade 4 in the reply is stored as 3, and the 1 for key 7 as 0, the reverse of the step made
    // when the ruby reroll sends its grade.
    EXPECT_EQ(item.itemGrade, 3);
    EXPECT_EQ(item.itemLv, 9);
    EXPECT_EQ(item.randomOption, (std::array<int32_t, 3>{2, 3, 4}));
    EXPECT_FALSE(item.isNew);
    EXPECT_EQ(player->Record().invenItems.at(7).itemGrade, 0);

    // NO leaves the two loaded items in place, although its item list is empty.
    EXPECT_EQ(Run("/User/Item_Load", Json(R"({"msg":"NO","user_item_index":[]})"), kLoad), "NO");
    EXPECT_EQ(player->Record().invenItems.size(), 2u);
    // Empty lists under OK are a valid answer meaning an empty bag, so the old items must go.
    EXPECT_EQ(Run("/User/Item_Load",
                  Json(R"({"msg":"OK","user_item_index":[],"item_index":[],"item_grade":[],"item_level":[],)"
                       R"("item_option_1":[],"item_option_2":[],"item_option_3":[]})"),
                  kLoad),
              "OK");
    EXPECT_TRUE(player->Record().invenItems.empty());
}

TEST_F(ItemTest, RerollsStoreTheNewOptionsOrMinusOne) {
    EXPECT_EQ(Run("/User/Buy_Option_Reroll_New", Json(R"({"msg":"OK","item_option_index":31})"), kReroll),
              "OK");
    EXPECT_EQ(game->newOptionIdx, 31);
    EXPECT_EQ(Run("/User/Buy_Option_Reroll_New", Json(R"({"msg":"NEED"})"), kReroll), "NEED");
    EXPECT_EQ(game->newOptionIdx, -1);
    // The field already holds -1 from the refusal above, so a fresh value is needed to see the
    // failed reply reset it.
    game->newOptionIdx = 5;
    EXPECT_EQ(Run("/User/Buy_Option_Reroll_New", Failed("{}"), kReroll), "ERROR");
    EXPECT_EQ(game->newOptionIdx, -1);

    // The ruby reroll has three fields of its own, newOptionIdx_1 to newOptionIdx_3, apart from
    // the single newOptionIdx.
    EXPECT_EQ(
        Run("/User/Buy_Option_Reroll_Ruby_New",
            Json(R"({"msg":"OK","item_option_index_1":1,"item_option_index_2":2,"item_option_index_3":3})"),
            kRerollRuby),
        "OK");
    EXPECT_EQ(game->newOptionIdx_1, 1);
    EXPECT_EQ(game->newOptionIdx_3, 3);
    // A refusal resets all three fields to -1, so options from the earlier OK cannot be taken for
    // the result of this request.
    EXPECT_EQ(Run("/User/Buy_Option_Reroll_Ruby_New", Json(R"({"msg":"NO"})"), kRerollRuby), "NO");
    EXPECT_EQ(game->newOptionIdx_1, -1);
    EXPECT_EQ(game->newOptionIdx_2, -1);
    EXPECT_EQ(game->newOptionIdx_3, -1);
}

}  // namespace
}  // namespace backend_api_test

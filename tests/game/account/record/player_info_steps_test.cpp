#include <functional>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "tests/game/account/record/record_fixture.h"

namespace record_test {
namespace {

// A step aimed outside the list it writes changes nothing of the record (a reply naming an entry the
// record does not hold must not write past a list); the same step inside the list makes its change.
TEST_F(RecordTest, StepsAimedOutsideTheirListsChangeNothing) {
    PlayerRecord& fields = PlayerInfoTestAccess::Edit(*record);
    fields.my_chroma.assign(4, false);
    fields.special_shop_flags.assign(3, false);
    fields.userHeroTokenInfo.assign(5, 0);
    fields.userDailyMissionInfo.assign(15, 0);
    fields.userDailyMissionClear = 0;
    fields.userWeeklyMissionClear = 0;
    fields.userTaxRewardCount.assign(10, 0);

    struct Row {
        std::string what;
        std::function<void(PlayerInfo&)> step;
    };
    const std::vector<int32_t> longCounts(12, 7);
    const std::vector<Row> outside = {
        {"chroma past the list", [](PlayerInfo& p) { p.GrantChroma(4); }},
        {"negative chroma", [](PlayerInfo& p) { p.GrantChroma(-1); }},
        {"shop flag past the list", [](PlayerInfo& p) { p.MarkSpecialShopFlag(3); }},
        {"equipment slot past the slots", [](PlayerInfo& p) { p.SetEquippedSlot(6, 99, 6); }},
        {"negative equipment slot", [](PlayerInfo& p) { p.SetEquippedSlot(-1, 99, 6); }},
        {"hero tokens past the list", [](PlayerInfo& p) { p.AddHeroTokens(5, 3); }},
        {"daily count past the list", [](PlayerInfo& p) { p.CountMission(PlayerInfo::Counter::Daily, 15); }},
        {"daily claim bit 32", [](PlayerInfo& p) { p.ClaimDailyMission(32); }},
        {"negative daily claim bit", [](PlayerInfo& p) { p.ClaimDailyMission(-1); }},
        {"negative achievement paid", [](PlayerInfo& p) { p.AddAchieveRewardPaid(-1, 1); }},
        {"negative skin", [](PlayerInfo& p) { p.MarkSkinOwned(-1); }},
        {"negative season pass entry", [](PlayerInfo& p) { p.MarkSeasonPassReward(0, -1); }},
    };
    for (const Row& row : outside) {
        SCOPED_TRACE(row.what);
        row.step(*record);
        EXPECT_EQ(record->Record().my_chroma, std::vector<bool>(4, false));
        EXPECT_EQ(record->Record().special_shop_flags, std::vector<bool>(3, false));
        EXPECT_EQ(record->Record().equippedItemInvenIdx, std::vector<int32_t>(6, 0));
        EXPECT_EQ(record->Record().userHeroTokenInfo, std::vector<int32_t>(5, 0));
        EXPECT_EQ(record->Record().userDailyMissionInfo, std::vector<int32_t>(15, 0));
        EXPECT_EQ(record->Record().userDailyMissionClear, 0);
        EXPECT_EQ(record->Record().userAchieveRewardInfo, std::vector<int32_t>(14, 0));
        EXPECT_EQ(record->Record().my_skin, std::vector<bool>(3, false));
        EXPECT_TRUE(record->Record().seasonPass_Normal.empty());
    }
    // A reply longer than the list fills the list and no further.
    record->ReceiveTax(longCounts);
    EXPECT_EQ(record->Record().userTaxRewardCount, std::vector<int32_t>(10, 7));

    // Inside their lists the same steps make their change; the mark lists that grow take the entry.
    record->GrantChroma(3);
    record->MarkSpecialShopFlag(2);
    record->SetEquippedSlot(5, 99, 6);
    record->AddHeroTokens(4, 3);
    record->ClaimDailyMission(31);
    record->ClaimWeeklyMission(0);
    record->MarkSkinOwned(4);
    record->MarkSeasonPassReward(0, 2);
    EXPECT_TRUE(record->Record().my_chroma[3]);
    EXPECT_TRUE(record->Record().special_shop_flags[2]);
    EXPECT_EQ(record->Record().equippedItemInvenIdx[5], 99);
    EXPECT_EQ(record->Record().userHeroTokenInfo[4], 3);
    EXPECT_EQ(record->Record().userDailyMissionClear, static_cast<int32_t>(0x80000000u));
    EXPECT_EQ(record->Record().userWeeklyMissionClear, 1);
    EXPECT_EQ(record->Record().my_skin, (std::vector<bool>{false, false, false, false, true}));
    EXPECT_EQ(record->Record().seasonPass_Normal, (std::vector<bool>{false, false, true}));
}

// The daily missions the backend keeps as done or not (the login reads them as 0 or 1) stop at 1 however
// often the day's actions count them, so the next login reads what the screens showed; the missions it
// counts (1, 2, 9, 10, 11), the weekly missions and the achievements count on.
TEST_F(RecordTest, DailyMissionsTheBackendKeepsAsDoneOrNotStopAtOne) {
    PlayerRecord& fields = PlayerInfoTestAccess::Edit(*record);
    fields.userDailyMissionInfo.assign(15, 0);
    fields.userWeeklyMissionInfo.assign(10, 0);
    fields.userAchieveInfo.assign(14, 0);
    for (int32_t k = 0; k < 15; ++k) {
        for (int32_t n = 0; n < 3; ++n) record->CountMission(PlayerInfo::Counter::Daily, k);
    }
    for (int32_t n = 0; n < 3; ++n) {
        record->CountMission(PlayerInfo::Counter::Weekly, 1);
        record->CountMission(PlayerInfo::Counter::Achieve, 7);
    }
    EXPECT_EQ(record->Record().userDailyMissionInfo,
              (std::vector<int32_t>{1, 3, 3, 1, 1, 1, 1, 1, 1, 3, 3, 3, 1, 1, 1}));
    EXPECT_EQ(record->Record().userWeeklyMissionInfo[1], 3);
    EXPECT_EQ(record->Record().userAchieveInfo[7], 3);
}

}  // namespace
}  // namespace record_test

/*
 * Checks how the outcome of a run is paid into a player record through one CreditRun call. A test
 * sets the starting fields directly, fills a RunCredit, applies it and reads the result through
 * Record(). Goods are paid even when found items cannot be placed; the return value reports only
 * on the items. Experience, scrolls and tokens stop at the top of the int32_t range instead of
 * wrapping. Experience is added before the level check, which runs only when the credit asks for
 * it.
 */
#include <gtest/gtest.h>

#include <cstdint>
#include <limits>
#include <optional>
#include <vector>

#include "tests/game/account/record/record_fixture.h"
#include "tests/support/player_info_test_access.h"
#include "tests/support/record_items.h"

namespace {

using record_test::RecordTest;

// Starts from known balances and two scrolls of each of the 13 kinds, so expected totals can be
// worked out by hand.
class RunCreditTest : public RecordTest {
protected:
    RunCreditTest() {
        PlayerInfoTestAccess::Edit(*record).userGold = 1000;
        PlayerInfoTestAccess::Edit(*record).userExp = 50;
        record->FillScrolls(std::vector<int32_t>(13, 2));
        owned.invenIdx = 501;
        owned.itemIdx = 4;
        owned.itemGrade = 5;
        owned.itemLv = 30;
        record_items::Put(*record, owned);
    }
    // Kept so that each row can rebuild a bag holding just this item.
    InvenItem owned;
};

TEST_F(RunCreditTest, GoodsAreCreditedAndFoundItemsOnlyWhereTheyFit) {
    struct Case {
        const char* name;
        std::vector<int32_t> items;
        // Index for the first found item, the next ones following it; nullopt means that none was
        // named.
        std::optional<int32_t> first;
        bool placed;
    };
    // With no items there is nothing to place, so a missing index still counts as success.
    // Starting at 500, two items need 500 and 501; the second is owned, so neither is placed.
    const Case cases[] = {
        {"no items", {}, std::nullopt, true},
        {"items under free indexes", {1, 3}, 600, true},
        {"items and no index named", {1, 3}, std::nullopt, false},
        {"an item under an owned index", {1, 3}, 500, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // The rows share one record, so balances, scrolls and bag are put back first; otherwise
        // gold would grow by 300 with each row.
        PlayerInfoTestAccess::Edit(*record).userGold = 1000;
        PlayerInfoTestAccess::Edit(*record).userExp = 50;
        record->FillScrolls(std::vector<int32_t>(13, 2));
        record->ReplaceInvenItems({{owned.invenIdx, owned}});
        RunCredit credit;
        credit.gold = 300;
        credit.exp = 25;
        // Nine entries for 13 kinds: the kinds not listed gain nothing. Kind 0 goes from 2 to 3,
        // kind 8 from 2 to 9, and the others stay at 2.
        credit.scrolls = {1, 0, 0, 0, 0, 0, 0, 0, 7};
        credit.foundItems = c.items;
        credit.firstItemIndex = c.first;
        EXPECT_EQ(record->CreditRun(credit), c.placed);
        // Goods are credited whether or not the items fit.
        EXPECT_EQ(record->Record().userGold, 1300);
        EXPECT_EQ(record->Record().userExp, 75);
        EXPECT_EQ(record->Record().userScrollInfo,
                  (std::vector<int32_t>{3, 2, 2, 2, 2, 2, 2, 2, 9, 2, 2, 2, 2}));
        EXPECT_EQ(record->Record().invenItems.at(501).itemIdx, 4) << "the owned item stays";
        EXPECT_EQ(record->Record().invenItems.at(501).itemGrade, 5);
        const size_t added = c.placed ? c.items.size() : 0;
        ASSERT_EQ(record->Record().invenItems.size(), 1 + added);
        for (size_t i = 0; i < added; ++i) {
            // Reading c.first is sound here because `added` is above zero only in the row that
            // names an index.
            const InvenItem& item = record->Record().invenItems.at(*c.first + static_cast<int32_t>(i));
            EXPECT_EQ(item.itemIdx, c.items[i]);
            EXPECT_TRUE(item.isNew);
        }
    }
}

// A run credit is more lenient than AddScrolls, which refuses an overflow or a short list: here
// the count is capped and the list is extended.
TEST_F(RunCreditTest, CountersStayInTheIntRangeAndAShortScrollListIsCompleted) {
    PlayerInfoTestAccess::Edit(*record).userExp = std::numeric_limits<int32_t>::max() - 1;
    // One entry instead of 13. The credit extends the list with zeros before adding, so kind 8
    // becomes 0 + 4 and kind 12 stays 0.
    PlayerInfoTestAccess::Scrolls(*record) = {std::numeric_limits<int32_t>::max()};
    RunCredit credit;
    credit.exp = 10;
    credit.scrolls = {5, 0, 0, 0, 0, 0, 0, 0, 4};
    EXPECT_TRUE(record->CreditRun(credit));
    EXPECT_EQ(record->Record().userExp, std::numeric_limits<int32_t>::max());
    // An ASSERT, since indexing a vector past its end below would be undefined behaviour.
    ASSERT_EQ(record->Record().userScrollInfo.size(), 13u);
    EXPECT_EQ(record->Record().userScrollInfo[0], std::numeric_limits<int32_t>::max());
    EXPECT_EQ(record->Record().userScrollInfo[8], 4);
    EXPECT_EQ(record->Record().userScrollInfo[12], 0);
}

TEST_F(RunCreditTest, MissionCountsClearsEnergyAndTokensAreCreditedWithTheGoods) {
    struct Case {
        const char* name;
        // Each element adds one to the entry it names, so naming an entry twice counts twice.
        std::vector<RunCredit::MissionCount> missions;
        std::optional<int32_t> chapterClear;
        std::optional<int32_t> hellClear;
        std::vector<int32_t> daily;
        std::vector<int32_t> weekly;
        int32_t achieve11;
        int32_t chapterAfter;
        int32_t hellAfter;
    };
    using C = MissionCounter;
    // Counting {0, 5, 0} with daily entry 1 twice and entry 2 once gives {0, 7, 1}. The lists hold
    // 3, 2 and 14 entries, so 3, 2 and 14 are the first positions past their ends; such counts are
    // dropped without failing the credit. Clear progress only rises: 140 replaces 120, 100 does
    // not.
    const Case cases[] = {
        {"nothing counted", {}, std::nullopt, std::nullopt, {0, 5, 0}, {0, 2}, 4, 120, 60},
        {"daily, weekly and an achievement, an entry counted twice",
         {{C::Daily, 1}, {C::Daily, 2}, {C::Daily, 1}, {C::Weekly, 1}, {C::Achieve, 11}},
         std::nullopt,
         std::nullopt,
         {0, 7, 1},
         {0, 3},
         5,
         120,
         60},
        {"entries outside the filled lists are not counted",
         {{C::Daily, -1}, {C::Daily, 3}, {C::Weekly, 2}, {C::Achieve, 14}},
         std::nullopt,
         std::nullopt,
         {0, 5, 0},
         {0, 2},
         4,
         120,
         60},
        {"a higher chapter progress is kept", {}, 140, std::nullopt, {0, 5, 0}, {0, 2}, 4, 140, 60},
        {"a lower chapter progress leaves the record's",
         {},
         100,
         std::nullopt,
         {0, 5, 0},
         {0, 2},
         4,
         120,
         60},
        {"a higher hell progress is kept", {}, std::nullopt, 81, {0, 5, 0}, {0, 2}, 4, 120, 81},
        {"a lower hell progress leaves the record's", {}, std::nullopt, 20, {0, 5, 0}, {0, 2}, 4, 120, 60},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        PlayerRecord& fields = PlayerInfoTestAccess::Edit(*record);
        // Each row starts from the same counters, as counts left by one row would shift the next.
        fields.userDailyMissionInfo = {0, 5, 0};
        fields.userWeeklyMissionInfo = {0, 2};
        fields.userAchieveInfo.assign(14, 0);
        fields.userAchieveInfo[11] = 4;
        fields.chapter_clear = 120;
        fields.hell_clear = 60;
        fields.userGold = 1000;
        RunCredit credit;
        // Gold rides along in each row to show that dropped counts and lower progress do not hold
        // back the goods.
        credit.gold = 10;
        credit.missions = c.missions;
        credit.chapterClear = c.chapterClear;
        credit.hellClear = c.hellClear;
        EXPECT_TRUE(record->CreditRun(credit));
        EXPECT_EQ(record->Record().userGold, 1010);
        EXPECT_EQ(record->Record().userDailyMissionInfo, c.daily);
        EXPECT_EQ(record->Record().userWeeklyMissionInfo, c.weekly);
        EXPECT_EQ(record->Record().userAchieveInfo[11], c.achieve11);
        EXPECT_EQ(record->Record().chapter_clear, c.chapterAfter);
        EXPECT_EQ(record->Record().hell_clear, c.hellAfter);
    }
}

TEST_F(RunCreditTest, EnergyTokensAndARunWithoutScrollsLeaveTheRestAsItIs) {
    PlayerRecord& fields = PlayerInfoTestAccess::Edit(*record);
    // Energy is set and not added: 3 becomes 60, where a sum would give 63.
    fields.userEnergy = 3;
    fields.special_token = std::numeric_limits<int32_t>::max() - 5;
    // The two token fields behave differently: the total gains 10 and is capped, while the daily
    // figure is replaced, 40 becoming 50 and not 90.
    fields.special_token_daily = 40;
    PlayerInfoTestAccess::Scrolls(*record) = {};
    RunCredit credit;
    credit.exp = 7;
    // Without this the empty list would be completed to 13 entries, as the short list is in the
    // test above.
    credit.paysScrolls = false;
    credit.energy = 60;
    credit.specialTokens = RunCredit::SpecialTokens{10, 50};
    credit.foundItems = {1};
    EXPECT_FALSE(record->CreditRun(credit)) << "found items without an index are not placed";
    EXPECT_EQ(record->Record().userExp, 57);
    EXPECT_TRUE(record->Record().userScrollInfo.empty())
        << "a run that pays no scrolls leaves the list alone";
    EXPECT_EQ(record->Record().userEnergy, 60);
    EXPECT_EQ(record->Record().special_token, std::numeric_limits<int32_t>::max()) << "tokens saturate";
    EXPECT_EQ(record->Record().special_token_daily, 50);

    // Without energy or tokens in the credit, both stay.
    EXPECT_TRUE(record->CreditRun(RunCredit{}));
    // As energy and the daily token figure are overwritten when present, an absent value must not
    // be taken for 0, or each plain credit would wipe them.
    EXPECT_EQ(record->Record().userEnergy, 60);
    EXPECT_EQ(record->Record().special_token_daily, 50);
}

TEST_F(RunCreditTest, TheLevelUpCheckRunsOnlyWhenAsked) {
    store->levelInfo.clear();
    // Level 1 asks for 100 experience: 50 + 70 = 120 reaches level 2 with 20 left over. The 1000
    // asked for at level 2 keeps the check from climbing further.
    store->levelInfo[1] = UserLevelInfo{1, 100, 0, 0, 0};
    store->levelInfo[2] = UserLevelInfo{2, 1000, 0, 0, 0};
    for (const bool check : {false, true}) {
        SCOPED_TRACE(check ? "checked" : "not checked");
        // Both passes start from the same level, experience, rubies and counts, so the flag is the
        // only difference.
        PlayerRecord& fields = PlayerInfoTestAccess::Edit(*record);
        fields.userLevel = 1;
        fields.userExp = 50;
        fields.userRuby = 0;
        fields.userAchieveInfo.assign(14, 0);
        RunCredit credit;
        credit.exp = 70;
        credit.checkLevel = check;
        // The run's own count on the level-up entry and the level-up's both count.
        credit.missions = {{MissionCounter::Achieve, 2}};
        EXPECT_TRUE(record->CreditRun(credit));
        EXPECT_EQ(record->Record().userLevel, check ? 2 : 1);
        // Unchecked, the experience stays at 120, above the level's limit, and the level does not
        // move.
        EXPECT_EQ(record->Record().userExp, check ? 20 : 120);
        EXPECT_EQ(record->Record().userRuby, check ? 100 : 0) << "a level-up pays its rubies";
        // One count comes from the run's own mission entry; a level-up adds the second to the same
        // entry.
        EXPECT_EQ(record->Record().userAchieveInfo[2], check ? 2 : 1);
    }
}

}  // namespace

// The mastery page: the marks that ignore gold, the detail popup's values and requirement line, the
// checks of the level-up button and the price a confirmed level takes.
#include <gtest/gtest.h>

#include "tests/game/items/growth_fixture.h"
#include "tests/support/player_info_test_access.h"

namespace items_test {
namespace {

// Tests the mastery page by writing levels, gold and scrolls into the player record, selecting a
// mastery, pressing the level-up button and answering the request with a scripted reply. The price
// comes from the row of the current level, and a level is gained and paid for once the server says
// OK. The red marks on the page follow other rules than the button, as they ignore gold. Selecting
// a mastery opens the popup and must come before the press.
constexpr const char* kUpgrade = "/User/Upgrade_Mastery";

// Starts with plenty of gold and a price table that rises with the level, so charging the wrong
// row shows up as a wrong balance.
class MasteryTest : public GrowthTest {
protected:
    MasteryTest() {
        PlayerInfoTestAccess::Edit(*player).userGold = 10000000;
        // Row L is the price of going from L to L + 1: row 0 asks for 1000 gold and 1 scroll, row
        // 2 for 1200 gold and 3 scrolls.
        for (int32_t level = 0; level <= 30; ++level)
            data->upgradeMasteryInfo[level] = UpgradeInfo{level, 1000 + 100 * level, 1 + level};
    }
    int32_t Type(int32_t m) const { return data->masteryInfo.at(m).masteryType; }
    int32_t& Scrolls(int32_t m) {
        // Masteries of one type share a scroll count, stored from entry 8 on by type. The result
        // is a reference, so assigning to it changes the player record.
        return PlayerInfoTestAccess::Scrolls(*player)[static_cast<size_t>(8 + Type(m))];
    }
};

// The popup is selected once and stays open for three levels, so each press must pick up the next
// row by itself. Together they take 1000 + 1100 + 1200 = 3300 gold and 1 + 2 + 3 = 6 scrolls,
// leaving 94.
TEST_F(MasteryTest, EachLevelCostsItsOwnRowAndSetsThePercentPart) {
    const int32_t m = 0;
    const MasteryInfo& mastery = data->masteryInfo.at(m);
    Scrolls(m) = 100;
    Open();
    masteries->SelectMasteryButton(m);
    int64_t gold = player->Record().userGold;
    int32_t scrolls = Scrolls(m);
    for (int32_t level = 0; level < 3; ++level) {
        SCOPED_TRACE(level);
        const UpgradeInfo& row = data->upgradeMasteryInfo.at(level);
        Reply(kUpgrade, "OK");
        masteries->TouchLevelUpButton();
        Answer();
        gold -= row.requireGold;
        scrolls -= row.requireIngredient;
        EXPECT_EQ(player->Record().userGold, gold);
        EXPECT_EQ(Scrolls(m), scrolls);
        EXPECT_EQ(player->Record().userMasteryLevelInfo[m], level + 1);
        // The status part equals the level times the rise, so after the third level it is three
        // times the rise.
        EXPECT_EQ(player->Record().statusInfo[static_cast<size_t>(mastery.masteryStatus)].statusMasteryP,
                  (level + 1) * mastery.masteryRise);
        EXPECT_EQ(masteries->masteryLvTexts[m]->text, "Lv. " + std::to_string(level + 1));
    }
    // The day's mastery level-up is kept as done or not (1, as the next login reads); the achievement
    // counts every level.
    EXPECT_EQ(player->Record().userDailyMissionInfo[6], 1);
    EXPECT_EQ(player->Record().userAchieveInfo[5], 3);
    EXPECT_NE(LastBody(kUpgrade).find("\"byte_index\":\"" + std::to_string(mastery.masteryIdx) + "\""),
              std::string::npos);
}

TEST_F(MasteryTest, ButtonChecksInOrderAndRefusalsChangeNothing) {
    struct Case {
        const char* name;
        int32_t level;
        int64_t gold;
        int32_t scrolls;
        const char* reply;  // nullptr: no request may go out
        const char* notice;
        bool goldPanel;
    };
    // The first three cases must stop before a request; the others pass the local checks and are
    // refused by the server. Level 2 asks for 1200 gold and 3 scrolls, so a zero in one of them is
    // the sole shortage. Both maximum cases stay silent, with no notice and no gold panel.
    const Case cases[] = {
        {"level 10", 10, 10000000, 99, nullptr, nullptr, false},
        {"too little gold", 2, 0, 99, nullptr, nullptr, true},
        {"too few scrolls", 2, 10000000, 0, nullptr, "Lobby_Ingredient_Lack_Detail", false},
        {"server GOLD", 2, 10000000, 99, "GOLD", nullptr, true},
        {"server SCROLL", 2, 10000000, 99, "SCROLL", "Lobby_Ingredient_Lack_Detail", false},
        {"server MAX", 2, 10000000, 99, "MAX", nullptr, false},
        {"server ERROR", 2, 10000000, 99, "ERROR", "Lobby_ServerError_Detail", false},
    };
    Open();
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        PlayerInfoTestAccess::Edit(*player).userMasteryLevelInfo[0] = c.level;
        PlayerInfoTestAccess::Edit(*player).userGold = c.gold;
        Scrolls(0) = c.scrolls;
        masteries->SelectMasteryButton(0);
        // Clears the request log so that the count below covers this case alone.
        scripted->ClearLog();
        // The local cases get an OK reply too, so a request that slipped out would raise the level
        // and fail the checks on the record as well.
        Reply(kUpgrade, c.reply ? c.reply : "OK");
        masteries->TouchLevelUpButton();
        Answer();
        EXPECT_EQ(Sent(kUpgrade), c.reply ? 1 : 0);
        EXPECT_EQ(ShownNotice(), c.notice ? Notice(c.notice) : std::string("<none>"));
        EXPECT_EQ(GoldLackOpen(), c.goldPanel);
        EXPECT_EQ(player->Record().userMasteryLevelInfo[0], c.level);
        EXPECT_EQ(player->Record().userGold, c.gold);
        EXPECT_EQ(Scrolls(0), c.scrolls);
        if (c.notice) CloseNotice();
        // Notices and the gold panel outlive a case, so both are closed here; the next case would
        // otherwise read the old ones as its own.
        if (c.goldPanel) {
            popups->goldLackPanel->close = true;
            popups->goldLackPanel->FastClose();
        }
        masteries->ExitSelectMasteryPanel();
    }
}

TEST_F(MasteryTest, MarksAskTheCapAndScrollsButNotGold) {
    Open();
    int32_t capped = -1;
    for (const auto& [m, mastery] : data->masteryInfo)
        if (mastery.masteryMax < 10) capped = m;
    // The scenario needs a mastery whose own maximum is below 10. If the table has none, the test
    // stops here instead of using -1 as an index.
    ASSERT_GE(capped, 0);
    PlayerInfoTestAccess::Edit(*player).userGold = 0;
    Scrolls(capped) = 99;
    // The marks are refreshed by mastery type, while upImages is indexed by mastery. The call is
    // repeated after the level is edited, because writing to the record does not redraw them.
    masteries->CanLevelUpMastery(Type(capped));
    EXPECT_TRUE(Shown(masteries->upImages[capped]));
    EXPECT_TRUE(Shown(masteries->redHighlightImage));
    PlayerInfoTestAccess::Edit(*player).userMasteryLevelInfo[capped] =
        data->masteryInfo.at(capped).masteryMax;
    masteries->CanLevelUpMastery(Type(capped));
    EXPECT_FALSE(Shown(masteries->upImages[capped]));
    // At its own cap below 10 the popup still shows a price, and the button sends nothing.
    PlayerInfoTestAccess::Edit(*player).userGold = 10000000;
    // The popup switches to its maximum view at level 10, not at the mastery's own cap, so a price
    // is still drawn here. Gold and scrolls are ample, which leaves the cap as the reason that
    // nothing is sent.
    masteries->SelectMasteryButton(capped);
    EXPECT_TRUE(Shown(masteries->levelUpText));
    masteries->TouchLevelUpButton();
    Answer();
    EXPECT_EQ(Sent(kUpgrade), 0);
}

TEST_F(MasteryTest, PopupShowsMaxAtTenAndRedOnlyWhenOpened) {
    const int32_t rise = data->masteryInfo.at(0).masteryRise;
    PlayerInfoTestAccess::Edit(*player).userMasteryLevelInfo[0] = 10;
    Open();
    masteries->SelectMasteryButton(0);
    // At level 10 the ingredient text holds MAX in place of a price, while the value line still
    // shows the full effect, ten times the rise.
    EXPECT_EQ(masteries->masteryIngredientText->text, "MAX");
    EXPECT_TRUE(Shown(masteries->maxLevelText));
    EXPECT_EQ(masteries->masteryValueText->text, std::to_string(10 * rise) + "%");
    masteries->ExitSelectMasteryPanel();
    EXPECT_EQ(masteries->selectedIdx, -1);

    // 2 of 2 scrolls: after the level, 0 of 3 are left, drawn without red until the popup opens again.
    PlayerInfoTestAccess::Edit(*player).userMasteryLevelInfo[0] = 1;
    // Row 1 asks for 2 scrolls, so the level can just be paid, and row 2 then asks for 3 with none
    // left.
    Scrolls(0) = 2;
    masteries->SelectMasteryButton(0);
    Reply(kUpgrade, "OK");
    masteries->TouchLevelUpButton();
    Answer();
    // The red is a colour code inside the text itself, so the search tells whether the shortage
    // was marked. It must be missing after the level-up redraw and present once the popup is
    // selected again.
    EXPECT_EQ(masteries->masteryIngredientText->text.find("#F83537"), std::string::npos);
    masteries->SelectMasteryButton(0);
    EXPECT_NE(masteries->masteryIngredientText->text.find("#F83537"), std::string::npos);
}

}  // namespace
}  // namespace items_test

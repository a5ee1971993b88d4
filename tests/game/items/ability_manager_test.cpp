// The talent page: the cap against the account level, the price and its red dot, the checks of the
// level-up button, the flash and blink sequences around the request and the rise the reply names.
#include <gtest/gtest.h>

#include "game/items/item_rules.h"
#include "tests/game/items/growth_fixture.h"
#include "tests/support/player_info_test_access.h"

namespace items_test {
namespace {

// ReplyBody scripts the answer under this path and Sent counts requests by it, so one constant
// keeps the scripted route and the counted route the same.
constexpr const char* kUpgrade = "/User/Upgrade_Ability";

// Each test starts with ten million gold and nine talents at level 0, so price and cap only matter
// where a test changes them. Tests script a reply, press the button, and then either settle the
// request with Answer or run the whole presentation with RunUntil.
class TalentTest : public GrowthTest {
protected:
    TalentTest() {
        PlayerInfoTestAccess::Edit(*player).userGold = 10000000;
        PlayerInfoTestAccess::Edit(*player).userAbilityLevelInfo.assign(9, 0);
    }
    // Puts the whole total on talent 0 and clears the other eight, so the sum is exactly the
    // number given. The record is edited behind the page's back, which is why Set_Ability_Info
    // must run before the labels are read.
    void SetTotal(int32_t total) {
        PlayerInfoTestAccess::Edit(*player).userAbilityLevelInfo.assign(9, 0);
        PlayerInfoTestAccess::Edit(*player).userAbilityLevelInfo[0] = total;
        talents->Set_Ability_Info();
    }
    // The number goes into the body unchanged and counts from 1, so ReplyTalent(3) raises
    // userAbilityLevelInfo[2].
    void ReplyTalent(int32_t number) {
        ReplyBody(kUpgrade, "{\"msg\":\"OK\",\"ability_index\":" + std::to_string(number) + "}");
    }
    // At rest means three things together: no talent is chosen (-1), the input block is down and
    // the button can be pressed again. RunUntil waits on this for the end of the presentation.
    bool Idle() const {
        return talents->selectedAbilityIdx == -1 && !Shown(talents->blockPanel) &&
               talents->levelUpButton->interactable;
    }
};

// The cap is three talent levels per account level up to 150: level 10 gives 30, level 50 gives
// 150, and level 60 stays at 150 instead of 180.
TEST_F(TalentTest, CapFollowsTheAccountLevelAndTheButtonChecksGoldFirst) {
    struct Case {
        const char* name;
        int32_t userLevel, total;
        int64_t gold;
        bool sent;
        const char* notice;
        bool goldPanel;
        const char* totalText;
    };
    // The third case lacks both gold and room under the cap and must show only the gold panel,
    // which fixes the order of the two checks. The last case has plenty of gold but a total of
    // 150, and there the press ends without request, notice or panel.
    const Case cases[] = {
        {"level 10, total 29", 10, 29, 10000000, true, nullptr, false, " 29/30"},
        {"level 10, total 30", 10, 30, 10000000, false, "Lobby_Talent_Ability_Level_Lack_Detail", false,
         " 30/30</color>"},
        {"gold before the cap", 10, 30, 0, false, nullptr, true, " 30/30</color>"},
        {"level 50 caps at 150", 50, 149, 10000000, true, nullptr, false, " 149/150"},
        {"level 60 caps at 150", 60, 149, 10000000, true, nullptr, false, " 149/150"},
        {"total 150 does nothing", 60, 150, 10000000, false, nullptr, false, " 150/150</color>"},
    };
    // Each total from 0 through 150 gets a row with the same price of 100, so the gold in a case
    // is either ample or too little whatever its total is.
    for (int32_t t = 0; t <= 150; ++t) data->upgradeAbilityInfo[t] = UpgradeAbilityInfo{t, 100, 100 * t};
    Open();
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        PlayerInfoTestAccess::Edit(*player).userLevel = c.userLevel;
        PlayerInfoTestAccess::Edit(*player).userGold = c.gold;
        SetTotal(c.total);
        // Only a part of the label is searched for, because the numbers can sit inside colour
        // tags.
        EXPECT_NE(talents->ability_Level_Text->text.find(c.totalText), std::string::npos)
            << talents->ability_Level_Text->text;
        // Without this, Sent would also count the requests of earlier cases.
        scripted->ClearLog();
        // The scripted answer is an error on purpose: a case that does send ends with the server
        // notice and raises no talent.
        ReplyBody(kUpgrade, "{\"msg\":\"ERROR\"}");
        talents->pushLevelUpButton();
        Answer();
        EXPECT_EQ(Sent(kUpgrade), c.sent ? 1 : 0);
        EXPECT_EQ(GoldLackOpen(), c.goldPanel);
        if (c.sent) {
            EXPECT_EQ(ShownNotice(), Notice("Lobby_ServerError_Detail"));
        } else {
            EXPECT_EQ(ShownNotice(), c.notice ? Notice(c.notice) : std::string("<none>"));
        }
        EXPECT_TRUE(Idle());
        EXPECT_TRUE(popups->close);
        // A notice or gold panel left open would be read by the next case as its own result.
        if (ShownNotice() != "<none>") CloseNotice();
        if (c.goldPanel) {
            popups->goldLackPanel->close = true;
            popups->goldLackPanel->FastClose();
        }
    }
    // With no gold the price of 100 turns red and the red dot stays hidden. At 150 there is no
    // next level to pay for, so MAX replaces the price.
    PlayerInfoTestAccess::Edit(*player).userGold = 0;
    SetTotal(0);
    EXPECT_EQ(talents->goldText->text, "<color=#F83537>100</color>");
    EXPECT_FALSE(Shown(talents->redHighlightImage));
    SetTotal(150);
    EXPECT_EQ(talents->goldText->text, "MAX");
}

// The result arrives in two steps. The reply takes the price and counts the mission and the
// achievement, while the talent level and the status wait until flashes and blinks are over, so
// the record is checked once before and once after RunUntil.
TEST_F(TalentTest, FlashesNeverRepeatAndTheChosenTalentRisesAfterTheBlinks) {
    data->abilityInfo[2].abilityRise = 10;
    const int32_t slot = data->abilityInfo.at(2).abilityStatus;
    Open();
    // Gold and price are read before the press because the reply changes the gold. The price comes
    // from row 0, as the talents still total 0.
    const int64_t gold = player->Record().userGold;
    const int32_t price = data->upgradeAbilityInfo.at(0).requireGold;
    ReplyTalent(3);  // the backend counts talents from 1
    talents->pushLevelUpButton();
    // The press itself raises the input block and holds the back key, before any answer is in.
    EXPECT_TRUE(Shown(talents->blockPanel));
    EXPECT_FALSE(popups->close);
    Answer();
    // The reply took the gold and counted the mission, but the talent waits for the presentation.
    EXPECT_EQ(player->Record().userGold, gold - price);
    EXPECT_EQ(player->Record().userDailyMissionInfo[5], 1);
    EXPECT_EQ(player->Record().userAchieveInfo[4], 1);
    EXPECT_EQ(talents->levelCount, 1);
    EXPECT_EQ(player->Record().userAbilityLevelInfo[2], 0);
    ASSERT_TRUE(RunUntil([&] { return Idle(); }));
    const std::vector<int32_t>& flashes = talents->flashHistory;
    ASSERT_GE(flashes.size(), 13u);  // at least 8, then 5 more
    ASSERT_LE(flashes.size(), 17u);  // the reply came early: at most 12, then 5 more
    // Only neighbours must differ: 3, 5, 3 passes and 3, 3 fails. The size check above guarantees
    // that a first entry exists.
    EXPECT_NE(flashes[0], 0);
    for (size_t i = 1; i < flashes.size(); ++i) EXPECT_NE(flashes[i], flashes[i - 1]) << i;
    EXPECT_EQ(player->Record().userAbilityLevelInfo[2], 1);
    // One level at a rise of 10 takes the status from 0 to 10, the same two numbers the result
    // texts show.
    EXPECT_EQ(player->Record().statusInfo[static_cast<size_t>(slot)].statusAbility, 10);
    EXPECT_EQ(talents->abilityResultPreValueText->text, "0");
    EXPECT_EQ(talents->abilityResultValueText->text, "10");
    EXPECT_EQ(talents->abilityLevelText[2]->text, "Lv. 1");
}

// Talent 5 goes from level 3 to 4 at 10 a level, so the texts read 30% and 40%. The status gains
// only this one step of 10, since the three earlier levels were written straight into the record.
TEST_F(TalentTest, PercentTalentsRiseTheirPercentPartAndShowPercent) {
    data->abilityInfo[5].abilityRise = 10;
    const int32_t slot = data->abilityInfo.at(5).abilityStatus;
    PlayerInfoTestAccess::Edit(*player).userAbilityLevelInfo[5] = 3;
    Open();
    ReplyTalent(6);
    talents->pushLevelUpButton();
    // Waiting for the level as well keeps an idle page on which nothing rose from ending the wait.
    ASSERT_TRUE(RunUntil([&] { return Idle() && player->Record().userAbilityLevelInfo[5] == 4; }));
    EXPECT_EQ(player->Record().statusInfo[static_cast<size_t>(slot)].statusAbilityP, 10);
    EXPECT_EQ(talents->abilityResultPreValueText->text, "30%");
    EXPECT_EQ(talents->abilityResultValueText->text, "40%");
}

TEST_F(TalentTest, RefusalsStopTheFlashingAndChangeNothing) {
    struct Case {
        const char* body;
        const char* notice;
        bool goldPanel;
    };
    // An OK alone is not enough: index 42 lies outside the nine talents and is treated as a server
    // error. The last body is a bare JSON string, which has no msg field to read.
    const Case cases[] = {
        {"{\"msg\":\"GOLD\"}", nullptr, true},
        {"{\"msg\":\"LEVEL\"}", "Lobby_UserLevel_Lack_Detail", false},
        {"{\"msg\":\"OK\",\"ability_index\":42}", "Lobby_ServerError_Detail", false},
        {"\"ERROR\"", "Lobby_ServerError_Detail", false},
    };
    Open();
    for (const Case& c : cases) {
        SCOPED_TRACE(c.body);
        const int64_t gold = player->Record().userGold;
        ReplyBody(kUpgrade, c.body);
        talents->pushLevelUpButton();
        Answer();
        EXPECT_TRUE(Idle());
        EXPECT_TRUE(popups->close);
        EXPECT_EQ(player->Record().userGold, gold);
        EXPECT_EQ(talents->levelCount, 0);
        EXPECT_EQ(player->Record().userDailyMissionInfo[5], 0);
        EXPECT_EQ(player->Record().userAchieveInfo[4], 0);
        // No talent may stay lit once the flashing has been cut short.
        for (const auto& effect : talents->abilityEffetGO) EXPECT_FALSE(Shown(effect));
        EXPECT_EQ(GoldLackOpen(), c.goldPanel);
        EXPECT_EQ(ShownNotice(), c.notice ? Notice(c.notice) : std::string("<none>"));
        if (c.notice) CloseNotice();
        if (c.goldPanel) {
            popups->goldLackPanel->close = true;
            popups->goldLackPanel->FastClose();
        }
    }
}

TEST_F(TalentTest, ItemFactorTalentPutsTheWornItemsBackAtTheNewFactor) {
    const int32_t ring = AddItem(9, 0, 10);
    // The slot lookup is dereferenced without a check, so item 9 must be of a type that can be
    // worn.
    Wear(*item_rules::EquipSlotOfType(data->itemInfo.at(9).itemType), ring);
    data->abilityInfo[7].abilityRise = 50;
    Open();
    const int32_t slot = data->itemInfo.at(9).itemStatusType;
    const int32_t before = player->Record().statusInfo[static_cast<size_t>(slot)].statusItem;
    // The item has to give something at the old factor, or the comparison at the end would prove
    // little.
    ASSERT_GT(before, 0);
    ReplyTalent(8);
    talents->pushLevelUpButton();
    ASSERT_TRUE(RunUntil([&] { return Idle() && player->Record().userAbilityLevelInfo[7] == 1; }));
    // Value is worked out after the rise, so equality means the old amount was taken off before
    // the new one went on. Adding on top would leave the status too high.
    EXPECT_EQ(player->Record().statusInfo[static_cast<size_t>(slot)].statusItem, Value(ring));
    EXPECT_GT(Value(ring), before);
}

// Talents 3 and 4 get the same level 2 and rise 5, so both total 10 and only the percent sign
// tells them apart.
TEST_F(TalentTest, ExplainBubbleShowsTheValueWithPercentFromTalentFour) {
    data->abilityInfo[3].abilityRise = 5;
    data->abilityInfo[4].abilityRise = 5;
    PlayerInfoTestAccess::Edit(*player).userAbilityLevelInfo[3] = 2;
    PlayerInfoTestAccess::Edit(*player).userAbilityLevelInfo[4] = 2;
    Open();
    // The rule, then what the levels give so far on a line of its own.
    const struct {
        int32_t talent;
        const char* total;
    } cases[] = {{3, "+10"}, {4, "+10%"}};
    for (const auto& c : cases) {
        talents->ShowAbilityExplain(c.talent);
        const std::string& shown = talents->abilityExplainText->text;
        const std::string rule = data->abilityInfo.at(c.talent).abilityDetail + "\n";
        EXPECT_EQ(shown.substr(0, rule.size()), rule);
        // The search starts behind the rule, so digits inside the rule's own text cannot pass for
        // the total.
        EXPECT_NE(shown.find(c.total, rule.size()), std::string::npos) << shown;
        EXPECT_EQ(shown.substr(shown.size() - std::string(c.total).size()), c.total) << shown;
    }
}

// In units of kExplainSeconds, the second look comes at 0.6. At 1.2 the first look's time is over
// but the bubble still stands, and at 1.8 it is gone because the second look ended at 1.6.
TEST_F(TalentTest, ExplainBubbleGoesAwayByItselfAndEachNewLookKeepsItForItsOwnTime) {
    Open();
    ASSERT_TRUE(talents->abilityExplainRect);
    engine::GameObject* bubble = talents->abilityExplainRect->gameObject();
    talents->ShowAbilityExplain(0);
    EXPECT_TRUE(bubble->activeSelf());
    StepSeconds(AbilityManager::kExplainSeconds * 0.6f);
    talents->ShowAbilityExplain(1);  // a second look starts the time again
    StepSeconds(AbilityManager::kExplainSeconds * 0.6f);
    EXPECT_TRUE(bubble->activeSelf());
    StepSeconds(AbilityManager::kExplainSeconds * 0.6f);
    EXPECT_FALSE(bubble->activeSelf());
    talents->ShowAbilityExplain(2);
    EXPECT_TRUE(bubble->activeSelf());
    // Hiding by hand works at once and does not wait for the time to run out.
    talents->HideAbilityExplain();
    EXPECT_FALSE(bubble->activeSelf());
}

}  // namespace
}  // namespace items_test

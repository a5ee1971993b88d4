// The hero page: the stat formulas per level, star and talent 8, the list order, the active hero and its
// stored setting, the level-up, the star-up and the token unlock with their checks and replies.
#include <gtest/gtest.h>

#include "engine/storage/player_prefs.h"
#include "tests/game/items/growth_fixture.h"

namespace items_test {
namespace {

constexpr const char* kLevelUp = "/User/Upgrade_Item_New";
constexpr const char* kStarUp = "/User/Upgrade_Hero_Star";
constexpr const char* kUnlock = "/User/Combine_Hero";

class HeroPageTest : public GrowthTest {
protected:
    void SetHero(int32_t h, int32_t grade, int32_t damage, int32_t damageUp, int32_t hp, int32_t hpUp) {
        HeroInfo& design = data->heroInfo.at(h);
        design.heroGrade = grade;
        design.heroDamage = damage;
        design.heroDamageUp = damageUp;
        design.heroHp = hp;
        design.heroHpUp = hpUp;
    }
    void Preview(int32_t h) {
        heroes->TouchCharacterChangeButton();
        heroes->TouchCharacterButton(h);
    }
};

TEST_F(HeroPageTest, StatFormulasPerLevelStarAndTalentEight) {
    struct Case {
        const char* name;
        int32_t level, stars, talent8, rise;
        int32_t attack, hp;
    };
    // Base attack 100 (+10 a level), HP 1000 (+50 a level); stars add 3 attack and 20 HP each.
    const Case cases[] = {
        {"level 1, nothing else", 1, 0, 0, 2, 100, 1000},
        {"level 11 with talent 8 at 3 x 2", 11, 0, 3, 2, 212, 1590},
        {"two stars", 1, 2, 0, 2, 106, 1040},
        {"level 65, five stars, factor 110", 65, 5, 5, 2, 830, 4730},
    };
    SetHero(0, 3, 100, 10, 1000, 50);
    for (int32_t s = 1; s <= 5; ++s) data->heroStarInfo[{1, s}] = HeroStarInfo{3, 20, ""};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        data->abilityInfo[8].abilityRise = c.rise;
        player->userAbilityLevelInfo[8] = c.talent8;
        Own(0, c.level, c.stars);
        EXPECT_EQ(heroes->Calc_Hero_Atk(0), c.attack);
        EXPECT_EQ(heroes->Calc_Hero_Hp(0), c.hp);
    }
    // The product comes before the division, which truncates: 103 x 33 / 100 = 33.99 shows 33.
    SetHero(0, 3, 33, 0, 33, 0);
    data->abilityInfo[8].abilityRise = 3;
    player->userAbilityLevelInfo[8] = 1;
    Own(0, 1, 0);
    EXPECT_EQ(heroes->Calc_Hero_Atk(0), 33);
}

TEST_F(HeroPageTest, ListPutsOwnedHeroesFirstThenGradeThenIndex) {
    SetHero(2, 4, 1, 1, 1, 1);
    SetHero(9, 3, 1, 1, 1, 1);
    SetHero(5, 4, 1, 1, 1, 1);
    Own(2);
    Own(9);
    Own(5);
    const std::vector<int32_t> order = heroes->HeroListOrder();
    ASSERT_GE(order.size(), 4u);
    // Hero 0 (owned) has its own grade; among the owned, a grade-3 hero 9 comes before grade-4 heroes 2, 5.
    std::vector<int32_t> owned(order.begin(), order.begin() + 4);
    const auto pos = [&](int32_t h) { return std::find(owned.begin(), owned.end(), h) - owned.begin(); };
    EXPECT_LT(pos(9), pos(2));
    EXPECT_LT(pos(2), pos(5));
    for (size_t i = 4; i < order.size(); ++i) EXPECT_FALSE(player->userHeroInfo[order[i]].hasHero);
}

TEST_F(HeroPageTest, ActiveHeroIsStoredOnBothPathsAndArrowsWrapAround) {
    player->userID = 1234;
    Own(3);
    Own(5);
    Open();
    heroes->ChangeHero_2(0, 5);
    EXPECT_EQ(player->currentHeroIdx, 5);
    EXPECT_EQ(engine::PlayerPrefs::GetInt("Selected_Hero_Index1234", -1), 5);
    Preview(3);
    EXPECT_TRUE(Shown(heroes->selectButton));
    heroes->TouchSelectButton();
    EXPECT_EQ(player->currentHeroIdx, 3);
    EXPECT_EQ(player->selected_hero_index, 3);
    EXPECT_EQ(engine::PlayerPrefs::GetInt("Selected_Hero_Index1234", -1), 3);
    EXPECT_FALSE(Shown(heroes->selectButton));
    heroes->TouchExitButton();

    heroes->ChangeHero_2(0, 5);
    heroes->Change_Character_Next();  // 5 is the highest owned: back to hero 0
    EXPECT_EQ(player->currentHeroIdx, 0);
    heroes->Change_Character_Prev();  // 0 is the lowest owned: to the highest
    EXPECT_EQ(player->currentHeroIdx, 5);
    heroes->Change_Character_Prev();
    EXPECT_EQ(player->currentHeroIdx, 3);
}

TEST_F(HeroPageTest, LevelUpChecksInOrderAndOnlyOkChangesTheRecord) {
    const UpgradeItemInfo& row = data->upgradeHeroInfo.at(10);
    struct Case {
        const char* name;
        int32_t level;
        int64_t gold;
        int32_t scrolls;
        const char* reply;  // nullptr: no request may go out
        const char* notice;
        bool goldPanel;
    };
    const Case cases[] = {
        {"level 65", 65, 1000000, 99, nullptr, "Upgrade_Lots_Notice", false},
        {"too little gold", 10, row.requireGold - 1, 99, nullptr, nullptr, true},
        {"too few scrolls", 10, 1000000, row.requireIngredient - 1, nullptr, "Lobby_Ingredient_Lack_Detail",
         false},
        {"server GOLD", 10, 1000000, 99, "GOLD", nullptr, true},
        {"server SCROLL", 10, 1000000, 99, "SCROLL", "Lobby_Ingredient_Lack_Detail", false},
        {"server MAX", 10, 1000000, 99, "MAX", "Lobby_ServerError_Detail", false},
    };
    Open();
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Own(0, c.level);
        player->userGold = c.gold;
        player->userScrollInfo[0] = c.scrolls;
        scripted->ClearLog();
        Reply(kLevelUp, c.reply ? c.reply : "OK");
        heroes->TouchCharacterLevelUpButton();
        Answer();
        EXPECT_EQ(Sent(kLevelUp), c.reply ? 1 : 0);
        EXPECT_EQ(ShownNotice(), c.notice ? Notice(c.notice) : std::string("<none>"));
        EXPECT_EQ(GoldLackOpen(), c.goldPanel);
        EXPECT_EQ(player->userHeroInfo[0].heroLevel, c.level);
        EXPECT_EQ(player->userGold, c.gold);
        EXPECT_EQ(player->userScrollInfo[0], c.scrolls);
        EXPECT_EQ(player->userDailyMissionInfo[4], 0);
        EXPECT_EQ(player->userHeroInfo[0].hero_combat, 0);
        if (c.notice) CloseNotice();
        if (c.goldPanel) {
            popups->goldLackPanel->close = true;
            popups->goldLackPanel->FastClose();
        }
    }
}

TEST_F(HeroPageTest, ConfirmedLevelUpTakesThePriceOfTheOldLevel) {
    SetHero(0, 4, 100, 10, 1000, 50);
    Own(0, 64);
    Own(2, 64);
    player->userGold = 1000000;
    player->userScrollInfo[0] = 500;
    Open();
    const UpgradeItemInfo& row = data->upgradeHeroInfo.at(64);
    Reply(kLevelUp, "OK");
    heroes->TouchCharacterLevelUpButton();
    Answer();
    EXPECT_NE(LastBody(kLevelUp).find("\"ishighest\":\"True\""), std::string::npos);
    EXPECT_NE(LastBody(kLevelUp).find("\"item_type\":\"0\""), std::string::npos);
    EXPECT_EQ(player->userHeroInfo[0].heroLevel, 65);
    EXPECT_EQ(player->userGold, 1000000 - row.requireGold);
    EXPECT_EQ(player->userScrollInfo[0], 500 - row.requireIngredient);
    EXPECT_EQ(player->userHeroInfo[0].hero_combat, 13);  // one grade-4 step
    EXPECT_EQ(player->userDailyMissionInfo[4], 1);
    EXPECT_EQ(player->userAchieveInfo[6], 1);
    EXPECT_EQ(heroes->lvGoldText->text, "MAX");
    EXPECT_EQ(heroes->lvIngredientText->text, "MAX");
    EXPECT_EQ(player->statusInfo[0].statusBasic, heroes->Calc_Hero_Atk(0));
}

TEST_F(HeroPageTest, StarUpNeedsTheLevelAndOkRaisesTheStar) {
    SetHero(0, 5, 100, 10, 1000, 50);
    Own(0, 49, 4);
    player->userGold = 10000000;
    player->userHeroTokenInfo[0] = 999;
    Open();
    Preview(0);
    heroes->Init_Upgrade_Panel();
    Reply(kStarUp, "OK");
    heroes->TouchCharacterStarUpButton();
    Answer();
    EXPECT_EQ(Sent(kStarUp), 0);
    EXPECT_EQ(ShownNotice(), Notice("Popup_Lack_Level_Star"));
    CloseNotice();

    Own(0, 50, 4);
    const UpgradeInfo& row = data->upgradeHeroStarInfo.at(4);
    heroes->TouchCharacterStarUpButton();
    EXPECT_TRUE(Shown(heroes->block_panel));
    Answer();
    EXPECT_EQ(Sent(kStarUp), 1);
    EXPECT_EQ(player->userHeroInfo[0].heroStar, 5);
    EXPECT_EQ(player->userHeroTokenInfo[0], 999 - row.requireIngredient);
    EXPECT_EQ(player->userGold, 10000000 - row.requireGold);
    EXPECT_EQ(player->userHeroInfo[0].hero_combat, 200);  // one grade-5 star step
    EXPECT_EQ(player->userAchieveInfo[8], 1);
    EXPECT_EQ(heroes->star_material_text->text, "MAX");
    EXPECT_TRUE(Shown(heroes->star_max_btn));
    EXPECT_FALSE(Shown(heroes->block_panel));  // no star animation content: the block comes down at once
    // At five stars the button does nothing.
    heroes->TouchCharacterStarUpButton();
    Answer();
    EXPECT_EQ(Sent(kStarUp), 1);
}

TEST_F(HeroPageTest, RefusedStarUpChangesNothingAndDropsTheBlock) {
    Own(0, 50, 0);
    player->userGold = 10000000;
    player->userHeroTokenInfo[0] = 999;
    Open();
    Preview(0);
    Reply(kStarUp, "TOKEN");
    heroes->TouchCharacterStarUpButton();
    Answer();
    EXPECT_EQ(ShownNotice(), Notice("Popup_Lack_Token"));
    EXPECT_EQ(player->userHeroInfo[0].heroStar, 0);
    EXPECT_EQ(player->userHeroTokenInfo[0], 999);
    EXPECT_EQ(player->userAchieveInfo[8], 0);
    EXPECT_FALSE(Shown(heroes->block_panel));
}

TEST_F(HeroPageTest, UnlockNeedsTheGradesTokensAndOkMakesTheHeroOwned) {
    SetHero(4, 4, 100, 10, 1000, 50);
    player->userHeroTokenInfo[4] = 39;
    Open();
    Preview(4);
    EXPECT_TRUE(Shown(heroes->summonButton));
    ReplyBody(kUnlock, "{\"msg\":\"OK\"}");
    heroes->TouchSummonButton();
    Answer();
    EXPECT_EQ(Sent(kUnlock), 0);
    EXPECT_EQ(ShownNotice(), Notice("Popup_Lack_Token"));
    CloseNotice();

    player->userHeroTokenInfo[4] = 40;
    heroes->TouchSummonButton();
    Answer();
    EXPECT_EQ(Sent(kUnlock), 1);
    EXPECT_TRUE(player->userHeroInfo[4].hasHero);
    EXPECT_EQ(player->userHeroTokenInfo[4], 0);
    EXPECT_EQ(player->userHeroInfo[4].hero_combat, 250);
    EXPECT_EQ(player->userAchieveInfo[7], 1);
    EXPECT_FALSE(popups->close);  // the reveal panel holds the back key
    heroes->Close_Combine_Panel();
    EXPECT_TRUE(popups->close);
    EXPECT_EQ(CharacterSelectManager::TokensToUnlock(2), 99);
    EXPECT_EQ(CharacterSelectManager::TokensToUnlock(6), 50);
}

TEST_F(HeroPageTest, FailedUnlockLeavesTheBackKeyWorking) {
    SetHero(4, 3, 100, 10, 1000, 50);
    player->userHeroTokenInfo[4] = 30;
    Open();
    Preview(4);
    ReplyBody(kUnlock, "{\"msg\":\"NO\"}");
    heroes->TouchSummonButton();
    Answer();
    EXPECT_EQ(ShownNotice(), Notice("Popup_Lack_Token"));
    EXPECT_FALSE(player->userHeroInfo[4].hasHero);
    EXPECT_EQ(player->userHeroTokenInfo[4], 30);
    EXPECT_TRUE(popups->close);
}

TEST_F(HeroPageTest, RedDotsIgnoreGoldButNeedTheIngredient) {
    Own(0, 10, 0);
    player->userGold = 0;
    player->userScrollInfo[0] = 0;
    player->userHeroTokenInfo[0] = 0;
    EXPECT_FALSE(heroes->CanLevelUpHero(0));
    player->userScrollInfo[0] = 99;
    EXPECT_TRUE(heroes->CanLevelUpHero(0));
    player->userHeroTokenInfo[0] = 999;
    EXPECT_TRUE(heroes->CanStarUpHero(0));
    Own(0, 9, 0);
    EXPECT_FALSE(heroes->CanStarUpHero(0));
    EXPECT_FALSE(heroes->CanLevelUpHero(1));  // not owned
}

}  // namespace
}  // namespace items_test

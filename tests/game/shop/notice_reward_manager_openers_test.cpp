// The reward popup's openers of the timed events, the mailbox and the package shop: their layouts and
// rows, and the two boards that credit, once per claim.
#include <string>

#include "content/scenes/sprite_captions.h"
#include "engine/text/format.h"
#include "game/foundation/services/atlas_manager.h"
#include "game/lobby_core/limited_skin_grant.h"
#include "game/shop/notice_reward_nametag.h"
#include "tests/game/shop/shop_fixture.h"
#include "tests/support/player_info_test_access.h"

namespace {

using shop_test::ShopTest;

// The fixture builds a lobby with its scene assets and a record that owns no skins, then calls the
// reward popup's openers with the numbers a board or shop would pass. An opener chooses between a
// layout for one reward and a layout of up to five cells, and the tests read the shown texts,
// pictures and frames. Most openers here are checked for display, while the anniversary and new
// year boards also change the player record. For those two a claim is opened twice, and the record
// must move once. Pictures are compared with the sprite the atlas returns for the same pair of
// numbers.
class RewardOpenersTest : public ShopTest {
protected:
    RewardOpenersTest() {
        content::scenes::RegisterSceneAssets();
        BuildLobby();
        // The list needs its length before a test writes a single entry, such as skin 22, and all
        // entries start as not owned.
        PlayerInfoTestAccess::Edit(*player).my_skin.assign(31, false);
    }
    std::shared_ptr<engine::Sprite> Atlas(int32_t atlas, int32_t index) {
        return AtlasManager::Find(atlas, index);
    }
    // This counts the cells' own switches and does not look at the layout that holds them. Use One
    // to learn which of the two layouts is shown.
    size_t CellsShown() const {
        size_t shown = 0;
        for (const auto& cell : reward->rewards) shown += cell->activeSelf() ? 1 : 0;
        return shown;
    }
    std::string Cell(size_t k) const { return reward->reward_count_5[k]->text; }
    // Both switches matter: the one-reward layout must be on and the cell layout off, so two
    // layouts drawn over each other do not pass.
    bool One() const { return reward->reward_obj->activeSelf() && !reward->reward_obj_5->activeSelf(); }
};

TEST_F(RewardOpenersTest, EveryPictureSaysWhatItShowsFromTheTablesInThePlayersLanguage) {
    using content::scenes::SpriteCaptionOf;
    // Gold and rubies in a mail's reward cells.
    reward->Open_Reward_Panel_Mail(1, 1500, 2, 300);
    // The captions below dereference both sprites, so a missing one has to end the test here.
    ASSERT_TRUE(reward->reward_image_5[0]->sprite && reward->reward_image_5[1]->sprite);
    EXPECT_EQ(SpriteCaptionOf(*reward->reward_image_5[0]->sprite), Text("Lobby_Shop_Tap_2"));
    EXPECT_EQ(SpriteCaptionOf(*reward->reward_image_5[1]->sprite), Text("Lobby_Shop_Tap_1"));
    // The same index in different atlases names different things, each by its table.
    const struct {
        int32_t atlas;
        int32_t index;
        std::string caption;
    } cases[] = {
        {2, 5, data->itemInfo.at(5).itemName},
        {5, 5, data->scrollInfo.at(5).scrollName},
        {6, 5, data->heroInfo.at(5).heroLastName},
        {0, 5, data->abilityInfo.at(5).abilityName},
        {12, 5, data->heroInfo.at(5).heroLastName + " " + Text("Hero_Token")},
        {16, 15, Text("Shop_Diamond_Title")},
        {24, 5, engine::Format(Text("PVP_Tier_Name"), 5)},
        {23, 9, Text("Caption_Node_Angel")},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(std::to_string(c.atlas) + "/" + std::to_string(c.index));
        const std::shared_ptr<engine::Sprite> sprite = Atlas(c.atlas, c.index);
        ASSERT_TRUE(sprite);
        // A missing table text could leave both sides empty and equal, so the expected caption is
        // checked before the comparison.
        EXPECT_FALSE(c.caption.empty());
        EXPECT_EQ(SpriteCaptionOf(*sprite), c.caption);
    }
    // A scene's own sprite reads its name; a frame names nothing.
    EXPECT_EQ(SpriteCaptionOf(*engine::Sprite::Create("Bingo_Open", 8.0f, 8.0f, "Event")), "Bingo Open");
    EXPECT_EQ(SpriteCaptionOf(*Atlas(3, 2)), "");
    // The ultimate button's pictures lie under its own label: their sprites' names are not shown.
    for (const char* ultimate : {"SwordUltimate", "StaffUltimate", "UltimateDisplay"})
        EXPECT_EQ(SpriteCaptionOf(*engine::Sprite::Create(ultimate, 8.0f, 8.0f, "StageUI")), "") << ultimate;
}

TEST_F(RewardOpenersTest, AMailRewardAloneIsNamedAndAsACellIsOnlyCounted) {
    // Without a second pair the mail uses the one-reward layout, and the name line repeats the
    // amount.
    reward->Open_Reward_Panel_Mail(1, 1500);
    EXPECT_TRUE(One());
    EXPECT_EQ(reward->reward_count->text, "1500");
    EXPECT_EQ(reward->reward_name->text, "1500 " + Text("Lobby_Shop_Tap_2"));
    reward->Open_Reward_Panel_Mail(1, 1500, 2, 300);
    EXPECT_FALSE(One());
    EXPECT_EQ(CellsShown(), 2u);
    // The cells have no name line, and the two kinds are written differently: gold as a plain
    // 1500, rubies as x300.
    EXPECT_EQ(Cell(0), "1500");
    EXPECT_EQ(Cell(1), "x300");
    EXPECT_EQ(reward->reward_image_5[1]->sprite, Atlas(16, 8));
}

TEST_F(RewardOpenersTest, MailRewardLayoutsByKind) {
    struct Case {
        int32_t type_1, amount_1, type_2, amount_2;
        size_t cells;  // 0: the one-reward layout
        std::vector<std::string> amounts;
    };
    // A type of -1 means that the mail has no second reward. Type 15 alone fills three cells and
    // type 16 five, all with the same amount. A second reward may add a cell, as type 9 does after
    // type 15, or take over one, as type 3 does with the second cell of type 16: x7, x2, x7, x7,
    // x7.
    const Case cases[] = {
        {15, 20, -1, -1, 3, {"x20", "x20", "x20"}},
        {16, 7, -1, -1, 5, {"x7", "x7", "x7", "x7", "x7"}},
        // The item-type scrolls and the hero scrolls: four cells, the hero scrolls in the fourth.
        {15, 20, 9, 50, 4, {"x20", "x20", "x20", "x50"}},
        {16, 7, 3, 2, 5, {"x7", "x2", "x7", "x7", "x7"}},
        // A second kind the mailbox does not know leaves the first reward's cells.
        {13, 4, 40, 1, 2, {"x4"}},
        {14, 9, -1, -1, 0, {"x9"}},
    };
    for (const Case& c : cases) {
        reward->Open_Reward_Panel_Mail(c.type_1, c.amount_1, c.type_2, c.amount_2);
        // A count of 0 stands for the one-reward layout. The cells are not read there, because
        // that layout does not use them.
        if (c.cells == 0) {
            EXPECT_TRUE(One()) << c.type_1;
            EXPECT_EQ(reward->reward_count->text, c.amounts[0]);
            EXPECT_EQ(reward->reward_name->text, Text("Honor_Token"));
            continue;
        }
        EXPECT_EQ(CellsShown(), c.cells) << c.type_1 << "/" << c.type_2;
        // The loop checks the amounts a case lists, which may be fewer than its cells. The case
        // with types 13 and 40 expects two cells but compares the first one.
        for (size_t k = 0; k < c.amounts.size(); ++k)
            EXPECT_EQ(Cell(k), c.amounts[k]) << c.type_1 << " cell " << k;
    }
    // The last case of the loop left a different mail open, so this one is opened again before its
    // pictures are read.
    reward->Open_Reward_Panel_Mail(15, 20, 9, 50);
    EXPECT_EQ(reward->reward_image_5[1]->sprite, Atlas(5, 2));
    EXPECT_EQ(reward->reward_image_5[3]->sprite, Atlas(5, 0));
}

TEST_F(RewardOpenersTest, TheFreeDailyPackFramesTheTokenByTheHerosGrade) {
    int32_t topHero = -1;
    int32_t plainHero = -1;
    // The heroes are looked up by grade and not by a fixed index, so the test follows the table.
    // The check for a negative index keeps the first match, and an index still at -1 after the
    // loop stops the test below.
    for (const auto& [index, hero] : data->heroInfo) {
        if (hero.heroGrade == 6 && topHero < 0) topHero = index;
        if (hero.heroGrade == 3 && plainHero < 0) plainHero = index;
    }
    ASSERT_GE(topHero, 0);
    ASSERT_GE(plainHero, 0);
    reward->Open_Reward_Panel_Package(0, -1, topHero);
    EXPECT_EQ(CellsShown(), 3u);
    // A token of a grade 6 hero gets frame 5, and one of a grade 3 hero gets frame 0.
    EXPECT_EQ(reward->reward_image_back_5[2]->sprite, Atlas(3, 5));
    EXPECT_EQ(reward->reward_image_5[2]->sprite, Atlas(12, topHero));
    // The one token is counted like the cells beside it.
    EXPECT_EQ(Cell(2), "x1");
    reward->Open_Reward_Panel_Package(0, -1, plainHero);
    EXPECT_EQ(reward->reward_image_back_5[2]->sprite, Atlas(3, 0));
    // The first cell has a frame of its own, 2, which differs from the one the token's grade gives
    // the third cell.
    EXPECT_EQ(reward->reward_image_back_5[0]->sprite, Atlas(3, 2));
}

TEST_F(RewardOpenersTest, TheNameTagPopupShowsTheWonTagAndAnotherTypeTheLastOne) {
    Notice_Reward_NameTag& popup = *lobby->notice_reward_nametag;
    popup.Open_Reward_Panel_NameTag(0, 14);
    // The text is copied, because the next opening works on the same popup and the copy is what
    // shows that nothing was replaced.
    const std::string shown = popup.reward_name->text;
    EXPECT_EQ(shown, "<color=#4CFF9E>" + Text("NameTag_Title") + "</color> - " +
                         data->nameTagInfo.at(14).nametag_name);
    EXPECT_EQ(popup.reward_image->sprite, Atlas(25, 14));
    EXPECT_TRUE(popup.notice_nametag_panel->gameObject()->activeSelf());
    // Type 1 is not drawn by this popup: neither the name nor the picture of tag 3 may replace
    // those of tag 14.
    popup.Open_Reward_Panel_NameTag(1, 3);
    EXPECT_EQ(popup.reward_name->text, shown);
    EXPECT_EQ(popup.reward_image->sprite, Atlas(25, 14));
}

TEST_F(RewardOpenersTest, SpecialAttendanceDaysShowTheTokenAndTheDaysReward) {
    // The hero the day's reply credited.
    const int32_t hero = 6;
    struct Case {
        int32_t day;
        size_t cells;
        std::vector<std::string> amounts;
    };
    // The token comes first and is doubled to x100 on days 6 and 9. Day 6 is the one listed day
    // with a third cell: x100, then 1000, then x10.
    const Case cases[] = {{0, 2, {"x50", "500"}},
                          {2, 2, {"x50", "x10"}},
                          {5, 2, {"x50", "x10"}},
                          {6, 3, {"x100", "1000", "x10"}},
                          {9, 2, {"x100", "1000"}}};
    for (const Case& c : cases) {
        reward->Open_Reward_Panel_Event(0, c.day, hero);
        EXPECT_EQ(CellsShown(), c.cells) << c.day;
        for (size_t k = 0; k < c.amounts.size(); ++k) EXPECT_EQ(Cell(k), c.amounts[k]) << c.day;
    }
    // The loop ended on day 9, whose second cell holds something else. Day 2 is opened again to
    // show that its x10 carries the picture of the hero passed in.
    reward->Open_Reward_Panel_Event(0, 2, hero);
    EXPECT_EQ(reward->reward_image_5[1]->sprite, Atlas(12, 6));
}

TEST_F(RewardOpenersTest, RaidShopHeroTokenRowShowsTheHeroItsPurchaseNamed) {
    // A cache an earlier purchase left names another hero; the row follows the detail it is opened with.
    service->raid_shop_token = 2;
    // The detail 6 must choose the picture. Reading the cached 2 instead would show another hero's
    // token beside the right amount.
    reward->Open_Reward_Panel(3, 4, 6);
    EXPECT_EQ(reward->reward_image->sprite, Atlas(12, 6));
    EXPECT_EQ(reward->reward_count->text, "x5");
}

TEST_F(RewardOpenersTest, TokenShopHeroRowsGiveMoreTokensInTheFirstSeasons) {
    // The goods the row's reply handed out.
    const int32_t goods = 4;
    struct Case {
        int32_t season, row;
        const char* amount;
    };
    // Row 6 gives x20 in season 3 and x10 in season 6; row 7 gives x20 in season 5 and x15 in
    // season 6. Seasons 5 and 6 are thus the two sides of the change for row 7. Row 8 still gives
    // x20 in season 12.
    const Case cases[] = {{3, 6, "x20"}, {5, 7, "x20"}, {6, 6, "x10"}, {6, 7, "x15"}, {12, 8, "x20"}};
    for (const Case& c : cases) {
        // The season is not an argument of the opener. It is read from the service, so it has to
        // be set before the popup opens.
        service->event_special_season = c.season;
        reward->Open_Reward_Panel_Event(2, c.row, goods);
        EXPECT_EQ(reward->reward_count->text, c.amount) << c.season << "/" << c.row;
        // The goods number counts from 1 and the picture index from 0, so goods 4 is picture 3.
        EXPECT_EQ(reward->reward_image->sprite, Atlas(12, 3));
    }
    // A season without a second chroma shows the chroma row empty.
    service->event_special_season = 9;
    reward->Open_Reward_Panel_Event(2, 1);
    EXPECT_EQ(reward->reward_count->text, "");
    EXPECT_EQ(reward->reward_image->sprite, Atlas(2, 0));
}

TEST_F(RewardOpenersTest, ABingoCellWithLinesShowsItsRewardBesideTheLineRubies) {
    // The last argument is the number of completed lines. Two lines add a second cell with 200
    // rubies; with 0, further down, the same reward returns to the one-reward layout and gains a
    // name.
    reward->Open_Reward_Panel_Bingo(0, 1, 5, 2);
    EXPECT_EQ(CellsShown(), 2u);
    EXPECT_EQ(reward->reward_image_5[0]->sprite, Atlas(12, 4));
    EXPECT_EQ(Cell(0), "x5");
    EXPECT_EQ(Cell(1), "200");
    EXPECT_EQ(reward->reward_image_back_5[0]->sprite, Atlas(3, 0));
    reward->Open_Reward_Panel_Bingo(0, 1, 5, 0);
    EXPECT_TRUE(One());
    EXPECT_EQ(reward->reward_count->text, "x5");
    // The expected name is put together from the table entry of hero 4, the hero whose token
    // picture was compared above.
    const HeroInfo& hero = data->heroInfo.at(4);
    EXPECT_EQ(reward->reward_name->text, "<color=white>" + hero.heroFirstName + "</color> " +
                                             hero.heroLastName + " " + Text("Hero_Token"));
}

TEST_F(RewardOpenersTest, TheSideStoryBoardCreditsEachClaimOnce) {
    reward->Open_Reward_Panel_Anniversary(2);
    reward->Open_Reward_Panel_Anniversary(2);
    // The figure is the whole balance, not a difference, so it relies on the record starting
    // without rubies. A second credit would double it.
    EXPECT_EQ(player->Record().userRuby, 1000);
    reward->Open_Reward_Panel_Anniversary(10);
    // Claim 10 fills five scroll kinds, 4 to 8, with 300 each, which matches the five cells shown.
    for (int32_t kind = 4; kind <= 8; ++kind) EXPECT_EQ(player->Record().userScrollInfo[kind], 300);
    EXPECT_EQ(CellsShown(), 5u);
    // Here -1 is a claim of its own and not a missing value. It grants hero 13, sets its combat to
    // 500, raises one achievement count and shows the animated figure.
    reward->Open_Reward_Panel_Anniversary(-1);
    EXPECT_TRUE(PlayerInfoTestAccess::Edit(*player).userHeroInfo[13].hasHero);
    EXPECT_EQ(PlayerInfoTestAccess::Edit(*player).userHeroInfo[13].hero_combat, 500);
    EXPECT_EQ(player->Record().userAchieveInfo[7], 1);
    EXPECT_TRUE(reward->spine_obj->activeSelf());
}

TEST_F(RewardOpenersTest, TheBoardsSkinAlreadyOwnedAddsNoSecondBonus) {
    const HeroSkinInfo& skin = data->heroSkinInfo.at(22);
    // The expected bonus is worked out from the skin's own table entry, so the test still holds
    // when the table's values change.
    const std::optional<PlayerInfo::StatBonus> bonus =
        PlayerInfo::UnlockBonus(skin.unlock_index, skin.unlock_value);
    // The bonus is optional, and everything below dereferences it.
    ASSERT_TRUE(bonus.has_value());
    // The status is fetched anew on each call, so part gives the current figure. The bonus decides
    // whether the percent or the flat part is read; looking at the other one would miss the
    // change.
    auto part = [&]() {
        const PlayerStatusInfo* slot = PlayerInfoTestAccess::Status(*player, bonus->slot);
        return bonus->isPercent ? slot->statusPartnerP : slot->statusPartner;
    };
    const int32_t before = part();
    // Owned already (from the login record): the claim shows the skin and changes no stat.
    PlayerInfoTestAccess::Edit(*player).my_skin[22] = true;
    reward->Open_Reward_Panel_Anniversary(1);
    EXPECT_EQ(part(), before);
    EXPECT_EQ(reward->reward_image_back->sprite, Atlas(13, 22));
    // Not owned: the grant adds the bonus once, however often it is made.
    PlayerInfoTestAccess::Edit(*player).my_skin[22] = false;
    // The first grant finds the skin not owned, so it marks it and adds the bonus. The second
    // finds it owned and returns false. After both calls the stat must have grown by the value
    // once.
    EXPECT_TRUE(limited_skin::Grant(22));
    EXPECT_FALSE(limited_skin::Grant(22));
    EXPECT_EQ(part(), before + bonus->value);
    // Index 999 lies far beyond the 31 entries of the owned list, so the grant must turn it down
    // and not index with it.
    EXPECT_FALSE(limited_skin::Grant(999));
}

TEST_F(RewardOpenersTest, TheNewYearBoardCreditsItsDayOnce) {
    struct Case {
        int32_t day;
        size_t cells;
    };
    const Case layouts[] = {{2, 4}, {5, 5}};
    for (const Case& c : layouts) {
        reward->Open_Reward_Panel_Attend_Year(c.day);
        EXPECT_EQ(CellsShown(), c.cells) << c.day;
    }
    // Both scroll totals are read after the two layout days have been opened, so opening a day for
    // its layout has credited it as well.
    EXPECT_EQ(player->Record().userScrollInfo[0], 100);
    EXPECT_EQ(player->Record().userScrollInfo[8], 100);
    reward->Open_Reward_Panel_Attend_Year(7);
    reward->Open_Reward_Panel_Attend_Year(7);
    // Day 7 is opened twice and the total stays at 10 cubes; a credit for each opening would make
    // 20.
    EXPECT_EQ(player->Record().userMysticCube, 10);
    EXPECT_TRUE(One());
    EXPECT_EQ(reward->reward_name->text, Text("Event_MysticCube"));
}

}  // namespace

// The shared reward popup: what each reward family shows and which families credit, once per claim.
#include <string>

#include "tests/game/shop/shop_fixture.h"
#include "tests/support/player_info_test_access.h"

namespace {

using shop_test::ShopTest;

// The fixture builds a lobby and resets hero 7, so that the tests start from a known, unowned
// hero. The first argument of Open_Reward_Panel chooses the reward family and the second the day,
// step or item within it. Some families add to the player record when they open, and others just
// show what the caller has already credited. The tests tell them apart by taking the balances
// before and after an opening. Repeating an opening on the same popup must not credit again.
class RewardPopupTest : public ShopTest {
protected:
    RewardPopupTest() {
        BuildLobby();
        // The leading colons name the type, while the name after the dot is the record's member.
        // The reset also clears the hero's index, which is why that is written afterwards.
        PlayerInfoTestAccess::Edit(*player).userHeroInfo[7] = ::userHeroInfo{};
        PlayerInfoTestAccess::Edit(*player).userHeroInfo[7].heroIdx = 7;
    }

    // The record's balances the families credit.
    struct Balances {
        int64_t gold = 0;
        int64_t ruby = 0;
        int32_t goldKeys = 0;
        int32_t rubyKeys = 0;
        int32_t cards = 0;
        int32_t tickets = 0;
        int32_t optionScrolls = 0;
        int32_t heroScrolls = 0;
        int32_t diamonds = 0;
        // The defaulted comparison takes in all the fields, so a credit to a balance that a case
        // leaves at zero fails the case too.
        bool operator==(const Balances&) const = default;
    };
    Balances Now() const {
        // The values fill Balances by position and must keep the order of its fields. Two swapped
        // counts of the same type would still compile. Scroll entry 12 goes to optionScrolls and
        // entry 0 to heroScrolls.
        return {player->Record().userGold,           player->Record().userRuby,
                player->Record().goldKeyCount,       player->Record().rubyKeyCount,
                player->Record().summonCard,         player->Record().clear_ticket,
                player->Record().userScrollInfo[12], player->Record().userScrollInfo[0],
                player->Record().userDiamond};
    }
    std::string Amount() const { return reward->reward_count->text; }
    bool FiveShown() const { return reward->reward_obj_5->activeSelf(); }
};

TEST_F(RewardPopupTest, DailyAttendanceDaysCreditByTheirRange) {
    struct Case {
        int32_t day;
        Balances gain;
        const char* amount;
    };
    // Days 26, 31, 36 and 41 give something other than rubies, and the days around them test the
    // edges of the ruby ranges: 27 and 30 both give 200, 35 gives 300 and 40 gives 500. Fields not
    // named in a gain are zero. Day 42 gives nothing, and its null amount means that the text is
    // not compared.
    const Case cases[] = {
        {25, {.ruby = 100}, "100"}, {26, {.rubyKeys = 3}, "x3"},      {27, {.ruby = 200}, "200"},
        {30, {.ruby = 200}, "200"}, {31, {.optionScrolls = 5}, "x5"}, {35, {.ruby = 300}, "300"},
        {36, {.cards = 3}, "x3"},   {40, {.ruby = 500}, "500"},       {41, {.tickets = 10}, "x10"},
        {42, {}, nullptr},
    };
    for (const Case& c : cases) {
        // The days add up on one record, so the balances are taken afresh before each opening and
        // the difference is compared.
        const Balances before = Now();
        reward->Open_Reward_Panel(6, c.day);
        const Balances after = Now();
        const Balances gain{after.gold - before.gold,
                            after.ruby - before.ruby,
                            after.goldKeys - before.goldKeys,
                            after.rubyKeys - before.rubyKeys,
                            after.cards - before.cards,
                            after.tickets - before.tickets,
                            after.optionScrolls - before.optionScrolls,
                            after.heroScrolls - before.heroScrolls,
                            after.diamonds - before.diamonds};
        EXPECT_EQ(gain, c.gain) << "day " << c.day;
        if (c.amount) {
            EXPECT_EQ(Amount(), c.amount) << "day " << c.day;
        }
        // The popup itself opens on day 42 as well, even though nothing is credited.
        EXPECT_TRUE(reward->notice_reward_panel->gameObject()->activeSelf());
    }
}

TEST_F(RewardPopupTest, OpeningTheSameClaimAgainCreditsNothingMore) {
    reward->Open_Reward_Panel(6, 10);
    reward->Open_Reward_Panel(6, 10);
    // Family 6, day 10 is worth 100 rubies. Two credits would show 200 here.
    EXPECT_EQ(player->Record().userRuby, 100);
    // Another day is another claim.
    reward->Open_Reward_Panel(6, 11);
    EXPECT_EQ(player->Record().userRuby, 200);
    // The same day number on the other board is another claim too.
    reward->Open_Reward_Panel(5, 1);
    reward->Open_Reward_Panel(5, 1);
    // The 200 rubies from before plus 1000 for day 1 of family 5 make 1200. Crediting the repeated
    // opening would give 2200.
    EXPECT_EQ(player->Record().userRuby, 1200);
}

TEST_F(RewardPopupTest, DisplayFamiliesShowWhatTheCallerCreditedAndCreditNothing) {
    struct Case {
        int32_t type;
        int32_t index;
        int32_t detail;
        std::string amount;
        std::string name;
        // Whether the amount line is drawn: not where the name already reads the amount.
        bool amountLine;
    };
    // EXP, gold, rubies and diamonds carry the amount in their name, so the separate amount line
    // is hidden for them. Energy and the cube have a plain name, so their x20 and x1 stay visible.
    const Case cases[] = {
        {0, 0, 50, "50", "50 EXP", false},
        {0, 1, 500, "500", "500 " + Text("Lobby_Shop_Tap_2"), false},
        {0, 2, 40, "40", "40 " + Text("Lobby_Shop_Tap_1"), false},
        {0, 5, 20, "x20", Text("Reward_Energy"), true},
        {0, 100, 1, "1", "1 " + Text("Shop_Diamond_Title"), false},
        {8, 0, -1, "100,000", "100,000 " + Text("Lobby_Shop_Tap_2"), false},
        // A single reward is counted too.
        {7, 0, -1, "x1", Text("Event_MysticCube"), true},
    };
    // One snapshot for the whole loop is enough, since none of these openings may change a
    // balance.
    const Balances before = Now();
    for (const Case& c : cases) {
        reward->Open_Reward_Panel(c.type, c.index, c.detail);
        EXPECT_EQ(Amount(), c.amount) << c.type << "/" << c.index;
        EXPECT_EQ(reward->reward_name->text, c.name) << c.type << "/" << c.index;
        // The amount text is filled in even when its line is hidden, so text and visibility are
        // checked apart.
        EXPECT_EQ(reward->reward_count->gameObject()->activeSelf(), c.amountLine) << c.type << "/" << c.index;
        EXPECT_FALSE(FiveShown());
    }
    EXPECT_EQ(Now(), before);
}

TEST_F(RewardPopupTest, AttendanceHeroDayGivesTheHeroOnceThenTokens) {
    reward->Open_Reward_Panel(5, 21);
    EXPECT_TRUE(PlayerInfoTestAccess::Edit(*player).userHeroInfo[7].hasHero);
    EXPECT_EQ(PlayerInfoTestAccess::Edit(*player).userHeroInfo[7].hero_combat, 250);
    EXPECT_EQ(player->Record().userAchieveInfo[7], 1);
    EXPECT_TRUE(reward->spine_obj->activeSelf());
    EXPECT_EQ(reward->spine_mask_rt->anchoredPosition().x, 265.0f);
    // Reopened, the same claim changes nothing; a later board's day 21 with the hero owned gives tokens.
    reward->Open_Reward_Panel(5, 21);
    EXPECT_EQ(player->Record().userAchieveInfo[7], 1);
    // The hero is owned by now, yet reopening the claim must not turn it into tokens: the repeat
    // is recognised before ownership is considered.
    EXPECT_EQ(player->Record().userHeroTokenInfo[7], 0);
    // The claims already credited are remembered by the popup object and not by the record. A new
    // popup has no such memory, so it stands for a later board and credits day 21 again, this time
    // as 40 tokens.
    Notice_Reward_Manager* fresh = engine::GameObject::Create("Fresh")->AddComponent<Notice_Reward_Manager>();
    fresh->Open_Reward_Panel(5, 21);
    EXPECT_EQ(player->Record().userHeroTokenInfo[7], 40);
    // Opening anything else hides the figure first.
    reward->Open_Reward_Panel(0, 1, 5);
    EXPECT_FALSE(reward->spine_obj->activeSelf());
}

TEST_F(RewardPopupTest, SeasonPassStepsCreditTheirKind) {
    // The second value is the reward type and the third the amount. Steps are opened by their
    // table key, which runs from 0, while the first value in each entry runs from 1.
    data->seasonPassInfo[0] = SeasonPassInfo{1, 0, 3000};
    data->seasonPassInfo[1] = SeasonPassInfo{2, 5, 7};
    data->seasonPassInfo[2] = SeasonPassInfo{3, 17, 4};
    data->seasonPassInfo[3] = SeasonPassInfo{4, 90, 6};
    reward->Open_Reward_Panel(9, 0);
    EXPECT_EQ(player->Record().userGold, 3000);
    reward->Open_Reward_Panel(9, 1);
    EXPECT_TRUE(FiveShown());
    // One type 5 step credits several scroll kinds at once, 7 of each. The fourth cell must stay
    // off.
    EXPECT_EQ(player->Record().userScrollInfo[1], 7);
    EXPECT_EQ(player->Record().userScrollInfo[3], 7);
    EXPECT_FALSE(reward->rewards[3]->activeSelf());
    reward->Open_Reward_Panel(9, 2);
    EXPECT_FALSE(FiveShown());
    EXPECT_EQ(player->Record().userDiamond, 4);
    // Type 90: tokens of the hero the reply chose (number from 1 in the detail).
    reward->Open_Reward_Panel(9, 3, 5);
    // The detail 5 counts heroes from 1, so the 6 tokens go to entry 5 - 1 = 4.
    EXPECT_EQ(player->Record().userHeroTokenInfo[4], 6);
    // A step the table lacks shows nothing and credits nothing.
    const Balances before = Now();
    reward->Open_Reward_Panel(9, 77);
    EXPECT_EQ(Now(), before);
}

TEST_F(RewardPopupTest, ClosingStartsTheCaptainTutorialOnlyWhileItIsDue) {
    reward->isTutorial = true;
    // With this preference at 1 the tutorial is not due, although isTutorial is set. Closing then
    // hides the popup and leaves the flag as it was.
    engine::PlayerPrefs::SetInt("ClickTutorial7", 1);
    reward->Open_Reward_Panel(0, 1, 1);
    reward->CloseRewardPanel();
    EXPECT_FALSE(reward->notice_reward_panel->gameObject()->activeSelf());
    EXPECT_TRUE(reward->isTutorial);
}

}  // namespace

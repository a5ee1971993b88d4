/*
 * Drives the season pass panel through level purchases, the daily ruby claim, the level pages and
 * the reward claims. A test writes the player record, builds the lobby, opens the panel and
 * scripts the backend's reply; it then compares the record, the labels and the request body. The
 * player record is the shared state: the panel reads level, experience and claim flags from it,
 * and accepted replies write back to it. Values that the panel shows on opening have to be in the
 * record before the lobby is built.
 */
#include "game/events/crown_pass_manager.h"

#include <string>

#include "tests/game/events/missions_fixture.h"
#include "tests/support/player_info_test_access.h"

namespace missions_test {
namespace {

constexpr const char* kLevelUp = "/Event/SeasonPass_Level_Up_New";
constexpr const char* kDailyRuby = "/Event/SeasonPass_Daily_Ruby";
constexpr const char* kReward = "/Event/SeasonPass_Reward_New";

class CrownPassTest : public MissionsTest {
protected:
    void SetUp() override {
        // A reward table: row g of level k pays kind g (gold, ruby, gold keys) of k + 1.
        for (int32_t g = 0; g < 3; ++g) {
            for (int32_t k = 0; k < 30; ++k) {
                // The key is zero-based and the reward number is one higher. Level index 2 of row
                // 1 has key 32, number 33 and pays 3 ruby.
                data->seasonPassInfo[k + 30 * g] = SeasonPassInfo{k + 30 * g + 1, g, k + 1};
            }
        }
    }
    // A line shows its state by its alpha, not by being active or inactive as the shines do.
    bool Lit(const engine::Ref<engine::Image>& line) const { return line->color.a == 1.0f; }
};

// The full price is 100, so 49 points leave 100 - 2 * 49 = 2.
TEST(CrownPassPrice, LevelPriceFallsTwoRubyPerExperiencePoint) {
    EXPECT_EQ(CrownPass_Manager::LevelPrice(0), 100);
    EXPECT_EQ(CrownPass_Manager::LevelPrice(49), 2);
}

TEST_F(CrownPassTest, LevelPurchaseTakesTheBackendsPrice) {
    PlayerInfoTestAccess::Edit(*player).seasonPass_Level = 4;
    PlayerInfoTestAccess::Edit(*player).seasonPass_Exp = 49;
    PlayerInfoTestAccess::Edit(*player).userRuby = 500;
    BuildLobby();
    CrownPass_Manager* pass = OpenPass();
    ASSERT_NE(pass, nullptr);
    pass->SeasonPass_Level_Up_Open();
    EXPECT_EQ(pass->price_text->text, "2 rubies");
    // The backend held no experience for the account and charged the full price.
    Reply(kLevelUp, R"({"msg":"OK","price":100})");
    pass->SeasonPass_Level_Up();
    Settle();
    // The request names only the user and no price, so the amount charged has to come from the
    // reply: 500 - 100 = 400, although the screen said 2.
    EXPECT_EQ(LastBody(kLevelUp), R"({"user_index":"77"})");
    EXPECT_EQ(player->Record().seasonPass_Level, 5);
    // A bought level starts with no experience; the 49 points held before are not carried over.
    EXPECT_EQ(player->Record().seasonPass_Exp, 0);
    EXPECT_EQ(player->Record().userRuby, 400);
    EXPECT_EQ(pass->current_level_text->text, "5");
    EXPECT_EQ(pass->exp_text->text, "0 / 50");

    // A bare "OK" takes the price the screen showed.
    pass->SeasonPass_Level_Up_Open();
    // The experience is now 0, so the screen shows 100 and the ruby falls from 400 to 300.
    Reply(kLevelUp, Raw("OK"));
    pass->SeasonPass_Level_Up();
    Settle();
    EXPECT_EQ(player->Record().seasonPass_Level, 6);
    EXPECT_EQ(player->Record().userRuby, 300);
}

TEST_F(CrownPassTest, LevelPurchaseRefusalsSendNothingOrChangeNothing) {
    PlayerInfoTestAccess::Edit(*player).seasonPass_Level = 4;
    // 99 is one short of the full price, so the panel refuses by itself and opens the ruby panel
    // instead of sending.
    PlayerInfoTestAccess::Edit(*player).userRuby = 99;
    BuildLobby();
    CrownPass_Manager* pass = OpenPass();
    ASSERT_NE(pass, nullptr);
    pass->SeasonPass_Level_Up_Open();
    pass->SeasonPass_Level_Up();
    Settle();
    EXPECT_EQ(Sent(kLevelUp), 0);
    EXPECT_TRUE(popups->rubyLackPanel->gameObject()->activeSelf());

    // With enough ruby the request does go out, and here it is the backend that refuses. Neither
    // code may change the level or take ruby.
    PlayerInfoTestAccess::Edit(*player).userRuby = 1000;
    for (const char* code : {"NO", "ERROR"}) {
        Reply(kLevelUp, Raw(code));
        pass->SeasonPass_Level_Up();
        Settle();
        EXPECT_EQ(player->Record().seasonPass_Level, 4) << code;
        EXPECT_EQ(player->Record().userRuby, 1000) << code;
    }

    PlayerInfoTestAccess::Edit(*player).seasonPass_Level = 30;
    // The refusals above have already sent requests, so the check at the top level compares with
    // the count so far instead of zero.
    const int32_t sent = Sent(kLevelUp);
    pass->SeasonPass_Level_Up();
    Settle();
    EXPECT_EQ(Sent(kLevelUp), sent);
}

struct DailyRubyCase {
    bool specialTaken, premiumTaken;
    const char* body;  // empty: nothing sent
    int32_t ruby;
};

TEST_F(CrownPassTest, DailyRubyClaimsWhatIsLeftOfToday) {
    BuildLobby();
    CrownPass_Manager* pass = OpenPass();
    ASSERT_NE(pass, nullptr);
    // The special share is worth 100 ruby and the premium share 300, so both pay 400. The body
    // marks as "True" only the shares not yet taken today.
    const DailyRubyCase cases[] = {
        {false, false, R"({"user_index":"77","is_special":"True","is_premium":"True"})", 400},
        {true, false, R"({"user_index":"77","is_special":"False","is_premium":"True"})", 300},
        {false, true, R"({"user_index":"77","is_special":"True","is_premium":"False"})", 100},
        {true, true, "", 0},
    };
    // One scripted reply answers the requests of all the cases.
    Reply(kDailyRuby, Raw("OK"));
    for (const DailyRubyCase& c : cases) {
        // An accepted claim sets both flags and adds ruby, so each case writes its own starting
        // state first.
        PlayerInfoTestAccess::Edit(*player).seasonPass_daily_special = c.specialTaken;
        PlayerInfoTestAccess::Edit(*player).seasonPass_daily_premium = c.premiumTaken;
        PlayerInfoTestAccess::Edit(*player).userRuby = 0;
        const int32_t sent = Sent(kDailyRuby);
        pass->Get_Ruby_Server();
        Settle();
        // When both shares are taken the last body still belongs to an earlier case, so the
        // request count is compared instead.
        if (c.body[0] == '\0') {
            EXPECT_EQ(Sent(kDailyRuby), sent);
        } else {
            EXPECT_EQ(LastBody(kDailyRuby), c.body);
        }
        EXPECT_EQ(player->Record().userRuby, c.ruby) << c.body;
        EXPECT_TRUE(player->Record().seasonPass_daily_special);
        EXPECT_TRUE(player->Record().seasonPass_daily_premium);
    }
    EXPECT_FALSE(pass->daily_ruby_highlight->activeSelf());
}

// Only an accepted claim may set the flags. Had this refusal set them, the player could not claim
// again today.
TEST_F(CrownPassTest, DailyRubyRefusalShowsTheServerErrorAndKeepsTheFlags) {
    PlayerInfoTestAccess::Edit(*player).seasonPass_daily_special = false;
    PlayerInfoTestAccess::Edit(*player).seasonPass_daily_premium = false;
    BuildLobby();
    CrownPass_Manager* pass = OpenPass();
    ASSERT_NE(pass, nullptr);
    EXPECT_TRUE(pass->daily_ruby_highlight->activeSelf());
    Reply(kDailyRuby, Raw("GOT1"));
    pass->Get_Ruby_Server();
    Settle();
    EXPECT_EQ(NoticeShown(), Text("Lobby_ServerError_Detail"));
    EXPECT_FALSE(player->Record().seasonPass_daily_special);
    EXPECT_FALSE(player->Record().seasonPass_daily_premium);
    EXPECT_EQ(player->Record().userRuby, 0);
}

TEST_F(CrownPassTest, PagesLightTheLevelsReached) {
    // Pages hold five levels, so level 7 is the second on page 1, which starts at level 6. On that
    // partly reached page one line fewer than marks is lit.
    PlayerInfoTestAccess::Edit(*player).seasonPass_Level = 7;
    BuildLobby();
    CrownPass_Manager* pass = OpenPass();
    ASSERT_NE(pass, nullptr);
    // Page 0 passed: all lit.
    for (const auto& line : pass->level_lines) EXPECT_TRUE(Lit(line));
    for (const auto& shine : pass->level_shines) EXPECT_TRUE(shine->activeSelf());
    // Page 1 holds the next level: marks 0 and 1, line 0.
    pass->Click_Category(1);
    EXPECT_TRUE(pass->level_shines[0]->activeSelf());
    EXPECT_TRUE(pass->level_shines[1]->activeSelf());
    EXPECT_FALSE(pass->level_shines[2]->activeSelf());
    EXPECT_TRUE(Lit(pass->level_lines[0]));
    EXPECT_FALSE(Lit(pass->level_lines[1]));
    EXPECT_EQ(pass->level_texts[0]->text, "6");
    // Page 2 lies beyond.
    pass->Click_Category(2);
    for (const auto& line : pass->level_lines) EXPECT_FALSE(Lit(line));
    for (const auto& shine : pass->level_shines) EXPECT_FALSE(shine->activeSelf());
    // A level not reached shows three locks and no claim button.
    for (const auto& button : pass->claim_buttons) EXPECT_FALSE(button->gameObject()->activeSelf());
    for (const auto& lock : pass->lock_images) EXPECT_TRUE(lock->gameObject()->activeSelf());
}

TEST_F(CrownPassTest, TopLevelShowsMaxAndStopsTheLevelUpButton) {
    PlayerInfoTestAccess::Edit(*player).seasonPass_Level = 30;
    BuildLobby();
    CrownPass_Manager* pass = OpenPass();
    ASSERT_NE(pass, nullptr);
    EXPECT_EQ(pass->next_level_text->text, "MAX");
    EXPECT_EQ(pass->exp_text->text, "MAX");
    EXPECT_FALSE(pass->level_up_button->interactable);
    // Page 5 is the last one and holds levels 26 to 30. No next level lies on it, so its lines are
    // all lit.
    pass->Click_Category(5);
    for (const auto& line : pass->level_lines) EXPECT_TRUE(Lit(line));
}

TEST_F(CrownPassTest, RewardClaimMarksTheRowAndGotMarksWithoutAPopup) {
    PlayerInfoTestAccess::Edit(*player).seasonPass_Level = 3;
    BuildLobby();
    CrownPass_Manager* pass = OpenPass();
    ASSERT_NE(pass, nullptr);
    EXPECT_TRUE(pass->page_highlights[0]->activeSelf());
    // Index 2 is level 3, the highest one reached here.
    pass->Click_Pass_Level(2);
    // The player bought nothing, and every row of a reached level is open to claim.
    ASSERT_FALSE(player->Record().isBuy_pass_special || player->Record().isBuy_pass_premium);
    for (int32_t row = 0; row < 3; ++row) {
        EXPECT_TRUE(pass->claim_buttons[static_cast<size_t>(row)]->gameObject()->activeSelf()) << row;
        EXPECT_FALSE(pass->lock_images[static_cast<size_t>(row)]->gameObject()->activeSelf()) << row;
    }
    Reply(kReward, R"({"msg":"OK"})");
    // Read before the claim, so the later check measures only what this reward adds.
    const int64_t ruby = player->Record().userRuby;
    pass->Get_Reward(1);
    Settle();
    // Level index 2 of the special row is reward number 33.
    EXPECT_EQ(LastBody(kReward),
              R"({"user_index":"77","pass_index":"33","pass_grade":"1","pass_isitem":"False"})");
    EXPECT_TRUE(player->Record().seasonPass_Special[2]);
    EXPECT_TRUE(RewardShown());
    EXPECT_EQ(player->Record().userRuby, ruby + 3);  // the popup credits the ruby of the row
    EXPECT_FALSE(pass->claim_buttons[1]->gameObject()->activeSelf());

    // The popup of the first claim is closed by hand; otherwise RewardShown would still report it
    // after the next reply.
    reward->notice_reward_panel->gameObject()->SetActive(false);
    // "GOT" marks the reward as claimed in the record but shows no popup, whereas "NO" below
    // leaves the flag unset.
    Reply(kReward, R"({"msg":"GOT"})");
    pass->Get_Reward(0);
    Settle();
    EXPECT_TRUE(player->Record().seasonPass_Normal[2]);
    EXPECT_FALSE(RewardShown());

    Reply(kReward, R"({"msg":"NO"})");
    pass->Get_Reward(2);
    Settle();
    EXPECT_FALSE(player->Record().seasonPass_Premium[2]);
}

}  // namespace
}  // namespace missions_test

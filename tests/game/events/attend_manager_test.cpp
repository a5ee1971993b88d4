// The attendance boards: which day is claimable from the backend's counters, the claims and what they
// open next; and the new-year board's flags and strip.
#include <string>
#include <vector>

#include "game/events/attend_event_new_year.h"
#include "game/events/attend_manager.h"
#include "tests/game/events/mail_fixture.h"
#include "tests/support/player_info_test_access.h"

namespace {

// The tests write the backend's two counters into the player record, build the lobby and read the
// result back from the boards. Slots are counted from zero while claims carry day numbers from
// one, so Special(19) is claimed with day 20.
class AttendManagerTest : public mail_test::MailTest {
protected:
    void Counters(int32_t condition, int32_t clear) {
        PlayerInfoTestAccess::Edit(*player).attend_condition = condition;
        PlayerInfoTestAccess::Edit(*player).attend_clear = clear;
    }
    Attend_Manager* Board() const { return Attend_Manager::instance; }
    Attend_Panel* Special(int32_t slot) const {
        return Board()->attend_special_slots[static_cast<size_t>(slot)].get();
    }
    // Slot 0 of the regular board is day 22, so Week(1) is claimed with day 23.
    Attend_Panel* Week(int32_t slot) const { return Board()->attend_slots[static_cast<size_t>(slot)].get(); }
    bool Covered(Attend_Panel* slot) const { return slot->slot_cover->activeSelf(); }
    // The claimable slots of a board.
    template <typename Slots>
    std::vector<int32_t> Ready(const Slots& slots) const {
        std::vector<int32_t> ready;
        for (size_t i = 0; i < slots.size(); ++i) {
            if (slots[i]->isReady) ready.push_back(static_cast<int32_t>(i));
        }
        return ready;
    }
};

// ready lists zero-based slots. covered is the number of covered slots counted from the first,
// which are the days already claimed.
struct BoardCase {
    int32_t condition, clear;
    bool special;
    std::vector<int32_t> ready;
    int32_t covered;
    bool redDot;
};

class AttendBoardTest : public AttendManagerTest, public ::testing::WithParamInterface<BoardCase> {};

TEST_P(AttendBoardTest, CountersDecideTheBoardAndItsClaimableDay) {
    const BoardCase& c = GetParam();
    Counters(c.condition, c.clear);
    BuildMailLobby();
    EXPECT_EQ(Board()->icon_attend_special->activeSelf(), c.special);
    EXPECT_EQ(Board()->icon_attend->activeSelf(), !c.special);
    if (c.special) {
        EXPECT_EQ(Ready(Board()->attend_special_slots), c.ready);
        for (int32_t i = 0; i < Attend_Manager::kSpecialDays; ++i)
            EXPECT_EQ(Covered(Special(i)), i < c.covered) << i;
        EXPECT_EQ(Board()->redHighlightImage->activeSelf(), c.redDot);
    } else {
        EXPECT_EQ(Ready(Board()->attend_slots), c.ready);
        for (int32_t i = 0; i < Attend_Manager::kWeekDays; ++i)
            EXPECT_EQ(Covered(Week(i)), i < c.covered) << i;
        EXPECT_EQ(Board()->attend_redHighlightImage->activeSelf(), c.redDot);
    }
}

// With 5 days reached and 3 claimed only slot 3 opens, not slot 4 as well, because days are
// claimed one at a time. Equal counters open nothing and leave the red dot off. On the regular
// board 22 claimed days cover slot 0 and open slot 1, and 23 cover two slots.
INSTANTIATE_TEST_SUITE_P(Counters, AttendBoardTest,
                         ::testing::Values(BoardCase{5, 3, true, {3}, 3, true},
                                           BoardCase{3, 3, true, {}, 3, false},
                                           BoardCase{21, 20, true, {20}, 20, true},
                                           BoardCase{24, 22, false, {1}, 1, true},
                                           BoardCase{23, 23, false, {}, 2, false}));

TEST_F(AttendManagerTest, LastSpecialDayStartsItsAnimation) {
    Counters(21, 20);
    BuildMailLobby();
    EXPECT_TRUE(Board()->special_eve_anim->enabled());
}

TEST_F(AttendManagerTest, SwitchHidesBothIcons) {
    // The same counters show the special icon when this flag is off, so hiding both icons is the
    // flag's effect.
    service->serverFlags[8] = true;
    Counters(5, 3);
    BuildMailLobby();
    EXPECT_FALSE(Board()->icon_attend_special->activeSelf());
    EXPECT_FALSE(Board()->icon_attend->activeSelf());
}

// An accepted claim of day 20 moves clear from 19 to 20 and condition from 20 to 21, so slot 20
// becomes ready without building the lobby again.
TEST_F(AttendManagerTest, ClaimingDayTwentyOpensTheLastDayAtOnce) {
    Counters(20, 19);
    Reply("/User/Attend_Reward", Raw("OK"));
    BuildMailLobby();
    Special(19)->Get_Reward_Special(20);
    Settle();
    EXPECT_EQ(player->Record().attend_clear, 20);
    EXPECT_EQ(player->Record().attend_condition, 21);
    EXPECT_TRUE(Covered(Special(19)));
    EXPECT_EQ(Ready(Board()->attend_special_slots), std::vector<int32_t>{20});
    EXPECT_TRUE(Board()->redHighlightImage->activeSelf());
    EXPECT_TRUE(RewardShown());
}

TEST_F(AttendManagerTest, AClaimIsSentOnceAndRefusalsChangeNothing) {
    Counters(5, 3);
    Reply("/User/Attend_Reward", Raw("NO"));
    BuildMailLobby();
    // Both calls come before Settle, so the second must not send another request while the first
    // claim is unsettled.
    Special(3)->Get_Reward_Special(4);
    Special(3)->Get_Reward_Special(4);
    Settle();
    EXPECT_EQ(Sent("/User/Attend_Reward"), 1);
    EXPECT_EQ(player->Record().attend_clear, 3);
    EXPECT_TRUE(Special(3)->isReady);
    EXPECT_FALSE(RewardShown());
    // A slot that is not the claimable one sends nothing.
    Special(4)->Get_Reward_Special(5);
    Settle();
    EXPECT_EQ(Sent("/User/Attend_Reward"), 1);
}

// The condition of 25 still lies above the new clear count of 23, yet no slot turns ready after
// this claim, unlike the claim of day 20 on the special board.
TEST_F(AttendManagerTest, RegularDayClaimOffersNoFurtherDay) {
    Counters(25, 22);
    Reply("/User/Attend_Reward_Renewal", Raw("OK"));
    BuildMailLobby();
    Week(1)->Get_Reward_Attend(23);
    Settle();
    EXPECT_EQ(player->Record().attend_clear, 23);
    EXPECT_TRUE(Covered(Week(1)));
    EXPECT_TRUE(Ready(Board()->attend_slots).empty());
    EXPECT_FALSE(Board()->attend_redHighlightImage->activeSelf());
}

TEST_F(AttendManagerTest, NewYearBoardReadsItsClaimedDaysAsBits) {
    // reward_type arrives as the reached day and reward_amount as a bit mask: 5 is binary 101, so
    // days 1 and 3 are claimed.
    Reply("/Event/Attend_New_Year_Load", R"({"msg":"OK","reward_type":3,"reward_amount":5})");
    BuildMailLobby();
    auto* year = reward->transform()
                     ->parent()
                     ->Find("New Year Panel")
                     ->gameObject()
                     ->GetComponent<Attend_Event_New_Year>();
    ASSERT_NE(year, nullptr);
    year->OpenPanel(true);
    Settle();
    EXPECT_EQ(year->condition_day, 3);
    // Up to the reached day 3 only index 1 is unclaimed, so it alone has a button. Indexes 0 and 2
    // are blocked, and later days show neither.
    for (int32_t d = 0; d < Attend_Event_New_Year::kDays; ++d) {
        EXPECT_EQ(year->claim_buttons[static_cast<size_t>(d)]->activeSelf(), d == 1) << d;
        EXPECT_EQ(year->block_objs[static_cast<size_t>(d)]->activeSelf(), d == 0 || d == 2) << d;
    }
}

TEST_F(AttendManagerTest, NewYearStripScrollsToTheDayToClaim) {
    struct Case {
        int32_t condition;
        std::vector<bool> claimed;
        int32_t day;
    };
    // The target is the first reached day not yet claimed, here day 3 of 4. With nothing left to
    // claim it is the reached day itself, as with 2 and 6, and 0 when no day is reached.
    const std::vector<Case> cases = {
        {4, {true, true}, 3}, {2, {true, true}, 2}, {6, {true, true, true, true, true, true}, 6}, {0, {}, 0}};
    for (const Case& c : cases) {
        std::vector<bool> bits = c.claimed;
        bits.resize(7, false);
        EXPECT_EQ(Attend_Event_New_Year::TargetDay(c.condition, bits), c.day);
    }
    // Day 6 moves the strip twice as far left as day 3.
    EXPECT_EQ(Attend_Event_New_Year::StripX(3), -535.0f);
    EXPECT_EQ(Attend_Event_New_Year::StripX(6), -1070.0f);
}

}  // namespace

// The new-player board and its follow-up: which row is claimable, the day's reward credited once per
// confirmed claim, and the next row offered.
#include <string>
#include <vector>

#include "game/events/event_new_manager.h"
#include "tests/game/events/mail_fixture.h"
#include "tests/support/player_info_test_access.h"

namespace {

// Both boards send their claims to this one path, so Sent(kClearPath) counts requests from either.
constexpr const char* kClearPath = "/Event/Event_New_Clear_Renewal";

class EventNewManagerTest : public mail_test::MailTest {
protected:
    // Writes the record directly, with no request. Call it before BuildMailLobby, because the
    // tests check the board which that build makes from the two counters.
    void Counters(int32_t condition, int32_t clear) {
        PlayerInfoTestAccess::Edit(*player).attend_condition = condition;
        PlayerInfoTestAccess::Edit(*player).attend_clear = clear;
    }
    Event_New_Manager* Board() const { return Event_New_Manager::instance; }
    template <typename Slots>
    std::vector<int32_t> Ready(const Slots& slots) const {
        // Collects zero-based row positions, while Get_Reward takes the one-based day: row 1 is
        // claimed with Get_Reward(2).
        std::vector<int32_t> ready;
        for (size_t i = 0; i < slots.size(); ++i) {
            if (slots[i]->isReady) ready.push_back(static_cast<int32_t>(i));
        }
        return ready;
    }
};

struct NewBoardCase {
    // The first counter picks the board, the second says how many days are already claimed. The
    // ready list holds zero-based rows of whichever board is shown.
    int32_t condition, clear;
    bool newBoard;
    std::vector<int32_t> ready;
    bool redDot;
};

class EventNewBoardTest : public EventNewManagerTest, public ::testing::WithParamInterface<NewBoardCase> {};

TEST_P(EventNewBoardTest, CountersDecideTheBoardAndItsClaimableRow) {
    const NewBoardCase& c = GetParam();
    Counters(c.condition, c.clear);
    BuildMailLobby();
    EXPECT_EQ(Board()->icon_event_new->activeSelf(), c.newBoard);
    EXPECT_EQ(Board()->icon_attend->activeSelf(), !c.newBoard);
    if (c.newBoard) {
        EXPECT_EQ(Board()->day_text->text, std::to_string(c.condition));
        EXPECT_EQ(Ready(Board()->event_slots), c.ready);
        for (int32_t r = 0; r < Event_New_Manager::kNewDays; ++r) {
            // Claimed rows are covered from the top without gaps: a clear count of 1 covers row 0
            // and leaves rows 1 and up open.
            EXPECT_EQ(Board()->event_slots[static_cast<size_t>(r)]->slot_cover->activeSelf(), r < c.clear)
                << r;
            // The empty check has to come first, since front() on an empty vector is undefined.
            // With no claimable row, every button must be off.
            const bool on = !c.ready.empty() && r == c.ready.front();
            EXPECT_EQ(Board()->eventNewButtons[static_cast<size_t>(r)]->interactable, on) << r;
        }
        EXPECT_EQ(Board()->redHighlightImage->activeSelf(), c.redDot);
    } else {
        EXPECT_EQ(Ready(Board()->attend_slots), c.ready);
        EXPECT_EQ(Board()->attend_redHighlightImage->activeSelf(), c.redDot);
    }
}

// With {3, 1} only row 1 is ready although the first counter stands at 3, so days are claimed in
// order. At 14 the new board still shows, fully covered; at 15 the follow-up takes over. Its row
// is the clear count less 14: 14 gives row 0, 16 gives row 2.
INSTANTIATE_TEST_SUITE_P(Counters, EventNewBoardTest,
                         ::testing::Values(NewBoardCase{3, 1, true, {1}, true},
                                           NewBoardCase{14, 14, true, {}, false},
                                           NewBoardCase{15, 14, false, {0}, true},
                                           NewBoardCase{20, 16, false, {2}, true},
                                           // Fewer than 14 days claimed: no follow-up row is offered.
                                           NewBoardCase{16, 10, false, {}, false}));

TEST_F(EventNewManagerTest, SwitchHidesTheFollowUpBoard) {
    // Set before the build. The counters 16 and 14 would otherwise select the follow-up board, so
    // its absence comes from this flag.
    service->serverFlags[8] = true;
    Counters(16, 14);
    BuildMailLobby();
    EXPECT_FALSE(Board()->icon_event_new->activeSelf());
    EXPECT_FALSE(Board()->icon_attend->activeSelf());
    EXPECT_EQ(Board()->icon_event_ice->transform()->localPosition(), engine::Vector3(-425.0f, -618.0f, 0.0f));
}

TEST_F(EventNewManagerTest, AConfirmedClaimCreditsTheDayOnceAndOffersTheNext) {
    Counters(5, 1);
    // Thirteen zeroed counts make the values checked below exactly what the claim credited.
    player->FillScrolls(std::vector<int32_t>(13, 0));
    Reply(kClearPath, Raw("OK"));
    BuildMailLobby();
    // Pressed twice while the first claim waits: one request, one credit.
    Board()->event_slots[1]->Get_Reward(2);
    Board()->event_slots[1]->Get_Reward(2);
    // Both presses come before this call, so the second one meets a request that is still
    // unanswered.
    Settle();
    EXPECT_EQ(Sent(kClearPath), 1);
    EXPECT_EQ(player->Record().attend_clear, 2);
    EXPECT_EQ(player->Record().userScrollInfo[1], 50);
    EXPECT_EQ(player->Record().userScrollInfo[2], 50);
    EXPECT_EQ(player->Record().userScrollInfo[3], 50);
    // The day pays scrolls 1 to 3 only; the untouched neighbour shows that the credit stops there.
    EXPECT_EQ(player->Record().userScrollInfo[4], 0);
    EXPECT_TRUE(Board()->reward_panel->gameObject()->activeSelf());
    EXPECT_EQ(Board()->reward_counts[0]->text, "x50");
    // Three scroll kinds fill reward entries 0 to 2, so entry 3 has to stay hidden.
    EXPECT_TRUE(Board()->reward_lists[2]->activeSelf());
    EXPECT_FALSE(Board()->reward_lists[3]->activeSelf());
    // The next row opens without a new lobby, since the first counter is 5 and only two days are
    // claimed.
    EXPECT_EQ(Ready(Board()->event_slots), std::vector<int32_t>{2});
    // The claimed row takes no second claim.
    Board()->event_slots[1]->Get_Reward(2);
    Settle();
    EXPECT_EQ(Sent(kClearPath), 1);
    EXPECT_EQ(player->Record().userScrollInfo[1], 50);
}

TEST_F(EventNewManagerTest, RefusedClaimChangesNothing) {
    Counters(5, 1);
    // Row 1 is claimable with these counters, so what stops the claim is the backend's answer.
    Reply(kClearPath, Raw("NO"));
    BuildMailLobby();
    const int64_t ruby = player->Record().userRuby;
    Board()->event_slots[1]->Get_Reward(2);
    Settle();
    EXPECT_EQ(player->Record().attend_clear, 1);
    EXPECT_EQ(player->Record().userRuby, ruby);
    // The row stays ready after a refusal, so the player can press it again.
    EXPECT_TRUE(Board()->event_slots[1]->isReady);
    EXPECT_FALSE(Board()->reward_panel->gameObject()->activeSelf());
}

TEST_F(EventNewManagerTest, FollowUpClaimWaitsForTheNextLobbyForItsNextRow) {
    Counters(20, 15);
    Reply(kClearPath, Raw("OK"));
    BuildMailLobby();
    const int64_t gold = player->Record().userGold;
    const int64_t ruby = player->Record().userRuby;
    const int32_t rubyKeys = player->Record().rubyKeyCount;
    // The row is 15 less 14, so row 1. Its day number counts on from the first board: 14 + 1 + 1 =
    // 16, the argument passed below.
    ASSERT_EQ(Ready(Board()->attend_slots), std::vector<int32_t>{1});
    Board()->attend_slots[1]->Get_Reward_Attend(16);
    Settle();
    EXPECT_EQ(player->Record().goldKeyCount, 3);
    // Nothing is offered after the claim, even though a lobby built with 20 and 16 offers row 2,
    // as the case table above shows.
    EXPECT_TRUE(Ready(Board()->attend_slots).empty());
    // Day 16 pays gold keys alone. The other balances are compared with copies taken after the
    // lobby was built, so the build itself cannot disturb the result.
    EXPECT_EQ(player->Record().userGold, gold);
    EXPECT_EQ(player->Record().userRuby, ruby);
    EXPECT_EQ(player->Record().rubyKeyCount, rubyKeys);
}

TEST_F(EventNewManagerTest, EveryBoardDayHasItsReward) {
    // Days 1 to 14 belong to the new board and 15 to 21 to the follow-up. Outside that range
    // RewardOf returns null, so a caller has to check the result before using it.
    for (int32_t day = 1; day <= 21; ++day) EXPECT_NE(Event_New_Manager::RewardOf(day), nullptr) << day;
    EXPECT_EQ(Event_New_Manager::RewardOf(0), nullptr);
    EXPECT_EQ(Event_New_Manager::RewardOf(22), nullptr);
    const auto* last = Event_New_Manager::RewardOf(21);
    EXPECT_EQ(last->cells.size(), 3u);
    EXPECT_EQ(last->gold, 50000);
    EXPECT_EQ(last->ruby, 100);
    EXPECT_EQ(last->rubyKeys, 1);
}

}  // namespace

/*
 * Checks the adventure tab, where the player picks a category, pages through its levels and starts
 * one. Selecting a category opens the next level to clear, taken from the category's progress in
 * the player record, and refreshes the labels. The next and previous buttons then move the shown
 * level. Starting passes category and level on to the start panel, while the clear ticket goes to
 * the chapter select manager.
 */
#include "game/events/event_adventure_manager.h"

#include <string>

#include "tests/game/events/modes_fixture.h"
#include "tests/support/player_info_test_access.h"

namespace modes_test {
namespace {

class AdventureTest : public ModesTest {
protected:
    bool Shown(const engine::Ref<engine::GameObject>& object) const { return object->activeSelf(); }
    bool StartPanelOpen() const { return start->start_panel->gameObject()->activeSelf(); }
};

TEST_F(AdventureTest, AllLevelsClearedShowsTheLastLevelAsCleared) {
    // Entry 11 counts the cleared levels of category 0. With 15 cleared the level index stops at
    // 14, which is displayed as level 15.
    PlayerInfoTestAccess::Edit(*player).userAchieveInfo[11] = 15;
    BuildLobby();
    adventure->Click_Category(0);
    EXPECT_EQ(adventure->now_level, 14);
    EXPECT_EQ(adventure->level_text->text, Formatted("Stage_Event_Level", 15));
    EXPECT_TRUE(Shown(adventure->clearObj));
    EXPECT_FALSE(Shown(adventure->block_panel));
    EXPECT_FALSE(Shown(adventure->next_btn));
    EXPECT_TRUE(Shown(adventure->previous_btn));
}

TEST_F(AdventureTest, NothingClearedOpensLevelOneAndTheNextLevelIsLocked) {
    BuildLobby();
    adventure->Click_Category(1);
    EXPECT_EQ(adventure->now_mode, 1);
    EXPECT_EQ(adventure->now_level, 0);
    EXPECT_FALSE(Shown(adventure->previous_btn));
    EXPECT_TRUE(Shown(adventure->next_btn));
    EXPECT_FALSE(Shown(adventure->block_panel));
    EXPECT_FALSE(Shown(adventure->clearObj));
    adventure->Button_Next();
    EXPECT_EQ(adventure->now_level, 1);
    EXPECT_TRUE(Shown(adventure->block_panel));
    EXPECT_TRUE(Shown(adventure->previous_btn));
    EXPECT_EQ(adventure->level_enemy_hp->text, std::to_string(data->eventStageEnemyInfo[1].enemyBaseHp));
    // A locked level can be looked at, but starting it does nothing and gives no notice.
    adventure->Click_Start();
    EXPECT_FALSE(StartPanelOpen());
    EXPECT_EQ(NoticeShown(), "");
    // Back on level index 0, the start panel opens and receives the zero-based category and level.
    adventure->Button_Previous();
    adventure->Click_Start();
    EXPECT_TRUE(StartPanelOpen());
    EXPECT_EQ(start->adventure_mode, 1);
    EXPECT_EQ(start->adventure_level, 0);
}

TEST_F(AdventureTest, RewardFiguresOfEachCategory) {
    // 3 gold reads as 50% and the 9 gold set further down as 150%, so 6 gold stand for 100%.
    data->eventStageEnemyInfo[0].enemyGold = 3;
    data->eventStageEnemyInfo[0].enemyExp = 2;
    data->eventStageEnemyInfo[0].dropMin = 1;
    data->eventStageEnemyInfo[0].dropMax = 2;
    BuildLobby();
    adventure->Click_Category(0);
    EXPECT_EQ(adventure->level_reward_1->text, "50%");
    EXPECT_EQ(adventure->level_reward_2->text, "200%");
    adventure->Click_Category(1);
    EXPECT_EQ(adventure->level_reward_1->text, "200%");
    // This category has a single figure, so the second label must be emptied or it would keep the
    // 200% of category 0.
    EXPECT_EQ(adventure->level_reward_2->text, "");
    EXPECT_EQ(adventure->level_reward_image_1->sprite, adventure->reward_scroll_image);
    adventure->Click_Category(2);
    EXPECT_EQ(adventure->level_reward_1->text, "200%");
    EXPECT_EQ(adventure->level_reward_2->text, "100%");
    EXPECT_EQ(adventure->level_reward_image_2->sprite, adventure->reward_item_image);
    // RewardFigure reads the table at each call, so the edit counts without selecting the category
    // again.
    data->eventStageEnemyInfo[0].enemyGold = 9;
    EXPECT_EQ(Event_Adventure_Manager::RewardFigure(0, 0), "150%");
    // A level missing from the table reads zero instead of failing.
    EXPECT_EQ(Event_Adventure_Manager::RewardFigure(1, 99), "0%");
}

TEST_F(AdventureTest, EntriesTextFollowsTodaysCountAndTheFreeExtraEntry) {
    struct Case {
        int32_t count;
        bool extraTaken;
        std::string expected;
    };
    BuildLobby();
    // Without entries today two are left, one of them the free extra entry; taking either leaves
    // one. Count 2 with the extra taken has a text of its own, and count 3 turns red even with the
    // extra untaken.
    const Case cases[] = {
        {0, false, Formatted("Event_Start_Remain", 2)},
        {0, true, Formatted("Event_Start_Remain", 1)},
        {1, false, Formatted("Event_Start_Remain", 1)},
        {2, true, Text("Event_Start_2")},
        {3, false, "<color=red>" + Text("Event_Start_3") + "</color>"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.count);
        // Only the third count belongs to category 2. The text is checked after selecting the
        // category again, which rebuilds it from the edited record.
        PlayerInfoTestAccess::Edit(*player).eventModeCounts = {0, 0, c.count};
        PlayerInfoTestAccess::Edit(*player).seasonPass_daily_adventure = c.extraTaken;
        adventure->Click_Category(2);
        EXPECT_EQ(adventure->detail_remain->text, c.expected);
    }
}

TEST_F(AdventureTest, ClosedCategoryRefusesStartsButKeepsTheClearTicket) {
    service->serverFlags[20] = true;
    // Three cleared levels open the category at index 3, so one step back reaches index 2, which
    // is cleared.
    PlayerInfoTestAccess::Edit(*player).userAchieveInfo[12] = 3;
    BuildLobby();
    adventure->Click_Category(1);
    adventure->Button_Previous();
    ASSERT_EQ(adventure->now_level, 2);
    adventure->Click_Start();
    EXPECT_EQ(NoticeShown(), Text("App_Quit"));
    EXPECT_FALSE(StartPanelOpen());
    // The refusal has to be closed first, or the next check would still read its text.
    CloseNotice();
    adventure->OpenClearTicketPanel();
    EXPECT_EQ(NoticeShown(), "");
    // The ticket's mode number is one above the category, while its level stays zero-based.
    EXPECT_EQ(lobby->chapterSelectManager->clearTicketEventMode, 2);
    EXPECT_EQ(lobby->chapterSelectManager->clearTicketEventLevel, 2);
    // The next level to clear has no clear ticket.
    adventure->Button_Next();
    adventure->OpenClearTicketPanel();
    EXPECT_EQ(NoticeShown(), Text("Clear_Ticket_EventMode_Error"));
}

}  // namespace
}  // namespace modes_test

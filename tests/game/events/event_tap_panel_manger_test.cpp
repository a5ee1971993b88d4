/*
 * Drives the mode tabs of a lobby built on scripted backend replies and checks which page, notice
 * and request each press leads to. A test first sets the player's progress or a server flag, then
 * builds the lobby, presses tabs and reads the panels, the tower, raid or start screens and the
 * count of sent requests. Progress and flags go in before the build, and a test that needs another
 * state destroys the lobby and builds a new one.
 */
#include "game/events/event_tap_panel_manger.h"

#include <string>

#include "game/social/raid_manager.h"
#include "game/social/ranking_panel.h"
#include "tests/game/events/modes_fixture.h"
#include "tests/support/player_info_test_access.h"

namespace modes_test {
namespace {

constexpr const char* kMyTowerRanking = "/Event/Ranking_Top_Load_My_New";
constexpr const char* kPvpLoad = "/Event/PVP_Load";

class ModeTabsTest : public ModesTest {
protected:
    bool PageShown(int32_t t) const { return tabs->eventTapPanels[static_cast<size_t>(t)]->activeSelf(); }
};

struct UnlockCase {
    int32_t chapterClear;
    bool raidOpen;
    bool pvpOpen;
};

TEST_F(ModeTabsTest, RaidAndPvpTabsOpenByChapterProgress) {
    // Each threshold is tried from both sides: raids open at 60 and not at 59, PVP at 100 and not
    // at 99.
    const UnlockCase cases[] = {
        {0, false, false}, {59, false, false}, {60, true, false}, {99, true, false}, {100, true, true},
    };
    for (const UnlockCase& c : cases) {
        SCOPED_TRACE(c.chapterClear);
        PlayerInfoTestAccess::Edit(*player).chapter_clear = c.chapterClear;
        BuildLobby();
        EXPECT_EQ(tabs->raid_limit->activeSelf(), !c.raidOpen);
        EXPECT_EQ(tabs->pvp_limit->activeSelf(), !c.pvpOpen);

        tabs->TouchCategoryButton(2);
        EXPECT_EQ(PageShown(2), c.raidOpen);
        // A refused press leaves the first page up.
        EXPECT_EQ(PageShown(0), !c.raidOpen);
        EXPECT_EQ(NoticeShown(), c.raidOpen ? std::string() : Formatted("Chapter_Error", "1-3"));
        CloseNotice();

        tabs->TouchCategoryButton(3);
        EXPECT_EQ(PageShown(3), c.pvpOpen);
        EXPECT_EQ(NoticeShown(), c.pvpOpen ? std::string() : Formatted("Chapter_Error", "1-5"));
        // A refused PVP press keeps the tab chosen before it: at 60 the raid tab stays selected,
        // at 59 the first one.
        EXPECT_EQ(tabs->selectedTab, c.pvpOpen ? 3 : (c.raidOpen ? 2 : 0));
        EXPECT_EQ(tabs->category_images[static_cast<size_t>(tabs->selectedTab)]->color, tabs->color_on);
        EXPECT_EQ(tabs->category_images[1]->color, tabs->color_off);
        CloseNotice();
        DestroyLobby();
    }
}

TEST_F(ModeTabsTest, TowerTabLoadsTheOwnRankingsOnceAndNotWhileTheTowerIsOff) {
    BuildLobby();
    Reply(kMyTowerRanking,
          R"({"msg":"OK","top_type":[1,2,3],"top_ranking":[5,0,0],"top_floor":[12,0,0],)"
          R"("top_record":["1:00","",""],"top_character":[2,0,0],"top_character_skin":[0,0,0],)"
          R"("top_character_atk":[1,0,0],"top_character_hp":[1,0,0],"top_skill_list":["","",""]})");
    // A value other than 0 makes the reset by the tower tab visible.
    tower->selectedTopIdx = 2;
    tabs->TouchCategoryButton(1);
    Settle();
    EXPECT_TRUE(PageShown(1));
    EXPECT_EQ(tower->selectedTopIdx, 0);
    EXPECT_EQ(Sent(kMyTowerRanking), 1);
    // The own row shows the loaded row of category 0.
    EXPECT_EQ(tower->myRankingPanel->rank_text->text, "5");
    EXPECT_EQ(tower->myRankingPanel->floor->text, "12 F");
    tabs->TouchCategoryButton(0);
    tabs->TouchCategoryButton(1);
    Settle();
    EXPECT_EQ(Sent(kMyTowerRanking), 1);

    DestroyLobby();
    service->serverFlags[22] = true;
    BuildLobby();
    tower->selectedTopIdx = 2;
    tabs->TouchCategoryButton(1);
    Settle();
    EXPECT_TRUE(PageShown(1));
    // With the flag set the page still opens, but the category stays as it was and the request
    // count keeps the first lobby's 1.
    EXPECT_EQ(tower->selectedTopIdx, 2);
    EXPECT_EQ(Sent(kMyTowerRanking), 1);
}

TEST_F(ModeTabsTest, RaidLobbyStartOpensTheTeamPanelForItsType) {
    // The raid tab refuses the press below 60, and the assertion after it would fail.
    PlayerInfoTestAccess::Edit(*player).chapter_clear = 60;
    BuildLobby();
    tabs->TouchCategoryButton(2);
    ASSERT_TRUE(tabs->raid_manager->raid_panel->gameObject()->activeSelf());
    tabs->raid_manager->raid_type = 1;
    tabs->raid_manager->Open_Raid_Panel();
    // Opening the raid panel hands the mode and the raid type to the start screen, which shows its
    // second team panel instead of the first.
    EXPECT_EQ(start->event_mode_type, Event_Mode_Manager::kRaid);
    EXPECT_EQ(start->raid_mode, 1);
    EXPECT_TRUE(start->character_select_2->activeSelf());
    EXPECT_FALSE(start->character_select_1->activeSelf());
}

TEST_F(ModeTabsTest, PvpTabOpensTheSeasonPage) {
    BuildLobby();
    Reply(kPvpLoad, R"({"msg":"OK","season":1,"ranking":3,"point":1200,"win":1,"lose":0,"draw":0})");
    tabs->TouchCategoryButton(3);
    Settle();
    EXPECT_TRUE(PageShown(3));
    EXPECT_EQ(Sent(kPvpLoad), 1);
}

}  // namespace
}  // namespace modes_test

/*
 * Checks the tower tab, where each category has its own count of today's entries and one free
 * extra entry is shared by them. The lobby's refresh shows one of three buttons for each category.
 * Touching a category, numbered from 1, stores its zero-based index and updates the remaining
 * entries, the colours and the player's ranking row. Starting passes that index to the start
 * panel.
 */
#include "game/events/event_daily_manager.h"

#include <array>
#include <string>

#include "game/social/ranking_panel.h"
#include "tests/game/events/modes_fixture.h"
#include "tests/support/player_info_test_access.h"

namespace modes_test {
namespace {

using Button = Event_Daily_Manager::EntryButton;

class TowerTabTest : public ModesTest {
protected:
    // The expectation that exactly one button is active is what catches a bad state. The return
    // value alone can't, since it is UsedUp even when no button is active.
    Button Shown(int32_t k) const {
        const size_t i = static_cast<size_t>(k);
        const bool start = tower->topStartButtons[i]->activeSelf();
        const bool extra = tower->topAddButtons[i]->activeSelf();
        const bool used = tower->topOffStartButtons[i]->activeSelf();
        EXPECT_EQ(static_cast<int>(start) + static_cast<int>(extra) + static_cast<int>(used), 1)
            << "category " << k;
        return start ? Button::Start : (extra ? Button::Extra : Button::UsedUp);
    }
};

struct ButtonsCase {
    std::array<int32_t, 3> counts;
    bool extraTaken;
    std::array<Button, 3> shown;
};

TEST_F(TowerTabTest, EntryButtonsFollowTheCountsAndTheSharedExtraEntry) {
    // Count 0 shows the start button whether or not the extra entry is taken. Count 1 offers the
    // extra entry only while it is free, and from count 2 on the category is used up.
    const ButtonsCase cases[] = {
        {{0, 1, 2}, false, {Button::Start, Button::Extra, Button::UsedUp}},
        // Once the extra entry is taken in one category, every category at count 1 is used up.
        {{1, 1, 0}, true, {Button::UsedUp, Button::UsedUp, Button::Start}},
        {{1, 3, 0}, false, {Button::Extra, Button::UsedUp, Button::Start}},
    };
    BuildLobby();
    for (const ButtonsCase& c : cases) {
        PlayerInfoTestAccess::Edit(*player).topModeCounts = {c.counts[0], c.counts[1], c.counts[2]};
        PlayerInfoTestAccess::Edit(*player).seasonPass_daily_top = c.extraTaken;
        lobby->UpdateEventTapButtons();
        for (int32_t k = 0; k < 3; ++k)
            EXPECT_EQ(Shown(k), c.shown[static_cast<size_t>(k)]) << "category " << k;
    }
}

struct RemainCase {
    int32_t count;
    bool extraTaken;
    int32_t left;  // 0: the red used-up text
};

TEST_F(TowerTabTest, EntriesLeftOfTheSelectedCategory) {
    // Count 0 leaves the regular entry and the extra one, so 2. At count 2 nothing is left,
    // although the extra entry is not marked as taken.
    const RemainCase cases[] = {{0, false, 2}, {0, true, 1}, {1, false, 1}, {1, true, 0}, {2, false, 0}};
    BuildLobby();
    for (const RemainCase& c : cases) {
        SCOPED_TRACE(std::to_string(c.count) + (c.extraTaken ? " taken" : " open"));
        // The other categories hold 5, so reading the wrong count would give the used-up text.
        PlayerInfoTestAccess::Edit(*player).topModeCounts = {5, 5, c.count};
        PlayerInfoTestAccess::Edit(*player).seasonPass_daily_top = c.extraTaken;
        // Category number 3 is stored as index 2.
        tower->TouchTopCategoryButton(3);
        EXPECT_EQ(tower->selectedTopIdx, 2);
        const std::string expected = c.left > 0 ? Formatted("Event_Start_Remain", c.left)
                                                : "<color=red>" + Text("Event_Start_3") + "</color>";
        EXPECT_EQ(tower->remain_text->text, expected);
    }
    // The selected category is lit in its own caption colour, the others dimmed.
    EXPECT_EQ(tower->topCategoryTexts[2]->color, tower->topCategoryTextColors[2]);
    EXPECT_EQ(tower->topCategoryTexts[0]->color, engine::Color(0.5f, 0.5f, 0.5f, 1.0f));
    EXPECT_EQ(tower->topCategoryBackgroundImages[2]->color, engine::Color(1.0f, 1.0f, 1.0f, 1.0f));
    EXPECT_EQ(tower->topCategoryWeaponImages[1]->color, engine::Color(0.5f, 0.5f, 0.5f, 1.0f));
}

TEST_F(TowerTabTest, OwnRankingRowKeepsItsContentUntilTheCategoryIsLoaded) {
    BuildLobby();
    Ranking_Top_Load_Output loaded;
    loaded.ranking = 4;
    loaded.top_floor = 30;
    // Only category index 0 gets a loaded ranking. Touching number 2 therefore leaves rank 4 and
    // floor 30 on the row.
    PlayerInfoTestAccess::Edit(*player).my_ranking[0] = loaded;
    tower->TouchTopCategoryButton(1);
    EXPECT_EQ(tower->myRankingPanel->rank_text->text, "4");
    tower->TouchTopCategoryButton(2);
    EXPECT_EQ(tower->myRankingPanel->rank_text->text, "4");
    EXPECT_EQ(tower->myRankingPanel->floor->text, "30 F");
}

TEST_F(TowerTabTest, StartOpensTheStartPanelForTheSelectedCategory) {
    BuildLobby();
    tower->TouchTopCategoryButton(2);
    tower->Click_Start();
    EXPECT_EQ(start->event_mode_type, Event_Mode_Manager::kTower);
    EXPECT_EQ(start->top_mode, 1);
    EXPECT_TRUE(start->start_panel->gameObject()->activeSelf());
}

}  // namespace
}  // namespace modes_test

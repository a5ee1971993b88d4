/*
 * Checks the level list that covers levels which can't be played yet, by setting a category's
 * progress and reading which covers are active.
 */
#include "game/events/event_mode_daily.h"

#include <string>

#include "tests/game/events/modes_fixture.h"
#include "tests/support/player_info_test_access.h"

namespace modes_test {
namespace {

class LevelListTest : public ModesTest {};

TEST_F(LevelListTest, LevelsBeyondTheNextToClearAreCovered) {
    struct Case {
        int32_t progress;
        int32_t open;  // levels open from the first
    };
    // The cleared levels and the next one are open: progress 5 opens 6 levels. At 15 there is no
    // next level, so the number stays at 15.
    const Case cases[] = {{0, 1}, {5, 6}, {14, 15}, {15, 15}};
    BuildLobby();
    // The list is built by hand, so its labels and covers are assigned before Set_Block_Panel uses
    // them.
    auto* list = engine::GameObject::Create("Level List")->AddComponent<Event_Mode_Daily>();
    for (int32_t i = 0; i < Event_Mode_Daily::kLevels; ++i) {
        list->level_texts[static_cast<size_t>(i)] =
            engine::GameObject::Create("Label")->AddComponent<engine::Text>();
        list->block_panels[static_cast<size_t>(i)] = engine::GameObject::Create("Cover");
    }
    for (const Case& c : cases) {
        SCOPED_TRACE(c.progress);
        PlayerInfoTestAccess::Edit(*player).userAchieveInfo[12] = c.progress;
        list->Set_Block_Panel(1);
        for (int32_t i = 0; i < Event_Mode_Daily::kLevels; ++i) {
            EXPECT_EQ(list->block_panels[static_cast<size_t>(i)]->activeSelf(), i >= c.open) << "level " << i;
        }
    }
    EXPECT_EQ(list->level_texts[4]->text, Formatted("Stage_Event_Level", 5));
    // Another category number changes nothing.
    PlayerInfoTestAccess::Edit(*player).userAchieveInfo[12] = 0;
    // With progress 0, category 1 would cover index 14. It stays uncovered from the last case,
    // which shows that the call was ignored.
    list->Set_Block_Panel(3);
    EXPECT_FALSE(list->block_panels[14]->activeSelf());
}

}  // namespace
}  // namespace modes_test

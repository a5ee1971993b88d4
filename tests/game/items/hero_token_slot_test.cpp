// The hero-token cell: the grade's background, the "x" count, hidden without tokens, and its tooltip.
#include <gtest/gtest.h>

#include <memory>

#include "game/foundation/services/atlas_manager.h"
#include "game/items/hero_token_slot.h"
#include "tests/game/items/inventory_fixture.h"
#include "tests/support/player_info_test_access.h"

namespace items_test {
namespace {

// Exercises a hero-token cell wired up by hand, on the player record, design tables and canvas
// that the base fixture has already made. The constructor parents the cell to the canvas and gives
// it the three parts that SetHeroTokenSlot writes to. The tests then edit the token count or the
// hero's grade and call SetHeroTokenSlot again, since the checks read what that call leaves
// behind.
class HeroTokenSlotTest : public InventoryTest {
protected:
    HeroTokenSlotTest() {
        auto* cell = content::scenes::Node("Token Cell", canvas->transform())->AddComponent<HeroTokenSlot>();
        cell->background = content::scenes::Part<engine::Image>("Background", cell->transform());
        cell->tokenImage = content::scenes::Part<engine::Image>("Token", cell->transform());
        cell->countText = content::scenes::Part<engine::Text>("Count", cell->transform());
        slot = cell;
    }
    HeroTokenSlot* slot = nullptr;
};

TEST_F(HeroTokenSlotTest, BackgroundFollowsTheGradeAndOtherGradesKeepTheirImage) {
    struct Case {
        int32_t grade, sprite;  // -1: the image keeps what it had
    };
    // Grades 3 to 6 map to sprites 0, 3, 4 and 5, which is no fixed offset, and 2 and 7 lie just
    // outside that range.
    const Case cases[] = {{3, 0}, {4, 3}, {5, 4}, {6, 5}, {2, -1}, {7, -1}};
    PlayerInfoTestAccess::Edit(*player).userHeroTokenInfo[0] = 7;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.grade);
        data->heroInfo[0].heroGrade = c.grade;
        // A fresh sprite per pass means an image left over from the previous grade cannot pass for
        // one that was kept.
        const auto before = std::make_shared<engine::Sprite>();
        slot->background->sprite = before;
        slot->SetHeroTokenSlot(0);
        if (c.sprite < 0) {
            EXPECT_EQ(slot->background->sprite, before);
        } else {
            EXPECT_EQ(slot->background->sprite, AtlasManager::Find(3, c.sprite));
        }
        EXPECT_EQ(slot->countText->text, "x7");
        EXPECT_TRUE(slot->gameObject()->activeSelf());
    }
}

TEST_F(HeroTokenSlotTest, NoTokenHidesTheCellAndEmptiesItsCount) {
    // Showing seven tokens first makes the hidden cell and the empty text results of the second
    // call, not of the initial state.
    PlayerInfoTestAccess::Edit(*player).userHeroTokenInfo[0] = 7;
    slot->SetHeroTokenSlot(0);
    PlayerInfoTestAccess::Edit(*player).userHeroTokenInfo[0] = 0;
    slot->SetHeroTokenSlot(0);
    EXPECT_FALSE(slot->gameObject()->activeSelf());
    EXPECT_EQ(slot->countText->text, "");
}

TEST_F(HeroTokenSlotTest, TouchOpensTheTokenTooltip) {
    PlayerInfoTestAccess::Edit(*player).userHeroTokenInfo[0] = 3;
    Open();
    slot->SetHeroTokenSlot(0);
    slot->TouchTokenSlot();
    // An assertion rather than an expectation, because the next line dereferences the panel.
    ASSERT_TRUE(popups->notice_material_panel);
    EXPECT_TRUE(popups->notice_material_panel->gameObject()->activeSelf());
}

}  // namespace
}  // namespace items_test

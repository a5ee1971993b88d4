// The scroll list's special entries and the hero-token list's order.
#include "tests/game/items/inventory_fixture.h"
#include "tests/support/player_info_test_access.h"

namespace items_test {
namespace {

// Edits the player record directly, opens the inventory page, and reads back which special scroll
// cells and hero-token cells are shown and with what text. The page does not follow the record by
// itself here, so each later edit is followed by the page's own refresh call before the next
// check.
TEST_F(InventoryTest, SpecialEntriesShowTheirCountsAndHideAtZero) {
    PlayerInfoTestAccess::Edit(*player).clear_ticket = 2;
    PlayerInfoTestAccess::Edit(*player).userMysticCube = 0;
    Open();
    EXPECT_TRUE(page->scrollSlots[13]->gameObject()->activeSelf());
    EXPECT_EQ(page->scrollSlots[13]->countText->text, "x2");
    EXPECT_FALSE(page->scrollSlots[15]->gameObject()->activeSelf());
    PlayerInfoTestAccess::Edit(*player).clear_ticket = 0;
    // The argument is not a cell index: 15 refreshes cell 13, which counts clear_ticket, and 23
    // below refreshes cell 15, which counts userMysticCube.
    page->UpdateScrollSlotSpecial(15);
    EXPECT_FALSE(page->scrollSlots[13]->gameObject()->activeSelf());
    PlayerInfoTestAccess::Edit(*player).userMysticCube = 4;
    page->UpdateScrollSlotSpecial(23);
    EXPECT_TRUE(page->scrollSlots[15]->gameObject()->activeSelf());
    EXPECT_EQ(page->scrollSlots[15]->countText->text, "x4");
}

TEST_F(InventoryTest, TokenCellsComeByGradeThenNumberAndLaterOnesAreAppended) {
    // Three heroes of distinct grades, and two of one grade.
    for (auto& [key, hero] : data->heroInfo) hero.heroGrade = 3;
    data->heroInfo[4].heroGrade = 6;
    data->heroInfo[2].heroGrade = 5;
    PlayerInfoTestAccess::Edit(*player).userHeroTokenInfo[2] = 1;
    PlayerInfoTestAccess::Edit(*player).userHeroTokenInfo[4] = 3;
    PlayerInfoTestAccess::Edit(*player).userHeroTokenInfo[1] = 2;
    PlayerInfoTestAccess::Edit(*player).userHeroTokenInfo[0] = 5;
    Open();
    const engine::Transform* list = page->heroTokenList.get();
    ASSERT_EQ(list->childCount(), 4);
    // Hero 4 has grade 6 and hero 2 grade 5, so they lead; heroes 0 and 1 tie at grade 3 and fall
    // back to the lower number first. The token counts 3, 1, 5 and 2 play no part.
    const int32_t want[] = {4, 2, 0, 1};
    for (int32_t i = 0; i < 4; ++i) {
        EXPECT_EQ(list->GetChild(i)->gameObject()->GetComponent<HeroTokenSlot>()->heroIdx, want[i]);
    }
    PlayerInfoTestAccess::Edit(*player).userHeroTokenInfo[3] = 1;  // a first token later goes to the end
    page->UpdateHeroTokenSlot(3);
    ASSERT_EQ(list->childCount(), 5);
    EXPECT_EQ(list->GetChild(4)->gameObject()->GetComponent<HeroTokenSlot>()->heroIdx, 3);
    EXPECT_EQ(page->heroTokenSlots[3]->countText->text, "x1");
    PlayerInfoTestAccess::Edit(*player).userHeroTokenInfo[4] = 0;
    page->InitUserHeroToken();
    EXPECT_FALSE(page->heroTokenSlots[4]->gameObject()->activeSelf());
}

}  // namespace
}  // namespace items_test

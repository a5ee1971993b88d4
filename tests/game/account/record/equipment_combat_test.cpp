/*
 * Checks the combat figure kept per hero in hero_combat: what an item, level, star, skin or fusion
 * is worth, and that each change moves the stored total by a difference instead of recomputing it.
 * Tests set a hero's starting total by hand or rely on zero, call one record method after another
 * and compare the running sum, so the order of calls within a test matters. The last tests cover
 * base attack and HP and the int32_t upper limit.
 */
#include <gtest/gtest.h>

#include "game/account/record/player_info.h"
#include "game/backend_api/server_function.h"
#include "game/items/inventory.h"
#include "game/lobby/lobby_manager.h"
#include "tests/game/account/record/record_fixture.h"
#include "tests/support/player_info_test_access.h"

namespace {

using record_test::RecordTest;

// One row is an item and its expected worth. Grade 5, level 2 with three options numbered 6 gives
// 10 for the level, 155 for the grade and 2 x 100 for the options that count, 365 in all.
struct ItemCombatCase {
    int32_t grade, level;
    std::array<int32_t, 3> options;  // option number g + 1 has option grade g
    int32_t want;
};

class ItemCombatTest : public RecordTest, public ::testing::WithParamInterface<ItemCombatCase> {};

TEST_P(ItemCombatTest, LevelFactorBaseAndCountedOptions) {
    const ItemCombatCase& c = GetParam();
    EXPECT_EQ(record->Calc_Item_Combat(AddItem(1, c.grade, c.level, c.options)), c.want);
}

// Option 4 has option grade 3 and is worth 40, option 6 has option grade 5 and is worth 100. The
// item grade decides how many options count, and grades outside the known range, here 7 and -1,
// give 0 rather than a partial sum.
INSTANTIATE_TEST_SUITE_P(
    Cases, ItemCombatTest,
    ::testing::Values(ItemCombatCase{0, 10, {0, 0, 0}, 23}, ItemCombatCase{1, 1, {4, 0, 0}, 50},
                      ItemCombatCase{6, 1, {6, 6, 6}, 620},
                      ItemCombatCase{1, 1, {4, 6, 0}, 50},  // grade 1: the second option does not count
                      ItemCombatCase{2, 1, {4, 6, 0}, 3 + 17 + 40 + 100},  // grade 2: it does
                      ItemCombatCase{5, 2, {6, 6, 6}, 10 + 155 + 200},     // grade 5: two of three
                      ItemCombatCase{3, 1, {1, 7, 0}, 4 + 36},  // option grades 0 and 6 add nothing
                      ItemCombatCase{7, 5, {6, 6, 6}, 0}, ItemCombatCase{-1, 5, {0, 0, 0}, 0}));

// Equipping over a worn item first gives back the old item's worth: 1000 + 23 = 1023, then 1023 -
// 23 + 320 = 1320. Unequipping must land on exactly 1000 again, which fails if either step uses a
// different worth for the same item.
TEST_F(RecordTest, EquipIntoOccupiedAndEmptySlotsMovesCombatByTheDifference) {
    Hero(0).hero_combat = 1000;
    const int32_t a = AddItem(1, 0, 10);  // 23
    const int32_t b = AddItem(1, 6, 1);   // 320
    record->Equip_Item(0, a);
    EXPECT_EQ(Hero(0).hero_combat, 1023);
    EXPECT_EQ(Hero(0).hero_weapon, a);
    record->Equip_Item(0, b);
    EXPECT_EQ(Hero(0).hero_combat, 1320);
    EXPECT_EQ(Hero(0).hero_weapon, b);
    EXPECT_EQ(record->Record().equippedItemInvenIdx[0], 0);  // the screen updates its own copy
    record->Unequip_Item(0);
    EXPECT_EQ(Hero(0).hero_combat, 1000);
    EXPECT_EQ(Hero(0).hero_weapon, 0);
    record->Unequip_Item(6);  // outside the slots: nothing
    EXPECT_EQ(Hero(0).hero_combat, 1000);
}

// Set_Equip_Inven sets isEquipped for worn items but does not clear it for others, so the armor
// still reads as equipped after it was taken off. Code that relies on the mark must allow for
// that.
TEST_F(RecordTest, SetEquipItemsCopiesTheChosenHerosSlotsAndMarksStayOnUnequip) {
    const int32_t armor = AddItem(7, 0, 1);
    const int32_t sword = AddItem(1, 0, 1);
    Hero(3).hero_armor = armor;
    Hero(3).hero_weapon = sword;
    PlayerInfoTestAccess::Edit(*record).selected_hero_index = 3;
    record->Set_Equip_Items();
    EXPECT_EQ(record->Record().currentHeroIdx, 3);
    // The list follows slot order, weapon then armor, whatever order the items were added in;
    // empty slots hold 0.
    EXPECT_EQ(record->Record().equippedItemInvenIdx, (std::vector<int32_t>{sword, armor, 0, 0, 0, 0}));
    record->Set_Equip_Inven();
    EXPECT_TRUE(record->Record().invenItems.at(armor).isEquipped);
    record->Unequip_Item(1);
    record->Set_Equip_Inven();
    EXPECT_TRUE(record->Record().invenItems.at(armor).isEquipped);
}

// One item is put on two heroes on purpose. The search answers 2, not 5, and Unequip_Item_Fusion
// clears that hero only, taking off the 5 a grade 0, level 1 item is worth, while hero 5 keeps the
// item.
TEST_F(RecordTest, EquippedHeroIsTheLowestIndexOrNone) {
    const int32_t ring = AddItem(7, 0, 1);
    EXPECT_EQ(record->Get_Equipped_Hero(ring), -1);
    EXPECT_EQ(record->Get_Equipped_Hero(9999), -1);
    Hero(5).hero_armor = ring;
    Hero(2).hero_armor = ring;
    EXPECT_EQ(record->Get_Equipped_Hero(ring), 2);
    Hero(2).hero_combat = 500;
    record->Unequip_Item_Fusion(ring);
    EXPECT_EQ(Hero(2).hero_armor, 0);
    EXPECT_EQ(Hero(2).hero_combat, 500 - 5);
    EXPECT_EQ(Hero(5).hero_armor, ring);
}

// The amounts depend on the hero's grade: a level is worth 10 at grade 3 and 25 at grade 6, and a
// star 50 at grade 3.
TEST_F(RecordTest, HeroLevelStarSkinAndItemIncrements) {
    Hero(0).hero_combat = 0;
    record->Levelup_Hero_Combat(0);  // grade 3
    EXPECT_EQ(Hero(0).hero_combat, 10);
    record->Upgrade_Star_Combat(0);
    EXPECT_EQ(Hero(0).hero_combat, 60);
    record->Levelup_Hero_Combat(1);  // grade 2: nothing
    record->Upgrade_Star_Combat(1);
    EXPECT_EQ(Hero(1).hero_combat, 0);
    record->Levelup_Hero_Combat(3);  // grade 6
    EXPECT_EQ(Hero(3).hero_combat, 25);

    const int32_t item = AddItem(1, 5, 1);
    record->Levelup_Item_Combat(item);
    // The second argument is a number of levels and defaults to one, so the two calls add 1 + 3
    // levels at 5 each for a grade 5 item.
    record->Levelup_Item_Combat(item, 3);
    EXPECT_EQ(Hero(0).hero_combat, 60 + 5 * 4);
    record->Change_Item_Option_Combat(2, 6);  // grade 1 (10) to grade 5 (100)
    EXPECT_EQ(Hero(0).hero_combat, 80 + 90);
}

// Change_Skin_Combat takes the old skin from heroSkin and the new one from its argument, so the
// test writes heroSkin itself before the later calls. Each of the three calls also refreshes the
// equipment panel once, through the inventory hooked to the lobby.
TEST_F(RecordTest, SkinChangesMoveCombatByTheSkinValues) {
    auto* lobby = engine::GameObject::Create("Lobby")->AddComponent<LobbyManager>();
    auto* inventory = engine::GameObject::Create("Inventory")->AddComponent<Inventory>();
    lobby->inven = inventory;
    record->Change_Skin_Combat(0, 0);  // none -> priced 0: +500
    EXPECT_EQ(Hero(0).hero_combat, 500);
    Hero(0).heroSkin = 1;
    record->Change_Skin_Combat(0, 2);  // 100 -> 300: +1000
    EXPECT_EQ(Hero(0).hero_combat, 1500);
    Hero(0).heroSkin = 0;
    record->Change_Skin_Combat(0, -1);  // priced 0 -> none: -500
    EXPECT_EQ(Hero(0).hero_combat, 1000);
    EXPECT_EQ(inventory->equipmentPanelTextsCount, 3);
}

struct FusionCase {
    int32_t grade, level, option, want;
};

class FusionTest : public RecordTest, public ::testing::WithParamInterface<FusionCase> {};

// The new option is read from the server component, not from the item, so that component must
// exist before the call.
TEST_P(FusionTest, AmountByTheNewGrade) {
    auto* server = engine::GameObject::Create("Server")->AddComponent<ServerFunction>();
    server->newRandomOptionIdx = GetParam().option;
    const int32_t item = AddItem(1, GetParam().grade, GetParam().level);
    record->Fusion_Item_Combat(4, item);
    EXPECT_EQ(Hero(4).hero_combat, GetParam().want);
}

// At grade 1 the item level and the option count: 7 + 4 + 40 = 51. At grade 4 the levels 1 and 90
// both give 40, so the level plays no part there, and grade 0 adds nothing.
INSTANTIATE_TEST_SUITE_P(Cases, FusionTest,
                         ::testing::Values(FusionCase{1, 7, 4, 7 + 4 + 40}, FusionCase{2, 7, 2, 20},
                                           FusionCase{3, 7, 6, 26}, FusionCase{4, 1, 6, 40},
                                           FusionCase{4, 90, 6, 40}, FusionCase{5, 7, 6, 86},
                                           FusionCase{6, 7, 6, 260}, FusionCase{0, 7, 6, 0}));

TEST_F(RecordTest, HeroBaseAttackAndHp) {
    EXPECT_EQ(record->CalcHeroAtk(0), 100);  // level 1, no stars, talent 8 at 0
    EXPECT_EQ(record->CalcHeroHp(0), 1000);
    Hero(0).heroLevel = 3;
    Hero(0).heroStar = 1;
    PlayerInfoTestAccess::Edit(*record).userAbilityLevelInfo[8] = 25;  // +50 %
    // The percentage applies to the whole sum, not to the base alone: 100 plus 30 from two further
    // levels and one star is 130, and 130 x 150 / 100 = 195.
    EXPECT_EQ(record->CalcHeroAtk(0), (100 + 20 + 10) * 150 / 100);
    EXPECT_EQ(record->CalcHeroHp(0), (1000 + 100 + 100) * 150 / 100);
    EXPECT_EQ(record->CalcHeroAtk(99), 0);  // missing hero: nothing to compute
    store->heroInfo[0].heroHp = 2000000000;
    // Two billion at 150 percent is about three billion, more than int32_t holds, so the result
    // stops at the largest value.
    EXPECT_EQ(record->CalcHeroHp(0), std::numeric_limits<int32_t>::max());
}

// The level adds 10 with only 5 left below the limit. Plain signed addition would overflow, which
// is undefined behaviour in C++.
TEST_F(RecordTest, CombatPowerSaturatesInsteadOfWrapping) {
    Hero(0).hero_combat = std::numeric_limits<int32_t>::max() - 5;
    record->Levelup_Hero_Combat(0);
    EXPECT_EQ(Hero(0).hero_combat, std::numeric_limits<int32_t>::max());
}

}  // namespace

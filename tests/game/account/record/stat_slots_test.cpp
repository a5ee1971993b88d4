/*
 * Checks the 50 stat slots behind a hero's strength: how the parts of a slot combine into a value,
 * and which game events write which part. The arithmetic cases fill parts by hand and call the
 * calculating methods, while the later cases put on items, change levels, stars or heroes and look
 * at the parts written. A slot keeps a separate part for each source, so one source can be rebuilt
 * or taken away without disturbing the rest. Several cases therefore compare an incremental update
 * with a full rebuild, or a slot with a copy taken earlier, and the two must agree.
 */
#include <gtest/gtest.h>

#include <limits>

#include "game/account/record/player_info.h"
#include "game/hero/player_status.h"
#include "game/items/inventory.h"
#include "game/stage/game_mode_manager.h"
#include "tests/game/account/record/record_fixture.h"
#include "tests/support/player_info_test_access.h"

namespace {

using record_test::RecordTest;
constexpr int32_t kMax = std::numeric_limits<int32_t>::max();
constexpr int32_t kMin = std::numeric_limits<int32_t>::min();

// The parts not listed here stay 0, so value follows from the three flat and three percentage
// parts alone.
struct SlotCase {
    int32_t basic, item, random;       // flat parts
    int32_t itemP, partnerP, randomP;  // percentage parts
    int32_t value, calcVal, calcPer;
};

class SlotArithmeticTest : public RecordTest, public ::testing::WithParamInterface<SlotCase> {};

TEST_P(SlotArithmeticTest, ValueIsFlatSumTimesHundredPlusPercentOverHundred) {
    const SlotCase& c = GetParam();
    PlayerStatusInfo& s = Slot(30);
    s.statusBasic = c.basic;
    s.statusItem = c.item;
    s.statusRandom = c.random;
    s.statusItemP = c.itemP;
    s.statusPartnerP = c.partnerP;
    s.statusRandomP = c.randomP;
    EXPECT_EQ(record->MultCalc1(30), c.value);
    // MultCalc1 also leaves its flat sum and its total percentage in the record, where the next
    // calculation may replace them, so they are read right after the call.
    EXPECT_EQ(record->Record().calcVal, c.calcVal);
    EXPECT_EQ(record->Record().calcPer, c.calcPer);
}

// In the second case 100 + 50 + 10 is 160 and 100 + 20 + 5 is 125, so the value is 160 x 125 / 100
// = 200.
INSTANTIATE_TEST_SUITE_P(
    Cases, SlotArithmeticTest,
    ::testing::Values(
        SlotCase{100, 0, 0, 0, 0, 0, 100, 100, 100}, SlotCase{100, 50, 10, 20, 5, 0, 200, 160, 125},
        // One division after the product: 3 x 133 / 100 = 3 (not 3 x 1 + 3 x 33 / 100 = 3.99...).
        SlotCase{3, 0, 0, 33, 0, 0, 3, 3, 133}, SlotCase{7, 0, 0, 10, 10, 10, 9, 7, 130},
        // Truncation toward zero for negative results: -7 x 150 / 100 = -10.5 -> -10.
        SlotCase{-7, 0, 0, 50, 0, 0, -10, -7, 150}, SlotCase{100, 0, 0, -150, 0, 0, -50, 100, -50},
        // Sums and products beyond 32 bits saturate instead of wrapping.
        SlotCase{kMax, kMax, 0, 0, 0, 0, kMax, kMax, 100},
        SlotCase{2000000000, 0, 0, 100, 0, 0, kMax, 2000000000, 200},
        SlotCase{kMin, -5, 0, 100, 0, 0, kMin, kMin, 200}));

TEST_F(RecordTest, ClassValueAddsTheClassSlotOnlyWithAnAttackType) {
    Slot(0).statusBasic = 100;
    Slot(0).statusItemP = 10;
    Slot(2).statusItem = 20;
    Slot(2).statusItemP = 40;
    PlayerInfoTestAccess::Edit(*record).playerAttackType = -1;
    EXPECT_EQ(record->MultCalc2(0), 110);
    // Class 0 and class -1 both mean no class slot; slot 0 is not added to itself, which would
    // give 200 x 120 / 100 = 240.
    EXPECT_EQ(record->CalcTempAttack(0), 110);
    EXPECT_EQ(record->CalcTempAttack(-1), 110);
    PlayerInfoTestAccess::Edit(*record).playerAttackType = 2;
    // Flat parts and percentages are summed over both slots before the one multiplication. Adding
    // two finished slot values would give 110 + 28 = 138 instead of 180.
    EXPECT_EQ(record->MultCalc2(0), 120 * 150 / 100);
    EXPECT_EQ(record->CalcTempAttack(2), 180);
    // The class comes from the argument, not from the record's attack type: slot 1 is empty, so
    // only slot 0 counts.
    EXPECT_EQ(record->CalcTempAttack(1), 110);
}

TEST_F(RecordTest, StagePanelAttackTakesTheWeaponModifierBackOff) {
    Slot(0).statusBasic = 1000;
    Slot(0).statusRandomP = -30;  // the run's modifier of weapon type 3
    PlayerInfoTestAccess::Edit(*record).playerAttackType = 2;
    PlayerInfoTestAccess::Edit(*record).playerWeaponType = 3;
    // The plain slot value would be 1000 x 70 / 100 = 700; leaving out the -30 gives the 1000
    // shown on the panel.
    EXPECT_EQ(record->GetCalcTempAttackStage(), 1000);

    // With a dungeon running and a hero in the scene, the panel takes that hero's Damage as it is
    // and no longer calculates from the slots.
    auto* modes = engine::GameObject::Create("Modes")->AddComponent<GameModeManager>();
    auto* hero = engine::GameObject::Create("Hero")->AddComponent<PlayerStatus>();
    modes->gameMode = GameMode::Dungeon;
    hero->Damage = 2800;
    EXPECT_EQ(record->GetCalcTempAttackStage(), 2800);
}

struct MaxHpCase {
    int32_t basic, random, itemP, randomP, want;
};

// The result never drops below 1, so a zero or negative total still leaves a living hero.
class MaxHpTest : public RecordTest, public ::testing::WithParamInterface<MaxHpCase> {};

TEST_P(MaxHpTest, RunPercentMultipliesTheOtherSources) {
    const MaxHpCase& c = GetParam();
    Slot(20).statusBasic = c.basic;
    Slot(20).statusRandom = c.random;
    Slot(20).statusItemP = c.itemP;
    Slot(20).statusRandomP = c.randomP;
    EXPECT_EQ(record->CalcInGamePlayerMaxHp(), c.want);
}

// 500 with 100 % from items is 1000, and the run's 20 % on top of that makes 1200. Adding the
// percentages first would give 500 x 220 / 100 = 1100.
INSTANTIATE_TEST_SUITE_P(
    Cases, MaxHpTest,
    ::testing::Values(MaxHpCase{1000, 0, 0, 20, 1200}, MaxHpCase{500, 0, 100, 20, 1200},
                      MaxHpCase{1000, 5000, 0, 0, 1000},  // the run's flat part never counts
                      MaxHpCase{0, 0, 0, 0, 1}, MaxHpCase{-10, 0, 0, 0, 1}, MaxHpCase{1000, 0, 0, -100, 1},
                      MaxHpCase{1000, 0, 0, -150, 1}, MaxHpCase{kMax, 0, 100, 100, kMax}));

// SetPlayerStatusItem adds, so two calls with 10 and 3 leave 20 and 6. UpdateSetPlayerStatusItem
// overwrites, but a 0 means keep: the flat part stays 20 while the percentage becomes 9.
TEST_F(RecordTest, ItemPartUpdatesAddOverwriteAndKeep) {
    record->SetPlayerStatusItem(5, 10, 3);
    record->SetPlayerStatusItem(5, 10, 3);
    EXPECT_EQ(Slot(5).statusItem, 20);
    EXPECT_EQ(Slot(5).statusItemP, 6);
    record->UpdateSetPlayerStatusItem(5, 0, 9);
    EXPECT_EQ(Slot(5).statusItem, 20);
    EXPECT_EQ(Slot(5).statusItemP, 9);
    record->SetPlayerStatusItem(50, 1, 1);  // outside the slots: ignored
    record->SetPlayerStatusItem(-1, 1, 1);
}

// ---- equipment contract ----

std::vector<PlayerStatusInfo> Copy(const PlayerInfo& r) {
    // Returned by value, so the snapshot stays as it was while the record's slots change.
    return r.Record().statusInfo;
}

// Compares the twelve value parts and leaves out the index and the name. A part added to
// PlayerStatusInfo has to be added here too, or a change in it goes unnoticed.
bool SameSlot(const PlayerStatusInfo& a, const PlayerStatusInfo& b) {
    return a.statusBasic == b.statusBasic && a.statusOption == b.statusOption &&
           a.statusItem == b.statusItem && a.statusItemP == b.statusItemP &&
           a.statusPartner == b.statusPartner && a.statusPartnerP == b.statusPartnerP &&
           a.statusAbility == b.statusAbility && a.statusAbilityP == b.statusAbilityP &&
           a.statusMastery == b.statusMastery && a.statusMasteryP == b.statusMasteryP &&
           a.statusRandom == b.statusRandom && a.statusRandomP == b.statusRandomP;
}

TEST_F(RecordTest, EquippingChangesExactlyTheItemsSlotsAndRemovingRestoresThem) {
    auto* inventory = engine::GameObject::Create("Inventory")->AddComponent<Inventory>();
    PlayerInfoTestAccess::Edit(*record).userAbilityLevelInfo[7] = 10;  // ability 7: +20 % on item main stats
    // Grade 4 sword level 3: main stat (50 + 5 x 2) x 120 / 100 = 72 on slot 0; both fixed options (slot 21
    // +5 %, slot 12 +2 %); random options: slot 23 +3 %, fire switch on slot 35, value -3 on slot 36.
    const int32_t sword = AddItem(1, 4, 3, {2, 10, 11});
    const std::vector<PlayerStatusInfo> before = Copy(*record);
    inventory->PlusItemStatus(sword);

    EXPECT_EQ(Slot(0).statusItem, 72);
    EXPECT_EQ(Slot(21).statusItemP, 5);
    EXPECT_EQ(Slot(12).statusItemP, 2);
    // The sign of a random option's value decides where it goes: a positive one is added to the
    // item percentage, 0 sets the option part to 1 as a switch, and a negative one adds its size
    // to the option part as a flat amount.
    EXPECT_EQ(Slot(23).statusItemP, 3);
    EXPECT_EQ(Slot(35).statusOption, 1);
    EXPECT_EQ(Slot(36).statusOption, 3);
    for (int32_t i = 0; i < 50; ++i) {
        if (i == 0 || i == 12 || i == 21 || i == 23 || i == 35 || i == 36) continue;
        EXPECT_TRUE(SameSlot(Slot(i), before[i])) << "slot " << i;
    }
    // Removal must subtract the same amounts that were added, so the ability level stays untouched
    // between the two calls.
    inventory->MinusItemStatus(sword);
    for (int32_t i = 0; i < 50; ++i) EXPECT_TRUE(SameSlot(Slot(i), before[i])) << "slot " << i;
}

// Grade 3 is one short of the second fixed option, so slot 12 gets nothing. The empty first random
// option ends the reading, which is why option 2 behind it does not reach slot 23.
TEST_F(RecordTest, BelowGradeFourOnlyTheFirstFixedOptionCountsAndRandomOptionsStopAtAnEmptyOne) {
    const int32_t sword = AddItem(1, 3, 1, {0, 2, 0});
    // The second argument is false to put the item's values on and true to take them off.
    record->ApplyItemStatus(sword, false);
    EXPECT_EQ(Slot(0).statusItem, 40);
    EXPECT_EQ(Slot(21).statusItemP, 5);
    EXPECT_EQ(Slot(12).statusItemP, 0);
    EXPECT_EQ(Slot(23).statusItemP, 0);
}

// Grade 6 would allow a second fixed option, but its slot is -1, so it has to be skipped before it
// is used as an index.
TEST_F(RecordTest, ANegativeSecondFixedSlotIsNoneEvenFromGradeFour) {
    const int32_t staff = AddItem(5, 6, 1);
    record->ApplyItemStatus(staff, false);
    EXPECT_EQ(Slot(8).statusItemP, 3);
    EXPECT_EQ(Slot(0).statusItem, 70);
}

// The flat switches of random options live beside the base part: a lobby start (the full rebuild with the
// hero's base stats) and a hero level change rewrite the base parts of slots 0, 20 and 24 to 29 and must
// not take the worn items' switches with them.
TEST_F(RecordTest, LobbyStartAndHeroLevelChangeKeepTheWornOptionFlats) {
    store->itemRandomOptionInfo[12] = ItemRandomOptionInfo{12, 0, "", 1, 0, -40};    // attack +40 flat
    store->itemRandomOptionInfo[13] = ItemRandomOptionInfo{13, 0, "", 1, 20, -300};  // HP +300 flat
    store->itemRandomOptionInfo[14] = ItemRandomOptionInfo{14, 0, "", 1, 24, -25};   // healing +25 flat
    const int32_t sword = AddItem(1, 4, 1, {12, 13, 14});
    record->ApplyItemStatus(sword, false);
    // Takes the base part out of the flat sum, so what remains is what the sword brought and can
    // be compared across base changes.
    const auto flats = [&] {
        return std::vector<int64_t>{Slot(0).FlatSum() - Slot(0).statusBasic,
                                    Slot(20).FlatSum() - Slot(20).statusBasic,
                                    Slot(24).FlatSum() - Slot(24).statusBasic};
    };
    const std::vector<int64_t> worn = flats();
    EXPECT_EQ(worn[1], 300);
    EXPECT_EQ(worn[2], 25);

    // The sword is in none of the equipped places, so its parts have to survive the rebuild where
    // they are; nothing would apply them again.
    record->InitPlayerStatus();  // what a lobby start does
    EXPECT_EQ(flats(), worn);
    EXPECT_EQ(Slot(24).FlatSum(), 100 + 25);
    const int32_t attackBefore = record->MultCalc1(0);
    Hero(0).heroLevel = 2;  // +10 base attack
    record->SetHeroStatusBasic();
    EXPECT_EQ(flats(), worn);
    // No percentage acts on attack here, so ten more base points appear as exactly ten more
    // attack.
    EXPECT_EQ(record->MultCalc1(0), attackBefore + 10);
    EXPECT_EQ(record->CalcInGamePlayerMaxHp(), Slot(20).statusBasic + Slot(20).statusItem + 300);

    record->ApplyItemStatus(sword, true);  // taking the item off leaves no switch behind
    EXPECT_EQ(Slot(0).statusOption, 0);
    EXPECT_EQ(Slot(20).statusOption, 0);
    EXPECT_EQ(Slot(24).FlatSum(), 100);
}

// ---- rebuild and incremental updates ----

TEST_F(RecordTest, RebuildSetsFixedBasesAndMilestonesByLevel) {
    Hero(4).heroLevel = 24;  // nothing yet
    Hero(5).heroLevel = 25;  // milestone 0: attack +5 %
    Hero(6).heroLevel = 65;  // milestones 0 and 2: attack +5 % and +7 %
    Hero(7).heroLevel = 80;
    Hero(7).hasHero = false;  // not owned: nothing
    Hero(9).heroLevel = 50;   // milestone 1 counts only for the current hero
    record->InitPlayerStatusInfo();
    // Milestones come at levels 25, 50, 65 and 80. The first and third count for every owned hero,
    // so hero 5 gives 5, hero 6 gives 5 + 7 and hero 9 gives 5, which makes 22.
    EXPECT_EQ(Slot(0).statusPartnerP, 5 + 5 + 7 + 5);  // hero 9 at level 50 has passed 25 too
    EXPECT_EQ(Slot(20).statusPartner, 0);
    EXPECT_EQ(Slot(12).statusRandomP, 1);
    EXPECT_EQ(Slot(16).statusRandomP, 150);
    EXPECT_EQ(Slot(24).statusBasic, 100);
    EXPECT_EQ(Slot(29).statusBasic, 1);

    // Once hero 9 is the current one, its level 50 milestone adds the flat 100 HP.
    PlayerInfoTestAccess::Edit(*record).currentHeroIdx = 9;
    record->InitPlayerStatusInfo();
    EXPECT_EQ(Slot(20).statusPartner, 100);
}

// UpdateHeroUnlock tests for the exact level because it is meant to be called at each level-up. A
// test for at least 25 would add the 5 % again at level 26 and leave 10.
TEST_F(RecordTest, LevelUpAppliesAMilestoneOnlyAtTheExactLevel) {
    Hero(4).heroLevel = 25;
    record->UpdateHeroUnlock(4);
    EXPECT_EQ(Slot(0).statusPartnerP, 5);
    Hero(4).heroLevel = 26;
    record->UpdateHeroUnlock(4);
    EXPECT_EQ(Slot(0).statusPartnerP, 5);
    Hero(5).heroLevel = 50;  // not the current hero
    record->UpdateHeroUnlock(5);
    EXPECT_EQ(Slot(20).statusPartner, 0);
}

TEST_F(RecordTest, ChangeOfHeroMovesTheCurrentHeroBonuses) {
    Hero(0).heroLevel = 80;
    Hero(0).heroStar = 5;
    Hero(8).heroLevel = 50;
    Hero(8).heroStar = 5;
    record->InitPlayerStatusInfo();
    // Hero 0 has passed both milestones that belong to the current hero, 100 at level 50 and 300
    // at level 80.
    EXPECT_EQ(Slot(20).statusPartner, 400);
    EXPECT_EQ(Slot(45).statusPartner, 2);

    record->UpdateHeroUnlockIndividual(0, 0);  // same hero: nothing
    EXPECT_EQ(Slot(20).statusPartner, 400);

    // The old and the new hero are passed in, so the swap does not depend on currentHeroIdx. The
    // index is set afterwards for the rebuild below, which does read it and must arrive at the
    // same slots.
    record->UpdateHeroUnlockIndividual(0, 8);
    PlayerInfoTestAccess::Edit(*record).currentHeroIdx = 8;
    EXPECT_EQ(Slot(20).statusPartner, 100);
    EXPECT_EQ(Slot(45).statusPartner, 0);
    EXPECT_EQ(Slot(4).statusPartnerP, 50);
    const std::vector<PlayerStatusInfo> incremental = Copy(*record);
    record->InitPlayerStatusInfo();
    for (int32_t i = 0; i < 50; ++i) EXPECT_TRUE(SameSlot(Slot(i), incremental[i])) << "slot " << i;

    Hero(10).hasHero = false;
    Hero(10).heroLevel = 80;
    // Without the ownership check the 400 HP of hero 10 would be taken off although they were
    // never added, leaving -300.
    record->UpdateHeroUnlockIndividual(10, 11);  // from an unowned hero: nothing removed
    EXPECT_EQ(Slot(20).statusPartner, 100);
}

// An ability gives its level times 2 and the abilities are applied in index order, so ability 3
// comes after ability 1 on slot 20. Masteries give 10 x 1 on slot 22 and 2 x 5 on slot 46.
TEST_F(RecordTest, AbilitiesWriteAndTheLaterOfTwoOnOneSlotStays) {
    PlayerInfoTestAccess::Edit(*record).userAbilityLevelInfo = {1, 3, 4, 5, 6, 7, 8, 0, 0};
    PlayerInfoTestAccess::Edit(*record).userMasteryLevelInfo = {10, 2};
    record->InitPlayerStatusInfo();
    record->InitPlayerStatusInfo();  // writes, so a second rebuild changes nothing
    EXPECT_EQ(Slot(0).statusAbility, 2);
    EXPECT_EQ(Slot(20).statusAbility, 10);  // ability 3 (5 x 2) replaces ability 1 (3 x 2)
    EXPECT_EQ(Slot(24).statusAbility, 8);
    EXPECT_EQ(Slot(0).statusAbilityP, 12);
    EXPECT_EQ(Slot(20).statusAbilityP, 14);
    EXPECT_EQ(Slot(21).statusAbilityP, 16);
    EXPECT_EQ(Slot(22).statusMasteryP, 10);
    EXPECT_EQ(Slot(46).statusMasteryP, 10);
}

TEST_F(RecordTest, StarAndSkinBonusesOfOwnedHeroes) {
    Hero(2).heroStar = 3;
    Hero(3).heroStar = 2;
    PlayerInfoTestAccess::Edit(*record).my_skin = {true, false, true};
    Hero(2).hasHero = false;  // skin 2's hero and the three-star hero are not owned
    record->InitPlayerStatusInfo();
    EXPECT_EQ(Slot(12).statusPartnerP, 0);
    EXPECT_EQ(Slot(23).statusPartnerP, 6);
    Hero(2).hasHero = true;
    // Adds the three-star bonus of a hero that has just qualified, without a rebuild.
    record->UpdateHeroStar3(2);
    EXPECT_EQ(Slot(12).statusPartnerP, 4);
    record->InitPlayerStatusInfo();
    // Still 4 and not 8, because the rebuild starts the partner parts afresh. It also picks up
    // skin 2, now that its hero is owned, so slot 23 goes from 6 to 6 + 1.
    EXPECT_EQ(Slot(12).statusPartnerP, 4);
    EXPECT_EQ(Slot(23).statusPartnerP, 7);
}

TEST_F(RecordTest, HeroStatusBasicFromTheHeroFormula) {
    Hero(0).heroLevel = 11;
    Hero(0).heroStar = 2;
    PlayerInfoTestAccess::Edit(*record).userAbilityLevelInfo[8] = 5;  // +10 %
    record->SetHeroStatusBasic_Raid();
    // Level 11 counts ten steps above level 1, and the bonuses of stars 1 and 2 add up to 10 + 20.
    // The sum of 230 is then raised by 10 % to 253.
    EXPECT_EQ(Slot(0).statusBasic, (100 + 10 * 10 + 10 + 20) * 110 / 100);
    EXPECT_EQ(Slot(20).statusBasic, (1000 + 50 * 10 + 100 + 200) * 110 / 100);
    record->SetHeroStatusBasic();  // no lobby: the record's own formula
    EXPECT_EQ(Slot(0).statusBasic, 253);
}

struct Hero17Case {
    int32_t hp, want;
};

// The passive is a fifth of hero 17's own max HP, cut to a whole number and held between 1000 and
// 10000.
class Hero17Test : public RecordTest, public ::testing::WithParamInterface<Hero17Case> {};

TEST_P(Hero17Test, PassiveIsTwentyPercentOfMaxHpClamped) {
    store->heroInfo[17].heroHp = GetParam().hp;
    store->heroInfo[17].heroHpUp = 0;
    PlayerInfoTestAccess::Edit(*record).selected_hero_index = 0;
    // No case computes 1234, so a base left behind by hero 17's calculation would show in the
    // check below.
    Slot(20).statusBasic = 1234;
    record->SetHero17MaxHp();
    EXPECT_EQ(record->Record().hero17PassiveValue, GetParam().want);
    // The record's own slots and current hero are back.
    EXPECT_EQ(Slot(20).statusBasic, 1234);
    EXPECT_EQ(record->Record().currentHeroIdx, 0);
}

// 3000 gives 600 and is raised to 1000, 60000 gives 12000 and is lowered to 10000. 5009 gives
// 1001.8, which is cut to 1001 and not rounded up.
INSTANTIATE_TEST_SUITE_P(Cases, Hero17Test,
                         ::testing::Values(Hero17Case{3000, 1000}, Hero17Case{60000, 10000},
                                           Hero17Case{20000, 4000}, Hero17Case{5004, 1000},
                                           Hero17Case{5009, 1001}));

TEST_F(RecordTest, Hero17NotOwnedHasNoPassive) {
    // The old 55 has to be replaced by 0; an unowned hero does not get the lower limit of 1000
    // either.
    PlayerInfoTestAccess::Edit(*record).hero17PassiveValue = 55;
    Hero(17).hasHero = false;
    record->SetHero17MaxHp();
    EXPECT_EQ(record->Record().hero17PassiveValue, 0);
}

TEST_F(RecordTest, Hero17PassiveCountsItsOwnEquipment) {
    store->heroInfo[17].heroHp = 10000;
    store->heroInfo[17].heroHpUp = 0;
    // The armor is set on hero 17 itself while the record's equipped places stay empty, so the
    // extra HP can only come from the hero's own gear: (10000 + 100) x 20 / 100 = 2020.
    Hero(17).hero_armor = AddItem(7, 0, 1);  // +100 HP
    record->SetHero17MaxHp();
    EXPECT_EQ(record->Record().hero17PassiveValue, 2020);
}

TEST_F(RecordTest, WeaponClassAndNoWeaponReset) {
    // Types 1 to 6 form pairs of one class each, and anything else is no class. The 0 comes right
    // after 6, so its -1 also shows that the earlier class 3 is dropped.
    const int32_t cases[][2] = {{1, 1}, {2, 1}, {3, 2}, {4, 2}, {5, 3}, {6, 3}, {0, -1}, {7, -1}, {-1, -1}};
    for (const auto& c : cases) {
        PlayerInfoTestAccess::Edit(*record).playerWeaponType = c[0];
        record->SetPlayerAttackType();
        EXPECT_EQ(record->Record().playerAttackType, c[1]) << "weapon type " << c[0];
    }
    PlayerInfoTestAccess::Edit(*record).playerAttackType = 2;
    PlayerInfoTestAccess::Edit(*record).playerWeaponType = 3;
    record->ResetNoWeapon();
    EXPECT_EQ(record->Record().playerAttackType, -1);
    EXPECT_EQ(record->Record().playerWeaponType, -1);
}

}  // namespace

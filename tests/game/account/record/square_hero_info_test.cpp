/*
 * Checks the profile that InitSquareHeroInfo builds from the record's stat slots, weapon, current
 * hero and equipped items. The cases write slot parts directly and then call it once per
 * expectation, because the profile is a snapshot that does not follow later changes of the record.
 * Two parameterized suites cover the ultimate's cooldown and the attack speed, the values where a
 * cap is either absent or applied.
 */
#include <gtest/gtest.h>

#include "game/account/record/player_info.h"
#include "tests/game/account/record/record_fixture.h"
#include "tests/support/player_info_test_access.h"

namespace {

using record_test::RecordTest;

// With no attack type, attack reads slot 0 alone and gives 100, not 150. The other class stats
// still add the slot two places on: ultimate damage is 10 from slot 4 plus 5 from slot 6, and the
// critical rate of 7 comes from slot 14.
TEST_F(RecordTest, ProfileWithoutWeaponUsesThePlainAttackAndTheDefaultClassElsewhere) {
    PlayerInfoTestAccess::Edit(*record).playerAttackType = -1;
    PlayerInfoTestAccess::Edit(*record).playerWeaponType = -1;
    Slot(0).statusBasic = 100;
    Slot(2).statusBasic = 50;  // class 2 attack part: not in the attack without a weapon
    Slot(4).statusItem = 10;
    Slot(6).statusItem = 5;    // class 2 ultimate damage part: counted (hero 0's default class)
    Slot(14).statusItemP = 7;  // class 2 critical rate part
    Slot(20).statusBasic = 900;
    record->InitSquareHeroInfo();
    const SquareHeroInfo& p = record->Record().squareHeroInfo;
    EXPECT_EQ(p.attack, 100);
    EXPECT_EQ(p.hp, 900);
    EXPECT_EQ(p.ultimateDamage, 15);
    EXPECT_EQ(p.criticalRate, 7);
    EXPECT_EQ(p.ultimateMaxCnt, 5);
    EXPECT_EQ(p.moveSpeed, 7);
    EXPECT_EQ(p.heroIdx, 0);
    EXPECT_EQ(p.skinIdx, -1);
    EXPECT_FLOAT_EQ(p.ultimateDamageFactor, 1.0f);
    EXPECT_FLOAT_EQ(p.fireAttack, 1.0f);
    EXPECT_EQ(p.goldRate, 100);
}

// reduction is a percentage taken off a 30 second cooldown.
struct CoolCase {
    int32_t reduction;
    float seconds;
};

class ProfileCoolTest : public RecordTest, public ::testing::WithParamInterface<CoolCase> {};

TEST_P(ProfileCoolTest, UltimateCoolHasNoCapOnTheReduction) {
    PlayerInfoTestAccess::Edit(*record).playerAttackType = 1;
    Slot(8).statusItemP = GetParam().reduction;
    record->InitSquareHeroInfo();
    EXPECT_NEAR(record->Record().squareHeroInfo.ultimateCool, GetParam().seconds, 1e-4f);
}

// 30 x (100 - 80) / 100 gives 6 seconds, and a reduction of 100 brings the cooldown to 0.
INSTANTIATE_TEST_SUITE_P(Cases, ProfileCoolTest,
                         ::testing::Values(CoolCase{0, 30.0f}, CoolCase{50, 15.0f}, CoolCase{80, 6.0f},
                                           CoolCase{100, 0.0f}));

struct SpeedCase {
    int32_t weaponType, bonus;
    float want;
};

class ProfileSpeedTest : public RecordTest, public ::testing::WithParamInterface<SpeedCase> {};

TEST_P(ProfileSpeedTest, AttackSpeedByWeaponCappedAtTwoAndAHalf) {
    PlayerInfoTestAccess::Edit(*record).playerWeaponType = GetParam().weaponType;
    // The attack type is derived from the weapon type, so the two fields agree as they would for a
    // worn weapon.
    PlayerInfoTestAccess::Edit(*record).playerAttackType =
        PlayerInfo::AttackTypeOfWeapon(GetParam().weaponType);
    Slot(21).statusItemP = GetParam().bonus;
    record->InitSquareHeroInfo();
    EXPECT_FLOAT_EQ(record->Record().squareHeroInfo.attackSpeed, GetParam().want);
}

INSTANTIATE_TEST_SUITE_P(Cases, ProfileSpeedTest,
                         ::testing::Values(SpeedCase{1, 0, 0.9f}, SpeedCase{3, 0, 1.2f},
                                           SpeedCase{-1, 0, 1.2f}, SpeedCase{3, 200, 2.5f},
                                           SpeedCase{1, 200, 2.5f}, SpeedCase{2, 100, 1.8f}));

// The bonus of 15 depends on the current hero being hero 0 with at least two stars; hero 4 gets
// none even with five. The profile is filled again after each change, since it would otherwise
// keep the earlier rate.
TEST_F(RecordTest, ExpRateBonusForHeroZeroFromTwoStars) {
    Hero(0).heroStar = 2;
    record->InitSquareHeroInfo();
    EXPECT_EQ(record->Record().squareHeroInfo.expRate, 115);
    Hero(0).heroStar = 1;
    record->InitSquareHeroInfo();
    EXPECT_EQ(record->Record().squareHeroInfo.expRate, 100);
    Hero(4).heroStar = 5;
    PlayerInfoTestAccess::Edit(*record).currentHeroIdx = 4;
    record->InitSquareHeroInfo();
    EXPECT_EQ(record->Record().squareHeroInfo.expRate, 100);
}

TEST_F(RecordTest, ProfileEquipmentArraysLeaveEmptyPlacesAtZero) {
    const int32_t armor = AddItem(7, 3, 12);
    // A place holds the inventory index of the worn item, here the one AddItem returned, and 0
    // means nothing is worn there.
    PlayerInfoTestAccess::Edit(*record).equippedItemInvenIdx = {0, armor, 0, 0, 0, 0};
    PlayerInfoTestAccess::Edit(*record).squareHeroInfo.equipItemType[0] = 99;  // made anew on every fill
    record->InitSquareHeroInfo();
    const SquareHeroInfo& p = record->Record().squareHeroInfo;
    // equipItemType receives the item's index in the design data, 7, and not its itemType, which
    // is 4.
    EXPECT_EQ(p.equipItemType, (std::array<int32_t, 6>{0, 7, 0, 0, 0, 0}));
    EXPECT_EQ(p.equipItemGrade, (std::array<int32_t, 6>{0, 3, 0, 0, 0, 0}));
    EXPECT_EQ(p.equipItemLevel, (std::array<int32_t, 6>{0, 12, 0, 0, 0, 0}));
}

}  // namespace

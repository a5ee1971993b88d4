/*
 * Checks how the hero's stats are worked out at spawn, how they change during a run and how hits
 * are taken. Tests of the start stats write the weapon, the stat slots and the hero record first
 * and only then call MakeStage and SpawnHero, because the stats are built from what stands there
 * at that moment. Later changes go through the spawned hero's own slots and setters. The damage
 * tests share Ready and Hit, and the timed ones move the clock with StepSeconds or StepFrames and
 * look just before and just after the moment an effect should end.
 */
#include "game/hero/player_status.h"

#include <gtest/gtest.h>

#include "engine/storage/player_prefs.h"

#include <algorithm>
#include <cstdint>
#include <set>

#include "engine/core/random.h"
#include "engine/rendering/material_property_block.h"
#include "engine/rendering/renderer.h"
#include "game/hero/player_hp_bar.h"
#include "game/stage/ui/combo_manager.h"
#include "game/stage/ui/text_manager.h"
#include "tests/game/hero/hero_fixture.h"
#include "tests/support/player_info_test_access.h"

namespace hero_test {
namespace {

// ---- the stats per weapon class ----

// Stat slots with a distinct value per class slot, so that a wrong class slot shows in every stat.
void FillClassSlots(PlayerInfo& player) {
    auto slot = [&](int32_t i) { return PlayerInfoTestAccess::Status(player, i); };
    slot(0)->statusBasic = 1000;
    slot(0)->statusItemP = 10;
    // Class a owns the slots a, 4 + a, 12 + a and 16 + a, beside the shared slots 0, 4, 12 and 16.
    // Slots 9 to 11 belong to the classes too but are set by hand below, because class 3 needs a
    // value that overshoots the cooldown cap.
    for (int32_t a = 1; a <= 3; ++a) {
        slot(a)->statusBasic = 100 * a;
        slot(a)->statusItemP = 4 + a;
        slot(4 + a)->statusBasic = 10 * a;
        slot(4 + a)->statusItemP = a;
        slot(12 + a)->statusItemP = a;
        slot(16 + a)->statusItemP = 10 * a;
    }
    slot(4)->statusBasic = 50;
    slot(4)->statusItemP = 10;
    slot(8)->statusItemP = 30;
    slot(9)->statusItemP = 10;
    slot(10)->statusItemP = 20;
    slot(11)->statusItemP = 50;  // class 3 reaches 80, capped at 70
    slot(12)->statusItemP = 5;
    slot(16)->statusItemP = 150;
    slot(45)->statusBasic = 2;
}

// Hero and weapon go in, the rest is what the spawned hero must show. Weapon types 1 and 2 read
// class slot 1, types 3 and 4 slot 2, types 5 and 6 slot 3, and -1 reads the shared slots alone.
struct ClassCase {
    int32_t hero;
    int32_t weaponType;
    int32_t damage;
    int32_t ultimateDamage;
    float ultimateFactor;
    int32_t coolDown;
    float cool;
    int32_t criticalRate;
    int32_t criticalDamage;
};

class StatsByClassTest : public HeroTest, public ::testing::WithParamInterface<ClassCase> {};

TEST_P(StatsByClassTest, StartStatsFollowTheWeaponClassSlotsAndTheWeaponBonus) {
    const ClassCase& c = GetParam();
    PlayerInfoTestAccess::Edit(*player).currentHeroIdx = c.hero;
    userHeroInfo info;
    info.hasHero = true;
    PlayerInfoTestAccess::Edit(*player).userHeroInfo[c.hero] = info;
    SetWeapon(c.weaponType);
    // The slots must be filled before SpawnHero, as nothing in this test recomputes the stats
    // afterwards.
    FillClassSlots(*player);
    MakeStage();
    PlayerStatus& status = SpawnHero();
    // Weapon 3 gives (1000 + 200) x (100 + 10 + 6 - 30) / 100 = 1032. The bonus differs inside a
    // class, -30 for weapon 3 and -20 for weapon 4, so both weapons of each class are in the
    // table.
    EXPECT_EQ(status.Damage, c.damage);
    // Class 1 has 50 + 10 = 60 flat damage, a factor of 1 + (10 + 1) / 100 = 1.11 and a cooldown
    // cut of 30 + 10 = 40 percent, which leaves 18 of 30 seconds. Hero 20 halves what is left:
    // class 3's 9 seconds become 4.5.
    EXPECT_EQ(status.UltimageDamage, c.ultimateDamage);
    EXPECT_FLOAT_EQ(status.UltimateDamageFactor, c.ultimateFactor);
    EXPECT_EQ(status.UltimateCoolDown, c.coolDown);
    EXPECT_NEAR(status.UltimateCool, c.cool, 1e-4f);
    EXPECT_EQ(status.CriticalRate, c.criticalRate);
    EXPECT_EQ(status.CriticalDamage, c.criticalDamage);
    // Slot 45 adds its 2 to the five charges a hero has without it, and the run starts with all of
    // them ready.
    EXPECT_EQ(status.UltimateCount, 7);
    EXPECT_EQ(status.CurrentUltimateCount(), 7);
}

// Damage = (F(0) + F(a)) x (100 + P(0) + P(a) + weapon bonus) / 100; without a weapon only slot 0.
INSTANTIATE_TEST_SUITE_P(Classes, StatsByClassTest,
                         ::testing::Values(ClassCase{0, 1, 1100 * 135 / 100, 60, 1.11f, 40, 18.0f, 6, 160},
                                           ClassCase{0, 2, 1100 * 135 / 100, 60, 1.11f, 40, 18.0f, 6, 160},
                                           ClassCase{0, 3, 1200 * 86 / 100, 70, 1.12f, 50, 15.0f, 7, 170},
                                           ClassCase{0, 4, 1200 * 96 / 100, 70, 1.12f, 50, 15.0f, 7, 170},
                                           ClassCase{0, 5, 1300 * 87 / 100, 80, 1.13f, 70, 9.0f, 8, 180},
                                           ClassCase{0, 6, 1300 * 107 / 100, 80, 1.13f, 70, 9.0f, 8, 180},
                                           ClassCase{0, -1, 1000 * 110 / 100, 50, 1.10f, 30, 21.0f, 5, 150},
                                           ClassCase{20, 5, 1300 * 87 / 100, 80, 1.13f, 70, 4.5f, 8, 180}));

// Slots 26 to 29 and 30 to 34 hold rising values, so a stat that reads its neighbour's slot fails
// here.
TEST_F(HeroTest, FlatPercentStatsReadTheirSlotsAsTheTableSays) {
    auto slot = [&](int32_t i) { return PlayerInfoTestAccess::Status(*player, i); };
    slot(23)->statusItemP = 12;
    slot(24)->statusBasic = 200;
    slot(24)->statusItemP = 50;
    slot(25)->statusBasic = 100;
    slot(26)->statusBasic = 11;
    slot(27)->statusBasic = 12;
    slot(28)->statusBasic = 13;
    slot(29)->statusBasic = 14;
    for (int32_t i = 30; i <= 34; ++i) slot(i)->statusItemP = i - 20;
    slot(39)->statusItemP = 20;
    slot(42)->statusItemP = -10;
    slot(43)->statusItemP = 3;
    slot(44)->statusItemP = 4;
    slot(46)->statusItemP = 25;
    slot(48)->statusItemP = 5;
    MakeStage();
    PlayerStatus& s = SpawnHero();
    EXPECT_EQ(s.EvasionRate, 12);
    // The flat part of slot 24 is raised by the percent of the same slot: 200 x 150 / 100 = 300.
    EXPECT_EQ(s.HealingIncrease, 300);
    EXPECT_EQ(s.HealingHeartIncrease, 100);
    EXPECT_EQ(s.MeleeTypeAddtionalDamage, 11);
    EXPECT_EQ(s.RanageTypeAddtionalDamage, 12);
    EXPECT_EQ(s.BossAddtionalDamage, 13);
    EXPECT_EQ(s.NomalTypeAddtionalDamage, 14);
    EXPECT_EQ(s.MeleeTypeHitDamageDecrease, 10);
    EXPECT_EQ(s.RanageTypeHitDamageDecrease, 11);
    EXPECT_EQ(s.BossHitDamageDecrease, 12);
    EXPECT_EQ(s.NomalTypeHitDamageDecrease, 13);
    EXPECT_EQ(s.TrapHitDamageDecrease, 14);
    // Element percents turn into a factor around 1: 20 gives 1.2, -10 gives 0.9, and a slot left
    // alone gives 1.0.
    EXPECT_FLOAT_EQ(s.FireAddtionalDamage, 1.2f);
    EXPECT_FLOAT_EQ(s.IceAddtionalDamage, 1.0f);
    EXPECT_FLOAT_EQ(s.ElecAddtionalDamage, 0.9f);
    EXPECT_EQ(s.HeadShotRate, 3);
    EXPECT_EQ(s.VampireRate, 4);
    // Gold and experience stay whole percents of the normal amount, 100 + 25 and 100 + 5, unlike
    // the element factors above.
    EXPECT_EQ(s.goldIncrease, 125);
    EXPECT_EQ(s.userExpIncrease, 105);
    // The sword's jump factor and the reachable moves of a fresh hero.
    EXPECT_FLOAT_EQ(s.jumpAttackDamageFactor, 2.0f);
    EXPECT_FLOAT_EQ(s.baseAttackSpeed, 0.9f);
    EXPECT_FLOAT_EQ(s.currentMoveSpeed, 7.0f);
    EXPECT_EQ(s.playerSkills[51], 1);
}

// ---- maximum HP ----

struct MaxHpCase {
    int32_t basic;
    int32_t itemP;
    int32_t randomP;
    int32_t randomFlat;
    int32_t maxHp;
};

class MaxHpTest : public HeroTest, public ::testing::WithParamInterface<MaxHpCase> {};

// The percents are multiplied one after the other: 1000 with 50 and 10 gives 1500, then 1650,
// where adding them would give 1600. The result is held between 1 and the largest int32_t, so
// 2000000000 doubled twice ends at 2147483647 instead of wrapping.
TEST_P(MaxHpTest, MaxHpMultipliesTheRunPercentAfterTheLobbyParts) {
    const MaxHpCase& c = GetParam();
    PlayerStatusInfo* slot = PlayerInfoTestAccess::Status(*player, 20);
    slot->statusBasic = c.basic;
    slot->statusItemP = c.itemP;
    slot->statusRandomP = c.randomP;
    slot->statusRandom = c.randomFlat;
    MakeStage();
    PlayerStatus& s = SpawnHero();
    EXPECT_EQ(s.MaxHp(), c.maxHp);
    EXPECT_EQ(s.CurrentHp(), c.maxHp);
}

INSTANTIATE_TEST_SUITE_P(Formula, MaxHpTest,
                         ::testing::Values(MaxHpCase{1000, 0, 0, 0, 1000}, MaxHpCase{1000, 50, 0, 0, 1500},
                                           MaxHpCase{1000, 50, 10, 0, 1650},
                                           MaxHpCase{1000, 0, 0, 500, 1000},  // the run's flat part is unused
                                           MaxHpCase{1, 0, 0, 0, 1}, MaxHpCase{1, -50, 0, 0, 1},
                                           MaxHpCase{1000, 0, -100, 0, 1},
                                           MaxHpCase{2000000000, 100, 100, 0, 2147483647}));

TEST_F(HeroTest, MaxHpRiseRaisesCurrentHpButAFallOnlyCapsIt) {
    MakeStage();
    PlayerStatus& s = SpawnHero();
    ASSERT_EQ(s.MaxHp(), 10000);
    // Starting below the maximum makes the rise visible: the maximum gains 1000, and so does the
    // current HP, from 5000 to 6000.
    s.myCurrentHp = 5000;
    s.StatSlot(20)->statusRandomP = 10;
    s.SetPlayerMaxHp(false);
    EXPECT_EQ(s.MaxHp(), 11000);
    EXPECT_EQ(s.CurrentHp(), 6000);
    EXPECT_FLOAT_EQ(s.myHpBar->hpBarWidth, 198.0f);  // the bar is sized for the new maximum

    // The maximum drops by 6000, but that loss is not taken from the current HP. The hero's 6000
    // is merely above the new maximum and is cut to 5000.
    s.StatSlot(20)->statusRandomP = -50;
    s.SetPlayerMaxHp(false);
    EXPECT_EQ(s.MaxHp(), 5000);
    EXPECT_EQ(s.CurrentHp(), 5000);

    // With false in the call below, the rise from 5000 to 10000 would be added as well and leave
    // 9000.
    s.myCurrentHp = 4000;
    s.StatSlot(20)->statusRandomP = 0;
    s.SetPlayerMaxHp(true);  // a restored run keeps its restored HP
    EXPECT_EQ(s.MaxHp(), 10000);
    EXPECT_EQ(s.CurrentHp(), 4000);
}

// ---- changes during the run ----

TEST_F(HeroTest, RangedAttackChangesNeverTakeTheClassSlotBelowMinusFifty) {
    SetWeapon(3);
    MakeStage();
    PlayerStatus& s = SpawnHero();
    // Two cuts of 40 would make -80 but stop at -50, and the excess is forgotten: the +10 that
    // follows counts from -50 and gives -40, not -70.
    s.SetPlayerDamage(-40, true);
    s.SetPlayerDamage(-40, true);
    EXPECT_EQ(s.StatSlot(2)->statusRandomP, -50);
    s.SetPlayerDamage(10, true);
    EXPECT_EQ(s.StatSlot(2)->statusRandomP, -40);
    // (1000) x (100 - 30 bow bonus - 40) / 100.
    EXPECT_EQ(s.Damage, 300);

    // A melee hero's ranged change touches no slot.
    SetWeapon(1);
    // The hero is not spawned again after the weapon change, so this shows that the weapon is
    // looked up at the time of the call.
    s.SetPlayerDamage(-40, true);
    EXPECT_EQ(s.StatSlot(2)->statusRandomP, -40);
}

// Only the resulting speed is clamped, while the changes add up unclamped: -100, then +100, then
// 0, which is the plain 7 again. If the clamped speed were carried on, the last -100 would pull
// the hero down to 1.
TEST_F(HeroTest, MoveSpeedStaysWithinOneAndNineButKeepsTheFullSum) {
    MakeStage();
    PlayerStatus& s = SpawnHero();
    s.SetCurrentMoveSpeed(-100.0f);
    EXPECT_FLOAT_EQ(s.currentMoveSpeed, 1.0f);
    s.SetCurrentMoveSpeed(200.0f);
    EXPECT_FLOAT_EQ(s.currentMoveSpeed, 9.0f);
    s.SetCurrentMoveSpeed(-100.0f);
    EXPECT_FLOAT_EQ(s.currentMoveSpeed, 7.0f);
}

TEST_F(HeroTest, UltimateChargesStayWithinZeroAndTheMost) {
    MakeStage();
    PlayerStatus& s = SpawnHero();
    s.SetCurrentUltimateCount(-5, false);
    EXPECT_EQ(s.CurrentUltimateCount(), 0);
    s.SetCurrentUltimateCount(-1, false);
    EXPECT_EQ(s.CurrentUltimateCount(), 0);
    // Nine charges from zero stop at five, the UltimateCount of a hero whose slot 45 is empty.
    s.SetCurrentUltimateCount(9, false);
    EXPECT_EQ(s.CurrentUltimateCount(), 5);
}

TEST_F(HeroTest, FiveStarHero14PaysACastWithoutChargesWithHpButKeepsOne) {
    PlayerInfoTestAccess::Edit(*player).currentHeroIdx = 14;
    userHeroInfo info;
    info.hasHero = true;
    info.heroStar = 5;
    PlayerInfoTestAccess::Edit(*player).userHeroInfo[14] = info;
    SetWeapon(5);
    // A chapter run's start makes hero 14's revive available (its spent revive would add a fifth to the
    // maximum HP).
    engine::PlayerPrefs::SetInt("Passive14", 1);
    MakeStage();
    PlayerStatus& s = SpawnHero();
    // Uses up the five starting charges, so that the next cast finds none and has to be paid with
    // HP.
    s.SetCurrentUltimateCount(-5, false);
    s.SetCurrentUltimateCount(-1, false);
    EXPECT_EQ(s.CurrentHp(), 9000);  // 10 % of 10000
    s.myCurrentHp = 1;
    s.SetCurrentUltimateCount(-1, false);
    EXPECT_EQ(s.CurrentHp(), 1);
}

TEST_F(HeroTest, DungeonStartsFromTheFixedSetButKeepsThePlayersAttackSpeed) {
    PlayerInfoTestAccess::Edit(*player).currentHeroIdx = 0;
    SetWeapon(5);
    PlayerInfoTestAccess::Status(*player, 12)->statusItemP =
        40;  // the player's own slots are not read here ...
    PlayerInfoTestAccess::Status(*player, 21)->statusItemP = 50;  // ... except attack and movement speed
    PlayerInfoTestAccess::Status(*player, 22)->statusItemP = 10;
    MakeStage(GameMode::Dungeon);
    PlayerStatus& s = SpawnHero();
    EXPECT_EQ(s.Damage, 4000);
    EXPECT_EQ(s.MaxHp(), 12000);
    // Slot 12's 40 would show up here if the player's own slots were read.
    EXPECT_EQ(s.CriticalRate, 1);
    EXPECT_EQ(s.CriticalDamage, 150);
    EXPECT_EQ(s.HealingIncrease, 1000);
    EXPECT_EQ(s.BossAddtionalDamage, 1);
    EXPECT_FLOAT_EQ(s.UltimateCool, 30.0f);
    EXPECT_EQ(s.UltimateCount, 5);
    // 7 raised by the 10 percent in slot 22.
    EXPECT_NEAR(s.currentMoveSpeed, 7.7f, 1e-5f);
    // attackSpeed is compared only after the controller has worked it out anew, with the 50
    // percent of slot 21 in it.
    controller->UpdatePlayerAttackSpeed();
    EXPECT_NEAR(s.attackSpeed, 1.8f, 1e-5f);
    // The player's record is left as the lobby built it.
    EXPECT_EQ(player->Status(0)->statusBasic, 1000);
    EXPECT_EQ(player->Status(0)->statusRandomP, 0);
}

// ---- damage intake ----

// A hero with no evasion and the given cuts in an unbounded room; hits are spaced past the hit window.
class DamageTest : public HeroTest {
protected:
    // Call this once per test and change the hero's stats on the result, since spawning builds
    // them afresh. With no slots set the hero has 10000 HP, which the expected numbers below rely
    // on.
    PlayerStatus& Ready() {
        MakeStage();
        PlayerStatus& s = SpawnHero();
        return s;
    }
    // The HP a hit takes off, with the hit window cleared first.
    int32_t Hit(int32_t enemyType, int32_t dmg, int32_t attackType, bool isSimple, bool isPercent = false) {
        // A second hit would otherwise fall into the window of the first, be ignored and return 0.
        hero->isHitCor = false;
        // Refilling makes the difference to the maximum the loss of this one hit. Keep dmg well
        // below the maximum: after a lethal hit the hero is no longer living, and the following
        // hits are ignored.
        hero->myCurrentHp = hero->MaxHp();
        hero->Damaged(enemyType, dmg, attackType, isSimple, false, isPercent);
        return hero->MaxHp() - hero->CurrentHp();
    }
};

struct IntakeCase {
    const char* name;
    // 0 is a normal enemy, 1 a boss and 2 a trap.
    int32_t enemyType;
    int32_t attackType;
    bool isSimple;
    bool isPercent;
    int32_t normalCut;
    int32_t meleeCut;
    int32_t skill40;
    bool skill61;
    // Fraction of the maximum HP added to a hit: 0.02 of 10000 is 200.
    float maxHpShare;
    int32_t dmg;
    // Smallest and largest loss over all rolls, both included.
    int32_t low;
    int32_t high;
};

class IntakeTest : public DamageTest, public ::testing::WithParamInterface<IntakeCase> {};

// Cuts are added and capped before the spread applies: 40 + 40 becomes 50, 1000 becomes 500, and
// -5 to 5 percent gives 475 to 525. Halved to 250, the ends are 237.5 and 262.5, and the fractions
// are dropped.
TEST_P(IntakeTest, HitsLandWithinTheirSpreadAfterCutsHalvingAndShares) {
    const IntakeCase& c = GetParam();
    PlayerStatus& s = Ready();
    s.NomalTypeHitDamageDecrease = c.normalCut;
    s.MeleeTypeHitDamageDecrease = c.meleeCut;
    s.playerSkills[40] = c.skill40;
    s.playerSkills[61] = c.skill61 ? 1 : 0;
    s.maxHpPercentFactor = c.maxHpShare;
    std::set<int32_t> seen;
    // The spread moves in whole percents, so there are eleven possible losses. With 300 hits it is
    // practically certain that every one turns up, which the checks on both ends and on the count
    // need.
    for (int32_t i = 0; i < 300; ++i)
        seen.insert(Hit(c.enemyType, c.dmg, c.attackType, c.isSimple, c.isPercent));
    EXPECT_EQ(*seen.begin(), c.low) << c.name;
    EXPECT_EQ(*seen.rbegin(), c.high) << c.name;
    EXPECT_EQ(seen.size(), 11u) << c.name << ": the spread runs over -5 to 5 percent";
}

INSTANTIATE_TEST_SUITE_P(
    Cases, IntakeTest,
    ::testing::Values(
        // Cuts of 80 percent are capped at 50.
        IntakeCase{"capped cut", 0, 0, true, false, 40, 40, 0, false, 0.0f, 1000, 475, 525},
        // A normal enemy's non-simple contact counts half.
        IntakeCase{"half of a plain hit", 0, 0, false, false, 40, 40, 0, false, 0.0f, 1000, 237, 262},
        // Skill 61 alone raises damage by a fifth.
        IntakeCase{"skill 61", 0, 0, true, false, 0, 0, 0, true, 0.0f, 1000, 1140, 1260},
        // Skill 40 at level 2 cuts 30 percent.
        IntakeCase{"skill 40", 1, 0, true, false, 0, 0, 2, false, 0.0f, 1000, 665, 735},
        // Hell chapters add 2 percent of the maximum HP (10000), but not to traps nor to shares.
        IntakeCase{"hell share", 0, 1, true, false, 0, 0, 0, false, 0.02f, 1000, 1140, 1260},
        IntakeCase{"hell trap", 2, 3, true, false, 0, 0, 0, false, 0.02f, 1000, 950, 1050},
        IntakeCase{"hell percent", 0, 1, true, true, 0, 0, 0, false, 0.02f, 1000, 950, 1050},
        // A boss is never halved and no normal-enemy cut applies to it.
        IntakeCase{"boss", 1, 0, false, false, 40, 40, 0, false, 0.0f, 1000, 950, 1050}));

TEST_F(DamageTest, ALandedHitFloatsItsDamageOverTheHeroAndEndsTheCombo) {
    PlayerStatus& s = Ready();
    auto* texts = engine::GameObject::Create("TextManager")->AddComponent<TextManager>();
    auto* combo = engine::GameObject::Create("ComboManager")->AddComponent<ComboManager>();
    combo->comboCnt = 12;
    const int32_t taken = Hit(1, 1000, 0, true);
    ASSERT_FALSE(texts->shown.empty());
    EXPECT_EQ(texts->shown.back().value, taken);
    EXPECT_EQ(texts->shown.back().type, 1);
    EXPECT_FALSE(texts->shown.back().isCritical);
    EXPECT_EQ(combo->comboCnt, 0);
    // A hit inside the hit window after it floats no number and keeps the combo.
    combo->comboCnt = 5;
    texts->shown.clear();
    // Called directly, because Hit would clear the window that this part depends on.
    s.Damaged(1, 1000, 0, true, false, false);
    EXPECT_TRUE(texts->shown.empty());
    EXPECT_EQ(combo->comboCnt, 5);
}

TEST_F(DamageTest, IgnoredHitsChangeNothingAtAll) {
    PlayerStatus& s = Ready();
    // Each of the three conditions is undone before the next is set, so every hit is refused for
    // one reason: an open pause panel, no living enemy, or a stage that is already cleared.
    ui->isOnPausePanel = true;
    s.Damaged(0, 500, 0, true, false, false);
    ui->isOnPausePanel = false;
    room->livingEnemyCount = 0;
    s.Damaged(0, 500, 0, true, false, false);
    room->livingEnemyCount = 1;
    stage->gameState = GameState::Clear;
    s.Damaged(0, 500, 0, true, false, false);
    EXPECT_EQ(s.CurrentHp(), 10000);
    EXPECT_EQ(stage->playerHitCount, 0);
    EXPECT_FALSE(s.isHitCor);
}

TEST_F(DamageTest, AnEvadedHitStillCountsAndStartsTheHitWindow) {
    PlayerStatus& s = Ready();
    s.EvasionRate = 100;
    s.Damaged(0, 500, 0, true, false, false);
    EXPECT_EQ(s.CurrentHp(), 10000);
    // Evasion saves the HP only. The hit still adds to the count and makes the hero undamageable
    // for a while, unlike the ignored hits above.
    EXPECT_EQ(stage->playerHitCount, 1);
    EXPECT_TRUE(s.isHitCor);
    EXPECT_FALSE(s.CanDamaged());
}

TEST_F(DamageTest, EvasionRollsAgainstTheRateWithTheSeededGenerator) {
    PlayerStatus& s = Ready();
    s.EvasionRate = 30;
    int32_t evaded = 0;
    // Evasion is called on its own, so no hit window gets in the way. calcFloat keeps the last
    // roll, and a roll equal to the rate is not evaded.
    for (int32_t i = 0; i < 2000; ++i) {
        if (s.Evasion()) {
            ++evaded;
            EXPECT_LT(s.calcFloat, 30.0f);
        } else {
            EXPECT_GE(s.calcFloat, 30.0f);
        }
    }
    // 30 percent of 2000 is 600 with a standard deviation of about 20, so 90 leaves more than four
    // of them on either side.
    EXPECT_NEAR(evaded, 600, 90);
}

TEST_F(DamageTest, TheMagicShieldIsSpentByTheFirstCountedHitOnly) {
    PlayerStatus& s = Ready();
    s.playerSkills[57] = 1;
    s.SetMagicShield();
    // A boss hit of 1000 has no cuts or halving of its own, so a loss around 500 can come only
    // from the shield.
    const int32_t first = Hit(1, 1000, 0, true);
    EXPECT_GE(first, 475);
    EXPECT_LE(first, 525);
    EXPECT_FALSE(s.hasMagicShield);
    EXPECT_FALSE(s.jumpAttackDivine->activeSelf());
    const int32_t second = Hit(1, 1000, 0, true);
    EXPECT_GE(second, 950);
    // A hit also restarts skill 57's ten seconds.
    EXPECT_EQ(controller->skill57Time, 0.0f);
}

TEST_F(DamageTest, Hero17ShieldTakesAWholeHitAndEnds) {
    PlayerStatus& s = Ready();
    PlayerInfoTestAccess::Edit(*player).hero17PassiveValue = 1000;
    s.hero17PassiveShield = 100;
    s.isOnHero17PassiveShield = true;
    // The shield holds 100 and the hit is 3000, yet nothing of the remainder reaches the HP: any
    // shield left stops one hit completely.
    s.Damaged(0, 3000, 1, true, false, false);
    EXPECT_EQ(s.CurrentHp(), 10000);
    EXPECT_EQ(s.hero17PassiveShield, 0);
    EXPECT_FALSE(s.isOnHero17PassiveShield);
}

TEST_F(DamageTest, AnInstantKillGoesThroughInvincibilityAndStartsNoHitWindow) {
    PlayerStatus& s = Ready();
    s.StartResurrectionInvincibility();
    ASSERT_FALSE(s.CanDamaged());
    // Enemy type -1 with attack type 4 takes all 10000 HP although the damage given is 1, and the
    // hit is not counted.
    s.Damaged(-1, 1, 4, true, false, false);
    EXPECT_EQ(s.CurrentHp(), 0);
    EXPECT_FALSE(s.living);
    EXPECT_EQ(stage->playerHitCount, 0);
    EXPECT_EQ(s.state, CharacterStatus::CharacterState::Dead);
}

TEST_F(DamageTest, ALethalHitEndsTheRunAndLaterHitsAreIgnored) {
    PlayerStatus& s = Ready();
    s.myCurrentHp = 100;
    s.Damaged(1, 5000, 0, true, false, false);
    EXPECT_EQ(s.CurrentHp(), 0);
    EXPECT_FALSE(s.living);
    EXPECT_EQ(stage->gameState, GameState::End);
    // Clearing the window and setting the state back to Start leaves neither of them as a reason
    // to refuse the next hit, so the dead hero must refuse it. The count of 1 is the lethal hit
    // itself.
    s.isHitCor = false;
    stage->gameState = GameState::Start;
    s.Damaged(1, 5000, 0, true, false, false);
    EXPECT_EQ(stage->playerHitCount, 1);
}

// ---- invincibility windows ----

struct WindowCase {
    const char* name;
    int32_t weaponType;
    int32_t window;  // 0 hit, 1 jump-attack shield, 2 ultimate, 3 revive
    // Seconds from the start of the window until the hero can be hurt again.
    float length;
};

class WindowTest : public DamageTest, public ::testing::WithParamInterface<WindowCase> {};

TEST_P(WindowTest, TheHeroIsUndamageableForTheWindowAndHurtAfterIt) {
    const WindowCase& c = GetParam();
    SetWeapon(c.weaponType);
    PlayerStatus& s = Ready();
    switch (c.window) {
        case 0:
            s.Damaged(1, 100, 0, true, false, false);
            break;
        case 1:
            s.StartJumpAttacktInvincibilityCoroutine();
            break;
        case 2:
            s.StartUltimateInvincibilityCoroutine();
            break;
        default:
            s.StartResurrectionInvincibility();
            break;
    }
    // Read after the window was opened, because in the hit case the opening hit has already cost
    // HP.
    const int32_t before = s.CurrentHp();
    StepSeconds(c.length - 0.1f);
    s.Damaged(1, 100, 0, true, false, false);
    EXPECT_EQ(s.CurrentHp(), before) << c.name << ": still inside the window";
    StepSeconds(0.2f);
    // The refused hit 0.1 seconds before the end must not prolong the window, or the hero would
    // still be undamageable here.
    EXPECT_TRUE(s.CanDamaged()) << c.name;
    s.Damaged(1, 100, 0, true, false, false);
    EXPECT_LT(s.CurrentHp(), before) << c.name << ": after the window";
}

INSTANTIATE_TEST_SUITE_P(Windows, WindowTest,
                         ::testing::Values(WindowCase{"hit", 1, 0, 1.0f},
                                           WindowCase{"jump shield", 1, 1, 0.5f},
                                           WindowCase{"ultimate", 1, 2, 2.0f},
                                           WindowCase{"axe ultimate", 2, 2, 3.0f},
                                           WindowCase{"revive", 1, 3, 3.0f}));

TEST_F(DamageTest, Skill11ShieldCyclesTwoSecondsOnAndEightOff) {
    PlayerStatus& s = Ready();
    s.StartInvincibilityCoroutine();
    EXPECT_TRUE(s.isInvincibilityCor);
    EXPECT_TRUE(s.divine->activeSelf());
    // The checks fall at 2.1, 9.9 and 10.1 seconds. The second shield comes without another call,
    // so one start keeps the cycle going.
    StepSeconds(2.1f);
    EXPECT_FALSE(s.isInvincibilityCor);
    EXPECT_FALSE(s.divine->activeSelf());
    StepSeconds(7.8f);
    EXPECT_FALSE(s.isInvincibilityCor);
    StepSeconds(0.2f);
    EXPECT_TRUE(s.isInvincibilityCor);
}

TEST_F(DamageTest, UltimateOutlineSweepEndsOnTheSavedOutline) {
    PlayerStatus& s = Ready();
    engine::MaterialPropertyBlock block;
    s.StartUltimateInvincibilityCoroutine();
    // Twelve frames in, the sweep has the outline at 0.05. The second look comes after the two
    // seconds of the ultimate window, when the width must be back at 0.02.
    StepFrames(12);
    s.myMeshes[0]->GetPropertyBlock(block);
    EXPECT_FLOAT_EQ(block.GetFloat("_OutlineWidth"), 0.05f);
    StepSeconds(2.0f);
    s.myMeshes[0]->GetPropertyBlock(block);
    EXPECT_FLOAT_EQ(block.GetFloat("_OutlineWidth"), 0.02f);
}

// ---- slow and the dragon's debuff ----

TEST_F(DamageTest, ASlowingHitCutsSpeedForTwoSecondsAndBlocksAnotherForThreeMore) {
    PlayerStatus& s = Ready();
    s.Damaged(1, 100, 0, true, true, false);
    EXPECT_FLOAT_EQ(s.currentMoveSpeed, 3.0f);
    EXPECT_FALSE(s.endSlow);
    StepSeconds(2.1f);
    EXPECT_FLOAT_EQ(s.currentMoveSpeed, 7.0f);
    EXPECT_TRUE(s.endSlow);
    // endSlow turns true as soon as the cut is over, while a new one is still refused, so the flag
    // alone does not tell whether SlowMove will act.
    s.SlowMove();  // still in the three seconds after the cut
    EXPECT_FLOAT_EQ(s.currentMoveSpeed, 7.0f);
    StepSeconds(3.0f);
    s.SlowMove();
    EXPECT_FLOAT_EQ(s.currentMoveSpeed, 3.0f);
}

TEST_F(DamageTest, TheDragonsDebuffRunsOnceForSevenAndAHalfSeconds) {
    PlayerStatus& s = Ready();
    s.DragonPeerDebuff();
    // The second call must add nothing: the slot stays at -50 instead of -100, and the single end
    // of the debuff brings both speed and slot back.
    s.DragonPeerDebuff();
    EXPECT_FLOAT_EQ(s.currentMoveSpeed, 4.0f);
    EXPECT_EQ(s.StatSlot(21)->statusRandomP, -50);
    StepSeconds(7.6f);
    EXPECT_FLOAT_EQ(s.currentMoveSpeed, 7.0f);
    EXPECT_EQ(s.StatSlot(21)->statusRandomP, 0);
    EXPECT_FALSE(s.isDragonPeer);
}

}  // namespace
}  // namespace hero_test

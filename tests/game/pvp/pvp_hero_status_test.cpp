/*
 * Checks how units and castles take damage: critical hits, reductions, shields, element effects,
 * reflection, the castle skill and the credit for damage dealt. Most tests place units with
 * MakeUnit, hit them through Damaged or AddCastleHp and compare health before and after. Effects
 * that run on a clock are driven with StepSeconds, and a unit ignores hits until its summon guard
 * has passed, which MakeUnit waits for by default. A second fixture starts the battle from a
 * temporary copy of the tables with a broken hero table.
 */
#include "game/pvp/units/pvp_hero_status.h"

#include <gtest/gtest.h>

#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <functional>
#include <string>

#include "tests/game/pvp/pvp_fixture.h"

namespace {

using pvp_test::PvpTest;

class PvpHeroStatusTest : public PvpTest {
protected:
    PvpHeroStatusTest() {
        BuildBattle();
        manager->gameState = PvpGameState::Start;
    }
};

TEST_F(PvpHeroStatusTest, TheBattleReadsItsHeroTableAndBothSides) {
    // An empty setUpError means the tables were accepted. The test stops here otherwise, because
    // the counts below would mean nothing.
    ASSERT_TRUE(manager->setUpError.empty()) << manager->setUpError;
    EXPECT_EQ(manager->HeroCount(), 22);
    EXPECT_EQ(PvpGameManager::Current(), manager);
    EXPECT_EQ(modes->gameMode, GameMode::PVP);
    // The tiers follow from the ratings in the fixture: 3000 for the player and 1450 for the
    // opponent.
    EXPECT_EQ(mine->myTier, 14);
    EXPECT_EQ(other->myTier, 3);
    EXPECT_EQ(mine->GetCastleHp(), 50000);
    EXPECT_EQ(other->HeroCount(), 22);
}

TEST_F(PvpHeroStatusTest, BaseStatsOfAnUnownedGradeSixHeroAgainstARatingOf3000) {
    // Hero 16 (grade 6, base 600 / 1000): combat power 1500, so 712.5 and 1187.5 round half to even.
    EXPECT_EQ(other->GetCombatPower(16), 1500);
    EXPECT_EQ(other->GetHeroBaseAttack(16, 6, 2), 712);
    EXPECT_EQ(other->GetHeroBaseHp(16, 6, 2), 1188);
    // Stars scale attack by 1, 1.4 and 1.8 and health by 1, 1.5 and 2, starting from the rounded
    // base and cutting fractions: 712 * 1.4 = 996.8 gives 996, and 1188 * 1.5 = 1782.
    const struct { int32_t star, damage, maxHp; } cases[] = {{1, 712, 1188}, {2, 996, 1782}, {3, 1281, 2376}};
    for (const auto& c : cases) {
        other->summonedHero[16] = nullptr;
        // No wait for the summon guard: only the starting values are read and nothing hits the
        // unit.
        PvpHeroStatus* unit = MakeUnit(16, false, {}, c.star, false);
        EXPECT_EQ(unit->myDamage, c.damage) << "star " << c.star;
        EXPECT_EQ(unit->myMaxHp, c.maxHp) << "star " << c.star;
        EXPECT_EQ(unit->myCurrentHp, c.maxHp);
        EXPECT_EQ(unit->criticalRate, 1);
        EXPECT_EQ(unit->criticalDamge, 150);
        EXPECT_EQ(unit->attackType, 2);
    }
}

TEST_F(PvpHeroStatusTest, DamageIntake) {
    const struct {
        const char* name;
        // Runs after the unit has been given 100000 health, so a case can lower the health or add
        // a shield or reduction.
        std::function<void(PvpHeroStatus&)> setUp;
        int32_t attackType;
        float factor;
        int32_t dmg, criticalRate, criticalDamage;
        // Compared only when the unit is expected to live, so the 0 in the dying case is not
        // checked.
        int32_t hpChange;
        bool living;
    } cases[] = {
        {"critical arrow", [](PvpHeroStatus&) {}, 2, 1.0f, 1000, 1000, 150, -1500, true},
        {"a skill hit never crits", [](PvpHeroStatus&) {}, 7, 1.0f, 1000, 1000, 150, -1000, true},
        {"reduction 0.75", [](PvpHeroStatus& u) { u.UpdateDamageDecrease(25); }, 1, 1.0f, 1000, 0, 150, -750,
         true},
        {"attack type 8 ignores the reduction",
         [](PvpHeroStatus& u) {
             // Type 8 takes its damage from the maximum health, not from `dmg`, which is 0 here:
             // 0.75 * 4000 = 3000. With the reduction applied it would be 1500.
             u.UpdateDamageDecrease(50);
             u.myMaxHp = u.myCurrentHp = 4000;
         },
         8, 0.75f, 0, 0, 0, -3000, true},
        {"999.9 truncates to 999", [](PvpHeroStatus& u) { u.UpdateDamageDecrease(0); }, 7, 0.9999f, 1000, 0,
         0, -999, true},
        {"health 10 hit for 10 lives at 0", [](PvpHeroStatus& u) { u.myCurrentHp = 10; }, 7, 1.0f, 10, 0, 0,
         -10, true},
        {"health 0 hit for 1 dies", [](PvpHeroStatus& u) { u.myCurrentHp = 0; }, 7, 1.0f, 1, 0, 0, 0, false},
        {"a shield of 100 takes a hit of 300 whole",
         [](PvpHeroStatus& u) {
             // The hit of 300 breaks the shield of 100, and the other 200 does not carry over to
             // health.
             u.hasShield = true;
             u.currentShield = 100;
         },
         7, 1.0f, 300, 0, 0, 0, true},
        {"hero 16's area adds a tenth", [](PvpHeroStatus& u) { u.inHero16Passive = true; }, 8, 0.5f, 0, 0, 0,
         0, true},  // checked below against the maximum
    };
    for (const auto& c : cases) {
        mine->summonedHero[3] = nullptr;
        PvpHeroStatus* unit = MakeUnit(3, true);
        unit->myMaxHp = unit->myCurrentHp = 100000;
        c.setUp(*unit);
        // Read after setUp, since some cases change the current health.
        const int32_t before = unit->myCurrentHp;
        unit->Damaged(5, c.factor, c.attackType, c.dmg, c.criticalRate, c.criticalDamage, 0);
        // Picked out by its name, so the string must match the table exactly; otherwise the case
        // would be held to its placeholder change of 0. The factor 0.5 plus a tenth is 0.55, which
        // is about 55000 of the 100000 maximum.
        if (std::string(c.name) == "hero 16's area adds a tenth") {
            EXPECT_EQ(unit->myCurrentHp - before, -static_cast<int32_t>(unit->myMaxHp * 0.55f)) << c.name;
            continue;
        }
        if (c.living) {
            EXPECT_EQ(unit->myCurrentHp - before, c.hpChange) << c.name;
        }
        EXPECT_EQ(unit->isLiving, c.living) << c.name;
        if (std::string(c.name).find("shield") != std::string::npos) {
            EXPECT_FALSE(unit->hasShield);
            // A broken shield may be left at zero or below, so the exact remainder is not fixed.
            EXPECT_LE(unit->currentShield, 0);
        }
    }
}

TEST_F(PvpHeroStatusTest, TheSummonGuardDropsEveryHitSilently) {
    PvpHeroStatus* unit = MakeUnit(3, true, {}, 1, false);
    const int32_t hp = unit->myCurrentHp;
    // Large enough to kill and carrying the burn element, so the checks below cover the health,
    // the hit effect and the element together.
    unit->Damaged(5, 1.0f, 1, 100000, 0, 0, 1);
    EXPECT_EQ(unit->myCurrentHp, hp);
    EXPECT_FALSE(unit->isOnHitEffect);
    EXPECT_FALSE(unit->isFire);
    StepSeconds(1.6f);
    unit->Damaged(5, 1.0f, 1, 100, 0, 0, 0);
    EXPECT_EQ(unit->myCurrentHp, hp - 100);
}

TEST_F(PvpHeroStatusTest, TwoReflectingHeroNineUnitsDoNotReflectForEver) {
    mine->heroBuffIdx = 9;
    other->heroBuffIdx = 9;
    PvpHeroStatus* a = MakeUnit(9, true, {0, 0, 5});
    PvpHeroStatus* b = MakeUnit(9, false, {0, 0, 6});
    a->pvpHero->isOnActive = true;
    b->pvpHero->isOnActive = true;
    a->myMaxHp = a->myCurrentHp = b->myMaxHp = b->myCurrentHp = 10000;
    const int32_t hpA = a->myCurrentHp;
    const int32_t hpB = b->myCurrentHp;
    // b passes 15 percent of the hit back to a: 0.15 * 1000 = 150. If a reflected that in turn, b
    // would lose more than 1000 and the next check would fail.
    b->Damaged(9, 1.0f, 7, 1000, 0, 0, 0);
    EXPECT_EQ(hpB - b->myCurrentHp, 1000);
    EXPECT_EQ(hpA - a->myCurrentHp, 150);  // the reflection, not reflected back
    // A hit of 0 reflects nothing.
    b->Damaged(9, 0.0f, 7, 1000, 0, 0, 0);
    // Still measured from the starting health, so 150 is the total of both hits.
    EXPECT_EQ(hpA - a->myCurrentHp, 150);
}

TEST_F(PvpHeroStatusTest, AReSummonStartsWithoutTheShieldsOfTheLastLife) {
    PvpHeroStatus* unit = MakeUnit(3, true);
    unit->hasShield = true;
    unit->currentShield = 400;
    unit->isOnHero17Active = true;
    unit->hero17ActiveShield = 300;
    unit->DeadHero();
    EXPECT_FALSE(unit->isLiving);
    unit->ReSpawnHero(3, 2, true);
    EXPECT_TRUE(unit->isLiving);
    EXPECT_FALSE(unit->hasShield);
    EXPECT_EQ(unit->currentShield, 0);
    EXPECT_FALSE(unit->isOnHero17Active);
    EXPECT_EQ(unit->magicExplosionRange, 2.0f);
    // Waits as long as MakeUnit does for the summon guard. After that the hit must reach health in
    // full, which a shield left from the last life would prevent.
    StepSeconds(1.6f);
    const int32_t hp = unit->myCurrentHp;
    unit->Damaged(5, 1.0f, 7, 100, 0, 0, 0);
    EXPECT_EQ(unit->myCurrentHp, hp - 100);
}

TEST_F(PvpHeroStatusTest, AnElectricHitChainsToCloseAlliesOnce) {
    PvpHeroStatus* hit = MakeUnit(3, true, {0, 0, 5});
    PvpHeroStatus* near = MakeUnit(6, true, {1, 0, 5});
    PvpHeroStatus* far = MakeUnit(8, true, {4, 0, 5});
    const int32_t hpNear = near->myCurrentHp;
    const int32_t hpFar = far->myCurrentHp;
    const int32_t hpHit = hit->myCurrentHp;
    // The last argument picks the element: 8 is electric here, while 1 burns, 2 freezes and 4
    // poisons in the other tests.
    hit->Damaged(5, 1.0f, 1, 100, 0, 0, 8);
    const int32_t chain = static_cast<int32_t>(0.2f * hit->myDamage);
    // The unit that was hit also takes the chain damage, on top of the 100. The chain is 0.2 of
    // that unit's own attack, not of the incoming damage.
    EXPECT_EQ(hpHit - hit->myCurrentHp, 100 + chain);
    EXPECT_EQ(hpNear - near->myCurrentHp, static_cast<int32_t>(0.2f * hit->myDamage));
    // `far` stands 4 units away from the target and is not reached, while `near` at 1 unit is.
    EXPECT_EQ(hpFar, far->myCurrentHp);
    EXPECT_TRUE(near->isElec);
}

TEST_F(PvpHeroStatusTest, TheCastleFallsAndTheSkillStillLandsAfterHalfASecond) {
    PvpHeroStatus* attacker = MakeUnit(3, false, {0, 0, 3});
    const int32_t hp = attacker->myCurrentHp;
    // A positive amount takes health away. The first argument is the hero that dealt it, or -1 for
    // none.
    mine->AddCastleHp(3, 50000);
    EXPECT_EQ(mine->GetCastleHp(), 0);
    EXPECT_EQ(manager->gameState, PvpGameState::End);
    EXPECT_EQ(manager->gameType, 0);
    EXPECT_FALSE(mine->canUseCastleSkill);
    // Steps past the half second between the castle's fall and the blast, which has to land
    // although the game is already over.
    StepSeconds(0.6f);
    // The castle blast of 0.75 of the maximum health; the end of the game froze the unit but left it living.
    EXPECT_EQ(hp - attacker->myCurrentHp, static_cast<int32_t>(0.75f * attacker->myMaxHp));
    mine->AddCastleHp(3, 100);  // nothing after the end
    EXPECT_EQ(mine->GetCastleHp(), 0);
}

}  // namespace

namespace {

TEST_F(PvpHeroStatusTest, TheNearestEnemyForABouncingArrowIsWithinReachAndNotTheTarget) {
    PvpHeroStatus* target = MakeUnit(3, false, {0, 0, 10});
    PvpHeroStatus* close = MakeUnit(5, false, {2, 0, 10});   // squared distance 4
    PvpHeroStatus* tie = MakeUnit(6, false, {-2, 0, 10});    // 4 as well, higher index
    PvpHeroStatus* far = MakeUnit(7, false, {0, 0, 13.3f});  // 10.89: out of reach
    // The first argument names the searching side, so the opponent's units are looked through. The
    // target, at distance 0, is passed over, and of two equal distances the lower hero index wins.
    EXPECT_EQ(manager->GetMinDistanceEnemy(true, *target), close);
    close->heroState = PvpHeroState::Jump;
    // A unit in the Jump state is passed over, which leaves the other one at distance 4.
    EXPECT_EQ(manager->GetMinDistanceEnemy(true, *target), tie);
    tie->DeadHero();
    EXPECT_EQ(manager->GetMinDistanceEnemy(true, *target), nullptr);
    // `far` is still alive, so the null above comes from its distance and not from its state.
    EXPECT_TRUE(far->isLiving);
}

// A hero table with a start counter above its maximum is refused whole, naming the column.
class PvpBadTableTest : public pvp_test::PvpTest {
protected:
    // Static because it runs in the constructor's initializer, before the base class exists. It
    // copies the default tables into a folder named after the process, so test programs running
    // side by side do not share it.
    static test_support::WorldOptions BadRoot() {
        namespace fs = std::filesystem;
        const fs::path root = fs::temp_directory_path() / ("pvp_bad_table_" + std::to_string(::getpid()));
        // Clears what an earlier run with the same process number may have left; copy_file reports
        // an error when the destination exists.
        fs::remove_all(root);
        fs::create_directories(root / "Tables");
        for (const auto& entry :
             fs::directory_iterator(test_support::TestWorld::DefaultContentRoot() / "Tables")) {
            fs::copy_file(entry.path(), root / "Tables" / entry.path().filename());
        }
        // Row 1 is valid and row 2 starts at 9 with a maximum of 8, so the reader meets a good
        // record before the bad one. The stream is a temporary and closes at the end of the
        // statement, so the file is complete before the world reads it.
        std::ofstream(root / "Tables" / "PVP_Character_Info.csv", std::ios::trunc)
            << "Character_Index,Character_Attack,Character_Hp,Mana_Cost,Mana_Base,Detail_EN\n"
            << "1,400,800,8,0,x\n"
            << "2,400,800,8,9,x\n";
        test_support::WorldOptions options;
        options.contentRoot = root;
        return options;
    }
    PvpBadTableTest() : PvpTest(BadRoot()) {}
    // Builds the same path as BadRoot, and the two must stay alike. The error_code form keeps a
    // failed removal from throwing out of a destructor.
    ~PvpBadTableTest() override {
        std::error_code ignored;
        std::filesystem::remove_all(
            std::filesystem::temp_directory_path() / ("pvp_bad_table_" + std::to_string(::getpid())),
            ignored);
    }
};

TEST_F(PvpBadTableTest, ARefusedHeroTableLeavesNoHalfReadRecords) {
    BuildBattle();
    EXPECT_NE(manager->setUpError.find("PVP_Character_Info"), std::string::npos) << manager->setUpError;
    EXPECT_NE(manager->setUpError.find("Mana_Base"), std::string::npos) << manager->setUpError;
    // Zero and not one: the valid first row is dropped along with the bad one.
    EXPECT_EQ(manager->HeroCount(), 0);
    // Units still build (at base 0) instead of reading past the table.
    EXPECT_EQ(mine->GetHeroBaseAttack(3, 4, 1), 0);
}

}  // namespace

namespace {

TEST_F(PvpHeroStatusTest, ElementHitsBurnPoisonAndFreezeOnTheirClocks) {
    PvpHeroStatus* unit = MakeUnit(3, true);
    unit->myMaxHp = unit->myCurrentHp = 100000;
    // Burn: 150 of a base of 1000 seven times, 0.25 s apart, from 0.25 s after the hit.
    unit->Damaged(5, 0.0f, 1, 1000, 0, 0, 1);
    // The factor of 0 removes the direct damage, so health changes only through the element, which
    // works from the 1000 passed as `dmg`.
    EXPECT_TRUE(unit->isFire);
    EXPECT_EQ(unit->myCurrentHp, 100000);
    StepSeconds(1.0f);
    const int32_t afterFour = unit->myCurrentHp;
    // The fourth burn falls right at 1.0 s, so only three are required at this point.
    EXPECT_GE(100000 - afterFour, 3 * 150);
    // 2.3 s in total, past the seventh burn at 1.75 s.
    StepSeconds(1.3f);
    EXPECT_EQ(unit->myCurrentHp, 100000 - 7 * 150);
    EXPECT_FALSE(unit->isFire);
    // Poison: 300 at once, then every second, five times in all.
    const int32_t beforePoison = unit->myCurrentHp;
    unit->Damaged(5, 0.0f, 1, 1000, 0, 0, 4);
    EXPECT_EQ(unit->myCurrentHp, beforePoison - 300);
    // The later hits come at 1, 2, 3 and 4 s; with the first one that makes 5 * 300 = 1500.
    StepSeconds(5.1f);
    EXPECT_EQ(unit->myCurrentHp, beforePoison - 5 * 300);
    EXPECT_FALSE(unit->isPoison);
    // Freeze: 1 s frozen, no new freeze for the 4 s after the thaw.
    unit->Damaged(5, 0.0f, 1, 1000, 0, 0, 2);
    EXPECT_TRUE(unit->iced);
    EXPECT_FLOAT_EQ(unit->myAttackSpeed, 0.0f);
    StepSeconds(1.1f);
    EXPECT_FALSE(unit->iced);
    EXPECT_GT(unit->myAttackSpeed, 0.0f);
    // About 0.1 s after the thaw, so still inside the 4 s in which a new freeze is refused.
    unit->Damaged(5, 0.0f, 1, 1000, 0, 0, 2);
    EXPECT_FALSE(unit->iced);
    StepSeconds(4.0f);
    unit->Damaged(5, 0.0f, 1, 1000, 0, 0, 2);
    EXPECT_TRUE(unit->iced);
}

TEST_F(PvpHeroStatusTest, WithBuff16TheCastleSkillWaitsForHalfOfSixtyThousand) {
    mine->AddCastleHp(-1, 20000);  // 30000 of 50000: not below half
    EXPECT_TRUE(mine->canUseCastleSkill);
    mine->myBuff[16] = 1;
    mine->SetBuff16();
    // The buff raises the current health by 10000 along with the maximum, from 30000 to 40000.
    EXPECT_EQ(mine->GetCastleHp(), 40000);
    mine->AddCastleHp(-1, 9999);  // 30001 of 60000
    EXPECT_TRUE(mine->canUseCastleSkill);
    // 30001 - 2 = 29999, the first value below half of 60000. Measured against the old maximum,
    // half would be 25000 and the skill would still be waiting.
    mine->AddCastleHp(-1, 2);
    EXPECT_FALSE(mine->canUseCastleSkill);
    EXPECT_EQ(manager->gameState, PvpGameState::Start);
}

TEST_F(PvpHeroStatusTest, TheOpponentsCastleDamageIsCreditedToThePlayersHero) {
    other->AddCastleHp(4, 700);
    other->AddCastleHp(-1, 300);
    // Damage is kept as a negative number. The 300 with hero -1 is not added to hero 4, and the
    // later hit of 250 on a unit brings the total to -950.
    EXPECT_EQ(manager->heroDamgeValue[4], -700);
    PvpHeroStatus* enemy = MakeUnit(6, false);
    enemy->myMaxHp = enemy->myCurrentHp = 100000;
    enemy->Damaged(4, 1.0f, 7, 250, 0, 0, 0);
    EXPECT_EQ(manager->heroDamgeValue[4], -950);
    // Gold spent counts for the side that spent it.
    mine->AddGold(-40);
    other->AddGold(-15);
    // Income does not lower the amount spent, so the total stays at 40.
    mine->AddGold(10);
    EXPECT_EQ(manager->myUsedGold, 40);
    EXPECT_EQ(manager->otherUsedGold, 15);
}

}  // namespace

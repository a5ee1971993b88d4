// The hero's copy of the record's stat slots: the run's bonuses go into it, the record keeps its slots.
#include <gtest/gtest.h>

#include "engine/core/object.h"
#include "game/account/record/battle_stats.h"
#include "tests/game/hero/hero_fixture.h"
#include "tests/support/player_info_test_access.h"

namespace {

using hero_test::HeroTest;

TEST_F(HeroTest, TheRunsBonusesStayInTheHerosCopyAndTheRecordKeepsItsSlots) {
    SetWeapon(1);  // a sword: 20 % more attack for the run
    PlayerInfoTestAccess::Status(*player, 21)->statusItemP = 40;
    const BattleStats before = player->BattleSnapshot();
    MakeStage();
    PlayerStatus& s = SpawnHero();

    s.SetPlayerDamage(30, false);
    s.AddStatRandomP(21, 50);
    s.AddStatRandomP(20, 10);
    s.SetPlayerMaxHp(false);
    EXPECT_EQ(s.Stats().Slot(0)->statusRandomP, 50);
    EXPECT_EQ(s.Stats().Slot(21)->statusRandomP, 50);
    EXPECT_EQ(s.MaxHp(), 11000);
    // What the stage reads during the run is the hero's copy.
    EXPECT_EQ(PlayerStatus::RunSumCalc(21), 90);
    EXPECT_EQ(player->CalcInGamePlayerMaxHp(PlayerStatus::RunStats()), 11000);

    // The record's slots are the slots before the run, part for part.
    for (int32_t i = 0; i < PlayerInfo::kStatusCount; ++i) {
        SCOPED_TRACE(i);
        const PlayerStatusInfo& a = *player->Status(i);
        const PlayerStatusInfo& b = *before.Slot(i);
        EXPECT_EQ(a.FlatSum(), b.FlatSum());
        EXPECT_EQ(a.PercentSum(), b.PercentSum());
        EXPECT_EQ(a.statusRandom, b.statusRandom);
        EXPECT_EQ(a.statusRandomP, b.statusRandomP);
    }
    EXPECT_EQ(player->SumCalc(21), 40);
    EXPECT_EQ(player->CalcInGamePlayerMaxHp(), 10000);

    // Once the hero is gone the stage reads the record again.
    engine::Destroy(heroObject);
    StepFrames(1);
    EXPECT_EQ(PlayerStatus::instance, nullptr);
    EXPECT_EQ(PlayerStatus::RunSumCalc(21), 40);
}

}  // namespace

/*
 * Builds a per-run snapshot of the player's fighting values from the record and checks how it is
 * filled and changed during play. An Init variant fills the slots in tempPlayerInfos from hero,
 * equipment, talents and skins, then an InitInGameStatus variant turns them into the numbered
 * values that Stat reads. Later changes go into a slot first and reach the values through a
 * recompute call such as SetTempMaxHp. The game mode decides whether the record, the raid's team
 * flags or fixed figures are the source.
 */
#include "game/account/record/original_player_info.h"

#include <gtest/gtest.h>

#include "engine/core/game_object.h"
#include "engine/core/resources.h"
#include "engine/storage/player_prefs.h"
#include "game/hero/player_status.h"
#include "game/hero/skill_manager.h"
#include "game/modes/raid/raid_game_manager.h"
#include "game/stage/game_mode_manager.h"
#include "game/stage/in_game_save_manager.h"
#include "tests/game/account/record/record_fixture.h"
#include "tests/support/player_info_test_access.h"

namespace {

// A stage scene: the mode holder with its snapshot, the hero, the skill manager with info slots and the
// mid-run save.
class SnapshotTest : public record_test::RecordTest {
protected:
    // Wires the scene by hand: the mode manager must point to the snapshot and the skill manager
    // to its slot manager. The pointers kept here are plain references to components that belong
    // to their game objects, so the fixture deletes nothing.
    SnapshotTest() {
        engine::GameObject* stage = engine::GameObject::Create("GameModeManager");
        modes = stage->AddComponent<GameModeManager>();
        snapshot = stage->AddComponent<OriginalPlayerInfo>();
        modes->originalPlayerInfo = snapshot;
        hero = engine::GameObject::Create("Player")->AddComponent<PlayerStatus>();
        skills = engine::GameObject::Create("SkillManager")->AddComponent<SkillManager>();
        slots = skills->gameObject()->AddComponent<InfoSlotManager>();
        skills->infoSlotManager = slots;
        save = engine::GameObject::Create("Save")->AddComponent<InGameSaveManager>();
    }

    // The mode is set before Init because the sources used depend on it, and InitInGameStatus
    // comes last because it computes from the slots Init filled. The row selects the hero's line
    // in heroEquipItems and matters in the raid.
    void Build(GameMode mode = GameMode::Normal, int32_t row = 0) {
        modes->gameMode = mode;
        snapshot->Init(row);
        snapshot->InitInGameStatus();
    }
    // The index is that of a computed value, not of a slot: slot 20 holds the HP parts, while
    // values 27 and 28 are maximum and current HP.
    int32_t Stat(int32_t i) const { return snapshot->GetPlayerStatusOriginValue(i); }

    GameModeManager* modes = nullptr;
    OriginalPlayerInfo* snapshot = nullptr;
    PlayerStatus* hero = nullptr;
    SkillManager* skills = nullptr;
    InfoSlotManager* slots = nullptr;
    InGameSaveManager* save = nullptr;
};

// Weapon type 3 puts -30 percent on the attack slot, so the base attack of 100 becomes 70.
TEST_F(SnapshotTest, HeroZeroWithoutWeaponFightsRangedWithWeaponTypeThree) {
    Build();
    EXPECT_EQ(snapshot->currentAttackType, 2);
    EXPECT_EQ(snapshot->currentWeaponType, 3);
    EXPECT_EQ(snapshot->tempPlayerInfos[0].GetRandomP(), -30);
    EXPECT_EQ(Stat(0), 100 * 70 / 100);
    EXPECT_EQ(Stat(27), 1000);
    EXPECT_EQ(Stat(28), 1000);
    EXPECT_EQ(Stat(5), 5);
    EXPECT_EQ(Stat(6), 5);
    EXPECT_EQ(Stat(7), 1);
    EXPECT_EQ(Stat(8), 150);
    EXPECT_EQ(Stat(4), 3000);
    EXPECT_EQ(Stat(10), 100);
    EXPECT_EQ(Stat(12), 1);
    EXPECT_EQ(Stat(21), 100);
}

TEST_F(SnapshotTest, OtherHeroWithoutWeaponTakesItsDesignClass) {
    PlayerInfoTestAccess::Edit(*record).currentHeroIdx = 2;  // design weapon class 3
    Build();
    EXPECT_EQ(snapshot->currentAttackType, 3);
    EXPECT_EQ(snapshot->currentWeaponType, 5);
}

// Ten levels of talent 7 raise item values by 20 percent: the sword's 40 becomes 48 and the
// armor's 550 becomes 660. Percentages from options are not scaled by it.
TEST_F(SnapshotTest, WeaponSetsTheClassAndEquipmentFillsTheSlots) {
    PlayerInfoTestAccess::Edit(*record).userAbilityLevelInfo[7] = 10;
    Hero(0).hero_weapon = AddItem(1, 3, 1, {2, 10, 11});  // sword, grade 3: only the first fixed option
    Hero(0).hero_armor = AddItem(7, 4, 2);
    Build();
    EXPECT_EQ(snapshot->currentAttackType, 1);
    EXPECT_EQ(snapshot->currentWeaponType, 1);
    const auto& s = snapshot->tempPlayerInfos;
    EXPECT_EQ(s[0].statusValues[0], 40 * 120 / 100);
    EXPECT_EQ(s[21].statusPercentValues[0], 5);
    EXPECT_EQ(s[12].statusPercentValues[0], 0);
    // The random options 2, 10 and 11 take effect together on this grade 3 sword, in slots 23, 35
    // and 36, although only one of its fixed options does.
    EXPECT_EQ(s[23].statusPercentValues[0], 3);
    EXPECT_EQ(s[35].statusBasic, 1);  // option value 0 sets the switch to 1
    EXPECT_EQ(s[36].statusBasic, 3);  // value -3 sets it to 3
    EXPECT_EQ(s[20].statusValues[0], (500 + 50) * 120 / 100);
    EXPECT_EQ(snapshot->heroEquipItems[0][0], Hero(0).hero_weapon);
    EXPECT_EQ(s[0].GetRandomP(), 20);  // weapon type 1 modifier

    Hero(0).hero_weapon = AddItem(1, 4, 1);
    Build();
    EXPECT_EQ(snapshot->tempPlayerInfos[12].statusPercentValues[0], 2);  // grade 4: both fixed options
}

// Levels 3 and 5 of two different talents end in the same part of slot 20 as one sum of 16, which
// lifts maximum HP from 1000 to 1016.
TEST_F(SnapshotTest, AbilitiesAndMasteriesAddUpUnlikeTheRecord) {
    PlayerInfoTestAccess::Edit(*record).userAbilityLevelInfo = {0, 3, 0, 5, 0, 0, 0, 0, 0};
    Build();
    EXPECT_EQ(snapshot->tempPlayerInfos[20].statusValues[2], 16);
    EXPECT_EQ(Stat(27), 1016);
}

TEST_F(SnapshotTest, UltimateCooldownReductionIsCappedAtSeventy) {
    snapshot->Init(0);
    // The 80 percent has to go in between the two init steps, after the slots are filled and
    // before the values are computed, so Build cannot be used here.
    snapshot->SetTempPlayerInfo(8, 1, 0, 80);
    snapshot->InitInGameStatus();
    EXPECT_EQ(Stat(3), 70);
    // With the reduction held at 70, 3000 x 30 / 100 leaves 900. Without the cap, 80 percent would
    // give 600.
    EXPECT_EQ(Stat(4), 900);

    PlayerInfoTestAccess::Edit(*record).currentHeroIdx = 20;
    Build();
    // Hero 20 starts from a cooldown of 1500 where the other hero had 3000.
    EXPECT_EQ(Stat(4), 1500);
}

TEST_F(SnapshotTest, RuntimeRecomputesFollowTheSlots) {
    Build();
    EXPECT_EQ(Stat(2), 100);
    snapshot->SetTempPlayerInfo(4, 1, 4, 50);
    // Writing a slot is not enough: this call carries slot 4 into value 2, so 100 plus 50 percent
    // reads 150.
    snapshot->SetTempUltimateDamageFactor();
    EXPECT_EQ(Stat(2), 150);
    snapshot->SetTempPlayerInfo(2, 1, 4, -80);  // ranged class part: floor at -50
    // The floor is applied when the part is written, so the slot stores -50 and forgets the rest.
    // Adding 10 then gives -40; had -80 been kept, it would still sit at the floor.
    EXPECT_EQ(snapshot->tempPlayerInfos[2].GetRandomP(), -50);
    snapshot->SetTempPlayerInfo(2, 1, 4, 10);
    EXPECT_EQ(snapshot->tempPlayerInfos[2].GetRandomP(), -40);
    snapshot->SetTempPlayerInfo(50, 1, 4, 10);  // ignored
    // The percentages are summed before they are applied once: 100 - 30 for the weapon type, - 40
    // for the class part, + 30 from the argument leaves 60 percent of 100.
    EXPECT_EQ(snapshot->GetDamage_AddPer(30), 100 * (100 - 30 - 40 + 30) / 100);
}

// The two setters treat the range of 0 to 5 differently. InitTempCurrentUltimateCount takes an
// absolute count and turns one out of range into 0, even 7, while SetTempCurrentUltimateCount adds
// a change and stops at the nearest end: 3 + 5 gives 5, then 5 - 9 gives 0.
TEST_F(SnapshotTest, UltimateCountBounds) {
    Build();
    snapshot->InitTempCurrentUltimateCount(7);
    EXPECT_EQ(Stat(6), 0);
    snapshot->InitTempCurrentUltimateCount(-1);
    EXPECT_EQ(Stat(6), 0);
    snapshot->InitTempCurrentUltimateCount(3);
    snapshot->SetTempCurrentUltimateCount(5);
    EXPECT_EQ(Stat(6), 5);
    snapshot->SetTempCurrentUltimateCount(-9);
    EXPECT_EQ(Stat(6), 0);
}

// A loss may take current HP below zero, 300 - 500 = -200, so readers must not test for exactly 0.
// A gain stops at the maximum.
TEST_F(SnapshotTest, CurrentHpChangesAreCappedAboveOnly) {
    Build();
    snapshot->InitTempCurrentHp(300);
    snapshot->SetTempCurrentHp(-500);
    EXPECT_EQ(Stat(28), -200);
    snapshot->InitTempCurrentHp(900);
    snapshot->SetTempCurrentHp(500);
    EXPECT_EQ(Stat(28), 1000);
    hero->isOnHero12Passive = true;
    snapshot->SetTempCurrentHp(-100);
    EXPECT_EQ(Stat(28), 1000);
    // The passive is switched off again so that the next unchanged value can only come from the
    // hero not being alive.
    hero->isOnHero12Passive = false;
    hero->living = false;
    snapshot->SetTempCurrentHp(-100);
    EXPECT_EQ(Stat(28), 1000);
}

// Percentages in the same part add up: 20 and 20 give 1400, not 1440. A rise of 200 also lifts
// current HP from 800 to 1000, but with the loading flag set the current HP stays, since otherwise
// loading a run would heal the hero.
TEST_F(SnapshotTest, MaxHpRiseAddsToCurrentHpAndSavesUnlessLoading) {
    Build();
    snapshot->InitTempCurrentHp(800);
    snapshot->SetTempPlayerInfo(20, 1, 4, 20);
    snapshot->SetTempMaxHp(false);
    EXPECT_EQ(Stat(27), 1200);
    EXPECT_EQ(Stat(28), 1000);
    EXPECT_EQ(engine::PlayerPrefs::GetInt("PlayerCurrentHp", -1), 1000);

    snapshot->SetTempPlayerInfo(20, 1, 4, 20);
    snapshot->SetTempMaxHp(true);
    EXPECT_EQ(Stat(27), 1400);
    EXPECT_EQ(Stat(28), 1000);
    // A lower maximum brings the current HP down to it.
    snapshot->SetTempPlayerInfo(20, 1, 4, -100);
    snapshot->SetTempMaxHp(false);
    // The part is now 20 + 20 - 100 = -60 percent, so the maximum is 400.
    EXPECT_EQ(Stat(27), 400);
    EXPECT_EQ(Stat(28), 400);
}

TEST_F(SnapshotTest, RaidUsesTheRowOfTheHeroAndTheTeamSpecials) {
    auto* raid = modes->gameObject()->AddComponent<RaidGameManager>();
    modes->raidGameManager = raid;
    raid->HeroSkin9 = true;
    raid->Hero16 = true;
    // The effect template is registered before Build, because Build creates the skin's effect
    // under the hero, where its name carries the suffix (Clone).
    engine::RegisterTemplate("Effects/Skin/Skin_9", [](engine::GameObject&) {});
    PlayerInfoTestAccess::Edit(*record).currentHeroIdx = 5;
    Hero(5).hero_armor = AddItem(7, 0, 1);
    Build(GameMode::Raid, 2);
    EXPECT_EQ(snapshot->currentHeroCount, 2);
    EXPECT_EQ(snapshot->heroEquipItems[2][1], Hero(5).hero_armor);
    EXPECT_EQ(snapshot->heroEquipItems[0][1], 0);
    // Hero 5's design class 1 without a weapon: weapon type 1 (+20) and skin 9 (+15).
    EXPECT_EQ(snapshot->tempPlayerInfos[0].GetRandomP(), 35);
    EXPECT_EQ(Stat(7), 1 + 4);
    EXPECT_EQ(slots->shownSkills, (std::vector<std::pair<int32_t, int32_t>>{{2, 9}, {4, 16}}));
    EXPECT_NE(hero->transform()->Find("Skin_9(Clone)"), nullptr);
}

// The raid flag for skin 9 is set but must not leak into other modes. There the current hero's own
// heroSkin gives the 15 percent, and hero 16 as current hero lifts value 7 from 1 to 5.
TEST_F(SnapshotTest, OutsideTheRaidOnlyTheCurrentHerosSkinAndPassiveCount) {
    auto* raid = modes->gameObject()->AddComponent<RaidGameManager>();
    modes->raidGameManager = raid;
    raid->HeroSkin9 = true;  // ignored outside the raid
    Build(GameMode::Event_Boss);
    EXPECT_TRUE(slots->shownSkills.empty());

    PlayerInfoTestAccess::Edit(*record).currentHeroIdx = 14;
    Hero(14).heroSkin = 9;
    Build(GameMode::Normal);
    EXPECT_EQ(snapshot->tempPlayerInfos[0].GetRandomP(), 20 + 15);
    EXPECT_EQ(slots->shownSkills, (std::vector<std::pair<int32_t, int32_t>>{{2, 9}}));

    PlayerInfoTestAccess::Edit(*record).currentHeroIdx = 16;
    Build(GameMode::Normal);
    EXPECT_EQ(Stat(7), 5);
    EXPECT_EQ(slots->shownSkills.size(), 1u);
}

// The record is loaded with levels, stars, a strong weapon, talents and skins, so any of them
// reaching the fixed stats would change the figures below.
TEST_F(SnapshotTest, DungeonAndSurvivalIgnoreTheRecord) {
    PlayerInfoTestAccess::Edit(*record).currentHeroIdx = 8;
    Hero(8).heroLevel = 90;
    Hero(8).heroStar = 5;
    Hero(8).hero_weapon = AddItem(1, 6, 50);
    PlayerInfoTestAccess::Edit(*record).userAbilityLevelInfo.assign(9, 50);
    PlayerInfoTestAccess::Edit(*record).my_skin = {true, true, true};
    modes->gameMode = GameMode::Dungeon;
    snapshot->Init_Dungeon();
    snapshot->InitInGameStatus_Dungeon();
    EXPECT_EQ(Stat(0), 4000);
    snapshot->SetTempDamage();
    // The init step leaves attack at its full 4000. The percentage is applied only by
    // SetTempDamage: 4000 x 70 / 100 = 2800.
    EXPECT_EQ(Stat(0), 2800);
    EXPECT_EQ(Stat(27), 12000);
    EXPECT_EQ(Stat(4), 3000);
    EXPECT_EQ(Stat(7), 1);
    EXPECT_EQ(Stat(10), 1000);
    EXPECT_EQ(snapshot->heroEquipItems[0][0], 0);

    modes->gameMode = GameMode::Survival;
    snapshot->Init_Survival();
    snapshot->InitInGameStatus_Dungeon();
    snapshot->SetTempDamage();
    EXPECT_EQ(Stat(0), 4800);
}

// Init_Tutorial replaces Init but shares the usual second step. Values 7, 8 and 12 are 0 here,
// where a normal run starts with 1, 150 and 1, and the huge attack arrives only with
// SetDamage_Tutorial.
TEST_F(SnapshotTest, TutorialHeroHasFixedStats) {
    snapshot->Init_Tutorial();
    snapshot->InitInGameStatus();
    EXPECT_EQ(snapshot->tempHeroIdx, 0);
    EXPECT_EQ(Stat(27), 1000);
    EXPECT_EQ(Stat(7), 0);
    EXPECT_EQ(Stat(8), 0);
    EXPECT_EQ(Stat(12), 0);
    snapshot->SetDamage_Tutorial();
    EXPECT_EQ(Stat(0), 99999);
}

}  // namespace

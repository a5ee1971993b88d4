/*
 * Runs the passive effects of heroes and weapons in a small fought room and checks them through
 * damage, HP, slots, stored preferences and effect objects. Ready fills the player record, makes
 * the stage if there is none, resets what an earlier case left behind and spawns the hero last. A
 * test then calls a passive directly or causes it with Hit or Kill, and steps time to watch it
 * end. Dismiss removes the hero so that the next Ready can reuse the room. The raid tests make a
 * raid manager from a line-up before they spawn a hero.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/core/random.h"
#include "engine/storage/player_prefs.h"
#include "game/battle_core/effect_timers.h"
#include "game/hero/hero_passive_areas.h"
#include "game/hero/hero_passive_objects.h"
#include "game/hero/player_status.h"
#include "game/modes/raid/raid_game_manager.h"
#include "game/stage/in_game_save_manager.h"
#include "game/stage/ui/text_manager.h"
#include "tests/game/hero/hero_battle_fixture.h"
#include "tests/support/player_info_test_access.h"

namespace hero_test {
namespace {

// A hero of a given index, stars and skin in a fought room with one living enemy.
class PassiveTest : public HeroBattleTest {
protected:
    PlayerStatus& Ready(int32_t heroIdx, int32_t stars = 1, int32_t skin = -1, int32_t weapon = 1,
                        int32_t maxHp = 10000, GameMode mode = GameMode::Normal) {
        // The record must be complete before the spawn, where the hero takes its maximum HP,
        // damage and passive objects from it.
        PlayerInfoTestAccess::Edit(*player).currentHeroIdx = heroIdx;
        userHeroInfo owned;
        owned.hasHero = true;
        owned.heroIdx = heroIdx;
        owned.heroStar = stars;
        owned.heroSkin = skin;
        PlayerInfoTestAccess::Edit(*player).userHeroInfo[heroIdx] = owned;
        PlayerInfoTestAccess::Status(*player, 20)->statusBasic = maxHp;
        SetWeapon(weapon);
        if (!stage) {
            MakeStage(mode, 1);
            engine::GameObject::Create("Texts")->AddComponent<TextManager>();
            engine::GameObject::Create("Saves")->AddComponent<InGameSaveManager>();
        }
        modes->gameMode = mode;
        stage->gameState = GameState::Start;
        room->livingEnemyCount = 1;
        ui->OnUIPanel = false;  // a death before may have opened the result panel
        // Each hero starts from the record's own slots, as a stage's stat set-up gives it.
        for (int32_t i = 0; i < PlayerInfo::kStatusCount; ++i)
            PlayerInfoTestAccess::Status(*player, i)->statusRandomP = 0;
        return SpawnHero(engine::Vector3(0.0f, 0.0f, 0.0f));
    }

    // The hero of the last Ready goes; the room stays for the next.
    void Dismiss() {
        engine::Destroy(heroObject);
        StepFrames(1);
    }

    // Edits the record under a living hero. No new spawn is needed, because the passives tested
    // this way read stars and skin when they are called.
    void SetStars(int32_t heroIdx, int32_t stars, int32_t skin = -1) {
        PlayerInfoTestAccess::Edit(*player).userHeroInfo[heroIdx].heroStar = stars;
        PlayerInfoTestAccess::Edit(*player).userHeroInfo[heroIdx].heroSkin = skin;
    }

    // A hit that kills from any HP, past every window.
    void Kill(PlayerStatus& s) {
        s.isHitCor = false;
        s.Damaged(1, 100000000, 0, true, false, false);
    }

    // A plain hit of a normal enemy's contact attack.
    void Hit(PlayerStatus& s, int32_t dmg) {
        // Clears the window of the previous hit, so that hits in the same frame each count.
        s.isHitCor = false;
        s.Damaged(1, dmg, 0, true, false, false);
    }

    int32_t AttackSpeedSlot() { return hero->StatSlot(21)->statusRandomP; }
};

// ---- weapon passives ----

struct AxeCase {
    int32_t hp;
    int32_t bonus;
};

TEST_F(PassiveTest, AxeAttackSpeedGrowsAsHpFallsAndGoesAtFullHp) {
    PlayerStatus& s = Ready(0, 1, -1, 2);
    const int32_t base = AttackSpeedSlot();
    // The bonus is 50 times the missing share of HP: at 2500 of 10000 that is 37.5, given as 38,
    // and a single missing point still gives 1. The order jumps between low and full HP, so a
    // bonus added on top of the last one instead of replacing it would show.
    const AxeCase cases[] = {{1, 50}, {5000, 25}, {2500, 38}, {9999, 1}, {10000, 0}, {1, 50}, {10000, 0}};
    for (const AxeCase& c : cases) {
        s.myCurrentHp = c.hp;
        s.AxePassive();
        EXPECT_EQ(AttackSpeedSlot() - base, c.bonus) << c.hp;
    }
}

TEST_F(PassiveTest, BowBonusLastsThreeSecondsAndARoomChangeInsideRestartsItWithoutStacking) {
    PlayerStatus& s = Ready(0, 1, -1, 3);
    const int32_t base = AttackSpeedSlot();
    s.BowPassive();
    EXPECT_EQ(AttackSpeedSlot() - base, 50);
    // The second call comes at 2 seconds and moves the end from 3 to 5. The check at 4 seconds
    // would fail on the first timer, and the one at 5.2 finds the bonus gone.
    StepSeconds(2.0f);
    s.BowPassive();
    EXPECT_EQ(AttackSpeedSlot() - base, 50);
    StepSeconds(2.0f);
    EXPECT_EQ(AttackSpeedSlot() - base, 50);
    StepSeconds(1.2f);
    EXPECT_EQ(AttackSpeedSlot() - base, 0);
    EXPECT_FALSE(s.isOnBowPassive);
}

// ---- the passive table: kills, room clears and hits ----

TEST_F(PassiveTest, Hero2GoldPerKillByStarsAndNoneInTheTowerModes) {
    // The gain is random, so each row gives an inclusive range and is tried 200 times. The two
    // tower rows use two stars, which earn 10 to 20 in the normal mode, so their zero comes from
    // the mode alone.
    struct Case {
        int32_t stars;
        GameMode mode;
        int32_t lo, hi;
    };
    const Case cases[] = {{1, GameMode::Normal, 1, 10},
                          {2, GameMode::Normal, 10, 20},
                          {2, GameMode::Event_Top, 0, 0},
                          {2, GameMode::Event_Top_Path, 0, 0}};
    PlayerStatus& s = Ready(2);
    for (const Case& c : cases) {
        SetStars(2, c.stars);
        modes->gameMode = c.mode;
        for (int32_t k = 0; k < 200; ++k) {
            const int32_t before = stage->tempAcquiredGoods[9];
            s.HeroPassive2();
            const int32_t gained = stage->tempAcquiredGoods[9] - before;
            ASSERT_GE(gained, c.lo);
            ASSERT_LE(gained, c.hi);
        }
    }
}

TEST_F(PassiveTest, Hero5HealsAShareOfTheMissingHpAtARoomClear) {
    struct Case {
        int32_t stars, hp, healed;
    };
    // One star at 4000 heals 30 percent of the missing 6000, which is 1800. Two stars at 4000 heal
    // 40 percent, 2400, but at 6000 they heal 30 percent of 4000, 1200: the larger share depends
    // on HP as well as stars. At full HP nothing is added.
    const Case cases[] = {{1, 4000, 5800}, {2, 4000, 6400}, {2, 6000, 7200}, {1, 10000, 10000}};
    PlayerStatus& s = Ready(5);
    for (const Case& c : cases) {
        SetStars(5, c.stars);
        s.myCurrentHp = c.hp;
        s.HeroPassive5();
        EXPECT_EQ(s.CurrentHp(), c.healed) << c.stars << " " << c.hp;
    }
}

TEST_F(PassiveTest, Hero8StacksAtItsChanceWithoutACap) {
    struct Case {
        int32_t stars, skin;
        float chance;
    };
    const Case cases[] = {{1, -1, 10.0f}, {2, -1, 15.0f}, {2, 1, 20.0f}};
    PlayerStatus& s = Ready(8);
    for (const Case& c : cases) {
        SetStars(8, c.stars, c.skin);
        s.succubusPassive = 0;
        constexpr int32_t kKills = 4000;
        for (int32_t k = 0; k < kKills; ++k) s.HeroPassive8();
        // With 4000 kills a 10 percent chance gives about 400 stacks, and its standard deviation
        // is near half a point, so the margin of 2 points rarely fails by chance and still
        // separates the three chances.
        const float rate = 100.0f * static_cast<float>(s.succubusPassive) / kKills;
        EXPECT_NEAR(rate, c.chance, 2.0f) << c.stars << " " << c.skin;
    }
}

TEST_F(PassiveTest, StoredPassiveKeysAreOutsideInputHeldToTheirRanges) {
    struct Case {
        const char* key;
        int32_t stored;
        int32_t fallback, lo, hi, read;
    };
    // A stored number outside the range moves to the nearest end and does not become the fallback:
    // -4 reads as 0, not 50. A number inside it, such as 57, is returned as stored.
    const Case cases[] = {{"Passive12", 73, 50, 0, 50, 50},  {"Passive12", -4, 50, 0, 50, 0},
                          {"Passive17", 0, 1, 1, 30, 1},     {"Passive17", 500, 1, 1, 30, 30},
                          {"Active15", 57, 100, 0, 100, 57}, {"Active16", 9999, 150, 0, 150, 150}};
    for (const Case& c : cases) {
        engine::PlayerPrefs::SetInt(c.key, c.stored);
        EXPECT_EQ(PlayerStatus::StoredInt(c.key, c.fallback, c.lo, c.hi), c.read) << c.key << " " << c.stored;
    }
    // The fallback is for a value that is no number and, below, for a missing key.
    engine::PlayerPrefs::SetString("Passive12", "not a number");
    EXPECT_EQ(PlayerStatus::StoredInt("Passive12", 50, 0, 50), 50);
    engine::PlayerPrefs::DeleteKey("Passive12");
    EXPECT_EQ(PlayerStatus::StoredInt("Passive12", 50, 0, 50), 50);
}

TEST_F(PassiveTest, Hero8ResumesItsStoredStacks) {
    // Stored before Ready, because the stacks are read when the hero spawns.
    engine::PlayerPrefs::SetInt("Passive8", 7);
    PlayerStatus& s = Ready(8);
    EXPECT_EQ(s.succubusPassive, 7);
}

// ---- revives ----

TEST_F(PassiveTest, OncePerRunRevivesOfHeroes9And14NeedTheirStoredKey) {
    struct Case {
        int32_t hero;
        bool keySet;
        bool revives;
    };
    const Case cases[] = {{9, true, true}, {9, false, false}, {14, true, true}, {14, false, false}};
    for (const Case& c : cases) {
        const std::string key = "Passive" + std::to_string(c.hero);
        if (c.keySet)
            engine::PlayerPrefs::SetInt(key, 1);
        else
            engine::PlayerPrefs::DeleteKey(key);
        PlayerStatus& s = Ready(c.hero, 1, -1, 5);
        s.isRubyResurrection = false;
        Kill(s);
        EXPECT_EQ(s.living, c.revives) << c.hero << " " << c.keySet;
        EXPECT_EQ(engine::PlayerPrefs::GetInt(key, 0), 0);
        if (c.revives) {
            // The second death of the run is final.
            s.isResurrectionCor = false;
            Kill(s);
            EXPECT_FALSE(s.living);
        }
        Dismiss();
    }
}

TEST_F(PassiveTest, Hero14ReviveRaisesMaxHpByAFifthForTheRestOfTheRun) {
    engine::PlayerPrefs::SetInt("Passive14", 1);
    PlayerStatus& s = Ready(14, 1, -1, 5, 10000);
    EXPECT_EQ(s.MaxHp(), 10000);
    Kill(s);
    ASSERT_TRUE(s.living);
    // 10000 x 1.2 gives 12000, and the revive fills HP to the new maximum, not the old one.
    EXPECT_EQ(s.MaxHp(), 12000);
    EXPECT_EQ(s.CurrentHp(), 12000);
}

TEST_F(PassiveTest, Hero9AtTwoStarsGainsHalfAgainAttackForThirtySecondsAfterItsRevive) {
    engine::PlayerPrefs::SetInt("Passive9", 1);
    PlayerStatus& s = Ready(9, 2);
    // Attack 1000 with the sword's +20 percent; the buff's +50 adds to it.
    EXPECT_EQ(s.Damage, 1200);
    Kill(s);
    ASSERT_TRUE(s.living);
    // The percentages are summed first: 1000 x (100 + 20 + 50) / 100 is 1700. Applied one after
    // the other they would give 1800.
    EXPECT_EQ(s.Damage, 1700);
    StepSeconds(30.5f);
    EXPECT_EQ(s.Damage, 1200);
}

// ---- hero 12 ----

TEST_F(PassiveTest, Hero12ChargesOnKillsAndAFullChargeTurnsDeathIntoAFiveSecondLastStand) {
    // Two short of the full charge of 50. The first call brings 49, the second 50, and the third
    // is there to show that the charge stops at 50.
    engine::PlayerPrefs::SetInt("Passive12", 48);
    PlayerStatus& s = Ready(12);
    EXPECT_FALSE(s.HeroPassvie12());
    s.UpdateHeroPassive12();
    EXPECT_EQ(engine::PlayerPrefs::GetInt("Passive12", 0), 49);
    s.UpdateHeroPassive12();
    s.UpdateHeroPassive12();
    EXPECT_EQ(engine::PlayerPrefs::GetInt("Passive12", 0), 50);
    EXPECT_TRUE(s.HeroPassvie12());
    s.isRubyResurrection = false;
    // The full charge catches this hit. HP falls to 0 while the hero still counts as living, and
    // the stored charge is spent at once, not when the last stand ends.
    Kill(s);
    EXPECT_TRUE(s.living);
    EXPECT_TRUE(s.isOnHero12Passive);
    EXPECT_EQ(s.CurrentHp(), 0);
    EXPECT_EQ(engine::PlayerPrefs::GetInt("Passive12", -1), 0);
    // Hits and heals do nothing meanwhile.
    Hit(s, 500);
    s.IncreasePlayerCurrentHp(500);
    EXPECT_EQ(s.CurrentHp(), 0);
    EXPECT_TRUE(s.living);
    // Paused rooms do not count.
    stage->gameState = GameState::Clear;
    // Eight seconds is longer than the whole last stand, so the hero would be dead here if the
    // clock ran in a cleared room.
    StepSeconds(8.0f);
    EXPECT_TRUE(s.living);
    stage->gameState = GameState::Start;
    StepSeconds(5.5f);
    EXPECT_FALSE(s.living);
}

TEST_F(PassiveTest, Hero12KillDuringTheLastStandRevivesWithAShareOfMaxHp) {
    struct Case {
        int32_t stars, hp;
    };
    for (const Case c : {Case{1, 1000}, Case{2, 5000}}) {
        // A missing key counts as a full charge, so the hero can enter its last stand without any
        // kills.
        engine::PlayerPrefs::DeleteKey("Passive12");
        PlayerStatus& s = Ready(12, c.stars);
        Kill(s);
        ASSERT_TRUE(s.isOnHero12Passive);
        StepSeconds(2.0f);
        // Ends the last stand with 10 percent of the maximum 10000 at one star and 50 percent at
        // two.
        s.Hero12PassiveResurrection();
        EXPECT_FALSE(s.isOnHero12Passive);
        EXPECT_EQ(s.CurrentHp(), c.hp);
        // Goes past the fifth second of the abandoned last stand, whose clock must not kill the
        // revived hero.
        StepSeconds(6.0f);
        EXPECT_TRUE(s.living);
        EXPECT_FALSE(s.HeroPassvie12());
        Dismiss();
    }
}

// ---- hero 11 ----

TEST_F(PassiveTest, Hero11AlternatesTenSecondPhasesOfFoughtRoomsOnly) {
    PlayerStatus& s = Ready(11, 1, -1, 5);
    const int32_t light = s.Damage;
    EXPECT_TRUE(s.isLight);
    StepSeconds(10.2f);
    EXPECT_FALSE(s.isLight);
    EXPECT_LT(s.Damage, light);
    const int32_t dark = s.Damage;
    // A cleared room holds the clock.
    stage->gameState = GameState::Clear;
    StepSeconds(15.0f);
    EXPECT_FALSE(s.isLight);
    stage->gameState = GameState::Start;
    // Revived in the dark: back in the light with one clock.
    s.Resurrection(false);
    EXPECT_TRUE(s.isLight);
    EXPECT_EQ(s.Damage, light);
    // The dark phase was about 0.2 seconds old when the revive came. If its clock had survived, it
    // would switch as well within this step and the hero would end in the light.
    StepSeconds(10.2f);
    EXPECT_FALSE(s.isLight);
    EXPECT_EQ(s.Damage, dark);
}

// ---- hero 15 ----

TEST_F(PassiveTest, Hero15HitRestartsItsFiveSecondBuffWithoutStacking) {
    PlayerStatus& s = Ready(15);
    const int32_t before = s.Damage;
    Hit(s, 10);
    const int32_t buffed = s.Damage;
    EXPECT_GT(buffed, before);
    StepSeconds(3.0f);
    Hit(s, 10);
    EXPECT_EQ(s.Damage, buffed);
    EXPECT_EQ(s.hero15PassiveRemainTime, 5);
    // The second hit came at 3 seconds, so the buff now ends at 8. It is still on at 7, although
    // the first timer would have ended it at 5, and is off at 8.5.
    StepSeconds(4.0f);
    EXPECT_EQ(s.Damage, buffed);
    StepSeconds(1.5f);
    EXPECT_EQ(s.Damage, before);
    EXPECT_FALSE(s.isHero15Passive);
}

TEST_F(PassiveTest, Hero15BurstHitsTheEnemiesWithinFourUnits) {
    PlayerStatus& s = Ready(15);
    RecordingEnemy* near = AddEnemy("Near", engine::Vector3(3.0f, 0.0f, 0.0f));
    RecordingEnemy* far = AddEnemy("Far", engine::Vector3(6.0f, 0.0f, 0.0f));
    // Both enemies are in the controller's list, so only their distances, 3 and 6, can separate
    // them.
    controller->enemy = {engine::Ref<EnemyStatus>(near), engine::Ref<EnemyStatus>(far)};
    Hit(s, 10);
    ASSERT_EQ(near->hits.size(), 1u);
    EXPECT_EQ(near->hits[0].code, 0);
    EXPECT_TRUE(far->hits.empty());
}

// ---- hero 17 ----

TEST_F(PassiveTest, Hero17ShieldCycleTakesAWholeHitThenCountsThirtySecondsAgain) {
    PlayerInfoTestAccess::Edit(*player).hero17PassiveValue = 2000;
    PlayerStatus& s = Ready(17);
    StepSeconds(1.1f);
    ASSERT_TRUE(s.isOnHero17PassiveShield);
    EXPECT_EQ(s.hero17PassiveShield, 2000);
    // Left smaller than the hit of 5000 on purpose: the shield breaks, but the remaining 4900 does
    // not reach the HP.
    s.hero17PassiveShield = 100;
    const int32_t hp = s.CurrentHp();
    Hit(s, 5000);
    EXPECT_EQ(s.CurrentHp(), hp);
    EXPECT_FALSE(s.isOnHero17PassiveShield);
    EXPECT_EQ(s.hero17PassiveShield, 0);
    // The next hit reaches the HP.
    Hit(s, 500);
    EXPECT_LT(s.CurrentHp(), hp);
    // The thirty seconds run from the break: no shield at 29, a new one by 31.
    StepSeconds(29.0f);
    EXPECT_FALSE(s.isOnHero17PassiveShield);
    StepSeconds(2.0f);
    EXPECT_TRUE(s.isOnHero17PassiveShield);
    // Unhit, the shield lasts ten seconds.
    StepSeconds(10.5f);
    EXPECT_FALSE(s.isOnHero17PassiveShield);
    EXPECT_GE(engine::PlayerPrefs::GetInt("Passive17", 0), 29);
}

// ---- auras and the execution effects ----

TEST_F(PassiveTest, DarkElfAuraIsOnOnlyWhileEmptyAndTheHarpyAuraOnlyWhileOccupied) {
    PlayerStatus& elf = Ready(4, 1, -1, 3);
    ASSERT_TRUE(elf.darkElfPassive);
    EXPECT_TRUE(elf.HeroPassive4());
    // The occupant count goes 1, 2, 1. One exit out of two must not turn the aura on, and only the
    // last exit below brings it to 0.
    const int steps[] = {+1, +1, -1};
    for (int step : steps) {
        if (step > 0)
            elf.darkElfPassive->EnterArea();
        else
            elf.darkElfPassive->ExitArea();
        EXPECT_FALSE(elf.HeroPassive4());
    }
    elf.darkElfPassive->ExitArea();
    EXPECT_TRUE(elf.HeroPassive4());
    Dismiss();

    PlayerStatus& harpy = Ready(7, 2, 15, 3);
    ASSERT_TRUE(harpy.harpyPassive);
    EXPECT_FALSE(harpy.HeroPassive7());
    EXPECT_FLOAT_EQ(harpy.harpyPassive->transform()->localScale().x, 1.5f);
    const int32_t critical = harpy.CriticalDamage;
    harpy.harpyPassive->EnterArea();
    EXPECT_TRUE(harpy.HeroPassive7());
    EXPECT_EQ(harpy.CriticalDamage, critical + 20);
    // No ExitArea comes before this. The reset has to switch the aura off itself and take the 20
    // points of critical damage back.
    harpy.ResetHarpyPassive();
    EXPECT_FALSE(harpy.HeroPassive7());
    EXPECT_EQ(harpy.CriticalDamage, critical);
}

TEST_F(PassiveTest, Hero13ExecutionEffectsUseTheBossEffectOrAGrowingPool) {
    PlayerStatus& s = Ready(13, 1, -1, 6);
    ASSERT_TRUE(s.lichPassive);
    s.HeroPassvie13(engine::Vector3(1.0f, 0.0f, 2.0f), false);
    // The first effect is still playing, so the pool grows to 2. The boss effect stands apart from
    // the pool and is raised to a height of 1.
    s.HeroPassvie13(engine::Vector3(3.0f, 0.0f, 2.0f), false);
    EXPECT_EQ(s.lichPassive->effects.size(), 2u);
    s.HeroPassvie13(engine::Vector3(5.0f, 0.0f, 2.0f), true);
    EXPECT_TRUE(s.lichPassive->bossEffect->isUsed);
    EXPECT_FLOAT_EQ(s.lichPassive->bossEffect->transform()->position().y, 1.0f);
    // Long enough for the pooled effects to finish, so the next request reuses one and the size
    // stays 2.
    StepSeconds(1.6f);
    s.HeroPassvie13(engine::Vector3(1.0f, 0.0f, 2.0f), false);
    EXPECT_EQ(s.lichPassive->effects.size(), 2u);
}

TEST_F(PassiveTest, Hero1And6HoldTheirElementalSkillsWithoutAPick) {
    PlayerStatus& poison = Ready(1, 1, -1, 3);
    EXPECT_EQ(poison.playerSkills[22], 1);
    EXPECT_TRUE(poison.basicAttackPoison);
    Dismiss();
    PlayerStatus& ice = Ready(6, 1, -1, 4);
    EXPECT_EQ(ice.playerSkills[21], 1);
    EXPECT_TRUE(ice.basicAttackIce);
}

TEST_F(PassiveTest, Skin16PickUpsRestartTheirTenSecondsAndAReviveTakesThemBack) {
    PlayerStatus& s = Ready(16, 1, 16, 3);
    const int32_t attack = s.Damage;
    const float speed = s.currentMoveSpeed;
    s.HeroSkin16(1);
    const int32_t boosted = s.Damage;
    EXPECT_GT(boosted, attack);
    // The second pick-up at 5 seconds moves the end from 10 to 15: still on at 14, gone at 15.5.
    StepSeconds(5.0f);
    s.HeroSkin16(1);
    EXPECT_EQ(s.Damage, boosted);
    StepSeconds(9.0f);
    EXPECT_EQ(s.Damage, boosted);
    StepSeconds(1.5f);
    EXPECT_EQ(s.Damage, attack);
    // The heal is a tenth of the maximum, halves to even.
    s.myCurrentHp = 5000;
    s.HeroSkin16(0);
    EXPECT_EQ(s.CurrentHp(), 6000);
    // Starts the attack boost and the speed boost, so the revive meets both while they run.
    s.HeroSkin16(1);
    s.HeroSkin16(2);
    EXPECT_GT(s.currentMoveSpeed, speed);
    s.Resurrection(false);
    EXPECT_EQ(s.Damage, attack);
    EXPECT_FLOAT_EQ(s.currentMoveSpeed, speed);
    EXPECT_FALSE(s.isOnHeroSkin16Cor1);
    EXPECT_FALSE(s.isOnHeroSkin16Cor2);
}

TEST_F(PassiveTest, Hero14PassiveLayerClosesItselfAtTheEndOfItsAnimationButTheActiveLayerStays) {
    PlayerStatus& s = Ready(14, 1, -1, 5);
    ASSERT_TRUE(s.heroEffectAnimator);
    // The layer number and the object index are crossed: layer 0, the passive one, shows object 1,
    // and layer 1 shows object 0.
    s.SetHeroEffect(0, true);
    EXPECT_TRUE(s.isOnPassive14Effect);
    EXPECT_TRUE(s.heroPassiveEffects[1]->activeSelf());
    StepSeconds(2.0f);
    EXPECT_FALSE(s.isOnPassive14Effect);
    EXPECT_FALSE(s.heroPassiveEffects[1]->activeSelf());
    EXPECT_FALSE(s.heroPassiveEffects[0]->activeSelf());
    s.SetHeroEffect(1, true);
    StepSeconds(3.0f);
    EXPECT_TRUE(s.isOnActive14Effect);
    EXPECT_TRUE(s.heroPassiveEffects[0]->activeSelf());
}

// ---- the raid line-up ----

// The raid with a line-up of three heroes; the first is brought in when the raid manager is made.
class RaidLineUpTest : public PassiveTest {
protected:
    RaidGameManager& Raid(std::vector<int32_t> lineUp, int32_t raidType = 0) {
        PlayerInfoTestAccess::Edit(*player).selectedRaidHeroIdx = lineUp;
        if (!stage) {
            MakeStage(GameMode::Raid, 1);
            engine::GameObject::Create("Texts")->AddComponent<TextManager>();
            engine::GameObject::Create("Saves")->AddComponent<InGameSaveManager>();
        }
        // A test may ask for several line-ups, and the former manager would otherwise stay in the
        // scene.
        if (modes->raidGameManager) engine::Destroy(modes->raidGameManager.get());
        auto* raid = modes->gameObject()->AddComponent<RaidGameManager>();
        raid->raidType = raidType;
        modes->raidGameManager = raid;
        // These cases are about the line-up, not the raid's own turn (its boss, cut-scene and offers): the
        // room stays the test stage's, fought from the start.
        modes->gameManager = stage;
        return *raid;
    }
};

TEST_F(RaidLineUpTest, TeammatesOfHero17RunItsShieldCycleAndHero16RaisesEveryonesCriticalRate) {
    struct Case {
        std::vector<int32_t> lineUp;
        int32_t hero;
        bool cycle;
        int32_t criticalRate;
    };
    // The second column is the hero in play. The cycle follows from 17 being in the line-up and
    // the 4 points of critical rate from 16, and the row with hero 16 itself shows that it gets
    // its own bonus too.
    const Case cases[] = {
        {{5, 16, 17}, 5, true, 4}, {{5, 16, 17}, 16, true, 4}, {{5, 17, 3}, 5, true, 0},
        {{5, 16, 3}, 5, false, 4}, {{5, 3, 2}, 5, false, 0},
    };
    PlayerInfoTestAccess::Edit(*player).hero17PassiveValue = 1500;
    for (const Case& c : cases) {
        // A countdown of 20, if it were kept, would leave the hero without a shield at 1.1
        // seconds.
        engine::PlayerPrefs::SetInt("Passive17", 20);
        Raid(c.lineUp);
        PlayerStatus& s = Ready(c.hero, 1, -1, 1, 10000, GameMode::Raid);
        EXPECT_EQ(s.isOnHero17Passive, c.cycle) << c.hero;
        EXPECT_EQ(s.CriticalRate, c.criticalRate) << c.hero;
        // The stored countdown of a former hero does not carry over: the first shield is up within a second.
        StepSeconds(1.1f);
        EXPECT_EQ(s.isOnHero17PassiveShield, c.cycle) << c.hero;
        if (c.cycle) {
            EXPECT_EQ(s.hero17PassiveShield, 1500);
        }
        Dismiss();
    }
}

TEST_F(RaidLineUpTest, Hero17InTheLineUpRunsOnlyItsOwnCycleFromAFreshCountdown) {
    // Even hero 17 does not resume its stored 25 in a raid.
    engine::PlayerPrefs::SetInt("Passive17", 25);
    Raid({17, 5, 3});
    PlayerStatus& s = Ready(17, 1, -1, 1, 10000, GameMode::Raid);
    EXPECT_TRUE(s.isOnHero17Passive);
    StepSeconds(1.1f);
    EXPECT_TRUE(s.isOnHero17PassiveShield);
}

TEST_F(RaidLineUpTest, TheRaidRecordsEachHerosStatsAndItsFirstHeroGetsItsRevive) {
    // Removed first, so that the 1 read below must come from making the raid manager.
    engine::PlayerPrefs::DeleteKey("Passive9");
    RaidGameManager& raid = Raid({9, 5, 3}, 1);
    EXPECT_EQ(engine::PlayerPrefs::GetInt("Passive9", 0), 1);
    PlayerStatus& s = Ready(9, 1, -1, 1, 10000, GameMode::Raid);
    EXPECT_TRUE(s.HeroPassvie9);
    EXPECT_EQ(raid.playerAtt, s.Damage);
    EXPECT_EQ(raid.playerHp, s.MaxHp());
    // Raid boss 1: the sword jumps 1.5 units further than against boss 0.
    const float boss1Jump = s.playerJumpRange;
    Dismiss();
    // The raid type is changed between two heroes, not under a living one, so that each spawn
    // works out its jump range for its own boss.
    raid.raidType = 0;
    PlayerStatus& again = Ready(9, 1, -1, 1, 10000, GameMode::Raid);
    EXPECT_FLOAT_EQ(boss1Jump - again.playerJumpRange, 1.5f);
}

TEST_F(RaidLineUpTest, HeroSkin9InTheLineUpComesFromHero14sWornSkin) {
    userHeroInfo owned;
    owned.hasHero = true;
    owned.heroIdx = 14;
    owned.heroSkin = 9;
    PlayerInfoTestAccess::Edit(*player).userHeroInfo[14] = owned;
    RaidGameManager& raid = Raid({3, 14, 16});
    EXPECT_TRUE(raid.HeroSkin9);
    EXPECT_TRUE(raid.Hero16);
    EXPECT_FALSE(raid.Hero17);
    // Taking the skin off changes the record only; SetLineUp has to run again before the flag
    // follows.
    PlayerInfoTestAccess::Edit(*player).userHeroInfo[14].heroSkin = -1;
    raid.SetLineUp();
    EXPECT_FALSE(raid.HeroSkin9);
}

}  // namespace
}  // namespace hero_test

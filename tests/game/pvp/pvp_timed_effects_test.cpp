// The timed effects on PvP units (elements, charm, hero actives and hero buffs) and the active counter
// with a hero class attached through the registry.
#include <gtest/gtest.h>

#include <functional>
#include <string>

#include "game/pvp/skills/pvp_hero.h"
#include "game/pvp/skills/pvp_hero_registry.h"
#include "game/pvp/units/pvp_hero_status.h"
#include "tests/game/pvp/pvp_fixture.h"

namespace {

using pvp_test::PvpTest;

class PvpTimedEffectsTest : public PvpTest {
protected:
    PvpTimedEffectsTest() {
        BuildBattle();
        manager->gameState = PvpGameState::Start;
    }
    ~PvpTimedEffectsTest() override { PvpHeroRegistry::Clear(); }

    // A living unit with a large health pool, no reduction and no dodge, past its summon guard.
    PvpHeroStatus* Target(int32_t hero = 3, bool isMine = true) {
        PvpHeroStatus* unit = MakeUnit(hero, isMine);
        unit->myMaxHp = unit->myCurrentHp = 1000000;
        return unit;
    }
    // Steps the world to `t` seconds after the last `StartClock`.
    void At(float t) {
        StepSeconds(t - elapsed_);
        elapsed_ = t;
    }
    void StartClock() { elapsed_ = 0.0f; }

private:
    float elapsed_ = 0.0f;
};

struct Sample {
    float at;
    int32_t lost;  // health lost since the hit
    bool flag;     // the effect's guard flag
};

TEST_F(PvpTimedEffectsTest, BurnAndPoisonTickOnTheirClocks) {
    const struct {
        const char* name;
        int32_t element;
        std::function<bool(const PvpHeroStatus&)> flag;
        std::vector<Sample> samples;
    } cases[] = {
        // Burn of base 1000: 150 seven times, 0.25 s apart, from 0.25 s; the flag clears at 2 s.
        {"burn",
         1,
         [](const PvpHeroStatus& u) { return u.isFire; },
         {{0.0f, 0, true},
          {0.2f, 0, true},
          {0.35f, 150, true},
          {0.6f, 300, true},
          {1.1f, 600, true},
          {1.85f, 1050, true},
          {2.1f, 1050, false},
          {3.0f, 1050, false}}},
        // Poison of base 1000: 300 at once, then each second, five times in all; clear at 5 s.
        {"poison",
         4,
         [](const PvpHeroStatus& u) { return u.isPoison; },
         {{0.0f, 300, true},
          {0.9f, 300, true},
          {1.1f, 600, true},
          {3.1f, 1200, true},
          {4.1f, 1500, true},
          {4.9f, 1500, true},
          {5.1f, 1500, false},
          {7.0f, 1500, false}}},
    };
    for (const auto& c : cases) {
        PvpHeroStatus* unit = Target();
        const int32_t before = unit->myCurrentHp;
        // A basic hit of factor 0 carries the element and deals nothing itself.
        unit->Damaged(5, 0.0f, PvpHeroStatus::kMelee, 1000, 0, 0, c.element);
        StartClock();
        for (const Sample& s : c.samples) {
            At(s.at);
            EXPECT_EQ(before - unit->myCurrentHp, s.lost) << c.name << " at " << s.at;
            EXPECT_EQ(c.flag(*unit), s.flag) << c.name << " at " << s.at;
        }
        mine->summonedHero[3] = nullptr;
        unit->gameObject()->SetActive(false);
    }
}

TEST_F(PvpTimedEffectsTest, AFrozenUnitThawsAfterOneSecondAndStaysUnfreezableForFourMore) {
    PvpHeroStatus* unit = Target();
    const float speed = unit->myAttackSpeed;
    unit->Damaged(5, 0.0f, PvpHeroStatus::kMelee, 1000, 0, 0, 2);
    StartClock();
    EXPECT_TRUE(unit->iced);
    EXPECT_FLOAT_EQ(unit->myAttackSpeed, 0.0f);
    At(0.9f);
    EXPECT_TRUE(unit->iced);
    At(1.1f);
    EXPECT_FALSE(unit->iced);
    EXPECT_FLOAT_EQ(unit->myAttackSpeed, speed);
    // An ice hit at 3 s deals its damage but does not freeze.
    At(3.0f);
    const int32_t before = unit->myCurrentHp;
    unit->Damaged(5, 1.0f, PvpHeroStatus::kMelee, 1000, 0, 0, 2);
    EXPECT_EQ(unit->myCurrentHp, before - 1000);
    EXPECT_FALSE(unit->iced);
    At(4.9f);
    EXPECT_TRUE(unit->isIce);
    At(5.1f);
    EXPECT_FALSE(unit->isIce);
    unit->Damaged(5, 0.0f, PvpHeroStatus::kMelee, 1000, 0, 0, 2);
    EXPECT_TRUE(unit->iced);
}

TEST_F(PvpTimedEffectsTest, AnIceAttackFreezesForItsOwnTimeEvenWhenItsHitIsDodged) {
    PvpHeroStatus* unit = Target();
    unit->UpdateDodgeRate(100);
    const int32_t before = unit->myCurrentHp;
    unit->IceAttack(6, 2.5f, 1000, 0, 0);
    StartClock();
    EXPECT_EQ(unit->myCurrentHp, before);
    EXPECT_TRUE(unit->iced);
    At(2.4f);
    EXPECT_TRUE(unit->iced);
    At(2.6f);
    EXPECT_FALSE(unit->iced);
    // A second ice attack while the unit may not be frozen again still hits.
    unit->UpdateDodgeRate(-100);
    unit->IceAttack(6, 2.5f, 1000, 0, 0);
    EXPECT_EQ(unit->myCurrentHp, before - 1000);
    EXPECT_FALSE(unit->iced);
}

TEST_F(PvpTimedEffectsTest, ACharmSlowsEveryKindOfUnitToAWalkAndRaisesTheDamageItTakes) {
    // Heroes 3 (melee, 1.75), 16 (bow, 1.3) and 4 (magic, 1.0) walk at 0.3 while charmed.
    const struct {
        int32_t hero;
        int32_t type;
        float speed;
    } cases[] = {{3, 1, 1.75f}, {16, 2, 1.3f}, {4, 3, 1.0f}};
    for (const auto& c : cases) {
        PvpHeroStatus* unit = Target(c.hero, false);
        ASSERT_EQ(unit->attackType, c.type) << "hero " << c.hero;
        ASSERT_FLOAT_EQ(unit->currentMoveSpeed, c.speed);
        unit->CharmHero(0.0f, 0.0f, 0.0f, 50);
        StartClock();
        EXPECT_TRUE(unit->isCharm);
        EXPECT_NEAR(unit->currentMoveSpeed, 0.3f, 1e-5f) << "hero " << c.hero;
        EXPECT_FLOAT_EQ(unit->damagDecreasFloat, 1.5f);
        const int32_t before = unit->myCurrentHp;
        unit->Damaged(-1, 1.0f, PvpHeroStatus::kSkillHit, 1000, 0, 0, 0);
        EXPECT_EQ(before - unit->myCurrentHp, 1500);
        // A second charm while the first runs changes nothing.
        unit->CharmHero(0.0f, 0.0f, 0.0f, 50);
        EXPECT_FLOAT_EQ(unit->damagDecreasFloat, 1.5f);
        At(2.9f);
        EXPECT_TRUE(unit->isCharm);
        At(3.1f);
        EXPECT_FALSE(unit->isCharm);
        EXPECT_NEAR(unit->currentMoveSpeed, c.speed, 1e-5f);
        EXPECT_FLOAT_EQ(unit->damagDecreasFloat, 1.0f);
    }
}

TEST_F(PvpTimedEffectsTest, GuardedEffectsDoNotStackAndEachIsTakenBackOnTime) {
    const struct {
        const char* name;
        std::function<void(PvpHeroStatus&)> start;
        std::function<int64_t(const PvpHeroStatus&)> stat;
        int64_t change;  // of the stat while the first effect runs, whatever the second call
        float lasts;
    } cases[] = {
        {"hero 0 active", [](PvpHeroStatus& u) { u.HeroActive0(50); },
         [](const PvpHeroStatus& u) { return u.statusInfos[0].skillPer; }, 50, 3.0f},
        {"hero 20 debuff", [](PvpHeroStatus& u) { u.HeroActive20(30); },
         [](const PvpHeroStatus& u) { return u.statusInfos[0].skillPer; }, -30, 5.0f},
        {"hero buff 1", [](PvpHeroStatus& u) { u.HeroBuff1(); },
         [](const PvpHeroStatus& u) { return u.statusInfos[2].skillPer; }, -20, 3.0f},
        {"hero buff 19", [](PvpHeroStatus& u) { u.HeroBuff19(); },
         [](const PvpHeroStatus& u) { return u.myDodgeRate; }, 20, 3.0f},
        {"hero buff 21", [](PvpHeroStatus& u) { u.HeroBuff21(); },
         [](const PvpHeroStatus& u) { return u.statusInfos[2].skillPer; }, 25, 3.0f},
        {"hero buff 14", [](PvpHeroStatus& u) { u.HeroBuff14(); },
         [](const PvpHeroStatus& u) { return static_cast<int64_t>(u.recoveryFactor * 100.0f); }, -50, 3.0f},
        // Hero buff 7 has no guard: two calls give twice the speed.
        {"hero buff 7", [](PvpHeroStatus& u) { u.HeroBuff7(); },
         [](const PvpHeroStatus& u) { return u.statusInfos[2].skillPer; }, 60, 3.0f},
    };
    for (const auto& c : cases) {
        PvpHeroStatus* unit = Target();
        const int64_t before = c.stat(*unit);
        c.start(*unit);
        StartClock();
        At(1.0f);
        c.start(*unit);
        EXPECT_EQ(c.stat(*unit) - before, c.change) << c.name;
        At(c.lasts + 0.1f);
        // The first has ended; a stacked second (hero buff 7) still runs for its own time.
        EXPECT_EQ(c.stat(*unit) - before, std::string(c.name) == "hero buff 7" ? 30 : 0) << c.name;
        At(c.lasts + 1.2f);
        EXPECT_EQ(c.stat(*unit), before) << c.name;
        mine->summonedHero[3] = nullptr;
        unit->gameObject()->SetActive(false);
    }
}

TEST_F(PvpTimedEffectsTest, HeroZerosBuffAddsAttackSpeedOnlyWhenItsSideChoseIt) {
    for (const int32_t buff : {-1, 0}) {
        mine->heroBuffIdx = buff;
        PvpHeroStatus* unit = Target();
        const int32_t speed = unit->statusInfos[2].skillPer;
        unit->HeroActive0(40);
        // A choice made while the active runs does not change what it takes back.
        mine->heroBuffIdx = buff == 0 ? -1 : 0;
        EXPECT_EQ(unit->statusInfos[2].skillPer - speed, buff == 0 ? 10 : 0);
        StepSeconds(3.1f);
        EXPECT_EQ(unit->statusInfos[2].skillPer, speed) << "buff " << buff;
        mine->summonedHero[3] = nullptr;
        unit->gameObject()->SetActive(false);
    }
}

TEST_F(PvpTimedEffectsTest, DeathStopsEffectsWithoutTheirLastStepAndTheNextSummonStartsClean) {
    PvpHeroStatus* unit = Target();
    const int32_t damage = unit->myDamage;
    const int32_t dodge = unit->myDodgeRate;
    unit->HeroActive0(50);
    unit->HeroBuff19();
    unit->HeroActive11(30, 0, 0, 0);
    unit->CharmHero(0.0f, 0.0f, 5.0f, 50);
    unit->myCurrentHp = 1;
    unit->Damaged(-1, 1.0f, PvpHeroStatus::kSkillHit, 10, 0, 0, 0);
    ASSERT_FALSE(unit->isLiving);
    StepSeconds(4.0f);
    // The sequences stopped where they were: nothing was taken back.
    EXPECT_TRUE(unit->isOnHero0Active);
    EXPECT_TRUE(unit->isCharm);
    // Effects never start on a dead unit.
    unit->HeroBuff21();
    EXPECT_FALSE(unit->isOnHeroBuff21);
    unit->ReSpawnHero(3, 1, true);
    EXPECT_FALSE(unit->isOnHero0Active || unit->isOnHero11Active || unit->isOnHeroBuff19 || unit->isCharm);
    EXPECT_EQ(unit->myDamage, damage);
    EXPECT_EQ(unit->myDodgeRate, dodge);
    EXPECT_FLOAT_EQ(unit->recoveryFactor, 1.0f);
    EXPECT_FLOAT_EQ(unit->damagDecreasFloat, 1.0f);
    EXPECT_FLOAT_EQ(unit->currentMoveSpeed, 1.75f);
}

TEST_F(PvpTimedEffectsTest, HeroElevensExplosionBreaksShieldsOnlyWithItsHeroBuff) {
    for (const int32_t buff : {-1, 11}) {
        other->heroBuffIdx = buff;
        PvpHeroStatus* unit = Target();
        unit->HeroActive17(5000);
        ASSERT_TRUE(unit->isOnHero17Active);
        const int32_t before = unit->myCurrentHp;
        unit->HeroActive11(20, 1000, 0, 0);
        EXPECT_EQ(unit->isOnHero17Active, buff != 11) << "buff " << buff;
        // Without the buff the shield takes the hit; with it the health does.
        EXPECT_EQ(before - unit->myCurrentHp, buff == 11 ? 1000 : 0);
        EXPECT_TRUE(unit->isOnHero11Active);
        EXPECT_FLOAT_EQ(unit->recoveryFactor, 0.5f);
        StepSeconds(3.1f);
        EXPECT_FLOAT_EQ(unit->recoveryFactor, 1.0f);
        EXPECT_FALSE(unit->isOnHero11Active);
        mine->summonedHero[3] = nullptr;
        unit->gameObject()->SetActive(false);
    }
}

TEST_F(PvpTimedEffectsTest, HeroSeventeensShieldLastsFiveSecondsAndHealsWithItsBuff) {
    mine->heroBuffIdx = 17;
    PvpHeroStatus* unit = Target();
    unit->myCurrentHp = 500000;
    unit->HeroActive17(3000);
    EXPECT_EQ(unit->myCurrentHp, 500000 + 200000);
    EXPECT_EQ(unit->hero17ActiveShield, 3000);
    // A second shield while the first holds changes nothing.
    unit->HeroActive17(9000);
    EXPECT_EQ(unit->hero17ActiveMaxShield, 3000);
    EXPECT_EQ(unit->myCurrentHp, 700000);
    StepSeconds(4.9f);
    EXPECT_TRUE(unit->isOnHero17Active);
    StepSeconds(0.2f);
    EXPECT_FALSE(unit->isOnHero17Active);
}

// A hero class whose active always refuses, registered for hero 3 with either counter type.
class RefusingHero : public PvpHero {
public:
    int32_t asked = 0, used = 0;
    bool CanUseActive() override {
        ++asked;
        return true;
    }
    bool UseHeroActive() override {
        ++used;
        return false;
    }
};

TEST_F(PvpTimedEffectsTest, TheCounterOfARefusingHeroStaysFullForTypeZeroAndEmptiesAtReleaseForTypeOne) {
    for (const int32_t type : {0, 1}) {
        PvpHeroRegistry::Register<RefusingHero>(3, type);
        PvpHeroStatus* unit = Target();
        auto* hero = dynamic_cast<RefusingHero*>(unit->pvpHero.get());
        ASSERT_NE(hero, nullptr);
        EXPECT_EQ(hero->passiveType, type);
        EXPECT_EQ(hero->myStatus.get(), unit);
        unit->attackCount = unit->passiveSkillCnt;
        for (int32_t swing = 0; swing < 3; ++swing) unit->UpdatePassiveSkillCnt();
        // Type 0 asks at every swing and stays full; type 1 is not asked by a swing.
        EXPECT_EQ(hero->used, type == 0 ? 3 : 0);
        EXPECT_EQ(unit->attackCount, unit->passiveSkillCnt);
        EXPECT_TRUE(unit->canUseHeroActive());
        unit->UseHeroActive();  // the skill clip's release frame
        EXPECT_EQ(unit->attackCount, 0);
        // Short of full, the hero is not asked.
        const int32_t asked = hero->asked;
        EXPECT_FALSE(unit->canUseHeroActive());
        EXPECT_EQ(hero->asked, asked);
        mine->summonedHero[3] = nullptr;
        unit->gameObject()->SetActive(false);
    }
}

TEST_F(PvpTimedEffectsTest, TheBaseHeroNeverFiresAndDeathClearsItsFlags) {
    PvpHeroStatus* unit = Target();
    PvpHero* hero = unit->pvpHero.get();
    ASSERT_NE(hero, nullptr);
    EXPECT_EQ(typeid(*hero), typeid(PvpHero));
    EXPECT_FALSE(hero->CanUseActive() || hero->UseHeroActive() || hero->HeroActive2() || hero->HeroPassive());
    unit->attackCount = unit->passiveSkillCnt;
    unit->UpdatePassiveSkillCnt();
    EXPECT_EQ(unit->attackCount, unit->passiveSkillCnt);
    hero->isOnActive = hero->isOnPassive = true;
    unit->SetHeroEndGame();
    EXPECT_FALSE(hero->isOnActive || hero->isOnPassive);
    hero->DeadHero();
    EXPECT_FALSE(hero->GetIsOnActive());
    EXPECT_TRUE(hero->GetCanOnPassive());
    EXPECT_FLOAT_EQ(hero->StarMultiplier(), 1.0f);
    EXPECT_STREQ(hero->EnemyTag(), "PvpPlayer1");
}

}  // namespace

// The skill classes of PvP heroes 13 to 21 and their skill objects, on bare units of a hand-built
// battle: the numbers by star, the timed sequences and the edge cases of each hero.
#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <string>
#include <vector>

#include "content/pvp/heroes_13_21.h"
#include "content/pvp/pvp_templates.h"
#include "engine/core/game_object.h"
#include "engine/core/resources.h"
#include "engine/core/transform.h"
#include "engine/physics/box_collider.h"
#include "engine/physics/sphere_collider.h"
#include "game/pvp/heroes/pvp_hero13.h"
#include "game/pvp/heroes/pvp_hero14.h"
#include "game/pvp/heroes/pvp_hero15.h"
#include "game/pvp/heroes/pvp_hero16.h"
#include "game/pvp/heroes/pvp_hero17.h"
#include "game/pvp/heroes/pvp_hero18.h"
#include "game/pvp/heroes/pvp_hero19.h"
#include "game/pvp/heroes/pvp_hero20.h"
#include "game/pvp/heroes/pvp_hero21.h"
#include "game/pvp/skills/pvp_hero_registry.h"
#include "game/pvp/units/pvp_hero_model_info.h"
#include "game/pvp/units/pvp_hero_status.h"
#include "tests/game/pvp/pvp_fixture.h"

namespace {

using engine::Vector3;
using pvp_test::PvpTest;

constexpr int32_t kUnitLayer = 11;
// Health given to durable units. It is far above the damage dealt in these tests, and Lost()
// measures against it.
constexpr int32_t kPool = 1000000;

// Builds a battle by hand and gives the tests units whose damage can be predicted to the point. A
// typical test makes a hero and some enemies, calls the skill directly, moves time with StartClock
// and At, and compares health or bonuses with a formula. Loops reuse the same battle for several
// cases, so they take their units off with Remove before the next one.
class PvpHeroes13To21Test : public PvpTest {
protected:
    PvpHeroes13To21Test() {
        content::pvp::RegisterPvpHeroes13To21();
        BuildBattle();
        // The state is set by hand, so no buff choice or countdown has to be played before skills
        // are used.
        manager->gameState = PvpGameState::Start;
    }
    ~PvpHeroes13To21Test() override { PvpHeroRegistry::Clear(); }

    // A unit on the units' layer with a small body (so that a radius is measured to its centre), facing
    // down its lane, past its summon guard.
    PvpHeroStatus* Unit(int32_t hero, bool isMine, Vector3 at = {}, int32_t star = 1) {
        PvpHeroStatus* unit = MakeUnit(hero, isMine, at, star);
        unit->gameObject()->layer = kUnitLayer;
        unit->gameObject()->AddComponent<engine::SphereCollider>()->radius = 0.05f;
        // The facing decides what "behind" and "forward" mean for the skills: the player's units
        // look along +z, the opponent's along -z.
        unit->transform()->SetForward(Vector3(0.0f, 0.0f, isMine ? 1.0f : -1.0f));
        // With no dodge and a damage factor of 1, a hit of 1000 takes exactly 1000 unless a skill
        // changes it. The tests compare exact numbers and depend on this.
        unit->myDodgeRate = 0;
        unit->damagDecreasFloat = 1.0f;
        // The frame runs for the whole world, so making a second unit also moves the timers of the
        // first. Tests that need exact times start their clock after the last unit is made.
        StepFrames(1);
        return unit;
    }
    // A unit that takes every hit and never dies of the test's hits.
    PvpHeroStatus* Target(int32_t hero, bool isMine, Vector3 at = {}) {
        PvpHeroStatus* unit = Unit(hero, isMine, at);
        // The maximum is raised together with the current health, so the unit counts as unwounded;
        // the choice made by hero 17 depends on that.
        unit->myMaxHp = unit->myCurrentHp = kPool;
        return unit;
    }
    // Meaningful just for units whose health started at kPool. A unit healed or set above it gives
    // a negative loss.
    static int32_t Lost(const PvpHeroStatus* unit) { return kPool - unit->myCurrentHp; }

    template <typename T>
    static T* Skill(PvpHeroStatus* unit) {
        // Gives null when the unit carries another skill class, so the type asked for must match
        // the hero number passed to Unit.
        return dynamic_cast<T*>(unit->pvpHero.get());
    }
    // Takes a unit off the battle so that the next case starts clean.
    void Remove(PvpHeroStatus* unit) {
        (unit->isMyHero ? mine : other)->summonedHero[static_cast<size_t>(unit->heroIdx)] = nullptr;
        // The object is switched off rather than destroyed: its collider no longer takes part in
        // the next case, while the test's pointer to it still refers to an object.
        unit->gameObject()->SetActive(false);
    }
    // Health of 1 makes the huge hit fatal whatever the maximum was. A hero 14 that still has its
    // revive would survive it. The ASSERT leaves this helper only, so the calling test runs on
    // after a failure.
    void Kill(PvpHeroStatus* unit) {
        unit->myCurrentHp = 1;
        unit->Damaged(-1, 1.0f, PvpHeroStatus::kSkillHit, 100000000, 0, 0, 0);
        ASSERT_FALSE(unit->isLiving);
    }
    // Steps the world to `t` seconds after the last `StartClock`.
    void At(float t) {
        // The time given is absolute, not a step: At(2.9f) followed by At(4.5f) moves the world
        // 1.6 s. Times must therefore rise between two StartClock calls, and a direct StepSeconds
        // or a new Unit is not counted in elapsed_.
        StepSeconds(t - elapsed_);
        elapsed_ = t;
    }
    // Moves no time; it just makes the present moment second zero for At.
    void StartClock() { elapsed_ = 0.0f; }

private:
    float elapsed_ = 0.0f;
};

TEST_F(PvpHeroes13To21Test, EveryHeroHasItsClassAndTheAutomaticHeroesUsePassiveTypeZero) {
    const struct {
        int32_t hero;
        int32_t passiveType;
    } cases[] = {{13, 0}, {14, 0}, {15, 0}, {16, 0}, {17, 1}, {18, 1}, {19, 0}, {20, 1}, {21, 0}};
    for (const auto& c : cases) {
        ASSERT_TRUE(PvpHeroRegistry::Has(c.hero)) << c.hero;
        PvpHeroStatus* unit = Unit(c.hero, true);
        const PvpHero* skill = unit->pvpHero.get();
        ASSERT_NE(skill, nullptr);
        // typeid on the dereferenced pointer gives the dynamic class, so a unit that fell back to
        // the plain PvpHero base fails here even though its pointer is not null.
        EXPECT_NE(typeid(*skill), typeid(PvpHero)) << c.hero;
        EXPECT_EQ(unit->pvpHero->passiveType, c.passiveType) << c.hero;
        Remove(unit);
    }
}

TEST_F(PvpHeroes13To21Test, EachHeroModelCarriesItsSkillObjectWithItsEffectsAndTemplates) {
    // The fixture registers the hero classes; the prefabs loaded below come from this separate
    // registration, so it has to run first.
    content::pvp::RegisterPvpTemplates();
    // Returns null when the prefab or its model info is absent. A dynamic_cast of null is null
    // again, so the single ASSERT after each call covers a missing prefab, a missing skill and a
    // wrong class.
    auto model = [](int32_t hero) -> PvpHero* {
        const engine::Prefab* prefab =
            engine::Resources::LoadPrefab("PVP_Hero/" + std::to_string(hero) + "_0");
        if (!prefab) return nullptr;
        engine::GameObject* made = engine::Instantiate(*prefab);
        const auto* info = made->GetComponent<PvpHeroModelInfo>();
        return info ? info->pvpHero.get() : nullptr;
    };
    auto* h13 = dynamic_cast<PvpHero13*>(model(13));
    ASSERT_NE(h13, nullptr);
    EXPECT_TRUE(h13->jumpEffectTemplate && h13->activeEffect);
    auto* h14 = dynamic_cast<PvpHero14*>(model(14));
    ASSERT_NE(h14, nullptr);
    EXPECT_TRUE(h14->activeBulletTemplate && h14->passiveEffect && h14->activeEffect && h14->wingEffect);
    auto* h15 = dynamic_cast<PvpHero15*>(model(15));
    ASSERT_NE(h15, nullptr);
    EXPECT_TRUE(h15->passiveEffect && h15->activeEffect0 && h15->activeEffect1);
    auto* h16 = dynamic_cast<PvpHero16*>(model(16));
    ASSERT_NE(h16, nullptr);
    ASSERT_TRUE(h16->myPassive && h16->bulletTemplate && h16->activeEffect);
    EXPECT_TRUE(h16->myPassive->passiveRange);
    // The area learns who is inside through trigger events, and those need a collider on its own
    // object.
    EXPECT_NE(h16->myPassive->gameObject()->GetComponent<engine::SphereCollider>(), nullptr);
    EXPECT_NE(dynamic_cast<PvpHero17*>(model(17)), nullptr);
    auto* h18 = dynamic_cast<PvpHero18*>(model(18));
    ASSERT_NE(h18, nullptr);
    ASSERT_NE(h18->passiveTemplate, nullptr);
    // The arrows belong to the volley's component, so the template is instantiated before they can
    // be counted.
    engine::GameObject* volley = engine::Instantiate(*h18->passiveTemplate);
    EXPECT_GE(volley->GetComponent<PvpHero18Active>()->bullets.size(), 3u);
    auto* h19 = dynamic_cast<PvpHero19*>(model(19));
    ASSERT_NE(h19, nullptr);
    EXPECT_TRUE(h19->bulletTemplate && h19->activeEffect);
    auto* h20 = dynamic_cast<PvpHero20*>(model(20));
    ASSERT_NE(h20, nullptr);
    EXPECT_TRUE(h20->activeEffect && h20->activeEffect2);
    auto* h21 = dynamic_cast<PvpHero21*>(model(21));
    ASSERT_NE(h21, nullptr);
    EXPECT_TRUE(h21->bulletTemplate && h21->activeEffect && h21->wingEffect);
    // The marks the status shows on units shielded by hero 17 and weakened by hero 20.
    EXPECT_NE(engine::Resources::LoadPrefab("PVP_Skill/HeroActive17"), nullptr);
    EXPECT_NE(engine::Resources::LoadPrefab("PVP_Skill/HeroActive20"), nullptr);
}

// ---- hero 13 ----------------------------------------------------------------------------------------

TEST_F(PvpHeroes13To21Test, HeroThirteenLandsBehindItsTargetClampedIntoTheLane) {
    // The landing point is 1.5 behind the target, with x held within -6 to 6 and z within 3 to 14.
    // A target at (7.5, 8) gives (7.5, 9.5) and lands at (6, 9.5); z 13 gives 14.5 and is cut to
    // 14; z 1 gives 2.5 and is raised to 3.
    const struct {
        Vector3 target;
        Vector3 landing;
    } cases[] = {
        {{0.0f, 0.0f, 10.0f}, {0.0f, 0.0f, 11.5f}},  // the opponent's unit faces -z: behind is +z
        {{7.5f, 0.0f, 8.0f}, {6.0f, 0.0f, 9.5f}},
        {{-9.0f, 0.0f, 13.0f}, {-6.0f, 0.0f, 14.0f}},
        {{2.0f, 0.0f, 1.0f}, {2.0f, 0.0f, 3.0f}},
    };
    for (const auto& c : cases) {
        PvpHeroStatus* hero = Unit(13, true, Vector3(0.0f, 0.0f, 0.0f));
        PvpHeroStatus* enemy = Target(3, false, c.target);
        auto* skill = Skill<PvpHero13>(hero);
        ASSERT_TRUE(skill->UseHeroActive());
        EXPECT_EQ(hero->heroState, PvpHeroState::Jump);
        // The leap lifts the hero far above the field within the call itself, before any frame has
        // run.
        EXPECT_GT(hero->transform()->position().y, 50.0f);
        StepSeconds(0.4f);
        const Vector3 at = hero->transform()->position();
        EXPECT_NEAR(at.x, c.landing.x, 1e-4f) << c.target.x << "," << c.target.z;
        EXPECT_NEAR(at.z, c.landing.z, 1e-4f) << c.target.x << "," << c.target.z;
        EXPECT_NEAR(at.y, 0.0f, 1e-4f);
        EXPECT_EQ(hero->heroState, PvpHeroState::Idle);
        // With a leftover enemy on the field, the next case could leap to the wrong target.
        Remove(enemy);
        Remove(hero);
    }
}

TEST_F(PvpHeroes13To21Test, HeroThirteenIsImmuneUntilItLandsAndHoldsItsCriticalBonusForFiveSeconds) {
    // The rate bonus grows by 20 a star: 10, 30, 50. The last case repeats star 2 with buff 13,
    // which leaves the rate at 30 and adds 50 critical damage.
    const struct {
        int32_t star;
        int32_t buff;
        int32_t rate;
        int32_t criDamage;
    } cases[] = {{1, -1, 10, 0}, {2, -1, 30, 0}, {3, -1, 50, 0}, {2, 13, 30, 50}};
    for (const auto& c : cases) {
        mine->heroBuffIdx = c.buff;
        PvpHeroStatus* hero = Unit(13, true, {}, c.star);
        // The hero is the one being hit here, so it needs the full pool for Lost() to be right.
        hero->myMaxHp = hero->myCurrentHp = kPool;
        PvpHeroStatus* enemy = Target(3, false, Vector3(0.0f, 0.0f, 8.0f));
        const int32_t rate = hero->criticalRate;
        const int32_t criDamage = hero->criticalDamge;
        ASSERT_TRUE(Skill<PvpHero13>(hero)->UseHeroActive());
        StartClock();
        // Still in the air at 0.3 s: the hit of 1000 does nothing and the bonus has not begun. The
        // same hit at 0.4 s, after the landing, counts in full.
        At(0.3f);
        hero->Damaged(-1, 1.0f, PvpHeroStatus::kSkillHit, 1000, 0, 0, 0);
        EXPECT_EQ(Lost(hero), 0) << "star " << c.star;
        EXPECT_EQ(hero->criticalRate, rate);
        At(0.4f);
        hero->Damaged(-1, 1.0f, PvpHeroStatus::kSkillHit, 1000, 0, 0, 0);
        EXPECT_EQ(Lost(hero), 1000) << "star " << c.star;
        EXPECT_EQ(hero->criticalRate - rate, c.rate) << "star " << c.star;
        EXPECT_EQ(hero->criticalDamge - criDamage, c.criDamage);
        // The five seconds run from the landing, which falls between 0.3 and 0.4 s, so the bonus
        // must still hold at 5.3 s and be gone at 5.5 s.
        At(5.3f);
        EXPECT_TRUE(Skill<PvpHero13>(hero)->isOnActive);
        At(5.5f);
        EXPECT_FALSE(Skill<PvpHero13>(hero)->isOnActive);
        EXPECT_EQ(hero->criticalRate, rate);
        EXPECT_EQ(hero->criticalDamge, criDamage);
        Remove(enemy);
        Remove(hero);
    }
    mine->heroBuffIdx = -1;
}

TEST_F(PvpHeroes13To21Test, HeroThirteenWithoutAReachableEnemyRefusesAndKeepsItsCounterFull) {
    // Covers both ways of having nobody to leap at: no enemy at all, and one enemy that is itself
    // in a jump.
    for (const bool jumpingEnemy : {false, true}) {
        PvpHeroStatus* hero = Unit(13, true);
        PvpHeroStatus* enemy = nullptr;
        if (jumpingEnemy) {
            enemy = Target(3, false, Vector3(0.0f, 0.0f, 8.0f));
            enemy->heroState = PvpHeroState::Jump;
        }
        // A full counter makes the next swing try the active. Since the skill refuses, the counter
        // must stay full so that later swings can try again; three swings show that it neither
        // drops nor climbs further.
        hero->attackCount = hero->passiveSkillCnt;
        const Vector3 before = hero->transform()->position();
        for (int32_t swing = 0; swing < 3; ++swing) hero->UpdatePassiveSkillCnt();
        EXPECT_EQ(hero->attackCount, hero->passiveSkillCnt) << "jumping enemy " << jumpingEnemy;
        EXPECT_FALSE(Skill<PvpHero13>(hero)->isOnActive);
        EXPECT_EQ(hero->heroState, PvpHeroState::Idle);
        EXPECT_NEAR(hero->transform()->position().y, before.y, 1e-5f);
        if (enemy) Remove(enemy);
        Remove(hero);
    }
}

// ---- hero 14 ----------------------------------------------------------------------------------------

TEST_F(PvpHeroes13To21Test, HeroFourteenRevivesOncePerLifeAndTakesDoubleDamageAfterwards) {
    PvpHeroStatus* hero = Unit(14, true);
    auto* skill = Skill<PvpHero14>(hero);
    // The second life shows that the revive is armed again by death and is not spent for the whole
    // battle.
    for (int32_t life = 0; life < 2; ++life) {
        // Read anew in each life, because the revive raises the maximum.
        const int32_t maxHp = hero->myMaxHp;
        // Ten points more than the hero has, so it would die without the revive. Instead the
        // maximum grows by a fifth and health is filled: 1000 would become 1200. The tolerance of
        // 2 allows for rounding to whole points.
        hero->Damaged(-1, 1.0f, PvpHeroStatus::kSkillHit, maxHp + 10, 0, 0, 0);
        ASSERT_TRUE(hero->isLiving) << "life " << life;
        EXPECT_FALSE(skill->canOnPassive);
        EXPECT_NEAR(static_cast<float>(hero->myMaxHp), maxHp * 1.2f, 2.0f);
        EXPECT_EQ(hero->myCurrentHp, hero->myMaxHp);
        const int32_t full = hero->myCurrentHp;
        // The doubling after a revive shows here: a hit of 100 costs 200.
        hero->Damaged(-1, 1.0f, PvpHeroStatus::kSkillHit, 100, 0, 0, 0);
        EXPECT_EQ(full - hero->myCurrentHp, 200);
        // The second fall below zero of the same life is the death.
        hero->Damaged(-1, 1.0f, PvpHeroStatus::kSkillHit, hero->myMaxHp * 2, 0, 0, 0);
        ASSERT_FALSE(hero->isLiving) << "life " << life;
        EXPECT_TRUE(skill->canOnPassive);
        hero->ReSpawnHero(14, 1, true);
        // Time for the respawned hero to get past its summon guard; dodge and damage factor are
        // then put back to the values that Unit sets.
        StepSeconds(1.6f);
        hero->myDodgeRate = 0;
        hero->damagDecreasFloat = 1.0f;
    }
}

TEST_F(PvpHeroes13To21Test, HeroFourteensMagicShotCarriesHalfItsDamagePerStarAndBreaksHarmlesslyAtTheEnd) {
    for (const int32_t star : {1, 2, 3}) {
        PvpHeroStatus* hero = Unit(14, true, {}, star);
        PvpHeroStatus* enemy = Target(3, false, Vector3(0.0f, 0.0f, 6.0f));
        auto* skill = Skill<PvpHero14>(hero);
        // Truncated to a whole number, as the skill's own value must be: with a damage of 101,
        // star 1 gives 50 and star 3 gives 151.
        const int32_t expected = static_cast<int32_t>(star * 0.5f * static_cast<float>(hero->GetDamage()));
        // A shot that touches the enemy hurts it once and breaks.
        skill->ActiveAttack(Vector3(0.0f, 0.0f, 6.0f), false);
        // tempActive refers to the latest shot, so it is read straight after ActiveAttack, before
        // another shot takes its place.
        PvpHero14Active* shot = skill->tempActive.get();
        ASSERT_NE(shot, nullptr);
        EXPECT_EQ(skill->calcDamage, expected) << "star " << star;
        // The trigger handler is called directly, which makes the hit independent of where the
        // shot has flown by this frame.
        shot->OnTriggerEnter(*enemy->gameObject()->GetComponent<engine::SphereCollider>());
        EXPECT_EQ(Lost(enemy), expected);
        EXPECT_TRUE(shot->isStop);
        Remove(enemy);
        // A shot aimed at empty ground breaks at the end of its curve, within 0.3 s.
        skill->ActiveAttack(Vector3(5.0f, 0.0f, 20.0f), false);
        PvpHero14Active* miss = skill->tempActive.get();
        ASSERT_NE(miss, nullptr);
        // Just over the 0.3 s of the flight, so the shot has reached its aim point and stopped
        // there.
        StepSeconds(0.32f);
        EXPECT_TRUE(miss->isStop);
        EXPECT_NEAR(miss->transform()->position().z, 20.0f, 1e-3f);
        Remove(hero);
    }
}

TEST_F(PvpHeroes13To21Test, HeroFourteensShotAtTheCastleHurtsItAndAShotAtAUnitPassesIt) {
    // The second argument of ActiveAttack decides how the shot treats the castle: aimed at the
    // castle alone it hurts it and stops; otherwise it flies through without harm and can still
    // hit a unit.
    const struct {
        bool onlyCastle;
        bool castleHurt;
        bool stopsAtCastle;
    } cases[] = {{true, true, true}, {false, false, false}};
    for (const auto& c : cases) {
        PvpHeroStatus* hero = Unit(14, true);
        PvpHeroStatus* enemy = Target(3, false, Vector3(0.0f, 0.0f, 6.0f));
        engine::GameObject* castle = engine::GameObject::Create("Castle");
        // The object has nothing but this tag and a box body, so the tag is what the shot can know
        // the castle by.
        castle->tag = "PvpCastle";
        auto* castleBody = castle->AddComponent<engine::BoxCollider>();
        auto* skill = Skill<PvpHero14>(hero);
        const int32_t castleHp = other->GetCastleHp();
        skill->ActiveAttack(Vector3(0.0f, 0.0f, 20.0f), c.onlyCastle);
        PvpHero14Active* shot = skill->tempActive.get();
        ASSERT_NE(shot, nullptr);
        shot->OnTriggerEnter(*castleBody);
        EXPECT_EQ(castleHp - other->GetCastleHp(), c.castleHurt ? skill->calcDamage : 0) << c.onlyCastle;
        EXPECT_EQ(shot->isStop, c.stopsAtCastle);
        if (!c.onlyCastle) {
            // Still flying: it breaks on the enemy unit in its way.
            shot->OnTriggerEnter(*enemy->gameObject()->GetComponent<engine::SphereCollider>());
            EXPECT_EQ(Lost(enemy), skill->calcDamage);
            EXPECT_TRUE(shot->isStop);
        }
        castle->SetActive(false);
        Remove(enemy);
        Remove(hero);
        StepSeconds(1.1f);
    }
}

TEST_F(PvpHeroes13To21Test, HeroFourteensBuffGivesNineteenAuraPulsesThatHalveHealing) {
    // Set before the hero is made and used, because the aura belongs to this buff.
    mine->heroBuffIdx = 14;
    PvpHeroStatus* hero = Unit(14, true);
    // The two enemies bracket the aura's reach: 2.5 away is inside, 3.5 away is outside.
    PvpHeroStatus* near = Target(3, false, Vector3(0.0f, 0.0f, 2.5f));
    PvpHeroStatus* far = Target(4, false, Vector3(0.0f, 0.0f, 3.5f));
    const int32_t pulse = static_cast<int32_t>(0.2f * static_cast<float>(hero->GetDamage()));
    const int32_t speed = hero->statusInfos[2].skillPer;
    ASSERT_TRUE(Skill<PvpHero14>(hero)->UseHeroActive());
    StartClock();
    // The first pulse falls within the UseHeroActive call, before any time passes.
    EXPECT_EQ(Lost(near), pulse);
    EXPECT_EQ(hero->statusInfos[2].skillPer - speed, 45);
    EXPECT_FLOAT_EQ(near->recoveryFactor, 0.5f);
    // Eighteen pulses by 8.75 s, the first at zero, put them about half a second apart. The 19th
    // is then due near 9 s, and the check at 10.5 s shows that no 20th follows.
    At(8.75f);
    EXPECT_EQ(Lost(near), 18 * pulse);
    At(10.5f);
    EXPECT_EQ(Lost(near), 19 * pulse);
    EXPECT_EQ(Lost(far), 0);
    EXPECT_EQ(hero->statusInfos[2].skillPer, speed);
    EXPECT_FALSE(Skill<PvpHero14>(hero)->isOnActive);
    mine->heroBuffIdx = -1;
}

// ---- hero 15 ----------------------------------------------------------------------------------------

TEST_F(PvpHeroes13To21Test, HeroFifteenBlastsOncePerTwoSecondsAndItsFuryEndsFiveTicksAfterTheLastHit) {
    PvpHeroStatus* hero = Unit(15, true);
    hero->myMaxHp = hero->myCurrentHp = kPool;
    PvpHeroStatus* enemy = Target(3, false, Vector3(0.0f, 0.0f, 3.0f));
    auto* skill = Skill<PvpHero15>(hero);
    const int32_t damage = hero->statusInfos[0].skillPer;
    // Ten points are enough: being hurt is what sets off the blast and the fury, not the size of
    // the hit.
    auto hit = [&] { hero->Damaged(-1, 1.0f, PvpHeroStatus::kSkillHit, 10, 0, 0, 0); };
    hit();
    StartClock();
    const int32_t blast = Lost(enemy);
    EXPECT_GT(blast, 0);
    EXPECT_EQ(hero->statusInfos[0].skillPer - damage, 50);
    // Inside the two-second lockout. The hit causes neither a second blast nor another 50 of
    // damage bonus, but it does move the end of the fury.
    At(1.5f);
    hit();
    EXPECT_EQ(Lost(enemy), blast) << "a second hit within 2 s does not blast";
    EXPECT_EQ(hero->statusInfos[0].skillPer - damage, 50) << "one fury however many hits";
    // The lockout that began at zero is over, so this hit blasts again, and it is also the last
    // hit the fury counts from.
    At(2.1f);
    hit();
    EXPECT_GT(Lost(enemy), blast);
    // The last hit at 2.1 s: the fury ends at the fifth tick after it, 7 s after its start.
    At(6.8f);
    // The ticks come at whole seconds from the fury's start. After the hit at 2.1 s they fall at
    // 3, 4, 5, 6 and 7 s, so at 6.8 s four have passed and the fury still runs.
    EXPECT_TRUE(skill->isOnPassive);
    At(7.3f);
    EXPECT_FALSE(skill->isOnPassive);
    EXPECT_EQ(hero->statusInfos[0].skillPer, damage);
}

TEST_F(PvpHeroes13To21Test, AReSummonedHeroFifteenStartsWithItsBlastReady) {
    PvpHeroStatus* hero = Unit(15, true);
    PvpHeroStatus* enemy = Target(3, false, Vector3(0.0f, 0.0f, 3.0f));
    auto* skill = Skill<PvpHero15>(hero);
    hero->Damaged(-1, 1.0f, PvpHeroStatus::kSkillHit, 10, 0, 0, 0);
    // Confirms that the lockout is running before the death; without that, the rest would prove
    // nothing.
    ASSERT_FALSE(skill->canPassiveAttack);
    // Death within the lockout; the body is put away before the lockout would have ended.
    Kill(hero);
    hero->gameObject()->SetActive(false);
    // Longer than the two-second lockout, but spent with the body switched off. The blast must
    // therefore be made ready by the new life and cannot depend on the old timer finishing.
    StepSeconds(3.0f);
    hero->gameObject()->SetActive(true);
    hero->ReSpawnHero(15, 1, true);
    StepSeconds(1.6f);
    hero->myDodgeRate = 0;
    EXPECT_TRUE(skill->canPassiveAttack);
    // The enemy still carries the loss from the first blast, so the new one is measured as an
    // increase.
    const int32_t before = Lost(enemy);
    hero->Damaged(-1, 1.0f, PvpHeroStatus::kSkillHit, 10, 0, 0, 0);
    EXPECT_GT(Lost(enemy), before);
}

TEST_F(PvpHeroes13To21Test, HeroFifteensStanceAddsCriticalDamageByStarForTenSeconds) {
    for (const int32_t star : {1, 2, 3}) {
        PvpHeroStatus* hero = Unit(15, true, {}, star);
        const int32_t rate = hero->criticalRate;
        const int32_t criDamage = hero->criticalDamge;
        ASSERT_TRUE(Skill<PvpHero15>(hero)->UseHeroActive());
        EXPECT_FALSE(Skill<PvpHero15>(hero)->UseHeroActive()) << "a running stance refuses";
        // The rate bonus is 50 at every star; the critical damage alone grows with it, from 50 to
        // 150.
        EXPECT_EQ(hero->criticalRate - rate, 50);
        EXPECT_EQ(hero->criticalDamge - criDamage, star * 50) << "star " << star;
        StepSeconds(10.1f);
        EXPECT_EQ(hero->criticalRate, rate);
        EXPECT_EQ(hero->criticalDamge, criDamage);
        Remove(hero);
    }
}

// ---- hero 16 ----------------------------------------------------------------------------------------

TEST_F(PvpHeroes13To21Test, HeroSixteensBarrageStrikesTenTimesOrFifteenWithItsBuff) {
    // The factor rises by 0.15 a star from 0.3. Buff 16 changes the number of strikes, not their
    // strength.
    const struct {
        int32_t star;
        int32_t buff;
        float factor;
        int32_t strikes;
    } cases[] = {{1, -1, 0.3f, 10}, {2, -1, 0.45f, 10}, {3, -1, 0.6f, 10}, {1, 16, 0.3f, 15}};
    for (const auto& c : cases) {
        mine->heroBuffIdx = c.buff;
        PvpHeroStatus* hero = Unit(16, true, {}, c.star);
        PvpHeroStatus* enemy = Target(3, false, Vector3(1.0f, 0.0f, 9.0f));
        auto* skill = Skill<PvpHero16>(hero);
        const int32_t strike = static_cast<int32_t>(c.factor * static_cast<float>(hero->GetDamage()));
        ASSERT_TRUE(skill->UseHeroActive());
        EXPECT_FALSE(skill->UseHeroActive());
        StartClock();
        EXPECT_EQ(skill->calcDamage, strike) << "star " << c.star;
        // A strike lands 0.5 s after it is placed, so at 0.6 s exactly the first one has been
        // felt.
        At(0.6f);
        EXPECT_EQ(Lost(enemy), strike);
        // Strikes are placed at 0, 1, 2 s and so on, and land half a second later. Of ten, the
        // last is placed at 9 s and lands at 9.5 s, so at 9.9 s all ten have counted while the
        // barrage is still marked as running.
        At(static_cast<float>(c.strikes) - 0.1f);
        EXPECT_EQ(Lost(enemy), c.strikes * strike) << "star " << c.star << " buff " << c.buff;
        EXPECT_TRUE(skill->isOnActive);
        At(static_cast<float>(c.strikes) + 0.4f);
        EXPECT_FALSE(skill->isOnActive);
        // One second more than the number of strikes: an extra one placed at the very end would
        // have landed by now.
        At(static_cast<float>(c.strikes) + 1.0f);
        EXPECT_EQ(Lost(enemy), c.strikes * strike);
        EXPECT_TRUE(skill->UseHeroActive()) << "usable again after the barrage";
        // Ends the barrage started on the line above, which would otherwise run on into the next
        // case.
        skill->DeadHero();
        Remove(enemy);
        Remove(hero);
    }
    mine->heroBuffIdx = -1;
}

TEST_F(PvpHeroes13To21Test, HeroSixteensStepsWithoutALivingEnemyLoseTheirStrikes) {
    PvpHeroStatus* hero = Unit(16, true);
    PvpHeroStatus* enemy = Target(3, false, Vector3(0.0f, 0.0f, 9.0f));
    // The unit stands in its slot and is alive; this flag alone keeps the barrage from choosing
    // it.
    other->isSummonHeroes[3] = false;  // not yet counted among the living
    auto* skill = Skill<PvpHero16>(hero);
    ASSERT_TRUE(skill->UseHeroActive());
    StepSeconds(3.5f);  // the steps at 0, 1, 2 and 3 s find nobody
    EXPECT_EQ(Lost(enemy), 0);
    other->isSummonHeroes[3] = true;
    // Takes the time to 11.5 s, past the last landing at 9.5 s. A lost step is not made up later,
    // so six strikes remain out of ten.
    StepSeconds(8.0f);
    EXPECT_FALSE(skill->isOnActive);
    // Only the strikes of 4 to 9 s fell.
    EXPECT_EQ(Lost(enemy), 6 * skill->calcDamage);
}

TEST_F(PvpHeroes13To21Test, AStrikeOfThePlayersHeroSixteenReachesThreeUnitsTheOpponentsTwoPointTwo) {
    // The enemies stand 2.0, 2.6 and 3.2 from the impact. A reach of 3 takes the first two, a
    // reach of 2.2 just the first, and the third stays outside for both sides.
    for (const bool isMine : {true, false}) {
        PvpHeroStatus* hero = Unit(16, isMine, Vector3(0.0f, 0.0f, isMine ? -10.0f : 30.0f));
        auto* skill = Skill<PvpHero16>(hero);
        // Set by hand, because FireBullet is called without the active that would work the amount
        // out.
        skill->calcDamage = 500;
        PvpHeroStatus* a = Target(3, !isMine, Vector3(2.0f, 0.0f, 10.0f));
        PvpHeroStatus* b = Target(4, !isMine, Vector3(2.6f, 0.0f, 10.0f));
        PvpHeroStatus* c = Target(8, !isMine, Vector3(3.2f, 0.0f, 10.0f));
        skill->FireBullet(false, Vector3(0.0f, 0.0f, 10.0f));
        StepSeconds(0.4f);
        EXPECT_EQ(Lost(a), 0) << "the strike lands 0.5 s after it is placed";
        StepSeconds(0.2f);
        EXPECT_EQ(Lost(a), 500);
        EXPECT_EQ(Lost(b), isMine ? 500 : 0) << "mine " << isMine;
        EXPECT_EQ(Lost(c), 0);
        // The strike goes back to the pool 1 s after its impact and is reused.
        ASSERT_EQ(skill->hero16Actives.size(), 1u);
        // Brings the time to 1.6 s after placing: 0.5 s to the impact, 1 s until the return to the
        // pool, and a small margin.
        StepSeconds(1.0f);
        EXPECT_FALSE(skill->hero16Actives[0]->isUsed);
        skill->FireBullet(false, Vector3(0.0f, 0.0f, 10.0f));
        EXPECT_EQ(skill->hero16Actives.size(), 1u);
        StepSeconds(1.6f);
        for (PvpHeroStatus* unit : {a, b, c}) Remove(unit);
        Remove(hero);
    }
}

TEST_F(PvpHeroes13To21Test, HeroSixteensRingShinesWithOneEnemyInsideAndDimsWithNone) {
    PvpHeroStatus* hero = Unit(16, true);
    auto* skill = Skill<PvpHero16>(hero);
    PvpHero16Passive* area = skill->myPassive.get();
    ASSERT_NE(area, nullptr);
    EXPECT_EQ(area->gameObject()->tag, "PvpHeroPassive0");
    // Placed 40 away so that physics reports no entry of its own; the count then changes just
    // through the handler calls below.
    PvpHeroStatus* a = Target(3, false, Vector3(0.0f, 0.0f, 40.0f));
    PvpHeroStatus* b = Target(4, false, Vector3(0.0f, 0.0f, 40.0f));
    PvpHeroStatus* ally = Target(8, true, Vector3(0.0f, 0.0f, 40.0f));
    auto body = [](PvpHeroStatus* unit) -> engine::Collider& {
        return *unit->gameObject()->GetComponent<engine::SphereCollider>();
    };
    // The steps build on one another and must run in this order. The ring depends on whether
    // anyone is inside, not on how many: it stays at 0.7 with one or two enemies and falls to 0.15
    // with none. An ally is not counted.
    const struct {
        const char* step;
        std::function<void()> act;
        int32_t count;
        float alpha;
    } steps[] = {
        {"ally enters", [&] { area->OnTriggerEnter(body(ally)); }, 0, 0.15f},
        {"a enters", [&] { area->OnTriggerEnter(body(a)); }, 1, 0.7f},
        {"b enters", [&] { area->OnTriggerEnter(body(b)); }, 2, 0.7f},
        {"a leaves", [&] { area->OnTriggerExit(body(a)); }, 1, 0.7f},
        {"b leaves", [&] { area->OnTriggerExit(body(b)); }, 0, 0.15f},
        {"b enters again", [&] { area->OnTriggerEnter(body(b)); }, 1, 0.7f},
    };
    for (const auto& s : steps) {
        s.act();
        EXPECT_EQ(area->inAreaHeroCnt, s.count) << s.step;
        EXPECT_NEAR(area->RingAlpha(), s.alpha, 1e-5f) << s.step;
    }
    // The flags follow the last event of each unit: a left for good, b came back, and the ally was
    // never flagged.
    EXPECT_FALSE(a->inHero16Passive);
    EXPECT_TRUE(b->inHero16Passive);
    EXPECT_FALSE(ally->inHero16Passive);
    // A flagged unit inside takes 10% more.
    b->Damaged(-1, 1.0f, PvpHeroStatus::kSkillHit, 1000, 0, 0, 0);
    // 1000 and a tenth of it: the extra damage comes from the flag, as this unit has a damage
    // factor of 1.
    EXPECT_EQ(Lost(b), 1100);
    // Its death counts it out of the area.
    Kill(b);
    // No exit event is sent here, so the death itself has to lower the count from 1 to 0.
    EXPECT_EQ(area->inAreaHeroCnt, 0);
    EXPECT_NEAR(area->RingAlpha(), 0.15f, 1e-5f);
}

TEST_F(PvpHeroes13To21Test, HeroSixteensDeathReleasesTheEnemiesItsAreaFlaggedAndTakesBackItsAura) {
    PvpHeroStatus* hero = Unit(16, true);
    PvpHeroStatus* ally = Target(8, true, Vector3(1.0f, 0.0f, 0.0f));
    PvpHeroStatus* enemy = Target(3, false, Vector3(0.0f, 0.0f, 2.0f));
    auto* skill = Skill<PvpHero16>(hero);
    // The area flags the enemy here through its handler; the ally below gets the same flag without
    // this area, which lets the test tell the two apart.
    skill->myPassive->OnTriggerEnter(*enemy->gameObject()->GetComponent<engine::SphereCollider>());
    ASSERT_TRUE(enemy->inHero16Passive);
    // The ally stands in the opposing hero 16's area: its flag is not this hero's to clear.
    ally->UpdateInHeroPassive(16, true);
    // Both rates are read while hero 16 lives and so include its aura; the drop of 4 after its
    // death is that aura being taken back, from the hero itself as well.
    const int32_t allyRate = ally->criticalRate;
    const int32_t heroRate = hero->criticalRate;
    Kill(hero);
    EXPECT_FALSE(enemy->inHero16Passive);
    EXPECT_TRUE(ally->inHero16Passive);
    EXPECT_EQ(allyRate - ally->criticalRate, 4);
    EXPECT_EQ(heroRate - hero->criticalRate, 4);
    EXPECT_EQ(skill->myPassive->inAreaHeroCnt, 0);
    EXPECT_NEAR(skill->myPassive->RingAlpha(), 0.15f, 1e-5f);
    // With the flag gone, the hit costs 1000 again rather than 1100.
    enemy->Damaged(-1, 1.0f, PvpHeroStatus::kSkillHit, 1000, 0, 0, 0);
    EXPECT_EQ(Lost(enemy), 1000);
    // The enemy leaving after the reset does not take the count below zero: at the next life one enemy
    // inside shines the ring again.
    skill->myPassive->OnTriggerExit(*enemy->gameObject()->GetComponent<engine::SphereCollider>());
    // The reset had already brought the count to 0. If this late exit took it to -1, the next
    // enemy to enter would bring it just to 0 and the ring would stay dim.
    EXPECT_EQ(skill->myPassive->inAreaHeroCnt, 0);
    hero->ReSpawnHero(16, 1, true);
    StepSeconds(1.6f);
    skill->myPassive->OnTriggerEnter(*enemy->gameObject()->GetComponent<engine::SphereCollider>());
    EXPECT_EQ(skill->myPassive->inAreaHeroCnt, 1);
    EXPECT_NEAR(skill->myPassive->RingAlpha(), 0.7f, 1e-5f);
}

// ---- hero 17 ----------------------------------------------------------------------------------------

TEST_F(PvpHeroes13To21Test, HeroSeventeenShieldsTheMostWoundedThenTheFurthestForward) {
    // Three shields are given, first by missing health, then by z. In "mixed", hero 4 lacks 300
    // and comes first, then heroes 8 (z 6) and 3 (z 2); hero 12 at z 1 goes without. Hero 17
    // competes like the others and gets a shield in the cases with fewer than three allies.
    const struct {
        const char* name;
        std::vector<int32_t> missing;  // of units of heroes 3, 4, 8 and 12; -1: not summoned
        std::vector<float> z;
        std::vector<bool> shielded;  // 3, 4, 8, 12 and hero 17 itself
    } cases[] = {
        {"alone with one ally", {-1, 500, -1, -1}, {0, 0, 0, 0}, {false, true, false, false, true}},
        {"most wounded first", {100, 900, 0, 400}, {0, 0, 0, 0}, {true, true, false, true, false}},
        {"full health by z", {0, 0, 0, 0}, {1.0f, 5.0f, 3.0f, 4.0f}, {false, true, true, true, false}},
        {"mixed", {0, 300, 0, 0}, {2.0f, 0.0f, 6.0f, 1.0f}, {true, true, true, false, false}},
        // A unit above its maximum health sorts below the empty slots and still takes its shield.
        {"above the maximum", {-5000, -1, -1, -1}, {0, 0, 0, 0}, {true, false, false, false, true}},
    };
    const int32_t heroes[] = {3, 4, 8, 12};
    for (const auto& c : cases) {
        // Far behind the allies and, from the next line, at full health, so that hero 17 comes
        // last among the units present.
        PvpHeroStatus* hero = Unit(17, true, Vector3(0.0f, 0.0f, -20.0f));
        hero->myCurrentHp = hero->myMaxHp;
        std::vector<PvpHeroStatus*> units;
        for (size_t i = 0; i < 4; ++i) {
            // Because -1 marks an empty slot, this table cannot describe a unit exactly one point
            // above its maximum; the last case uses 5000 above instead.
            if (c.missing[i] == -1) {
                units.push_back(nullptr);
                continue;
            }
            PvpHeroStatus* unit = Target(heroes[i], true, Vector3(0.0f, 0.0f, c.z[i]));
            unit->myCurrentHp = kPool - c.missing[i];
            units.push_back(unit);
        }
        auto* skill = Skill<PvpHero17>(hero);
        ASSERT_TRUE(skill->CanUseActive());
        ASSERT_TRUE(skill->UseHeroActive());
        // A fifth of hero 17's own maximum health, cut to a whole number; the health of the
        // shielded unit plays no part.
        const int32_t size = static_cast<int32_t>(static_cast<float>(hero->GetMaxHp()) * 0.2f);
        for (size_t i = 0; i < 4; ++i) {
            if (!units[i]) continue;
            EXPECT_EQ(units[i]->isOnHero17Active, c.shielded[i]) << c.name << " hero " << heroes[i];
            if (c.shielded[i]) {
                EXPECT_EQ(units[i]->hero17ActiveShield, size);
            }
        }
        EXPECT_EQ(hero->isOnHero17Active, c.shielded[4]) << c.name;
        for (PvpHeroStatus* unit : units)
            if (unit) Remove(unit);
        Remove(hero);
    }
}

TEST_F(PvpHeroes13To21Test, HeroSeventeenKeepsARunningShieldAndDoesNotHealItAgain) {
    mine->heroBuffIdx = 17;
    PvpHeroStatus* hero = Unit(17, true);
    PvpHeroStatus* ally = Target(3, true, Vector3(0.0f, 0.0f, 4.0f));
    ally->myCurrentHp = kPool / 2;
    // A shield of 7 is unlike the size hero 17 would give, so a replacement would show at once.
    ally->HeroActive17(7);
    // Read after the first shield, so that just a second healing could change it.
    const int32_t healed = ally->myCurrentHp;
    ASSERT_TRUE(Skill<PvpHero17>(hero)->UseHeroActive());
    EXPECT_EQ(ally->hero17ActiveShield, 7);
    EXPECT_EQ(ally->myCurrentHp, healed);
    // Skipping the ally does not cancel the skill: hero 17 still shields itself.
    EXPECT_TRUE(hero->isOnHero17Active);
    mine->heroBuffIdx = -1;
}

// ---- hero 18 ----------------------------------------------------------------------------------------

TEST_F(PvpHeroes13To21Test, HeroEighteensArrowsPierceEachUnitOnceASecondAndStopAtAWall) {
    for (const int32_t star : {1, 2, 3}) {
        PvpHeroStatus* hero = Unit(18, true, {}, star);
        // Behind the hero, so that the flying arrows never reach them by themselves.
        PvpHeroStatus* a = Target(3, false, Vector3(0.0f, 0.0f, -30.0f));
        PvpHeroStatus* b = Target(4, false, Vector3(0.0f, 0.0f, -31.0f));
        // A critical hit would change the amount, and the checks below are exact.
        hero->criticalRate = 0;
        auto* skill = Skill<PvpHero18>(hero);
        ASSERT_TRUE(skill->CanUseActive());
        // The factor is 1.3 at star 1, 1.8 at star 2 and 2.3 at star 3, with the product cut to a
        // whole number.
        const int32_t expected =
            static_cast<int32_t>(((star - 1) * 0.5f + 1.3f) * static_cast<float>(hero->GetDamage()));
        ASSERT_TRUE(skill->UseHeroActive());
        EXPECT_EQ(skill->tempDamage, expected) << "star " << star;
        ASSERT_TRUE(skill->myPassive);
        ASSERT_FALSE(skill->myPassive->bullets.empty());
        // Raw pointers into objects held by the volley. This arrow is gone by the end of the test,
        // so it must not be used after the last wait.
        PvpHero18ActiveBullet* arrow = skill->myPassive->bullets[0].get();
        PvpHero18ActiveBullet* second = skill->myPassive->bullets[1].get();
        auto body = [](PvpHeroStatus* unit) -> engine::Collider& {
            return *unit->gameObject()->GetComponent<engine::SphereCollider>();
        };
        arrow->OnTriggerEnter(body(a));
        arrow->OnTriggerEnter(body(b));
        // The one-second limit belongs to the struck unit and spans the arrows of the volley: a
        // second arrow does not hurt a again so soon, though the first arrow may still hurt b.
        second->OnTriggerEnter(body(a));
        EXPECT_EQ(Lost(a), expected) << "one hero-18 hit per unit per second";
        EXPECT_EQ(Lost(b), expected);
        StepSeconds(1.05f);
        second->OnTriggerEnter(body(a));
        EXPECT_EQ(Lost(a), 2 * expected);
        // A wall stops the arrow; a stopped arrow hurts nobody.
        engine::GameObject* wall = engine::GameObject::Create("Wall");
        wall->tag = "Wall";
        auto* wallBody = wall->AddComponent<engine::BoxCollider>();
        arrow->OnTriggerEnter(*wallBody);
        EXPECT_TRUE(arrow->isStop);
        // The last hit on b is more than a second old, so the limit per unit would allow a new
        // one. The stopped arrow is the sole reason that b loses nothing.
        arrow->OnTriggerEnter(body(b));
        EXPECT_EQ(Lost(b), expected);
        // The stopped arrow goes 1 s later, before its volley.
        StepSeconds(1.1f);
        EXPECT_FALSE(skill->myPassive->bullets[0]);
        // The volley and its other arrow are still there; a stopped arrow leaves an empty entry
        // and does not shift the ones after it.
        EXPECT_TRUE(skill->myPassive->bullets[1]);
        wall->SetActive(false);
        for (PvpHeroStatus* unit : {a, b}) Remove(unit);
        Remove(hero);
        StepSeconds(2.0f);
    }
}

TEST_F(PvpHeroes13To21Test, HeroEighteensArrowsFlyAtTwentyAlongTheirOwnDirections) {
    PvpHeroStatus* hero = Unit(18, true);
    auto* skill = Skill<PvpHero18>(hero);
    ASSERT_TRUE(skill->UseHeroActive());
    std::vector<Vector3> starts;
    // Recorded before any frame runs, so that the distance below covers the whole half second.
    for (const auto& arrow : skill->myPassive->bullets) starts.push_back(arrow->transform()->position());
    StepSeconds(0.5f);
    for (size_t i = 0; i < starts.size(); ++i) {
        PvpHero18ActiveBullet* arrow = skill->myPassive->bullets[i].get();
        const Vector3 moved = arrow->transform()->position() - starts[i];
        // 20 units a second for 0.5 s is 10. The length of the move is compared, not its z,
        // because the arrows spread to the sides.
        EXPECT_NEAR(moved.magnitude(), 10.0f, 0.5f) << "arrow " << i;
        EXPECT_GT(moved.z, 0.0f);
        EXPECT_NEAR(moved.y, 0.0f, 1e-4f);
    }
}

// ---- hero 19 ----------------------------------------------------------------------------------------

TEST_F(PvpHeroes13To21Test, HeroNineteenBombsEveryThreeSecondsWithItsStarsAmountBeforeAnyActive) {
    for (const int32_t star : {1, 2, 3}) {
        PvpHeroStatus* enemy = Target(3, false, Vector3(0.0f, 0.0f, 12.0f));
        PvpHeroStatus* hero = Unit(19, true, {}, star);
        auto* skill = Skill<PvpHero19>(hero);
        // Factors of 0.2, 0.3 and 0.4 by star. No active is used in this test, so the amount must
        // be ready before one has ever run.
        const int32_t amount =
            static_cast<int32_t>(((star - 1) * 0.1f + 0.2f) * static_cast<float>(hero->GetDamage()));
        ASSERT_GT(amount, 0);
        // Lines the three-second timer up with the clock; the frame run inside Unit may already
        // have moved it.
        skill->passiveTime = 0.0f;
        const int32_t before = Lost(enemy);
        StartClock();
        At(2.9f);
        EXPECT_EQ(Lost(enemy), before) << "star " << star;
        // The bomb leaves after 3 s and lands within about 1.2 s.
        At(4.5f);
        EXPECT_EQ(Lost(enemy) - before, amount) << "star " << star;
        // The second bomb leaves at 6 s and lands by about 7.2 s. The third would not leave before
        // 9 s, so exactly two have counted.
        At(7.5f);
        EXPECT_EQ(Lost(enemy) - before, 2 * amount);
        EXPECT_EQ(skill->calcDamage, amount);
        Remove(enemy);
        Remove(hero);
    }
}

TEST_F(PvpHeroes13To21Test, HeroNineteensBombFindsTheOnlyEnemyEvenMidLeapAndNoneWithoutEnemies) {
    PvpHeroStatus* hero = Unit(19, true);
    auto* skill = Skill<PvpHero19>(hero);
    // The timer fires at 3 s, so this start puts the periodic bomb about 1003 s away, well outside
    // the test.
    skill->passiveTime = -1000.0f;  // no periodic bomb in this count
    skill->ShootBullet();
    // Without an enemy the target is -1 and no bomb is made, not even an idle one for the pool.
    EXPECT_EQ(skill->targetIdx, -1);
    EXPECT_TRUE(skill->bullets.empty());
    PvpHeroStatus* enemy = Target(13, false, Vector3(1.0f, 0.0f, 12.0f));
    // A jump does not hide a unit from this bomb, unlike from the leap of hero 13.
    enemy->heroState = PvpHeroState::Jump;
    skill->ShootBullet();
    EXPECT_EQ(skill->targetIdx, 13);
    EXPECT_FLOAT_EQ(skill->targetPos.x, 1.0f);
    EXPECT_FLOAT_EQ(skill->targetPos.y, 0.0f);
    ASSERT_EQ(skill->bullets.size(), 1u);
    EXPECT_TRUE(skill->bullets[0]->isUsed);
    // A second bomb while the first is busy is a new one; after the first returns it is reused.
    skill->ShootBullet();
    EXPECT_EQ(skill->bullets.size(), 2u);
    // Long enough for a bomb to land and come back, so the third shot finds a free one and the
    // list stays at two.
    StepSeconds(2.8f);
    skill->ShootBullet();
    EXPECT_EQ(skill->bullets.size(), 2u);
}

TEST_F(PvpHeroes13To21Test, HeroNineteensBombardmentDropsTwentyBombsAndEndsAfterTenSeconds) {
    PvpHeroStatus* hero = Unit(19, true, {}, 2);
    auto* skill = Skill<PvpHero19>(hero);
    skill->passiveTime = -1000.0f;  // the periodic bomb stays out of this count
    PvpHeroStatus* enemy = Target(3, false, Vector3(0.0f, 0.0f, 10.0f));
    ASSERT_TRUE(skill->UseHeroActive());
    EXPECT_FALSE(skill->UseHeroActive());
    // Star 2 gives a factor of 0.3, the same as for the periodic bomb.
    const int32_t amount = static_cast<int32_t>(0.3f * static_cast<float>(hero->GetDamage()));
    EXPECT_EQ(skill->calcDamage, amount);
    StartClock();
    At(9.9f);
    EXPECT_TRUE(skill->isOnActive);
    At(10.4f);
    EXPECT_FALSE(skill->isOnActive);
    // The bombardment is over by 10.4 s, but its last bombs may still be falling; the total of 20
    // is read after they have had time to land.
    At(12.0f);
    EXPECT_EQ(Lost(enemy), 20 * amount);
    EXPECT_TRUE(skill->UseHeroActive());
}

// ---- hero 20 ----------------------------------------------------------------------------------------

TEST_F(PvpHeroes13To21Test, HeroTwentysWarCriesEachTakeBackTheirOwnBonus) {
    for (const int32_t star : {1, 2, 3}) {
        PvpHeroStatus* hero = Unit(20, true, {}, star);
        auto* skill = Skill<PvpHero20>(hero);
        const int32_t base = hero->statusInfos[0].skillPer;
        // 100, 150 and 200 for the three stars.
        const int32_t bonus = (star - 1) * 50 + 100;
        ASSERT_TRUE(skill->CanUseActive());
        ASSERT_TRUE(skill->UseHeroActive());
        StartClock();
        EXPECT_EQ(hero->statusInfos[0].skillPer - base, bonus) << "star " << star;
        // The second cry starts while the first runs and is not refused, so both bonuses add up.
        // The first ends at 10 s and takes back its own share alone; the second lasts until 14 s.
        At(4.0f);
        ASSERT_TRUE(skill->UseHeroActive());
        EXPECT_EQ(hero->statusInfos[0].skillPer - base, 2 * bonus);
        At(10.1f);
        EXPECT_EQ(hero->statusInfos[0].skillPer - base, bonus);
        At(14.1f);
        EXPECT_EQ(hero->statusInfos[0].skillPer, base);
        EXPECT_FALSE(skill->isOnActive);
        Remove(hero);
    }
}

TEST_F(PvpHeroes13To21Test, HeroTwentysWeakeningReachesEnemiesSummonedWhileItsWarCryRuns) {
    for (const int32_t buff : {-1, 20}) {
        mine->heroBuffIdx = buff;
        // The cut is 30, or 50 when the player's side has buff 20.
        const int32_t cut = buff == 20 ? 50 : 30;
        PvpHeroStatus* hero = Unit(20, true);
        PvpHeroStatus* early = Target(3, false, Vector3(0.0f, 0.0f, 10.0f));
        const int32_t earlyBase = early->statusInfos[0].skillPer;
        ASSERT_TRUE(Skill<PvpHero20>(hero)->UseHeroActive());
        EXPECT_EQ(early->statusInfos[0].skillPer - earlyBase, -cut) << "buff " << buff;
        PvpHeroStatus* late = Target(4, false, Vector3(0.0f, 0.0f, 10.0f));
        // Read after the summon and before StartDebuff, so the difference below is the work of
        // that call alone.
        const int32_t lateBase = late->statusInfos[0].skillPer;
        // The battle's summon step repeats the weakening while the war cry runs; a running one is not
        // renewed.
        hero->pvpHero->StartDebuff();
        EXPECT_EQ(late->statusInfos[0].skillPer - lateBase, -cut);
        // The repeated call must pass over a unit that is already weakened: a second cut would
        // show here as -60 or -100.
        EXPECT_EQ(early->statusInfos[0].skillPer - earlyBase, -cut);
        // Lets the war cry and its weakening run out before the next buff value is tried.
        StepSeconds(10.0f);
        Remove(early);
        Remove(late);
        Remove(hero);
    }
    mine->heroBuffIdx = -1;
}

// ---- hero 21 ----------------------------------------------------------------------------------------

TEST_F(PvpHeroes13To21Test, HeroTwentyOnesRapidFireByStarAndAFullCounterDuringItIsSpentWithoutEffect) {
    for (const int32_t star : {1, 2, 3}) {
        PvpHeroStatus* hero = Unit(21, true, {}, star);
        auto* skill = Skill<PvpHero21>(hero);
        const int32_t speed = hero->statusInfos[2].skillPer;
        ASSERT_TRUE(skill->UseHeroActive());
        EXPECT_EQ(hero->statusInfos[2].skillPer - speed, star * 15) << "star " << star;
        // Forces the case where a full counter meets a running rapid fire.
        hero->attackCount = hero->passiveSkillCnt;
        hero->UpdatePassiveSkillCnt();
        // Unlike hero 13, whose refused active keeps the counter full, hero 21 spends it: it falls
        // to zero and this swing counts as the first. The speed bonus is neither doubled nor
        // renewed.
        EXPECT_EQ(hero->attackCount, 1) << "the full counter is spent and restarts with this swing";
        EXPECT_EQ(hero->statusInfos[2].skillPer - speed, star * 15);
        StepSeconds(10.1f);
        EXPECT_EQ(hero->statusInfos[2].skillPer, speed);
        EXPECT_FALSE(skill->isOnActive);
        Remove(hero);
    }
}

TEST_F(PvpHeroes13To21Test, HeroTwentyOnesPassiveLoosesOneTwoOrSixLineShots) {
    PvpHeroStatus* hero = Unit(21, true);
    auto* skill = Skill<PvpHero21>(hero);
    EXPECT_EQ(skill->ShotLines().size(), 1u);
    // This skill entry turns the single line into a pair, side by side and 0.3 apart in x.
    hero->mySkills[15] = 1;
    const auto two = skill->ShotLines();
    ASSERT_EQ(two.size(), 2u);
    EXPECT_NEAR(two[0].first.x - two[1].first.x, 0.3f, 1e-4f);
    ASSERT_TRUE(skill->UseHeroActive());
    const auto six = skill->ShotLines();
    // The pair stays at the front of the list, and the running active appends four turned lines:
    // +30, -30, +90 and -90 degrees. In a pair, first is the starting point and second the
    // direction, so +30 degrees from +z gives x = sin 30 = 0.5 and z = cos 30, about 0.87.
    ASSERT_EQ(six.size(), 6u);
    // +30° and +90° turn the facing (+z) towards the right (+x).
    EXPECT_NEAR(six[2].second.x, 0.5f, 1e-4f);
    EXPECT_NEAR(six[2].second.z, std::sqrt(3.0f) / 2.0f, 1e-4f);
    EXPECT_NEAR(six[3].second.x, -0.5f, 1e-4f);
    EXPECT_NEAR(six[4].second.x, 1.0f, 1e-4f);
    EXPECT_NEAR(six[5].second.x, -1.0f, 1e-4f);
}

TEST_F(PvpHeroes13To21Test, HeroTwentyOnesLineShotHurtsEveryEnemyOnItsLine) {
    PvpHeroStatus* hero = Unit(21, true);
    // The enemies at z 10 and 30 share the shot's line, the third stands 3 to the side, and the
    // ally stands on the line between them. This checks piercing, width and side together.
    PvpHeroStatus* a = Target(3, false, Vector3(0.0f, 1.0f, 10.0f));
    PvpHeroStatus* b = Target(4, false, Vector3(0.0f, 1.0f, 30.0f));
    PvpHeroStatus* aside = Target(8, false, Vector3(3.0f, 1.0f, 20.0f));
    PvpHeroStatus* ally = Target(12, true, Vector3(0.0f, 1.0f, 20.0f));
    auto* skill = Skill<PvpHero21>(hero);
    PvpHero21PassiveBullet* shot = skill->GetBullet();
    ASSERT_NE(shot, nullptr);
    shot->transform()->SetPosition(Vector3(0.0f, 1.0f, 0.5f));
    shot->transform()->SetForward(Vector3(0.0f, 0.0f, 1.0f));
    // Set in motion after position and direction are in place. Of the 1000 passed here, 300
    // reaches each enemy on the line.
    shot->Init(true, 1000, 0, 0);
    // A busy shot is not handed out again.
    PvpHero21PassiveBullet* next = skill->GetBullet();
    EXPECT_NE(next, shot);
    // A tenth of a second is enough to reach the enemy at z 30 as well, and the nearer one does
    // not shield it.
    StepSeconds(0.1f);
    EXPECT_EQ(Lost(a), 300);
    EXPECT_EQ(Lost(b), 300);
    EXPECT_EQ(Lost(aside), 0);
    EXPECT_EQ(Lost(ally), 0);
    StepSeconds(0.3f);
    EXPECT_FALSE(shot->isUsed);
    // Once returned, the first shot is handed out again in preference to a new one.
    EXPECT_EQ(skill->GetBullet(), shot);
}

}  // namespace

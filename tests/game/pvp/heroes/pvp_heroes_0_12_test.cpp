// The skill classes of heroes 0 to 12 and their skill objects, at stars 1 to 3, on units built by hand
// with the classes registered as the content registers them.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <string>
#include <vector>

#include "content/pvp/heroes_0_12.h"
#include "engine/core/game_object.h"
#include "engine/core/transform.h"
#include "engine/physics/box_collider.h"
#include "engine/physics/sphere_collider.h"
#include "game/pvp/battle/pvp_castle.h"
#include "game/pvp/heroes/pvp_hero0.h"
#include "game/pvp/heroes/pvp_hero1.h"
#include "game/pvp/heroes/pvp_hero10.h"
#include "game/pvp/heroes/pvp_hero11.h"
#include "game/pvp/heroes/pvp_hero11_active.h"
#include "game/pvp/heroes/pvp_hero12.h"
#include "game/pvp/heroes/pvp_hero12_active_effect.h"
#include "game/pvp/heroes/pvp_hero1_active.h"
#include "game/pvp/heroes/pvp_hero2.h"
#include "game/pvp/heroes/pvp_hero3.h"
#include "game/pvp/heroes/pvp_hero3_active.h"
#include "game/pvp/heroes/pvp_hero4.h"
#include "game/pvp/heroes/pvp_hero4_active.h"
#include "game/pvp/heroes/pvp_hero5.h"
#include "game/pvp/heroes/pvp_hero6.h"
#include "game/pvp/heroes/pvp_hero6_buff.h"
#include "game/pvp/heroes/pvp_hero7.h"
#include "game/pvp/heroes/pvp_hero8.h"
#include "game/pvp/heroes/pvp_hero9.h"
#include "game/pvp/skills/pvp_hero_registry.h"
#include "game/pvp/units/pvp_hero_controller.h"
#include "game/pvp/units/pvp_hero_status.h"
#include "tests/game/pvp/pvp_fixture.h"

namespace {

using engine::Vector3;
using pvp_test::PvpTest;

// Far more health than the tested skills take, so the targets outlive them; it is also the
// starting value that Lost() subtracts from, and hero 12's expected drain of 100000 per star is a
// tenth of it.
constexpr int32_t kHp = 1000000;

// Shared ground for the tests. Units come from Unit(), projectiles are found with Live() and given
// contacts by calling OnTriggerEnter directly, and Remove() frees a hero index for the next case
// of a loop. Because the contacts are made by hand, targets usually stand well off the flight
// paths.
class PvpHeroes0To12Test : public PvpTest {
protected:
    PvpHeroes0To12Test() {
        // The classes have to be registered before any unit is made, because a unit made without
        // its entry would not carry the skill object that the tests cast to. The destructor clears
        // the registry, so nothing registered here reaches the next test.
        content::pvp::RegisterPvpHeroes0To12();
        BuildBattle();
        manager->gameState = PvpGameState::Start;
    }
    ~PvpHeroes0To12Test() override { PvpHeroRegistry::Clear(); }

    // A unit with a large health pool, no dodge, a small body on the units' layer (so that areas find
    // it) and, when asked, a controller that only answers target questions.
    PvpHeroStatus* Unit(int32_t hero, bool isMine, Vector3 at = {}, int32_t star = 1,
                        bool controller = false) {
        // MakeUnit gives the unit the health of its hero and star; the lines below overwrite it
        // with kHp. A test that needs the real figure has to read it from MakeUnit directly, as
        // the one for hero 12 does.
        PvpHeroStatus* unit = MakeUnit(hero, isMine, at, star);
        unit->myDodgeRate = 0;
        unit->myMaxHp = unit->myCurrentHp = kHp;
        unit->gameObject()->layer = 11;
        unit->gameObject()->AddComponent<engine::SphereCollider>()->radius = 0.05f;
        // The own side looks along +z and the enemy along -z, so shots of an own hero at the
        // origin fly towards greater z.
        unit->transform()->SetForward(Vector3(0.0f, 0.0f, isMine ? 1.0f : -1.0f));
        if (controller) {
            auto* brain = unit->gameObject()->AddComponent<PvpHeroController>();
            brain->myStatus = unit;
            // Disabled so that the brain does not move the unit or start attacks by itself while
            // time is stepped; the skill can still ask it for a target.
            brain->SetEnabled(false);
            unit->myController = brain;
        }
        return unit;
    }
    template <typename T>
    static T* Skill(PvpHeroStatus* unit) {
        // Gives null when the unit's skill is of another class. Callers dereference the result at
        // once, so T has to match the hero index.
        return dynamic_cast<T*>(unit->pvpHero.get());
    }
    // Only meaningful for a unit that started at kHp and has not been healed; tests that set their
    // own health compare myCurrentHp instead.
    static int32_t Lost(const PvpHeroStatus* unit) { return kHp - unit->myCurrentHp; }
    // Takes a unit off the field so that the next case may use its hero index again.
    void Remove(PvpHeroStatus* unit) {
        (unit->isMyHero ? mine : other)->summonedHero[static_cast<size_t>(unit->heroIdx)] = nullptr;
        // The object is switched off, not destroyed. Clearing the slot above is what frees the
        // index; switching the object off keeps its body out of the next case's areas.
        unit->gameObject()->SetActive(false);
    }
    // Death comes through Damaged and not by clearing isLiving, so the unit's own death handling
    // runs; the tests that expect effects to hide and sequences to stop depend on that. A failed
    // ASSERT in here leaves only this helper, and the calling test goes on.
    void Kill(PvpHeroStatus* unit) {
        unit->myCurrentHp = 1;
        unit->Damaged(-1, 1.0f, PvpHeroStatus::kSkillHit, 10, 0, 0, 0);
        ASSERT_FALSE(unit->isLiving);
    }
    // Counts an object once at most, in the order of AllObjects(). Tests use the size to see which
    // projectiles are still there, and some take element 0 as the first one fired.
    template <typename T>
    std::vector<T*> Live() {
        std::vector<T*> found;
        for (engine::GameObject* object : AllObjects()) {
            if (T* part = object->GetComponent<T>()) found.push_back(part);
        }
        return found;
    }
    // Makes something to touch that is not a unit. The tag is "Wall" or "PvpCastle"; for a castle
    // the caller adds the PvpCastle component and sets its side before passing the collider on.
    engine::Collider& Tagged(const char* tag) {
        engine::GameObject* object = engine::GameObject::Create(tag);
        object->tag = tag;
        // Far from every flight, so that only the contacts the test makes reach it.
        object->transform()->SetPosition(Vector3(500.0f, 0.0f, 500.0f));
        return *object->AddComponent<engine::BoxCollider>();
    }
};

TEST_F(PvpHeroes0To12Test, EveryHeroHasItsClassAndCounterType) {
    for (int32_t hero = 0; hero <= 12; ++hero) {
        PvpHeroStatus* unit = Unit(hero, true);
        const PvpHero* skill = unit->pvpHero.get();
        ASSERT_NE(skill, nullptr);
        // typeid on the dereferenced pointer gives the dynamic type, so a hero that fell back to
        // the plain PvpHero base class fails here even though its pointer is not null.
        EXPECT_NE(typeid(*skill), typeid(PvpHero)) << "hero " << hero;
        EXPECT_EQ(unit->pvpHero->passiveType, hero == 7 || hero == 10 ? 0 : 1) << "hero " << hero;
    }
}

TEST_F(PvpHeroes0To12Test, HeroZeroBoostsTheLivingUnitsOfItsAttackTypeByTenPercentPerStar) {
    for (const int32_t star : {1, 2, 3}) {
        PvpHeroStatus* hero = Unit(0, true, {}, star);
        // One ally of hero 0's attack type, one of another, one of its type that is dead.
        PvpHeroStatus *same = nullptr, *otherType = nullptr, *dead = nullptr;
        // Sorts nine further heroes by attack type: the first match becomes the living ally, the
        // second match is killed before the active is used, and the first mismatch becomes the
        // control. The rest stay on the field unchecked.
        for (int32_t idx = 13; idx <= 21; ++idx) {
            PvpHeroStatus* unit = Unit(idx, true);
            if (unit->attackType == hero->attackType && !same) {
                same = unit;
            } else if (unit->attackType == hero->attackType && !dead) {
                dead = unit;
                Kill(dead);
            } else if (unit->attackType != hero->attackType && !otherType) {
                otherType = unit;
            }
        }
        // The dead ally is left out of this check because the roster may hold just one further
        // hero of the type; its expectation below is skipped in that case.
        ASSERT_TRUE(same && otherType);
        // Taken from the hero but also used for both allies, so the test relies on all three
        // starting with the same value in this stat.
        const int32_t base = hero->statusInfos[0].skillPer;
        ASSERT_TRUE(hero->pvpHero->CanUseActive());
        ASSERT_TRUE(hero->pvpHero->UseHeroActive());
        EXPECT_EQ(Skill<PvpHero0>(hero)->activeUpPer, 10 * star);
        // Measured as a difference from the value before use: 10, 20 and 30 points for stars 1, 2
        // and 3.
        EXPECT_EQ(hero->statusInfos[0].skillPer - base, 10 * star) << "star " << star;
        EXPECT_EQ(same->statusInfos[0].skillPer - base, 10 * star);
        EXPECT_EQ(otherType->statusInfos[0].skillPer, base);
        if (dead) {
            EXPECT_FALSE(dead->isOnHero0Active);
        }
        EXPECT_TRUE(Skill<PvpHero0>(hero)->activeEffect->activeSelf());
        // Death has to hide the effect and also close both ways into the active, the question and
        // the use.
        Kill(hero);
        EXPECT_FALSE(Skill<PvpHero0>(hero)->activeEffect->activeSelf());
        EXPECT_FALSE(hero->pvpHero->CanUseActive());
        EXPECT_FALSE(hero->pvpHero->UseHeroActive());
        // All nine indices are made again for the next star, so every slot has to be freed, the
        // dead ally's included.
        for (int32_t idx = 13; idx <= 21; ++idx) Remove(mine->Hero(idx));
        Remove(hero);
    }
}

TEST_F(PvpHeroes0To12Test, HeroZeroAloneBoostsOnlyItself) {
    PvpHeroStatus* hero = Unit(0, true);
    // An enemy stands on the field to show that the boost stays on the hero's own side; with no
    // ally present the hero itself must still get it.
    PvpHeroStatus* enemy = Unit(hero->heroIdx + 13, false);
    ASSERT_TRUE(hero->pvpHero->UseHeroActive());
    EXPECT_TRUE(hero->isOnHero0Active);
    EXPECT_FALSE(enemy->isOnHero0Active);
}

TEST_F(PvpHeroes0To12Test, HeroOnesArrowsPoisonTheFirstEnemyTheyTouchAndStopAtWalls) {
    for (const int32_t star : {1, 2, 3}) {
        for (const int32_t buff : {-1, 1}) {
            // The choice is set before the unit is made, because a hero may read it when it is
            // summoned, as hero 10 does. The value -1 stands for no choice.
            mine->heroBuffIdx = buff;
            PvpHeroStatus* hero = Unit(1, true, {}, star);
            // Off the arrows' lines, so that only the contacts the test makes reach them.
            PvpHeroStatus* a = Unit(13, false, {3.0f, 0.0f, 5.0f});
            PvpHeroStatus* b = Unit(14, false, {3.0f, 0.0f, 6.0f});
            ASSERT_TRUE(hero->pvpHero->UseHeroActive());
            const std::vector<PvpHero1Active*> volleys = Live<PvpHero1Active>();
            ASSERT_EQ(volleys.size(), 1u);
            ASSERT_EQ(volleys[0]->arrows.size(), 5u);
            PvpHero1ActiveBullet* first = volleys[0]->arrows[0].get();
            PvpHero1ActiveBullet* second = volleys[0]->arrows[1].get();
            // Star factor times damage, cut to a whole number. With 100 here the target should
            // have lost 130 after the contact, 100 from the hit and 30 from the first tick; the
            // tolerance of 1 covers the separate rounding of the two parts.
            const int32_t expected =
                static_cast<int32_t>(hero->pvpHero->StarMultiplier() * hero->GetDamage());
            first->OnTriggerEnter(*a->gameObject()->GetComponent<engine::SphereCollider>());
            // An arrow hits one unit only.
            first->OnTriggerEnter(*b->gameObject()->GetComponent<engine::SphereCollider>());
            // The hit and the poison's first tick of 30 %.
            EXPECT_NEAR(Lost(a), 1.3f * static_cast<float>(expected), 1.0f) << "star " << star;
            // The second unit was touched by an arrow already spent on the first one, so it must
            // be unharmed.
            EXPECT_EQ(Lost(b), 0);
            EXPECT_TRUE(a->isPoison);
            // The poison itself comes with or without the buff; this flag marks the target only
            // when the side has chosen hero 1's buff.
            EXPECT_EQ(a->isOnHeroBuff1, buff == 1);
            // An own unit and an own castle are passed; a wall stops the arrow without harm.
            second->OnTriggerEnter(*hero->gameObject()->GetComponent<engine::SphereCollider>());
            // Touching the hero that fired it must not use the arrow up, otherwise the wall
            // contact that follows would prove nothing.
            EXPECT_FALSE(second->isStop);
            second->OnTriggerEnter(Tagged("Wall"));
            EXPECT_TRUE(second->isStop);
            // A contact after the wall: the stopped arrow still exists for a while, but it must
            // not hurt anyone in that time.
            second->OnTriggerEnter(*b->gameObject()->GetComponent<engine::SphereCollider>());
            EXPECT_EQ(Lost(b), 0);
            EXPECT_TRUE(second->hitEffect->activeSelf());
            EXPECT_FALSE(second->skillEffect->activeSelf());
            // Two of the five arrows have been stopped and vanish about a second later, which
            // leaves three. After 2.1 seconds in all the volley object is gone as well.
            StepSeconds(1.1f);
            EXPECT_EQ(Live<PvpHero1ActiveBullet>().size(), 3u);
            StepSeconds(1.0f);
            EXPECT_TRUE(Live<PvpHero1Active>().empty());
            Remove(hero);
            Remove(a);
            Remove(b);
        }
    }
}

TEST_F(PvpHeroes0To12Test, HeroOnesFreeArrowsFlyAlongTheirOwnDirections) {
    PvpHeroStatus* hero = Unit(1, true);
    ASSERT_TRUE(hero->pvpHero->UseHeroActive());
    PvpHero1Active* volley = Live<PvpHero1Active>().at(0);
    // Positions are copied before time is stepped, since the arrows' transforms change under the
    // test.
    std::vector<Vector3> starts;
    for (const auto& arrow : volley->arrows) starts.push_back(arrow->transform()->position());
    StepSeconds(0.5f);
    for (size_t i = 0; i < volley->arrows.size(); ++i) {
        const Vector3 moved = volley->arrows[i]->transform()->position() - starts[i];
        // 15 units in half a second is a speed of 30 units per second; the tolerance of 1 allows
        // for the frame steps.
        EXPECT_NEAR(moved.magnitude(), 15.0f, 1.0f) << "arrow " << i;
        // Compares directions and not lengths: the difference of two unit vectors is close to zero
        // only if the arrow kept to its moveDir.
        EXPECT_NEAR((moved.normalized() - volley->arrows[i]->moveDir).magnitude(), 0.0f, 1e-3f);
        EXPECT_GT(moved.z, 0.0f);
    }
}

TEST_F(PvpHeroes0To12Test, HeroTwoGivesTenGoldPerStarToItsSide) {
    for (const bool isMine : {true, false}) {
        for (const int32_t star : {1, 2, 3}) {
            PvpHeroStatus* hero = Unit(2, isMine, {}, star);
            PvpPlayerInfo* side = isMine ? mine : other;
            PvpPlayerInfo* enemy = isMine ? other : mine;
            // Gold carries over from one case to the next, so both purses are read just before the
            // use and only the change is compared.
            const int32_t gold = side->GetGold(), enemyGold = enemy->GetGold();
            ASSERT_TRUE(hero->pvpHero->UseHeroActive());
            EXPECT_EQ(side->GetGold() - gold, 10 * star);
            EXPECT_EQ(enemy->GetGold(), enemyGold);
            EXPECT_TRUE(Skill<PvpHero2>(hero)->passiveEffect->activeSelf());
            // The effect that the use switched on has to go with the hero, for either side.
            Kill(hero);
            EXPECT_FALSE(Skill<PvpHero2>(hero)->passiveEffect->activeSelf());
            Remove(hero);
        }
    }
}

TEST_F(PvpHeroes0To12Test, HeroThreesBoltsMirrorEachOtherWithItsBuffAndBlastOnceAfterTheirDelay) {
    for (const int32_t star : {1, 2, 3}) {
        for (const int32_t buff : {-1, 3}) {
            mine->heroBuffIdx = buff;
            PvpHeroStatus* hero = Unit(3, true, {}, star);
            // Both enemies wait far to the side, clear of the bolt, and are moved next to it only
            // once it is armed.
            PvpHeroStatus* near = Unit(13, false, {50, 0, 0});
            PvpHeroStatus* far = Unit(14, false, {60, 0, 0});
            ASSERT_TRUE(hero->pvpHero->UseHeroActive());
            const std::vector<PvpHero3Active*> bolts = Live<PvpHero3Active>();
            // The buff adds a second bolt. The checks below take the bolts in firing order,
            // direction type 0 first and then 1.
            ASSERT_EQ(bolts.size(), buff == 3 ? 2u : 1u);
            PvpHero3Active* bolt = bolts[0];
            EXPECT_EQ(bolt->dirType, 0);
            // The path: a 4-unit segment along the lane with control points 45° to each side at height 1.
            EXPECT_NEAR((bolt->posArr[3] - bolt->posArr[0]).magnitude(), 4.0f, 1e-4f);
            // The control points lie 45° off the lane, level with the middle of the segment, so
            // their distance is 2 / cos 45°, about 2.83 units.
            EXPECT_NEAR(bolt->dis, 4.0f * 0.5f / std::cos(3.14159265f / 4.0f), 1e-4f);
            EXPECT_FLOAT_EQ(bolt->posArr[1].y, 1.0f);
            // The first control point lies to the left of the start and the second to the right,
            // which bends the path into an S.
            EXPECT_LT(bolt->posArr[1].x, bolt->posArr[0].x);
            EXPECT_GT(bolt->posArr[2].x, bolt->posArr[0].x);
            if (buff == 3) {
                EXPECT_EQ(bolts[1]->dirType, 1);
                // The second bolt swaps the sides: its first direction is the other's second one,
                // so its first control point falls on the other's second control point and the two
                // paths cross.
                EXPECT_NEAR((bolts[1]->dir1 - bolt->dir2).magnitude(), 0.0f, 1e-5f);
                EXPECT_NEAR((bolts[1]->posArr[1] - bolt->posArr[2]).magnitude(), 0.0f, 1e-4f);
            }
            // Near and far enemies around where the bolt bursts; contacts before 0.3 s do nothing.
            bolt->OnTriggerEnter(*near->gameObject()->GetComponent<engine::SphereCollider>());
            // The early contact is dropped and not kept for later, so the bolt must still be
            // flying and the unit unhurt.
            EXPECT_EQ(Lost(near), 0);
            EXPECT_FALSE(bolt->isStop);
            StepSeconds(0.35f);
            EXPECT_TRUE(bolt->endDelay);
            // The enemies are placed from the bolt's present position before the contact, because
            // the blast looks for units at that moment. One unit down and 2 ahead is about 2.24
            // away and is hit; one down and 3.5 ahead is about 3.64 away and is not.
            const Vector3 burst = bolt->transform()->position();
            near->transform()->SetPosition(burst + Vector3(0.0f, -1.0f, 2.0f));
            far->transform()->SetPosition(burst + Vector3(0.0f, -1.0f, 3.5f));
            bolt->OnTriggerEnter(*near->gameObject()->GetComponent<engine::SphereCollider>());
            const int32_t expected =
                static_cast<int32_t>(hero->pvpHero->StarMultiplier() * hero->GetDamage());
            EXPECT_EQ(Lost(near), expected) << "star " << star;
            EXPECT_EQ(Lost(far), 0);
            EXPECT_TRUE(bolt->isStop);
            // Once only.
            bolt->OnTriggerEnter(Tagged("Wall"));
            EXPECT_EQ(Lost(near), expected);
            StepSeconds(1.1f);
            // The burst bolt is gone after its hit effect, while the buff's second bolt touched
            // nothing and is still flying.
            EXPECT_EQ(Live<PvpHero3Active>().size(), buff == 3 ? 1u : 0u);
            // The leftover bolt would be counted by Live() in the next case, so it is destroyed by
            // hand, with a frame stepped to let the destruction take effect.
            for (PvpHero3Active* left : Live<PvpHero3Active>()) engine::Destroy(left->gameObject());
            StepFrames(1);
            Remove(hero);
            Remove(near);
            Remove(far);
        }
    }
}

TEST_F(PvpHeroes0To12Test, HeroThreesBoltWeavesOnInSegmentsAndAnEnemyCastleStopsIt) {
    PvpHeroStatus* hero = Unit(3, true);
    ASSERT_TRUE(hero->pvpHero->UseHeroActive());
    PvpHero3Active* bolt = Live<PvpHero3Active>().at(0);
    const float startZ = bolt->transform()->position().z;
    StepSeconds(3.0f);
    EXPECT_GT(bolt->count, 0);
    // The path starts with four points and gains one for each step of count, so a count of 2 goes
    // with six points.
    EXPECT_EQ(bolt->posArr.size(), static_cast<size_t>(bolt->count) + 4u);
    // More than 4 units of travel means that the bolt has gone beyond its first segment.
    EXPECT_GT(bolt->transform()->position().z, startZ + 4.0f);
    // Its own castle is passed; the enemy's ends the flight with a burst.
    engine::Collider& own = Tagged("PvpCastle");
    // The side is set before the contact because the bolt decides by it: the same tag lets the
    // bolt through or stops it.
    own.gameObject()->AddComponent<PvpCastle>()->isMyCastle = true;
    bolt->OnTriggerEnter(own);
    EXPECT_FALSE(bolt->isStop);
    engine::Collider& theirs = Tagged("PvpCastle");
    theirs.gameObject()->AddComponent<PvpCastle>()->isMyCastle = false;
    bolt->OnTriggerEnter(theirs);
    EXPECT_TRUE(bolt->isStop);
    EXPECT_FALSE(bolt->isUsed);
    EXPECT_FALSE(bolt->canDamaged);
}

TEST_F(PvpHeroes0To12Test, HeroFoursBoltHitsEveryEnemyItPassesAndGrowsWithItsBuff) {
    for (const int32_t star : {1, 2, 3}) {
        for (const int32_t buff : {-1, 4}) {
            mine->heroBuffIdx = buff;
            PvpHeroStatus* hero = Unit(4, true, {}, star);
            // Standing 50 units to the side, the enemies are hit only by the contacts made below,
            // in that order, and the growth with the buff depends on the order.
            std::vector<PvpHeroStatus*> enemies{Unit(13, false, {50, 0, 5}), Unit(14, false, {50, 0, 6}),
                                                Unit(15, false, {50, 0, 7})};
            ASSERT_TRUE(hero->pvpHero->UseHeroActive());
            PvpHero4Active* bolt = Live<PvpHero4Active>().at(0);
            bolt->OnTriggerEnter(*enemies[0]->gameObject()->GetComponent<engine::SphereCollider>());
            EXPECT_EQ(Lost(enemies[0]), 0) << "unarmed";
            // Long enough for the bolt to arm; the contact made before this had no effect.
            StepSeconds(0.15f);
            // The damage of the first hit. With the buff each later enemy takes 20 % of this base
            // more than the one before, so a base of 100 gives 100, 120 and 140.
            const int32_t base = static_cast<int32_t>(hero->pvpHero->StarMultiplier() * hero->GetDamage());
            for (PvpHeroStatus* enemy : enemies) {
                bolt->OnTriggerEnter(*enemy->gameObject()->GetComponent<engine::SphereCollider>());
            }
            // A wall does not stop it.
            bolt->OnTriggerEnter(Tagged("Wall"));
            for (size_t i = 0; i < enemies.size(); ++i) {
                const float factor = buff == 4 ? 1.0f + 0.2f * static_cast<float>(i) : 1.0f;
                EXPECT_NEAR(Lost(enemies[i]), factor * static_cast<float>(base), 1.0f)
                    << "star " << star << " buff " << buff << " hit " << i;
            }
            EXPECT_FALSE(bolt->isStop);
            // Neither units nor the wall ended the flight, so it is time that does: by 2.15
            // seconds the bolt has stopped and shows its hit effect, and a second later it is
            // gone.
            StepSeconds(2.0f);
            EXPECT_TRUE(bolt->isStop);
            EXPECT_TRUE(bolt->hitEffect->activeSelf());
            StepSeconds(1.0f);
            EXPECT_TRUE(Live<PvpHero4Active>().empty());
            Remove(hero);
            for (PvpHeroStatus* enemy : enemies) Remove(enemy);
        }
    }
}

TEST_F(PvpHeroes0To12Test, HeroFiveHealsItsShareOverFiveSecondsAndRefusesWhileItRuns) {
    const struct {
        int32_t star;
        int32_t buff;
        int32_t percent;  // of max health over the whole recovery
    } cases[] = {{1, -1, 30}, {2, -1, 40}, {3, -1, 50}, {1, 5, 60}, {2, 5, 80}, {3, 5, 100}};
    for (const auto& c : cases) {
        mine->heroBuffIdx = c.buff;
        PvpHeroStatus* hero = Unit(5, true, {}, c.star);
        // With this maximum one percent is 1000 points, and starting from 1 health leaves room for
        // all but one point of a full recovery.
        hero->myMaxHp = 100000;
        hero->myCurrentHp = 1;
        PvpHero* skill = hero->pvpHero.get();
        // This hero's active goes through HeroActive2, the call made when it is hit, and not
        // through UseHeroActive.
        ASSERT_TRUE(skill->HeroActive2());
        EXPECT_TRUE(skill->isOnActive);
        EXPECT_FALSE(skill->HeroActive2()) << "a second hit during the recovery";
        StepSeconds(2.5f);
        EXPECT_FALSE(skill->HeroActive2());
        StepSeconds(2.7f);
        EXPECT_FALSE(skill->isOnActive);
        // The full heal of 100000 at star 3 with the buff is capped by the maximum, so from 1
        // health only 99999 can be gained.
        EXPECT_EQ(hero->myCurrentHp - 1, std::min(c.percent * 1000, 100000 - 1))
            << "star " << c.star << " buff " << c.buff;
        EXPECT_FALSE(Skill<PvpHero5>(hero)->passiveEffect->activeSelf());
        Remove(hero);
    }
}

TEST_F(PvpHeroes0To12Test, HeroFivesDeathStopsItsRecovery) {
    PvpHeroStatus* hero = Unit(5, true);
    hero->myMaxHp = 100000;
    hero->myCurrentHp = 50000;
    ASSERT_TRUE(hero->pvpHero->HeroActive2());
    StepSeconds(1.0f);
    Kill(hero);
    EXPECT_FALSE(hero->pvpHero->isOnActive);
    // The flag alone would not show that the sequence has ended; one still running could go on
    // healing a dead unit.
    EXPECT_FALSE(Skill<PvpHero5>(hero)->activeRoutine.running());
    EXPECT_FALSE(hero->pvpHero->HeroActive2());
}

// Heroes whose active refuses (hero 5 through the swing, hero 7 while its boost runs) keep a full
// counter through any number of swings.
TEST_F(PvpHeroes0To12Test, ARefusingActiveKeepsTheCounterFull) {
    for (const int32_t hero : {5, 9, 7}) {
        PvpHeroStatus* unit = Unit(hero, true);
        if (hero == 7) {
            // A full counter of 3 out of 3 makes this swing fire the boost. The counter then
            // stands at 1 and not at 0.
            unit->passiveSkillCnt = 3;
            unit->attackCount = 3;
            unit->UpdatePassiveSkillCnt();  // fires the boost: the counter restarts
            EXPECT_EQ(unit->attackCount, 1);
            ASSERT_TRUE(unit->pvpHero->isOnActive);
        }
        unit->passiveSkillCnt = 3;
        unit->attackCount = 3;
        // Four swings on a full counter would show both mistakes, counting on past 3 and starting
        // over although nothing fired. No time passes here, so hero 7's boost is still running.
        for (int32_t swing = 0; swing < 4; ++swing) unit->UpdatePassiveSkillCnt();
        EXPECT_EQ(unit->attackCount, 3) << "hero " << hero;
        if (hero == 7) {
            // Once the boost has ended, the next swing fires again.
            StepSeconds(3.1f);
            unit->UpdatePassiveSkillCnt();
            EXPECT_EQ(unit->attackCount, 1);
        }
    }
}

TEST_F(PvpHeroes0To12Test, HeroSixFreezesTheEnemiesAroundItsAimForItsStarTime) {
    for (const int32_t star : {1, 2, 3}) {
        // The controller is needed because CanUseActive looks for a target through it.
        PvpHeroStatus* hero = Unit(6, true, {}, star, true);
        EXPECT_FALSE(hero->pvpHero->CanUseActive()) << "no enemy";
        PvpHeroStatus* aim = Unit(13, false, {0, 0, 6});
        // About 1.3 units from the aim and so inside the frozen area; the third enemy is 3 units
        // from the aim and outside it.
        PvpHeroStatus* beside = Unit(14, false, {1.2f, 0, 6.5f});
        PvpHeroStatus* far = Unit(15, false, {0, 0, 9});
        ASSERT_TRUE(hero->pvpHero->CanUseActive());
        // CanUseActive does more than answer: it stores the aim that UseHeroActive then works on,
        // so it has to be called first.
        EXPECT_EQ(Skill<PvpHero6>(hero)->tempHero.get(), aim);
        ASSERT_TRUE(hero->pvpHero->UseHeroActive());
        EXPECT_FALSE(aim->iced);
        StepSeconds(0.25f);
        // 1, 1.5 and 2 seconds for stars 1, 2 and 3.
        const float iceTime = 1.0f + 0.5f * static_cast<float>(star - 1);
        EXPECT_FLOAT_EQ(Skill<PvpHero6>(hero)->iceTime, iceTime);
        for (PvpHeroStatus* unit : {aim, beside}) {
            EXPECT_TRUE(unit->iced) << "star " << star;
            // The freeze hurts by the hero's plain damage; the star lengthens only the time.
            EXPECT_EQ(Lost(unit), hero->GetDamage());
        }
        EXPECT_FALSE(far->iced);
        // The freeze sets in a moment after the use. For star 1 the aim must still be frozen 1.1
        // seconds after the use and free again at 1.3.
        StepSeconds(iceTime - 0.15f);
        EXPECT_TRUE(aim->iced);
        StepSeconds(0.2f);
        EXPECT_FALSE(aim->iced);
        Remove(hero);
        Remove(aim);
        Remove(beside);
        Remove(far);
    }
}

TEST_F(PvpHeroes0To12Test, HeroSixsDeathWithItsBuffFreezesTheUnitsAroundItTwoSecondsLater) {
    for (const int32_t buff : {-1, 6}) {
        mine->heroBuffIdx = buff;
        PvpHeroStatus* hero = Unit(6, true, {0, 0, 5});
        PvpHeroStatus* near = Unit(13, false, {0, 0, 8});  // squared distance 9
        PvpHeroStatus* edge = Unit(14, false, {1, 0, 8});  // squared distance 10: outside
        PvpHeroStatus* jumping = Unit(15, false, {0, 0, 6});
        // This unit is only 1 unit away, well within reach, so its jump alone is what spares it.
        jumping->heroState = PvpHeroState::Jump;
        Kill(hero);
        // The two steps bracket the delay: nothing at 1.9 seconds, frozen at 2.1.
        StepSeconds(1.9f);
        EXPECT_FALSE(near->iced);
        StepSeconds(0.2f);
        EXPECT_EQ(near->iced, buff == 6) << "buff " << buff;
        EXPECT_FALSE(edge->iced);
        EXPECT_FALSE(jumping->iced);
        // Unlike the active, this freeze does no damage.
        EXPECT_EQ(Lost(near), 0);
        StepSeconds(2.1f);
        EXPECT_TRUE(Live<PvpHeroBuff6>().empty());
        Remove(hero);
        Remove(near);
        Remove(edge);
        Remove(jumping);
    }
}

TEST_F(PvpHeroes0To12Test, HeroSevenSpeedsItselfUpForStarPlusTwoSeconds) {
    for (const int32_t star : {1, 2, 3}) {
        for (const int32_t buff : {-1, 7}) {
            mine->heroBuffIdx = buff;
            PvpHeroStatus* hero = Unit(7, true, {}, star, true);
            // With the buff at star 1 the hero stands alone, so the case of no ally to share with
            // is run too; the other five cases have one ally.
            PvpHeroStatus* ally = buff == 7 && star == 1 ? nullptr : Unit(13, true, {0, 0, 2});
            const int32_t speed = hero->statusInfos[2].skillPer;
            const int32_t allySpeed = ally ? ally->statusInfos[2].skillPer : 0;
            ASSERT_TRUE(hero->pvpHero->UseHeroActive());
            // The gain is 30 at every star; a higher star makes it last longer, 3, 4 and 5
            // seconds.
            EXPECT_EQ(hero->statusInfos[2].skillPer - speed, 30);
            // A second use during the boost is refused, so the gain cannot add up.
            EXPECT_FALSE(hero->pvpHero->UseHeroActive());
            if (ally) {
                EXPECT_EQ(ally->statusInfos[2].skillPer - allySpeed, buff == 7 ? 30 : 0) << "star " << star;
            }
            StepSeconds(static_cast<float>(star + 2) - 0.1f);
            EXPECT_TRUE(hero->pvpHero->isOnActive);
            EXPECT_TRUE(Skill<PvpHero7>(hero)->passiveEffect->activeSelf());
            StepSeconds(0.2f);
            EXPECT_FALSE(hero->pvpHero->isOnActive) << "star " << star;
            // The end takes back exactly what the start added.
            EXPECT_EQ(hero->statusInfos[2].skillPer, speed);
            Remove(hero);
            if (ally) Remove(ally);
        }
    }
}

// Death stops a lasting active where it stands: the flag clears, the effect hides and the stat is not
// taken back by the stopped sequence (the next summon rebuilds it).
TEST_F(PvpHeroes0To12Test, DeathStopsTheBoostOfHeroSevenAndTheGuardOfHeroNine) {
    for (const int32_t idx : {7, 9}) {
        PvpHeroStatus* hero = Unit(idx, true);
        // Hero 7 raises stat 2 through UseHeroActive, hero 9 stat 5 through HeroActive2; at star 1
        // both add 30.
        const int32_t stat = idx == 7 ? 2 : 5;
        const int32_t before = hero->statusInfos[stat].skillPer;
        ASSERT_TRUE(idx == 7 ? hero->pvpHero->UseHeroActive() : hero->pvpHero->HeroActive2());
        StepSeconds(1.0f);
        Kill(hero);
        EXPECT_FALSE(hero->pvpHero->isOnActive) << "hero " << idx;
        // Well past the 3 seconds either active would have lasted, so a sequence that had survived
        // the death would have lowered the stat by now.
        StepSeconds(5.0f);
        EXPECT_EQ(hero->statusInfos[stat].skillPer - before, 30) << "hero " << idx;
        const engine::Ref<engine::GameObject>& effect =
            idx == 7 ? Skill<PvpHero7>(hero)->passiveEffect : Skill<PvpHero9>(hero)->activeEffect;
        EXPECT_FALSE(effect->activeSelf());
        // Calling it again, as the end of the battle does, changes nothing.
        hero->pvpHero->DeadHero();
        EXPECT_FALSE(hero->pvpHero->isOnActive);
    }
}

TEST_F(PvpHeroes0To12Test, HeroEightCharmsItsLivingAimAndRefusesALostOne) {
    for (const int32_t star : {1, 2, 3}) {
        PvpHeroStatus* hero = Unit(8, true, {}, star, true);
        PvpHeroStatus* aim = Unit(13, false, {0, 0, 4});
        ASSERT_TRUE(hero->pvpHero->CanUseActive());
        ASSERT_TRUE(hero->pvpHero->UseHeroActive());
        EXPECT_TRUE(aim->isCharm);
        // Expected damagDecreasFloat on the charmed unit for stars 1, 2 and 3.
        const float strength[] = {1.2f, 1.5f, 2.0f};
        EXPECT_FLOAT_EQ(aim->damagDecreasFloat, strength[star - 1]) << "star " << star;
        // The first aim leaves the field so that the next search can find only the new unit.
        Remove(aim);
        // An aim that jumps or dies before the release frame.
        for (const bool dies : {false, true}) {
            PvpHeroStatus* lost = Unit(14, false, {0, 0, 4});
            // The aim is stored while it is still valid and spoilt afterwards, so UseHeroActive
            // has to check it again and not trust the earlier answer.
            ASSERT_TRUE(hero->pvpHero->CanUseActive());
            if (dies) {
                Kill(lost);
            } else {
                lost->heroState = PvpHeroState::Jump;
            }
            EXPECT_FALSE(hero->pvpHero->UseHeroActive());
            EXPECT_FALSE(lost->isCharm);
            Remove(lost);
        }
        Remove(hero);
    }
}

TEST_F(PvpHeroes0To12Test, HeroNineGuardsThirtyPercentPerStarForThreeSeconds) {
    for (const int32_t star : {1, 2, 3}) {
        for (const int32_t buff : {-1, 9}) {
            mine->heroBuffIdx = buff;
            PvpHeroStatus* hero = Unit(9, true, {}, star);
            const int32_t decrease = hero->statusInfos[5].skillPer;
            ASSERT_TRUE(hero->pvpHero->HeroActive2());
            // 30, 60 and 90 points for stars 1, 2 and 3; the duration stays at 3 seconds for all
            // of them.
            EXPECT_EQ(hero->statusInfos[5].skillPer - decrease, 30 * star);
            EXPECT_FALSE(hero->pvpHero->HeroActive2());
            // The second effect shows only when the side has chosen this hero's buff.
            EXPECT_EQ(Skill<PvpHero9>(hero)->heroBuffEffetc->activeSelf(), buff == 9);
            StepSeconds(2.9f);
            EXPECT_TRUE(hero->pvpHero->isOnActive);
            StepSeconds(0.2f);
            EXPECT_FALSE(hero->pvpHero->isOnActive);
            EXPECT_EQ(hero->statusInfos[5].skillPer, decrease) << "star " << star;
            EXPECT_FALSE(Skill<PvpHero9>(hero)->activeEffect->activeSelf());
            Remove(hero);
        }
    }
}

TEST_F(PvpHeroes0To12Test, HeroTensBurstHurtsTheEnemiesAroundItByStarAndItsBuffWidensItForGood) {
    for (const int32_t star : {1, 2, 3}) {
        for (const bool buffed : {false, true}) {
            PvpHeroStatus* hero = Unit(10, true, {}, star);
            // Here the choice comes after the unit is made, so SetHeroBuff is called by hand to
            // apply it. It multiplies the range by 1.5, from 3.5 to 5.25.
            mine->heroBuffIdx = buffed ? 10 : -1;
            hero->pvpHero->SetHeroBuff();
            EXPECT_FLOAT_EQ(Skill<PvpHero10>(hero)->activeRange, buffed ? 5.25f : 3.5f);
            // The distances separate the two ranges: 3.3 is inside both, 5.0 only inside the
            // widened one, and the own unit at 1 must be spared although it is closest.
            PvpHeroStatus* near = Unit(13, false, {0, 0, 3.3f});
            PvpHeroStatus* mid = Unit(14, false, {0, 0, 5.0f});
            PvpHeroStatus* ownUnit = Unit(15, true, {0, 0, 1});
            ASSERT_TRUE(hero->pvpHero->UseHeroActive());
            const float factor[] = {0.5f, 1.0f, 1.5f};
            const int32_t expected = static_cast<int32_t>(factor[star - 1] * hero->GetDamage());
            // An exact match although the unit also burns, since no time is stepped between the
            // burst and this check.
            EXPECT_EQ(Lost(near), expected) << "star " << star;
            EXPECT_TRUE(near->isFire);
            EXPECT_EQ(Lost(mid), buffed ? expected : 0);
            EXPECT_EQ(Lost(ownUnit), 0);
            // The widened range survives death and the next summon; the choice going elsewhere later
            // does not narrow it.
            Kill(hero);
            mine->heroBuffIdx = -1;
            hero->ReSpawnHero(10, star, true);
            EXPECT_FLOAT_EQ(Skill<PvpHero10>(hero)->activeRange, buffed ? 5.25f : 3.5f);
            // The effect is scaled up along with the range, and it has to keep its size through
            // the respawn as well.
            EXPECT_FLOAT_EQ(Skill<PvpHero10>(hero)->passiveEffect->transform()->localScale().x,
                            buffed ? 1.36f : 1.0f);
            Remove(hero);
            Remove(near);
            Remove(mid);
            Remove(ownUnit);
        }
    }
}

TEST_F(PvpHeroes0To12Test, HeroTenOnTheFieldWhenItsBuffIsChosenWidensOnlyAtItsNextSummon) {
    PvpHeroStatus* hero = Unit(10, true);
    PvpHeroStatus* mid = Unit(14, false, {0, 0, 5.0f});
    mine->heroBuffIdx = 10;  // the choice of round 15
    ASSERT_TRUE(hero->pvpHero->UseHeroActive());
    // Setting the index alone does not touch a hero already on the field: the enemy 5 units away
    // is still beyond the range of 3.5.
    EXPECT_EQ(Lost(mid), 0);
    EXPECT_FLOAT_EQ(Skill<PvpHero10>(hero)->activeRange, 3.5f);
    Kill(hero);
    hero->ReSpawnHero(10, 1, true);
    EXPECT_FLOAT_EQ(Skill<PvpHero10>(hero)->activeRange, 5.25f);
    // The respawn rebuilds the hero's health, so the large pool is put back before the second use.
    hero->myMaxHp = hero->myCurrentHp = kHp;
    ASSERT_TRUE(hero->pvpHero->UseHeroActive());
    EXPECT_GT(Lost(mid), 0);
}

TEST_F(PvpHeroes0To12Test, HeroElevensOrbWeakensEveryEnemyAroundItsBurst) {
    for (const int32_t star : {1, 2, 3}) {
        PvpHeroStatus* hero = Unit(11, true, {}, star);
        // The enemies wait far to the side so that the orb flies freely until the test places them
        // around it.
        PvpHeroStatus* hit = Unit(13, false, {50, 0, 0});
        PvpHeroStatus* beside = Unit(14, false, {60, 0, 0});
        PvpHeroStatus* far = Unit(15, false, {70, 0, 0});
        ASSERT_TRUE(hero->pvpHero->UseHeroActive());
        PvpHero11Active* orb = Live<PvpHero11Active>().at(0);
        StepSeconds(0.25f);
        // 5 units in a quarter of a second, which is 20 units per second.
        EXPECT_NEAR(orb->transform()->position().z, 5.0f, 0.5f);
        const Vector3 at = orb->transform()->position();
        // Measured along the ground from the orb, the three stand 0.5, 2 and 4 units away; the
        // first two must be caught by the burst and the last must not.
        hit->transform()->SetPosition(Vector3(at.x, 0.0f, at.z + 0.5f));
        beside->transform()->SetPosition(Vector3(at.x + 2.0f, 0.0f, at.z));
        far->transform()->SetPosition(Vector3(at.x, 0.0f, at.z + 4.0f));
        // Read before the burst lowers it, and used for both units hit, which start with the same
        // value.
        const int32_t base = hit->statusInfos[0].skillPer;
        orb->OnTriggerEnter(*hit->gameObject()->GetComponent<engine::SphereCollider>());
        const int32_t debuff[] = {20, 30, 50};
        for (PvpHeroStatus* unit : {hit, beside}) {
            EXPECT_TRUE(unit->isOnHero11Active);
            EXPECT_EQ(unit->statusInfos[0].skillPer, base - debuff[star - 1]) << "star " << star;
            // The star deepens the weakening, by 20, 30 or 50 points, but the damage stays the
            // hero's plain value.
            EXPECT_EQ(Lost(unit), hero->GetDamage());
        }
        EXPECT_FALSE(far->isOnHero11Active);
        EXPECT_TRUE(orb->isStop);
        orb->OnTriggerEnter(Tagged("Wall"));
        EXPECT_EQ(Lost(hit), hero->GetDamage()) << "one burst";
        StepSeconds(1.1f);
        EXPECT_TRUE(Live<PvpHero11Active>().empty());
        Remove(hero);
        Remove(hit);
        Remove(beside);
        Remove(far);
    }
}

TEST_F(PvpHeroes0To12Test, HeroTwelveDrainsAShareOfItsAimsHealthAndHealsItsOwn) {
    for (const int32_t star : {1, 2, 3}) {
        for (const int32_t buff : {-1, 12}) {
            mine->heroBuffIdx = buff;
            // The bonus belongs to the side and outlives the hero, so it is cleared for each case.
            mine->heroBuff12Value = 0;
            // Made without Unit() to read the real health of this star, which Unit() would replace
            // with kHp. It is removed again because the hero under test needs the same index.
            PvpHeroStatus* hero = MakeUnit(12, true, {}, star);
            const int32_t heroBaseHp = hero->myMaxHp;
            Remove(hero);
            hero = Unit(12, true, {}, star, true);
            // Nearly empty, so that the heals show in full unless the maximum caps them.
            hero->myCurrentHp = 1;
            PvpHeroStatus* aim = Unit(13, false, {0, 0, 6});
            ASSERT_TRUE(hero->pvpHero->CanUseActive());
            ASSERT_TRUE(hero->pvpHero->UseHeroActive());
            EXPECT_EQ(Lost(aim), 100000 * star) << "star " << star;
            const float multiplier = 1.0f + 0.5f * static_cast<float>(star - 1);
            const int32_t bonus =
                buff == 12 ? static_cast<int32_t>(static_cast<float>(10000 * star) / multiplier) : 0;
            EXPECT_EQ(mine->heroBuff12Value, bonus) << "star " << star;
            // With the buff the health is rebuilt with the side's bonus and the bonus healed; then the heal
            // of a tenth of its own health per star.
            const int32_t maxHp = hero->myMaxHp;
            if (buff == 12) {
                EXPECT_EQ(maxHp, heroBaseHp + bonus);
            }
            const int32_t heal =
                static_cast<int32_t>(0.1f * static_cast<float>(star) * static_cast<float>(maxHp));
            // Each of the two heals is capped by itself. Without the buff at star 1 the bonus is 0
            // and the heal 100000, so the hero ends at 100001.
            EXPECT_EQ(hero->myCurrentHp, std::min(maxHp, std::min(maxHp, 1 + bonus) + heal));
            PvpHero12ActiveEffect* effect = Skill<PvpHero12>(hero)->myEffect.get();
            ASSERT_NE(effect, nullptr);
            EXPECT_FALSE(effect->isStop);
            // The effect travels from the aim at z = 6 back to the hero at z = 0 and stops there
            // within a second; later it is switched off but not destroyed, so the pointer stays
            // usable.
            StepSeconds(1.0f);
            EXPECT_TRUE(effect->isStop);
            EXPECT_NEAR(effect->transform()->position().z, 0.0f, 1e-4f);
            StepSeconds(1.1f);
            EXPECT_FALSE(effect->gameObject()->activeSelf());
            Remove(hero);
            Remove(aim);
        }
    }
}

TEST_F(PvpHeroes0To12Test, HeroTwelvesLostAimSpendsTheActiveWithoutEffect) {
    PvpHeroStatus* hero = Unit(12, true, {}, 1, true);
    // Below the maximum, so that a heal given by mistake would show.
    hero->myCurrentHp = 1000;
    PvpHeroStatus* aim = Unit(13, false, {0, 0, 6});
    ASSERT_TRUE(hero->pvpHero->CanUseActive());
    // The aim dies after CanUseActive has stored it, as can happen between the start of the skill
    // clip and its release frame.
    Kill(aim);
    hero->attackCount = hero->passiveSkillCnt;
    // The call goes through the unit and not its skill object, since it is the unit that resets
    // the counter. A lost aim spends the full counter here, whereas heroes 5, 7 and 9 keep theirs
    // when their active refuses.
    hero->UseHeroActive();  // the skill clip's release frame
    EXPECT_EQ(hero->attackCount, 0);
    EXPECT_EQ(hero->myCurrentHp, 1000);
    EXPECT_EQ(Skill<PvpHero12>(hero)->myEffect.get(), nullptr);
}

}  // namespace

/*
 * Brings arrows, a sword swing and magic balls into contact with units, a wall and a castle, and
 * compares the health each one loses with a share of a fixed damage. The fixture builds the battle
 * and loads the projectile prefabs, and its helpers supply victims, an attacker and a pooled arrow
 * ready to hit. Most contacts are made by calling OnTriggerEnter directly, so those results do not
 * depend on flight, while the burst test lets its ball travel. Arrows come from the manager's
 * pool, so a returned one can serve again.
 */
#include <gtest/gtest.h>

#include <vector>

#include "content/pvp/pvp_templates.h"
#include "engine/core/game_object.h"
#include "engine/core/resources.h"
#include "engine/core/transform.h"
#include "engine/physics/box_collider.h"
#include "game/pvp/units/pvp_hero_arrow.h"
#include "game/pvp/units/pvp_hero_controller.h"
#include "game/pvp/units/pvp_hero_magic_ball.h"
#include "tests/game/pvp/pvp_fixture.h"

namespace {

using engine::Vector3;
using pvp_test::PvpTest;

// A round figure makes each further loss of thirty percent easy to read: 1000, 700, 490, 343.
constexpr int32_t kDamage = 1000;

class PvpAttacksTest : public PvpTest {
protected:
    // The templates are registered before LoadPrefab asks for two of them by path, and the manager
    // holds both prefabs before a test draws a projectile from it.
    PvpAttacksTest() {
        content::pvp::RegisterPvpTemplates();
        BuildBattle();
        manager->gameState = PvpGameState::Start;
        manager->arrowTemplate = engine::Resources::LoadPrefab("PVP/Arrow");
        manager->magicBallTemplate = engine::Resources::LoadPrefab("PVP/MagicBall");
    }

    // A unit that takes every hit in full: no dodge, no reduction, health to spare.
    PvpHeroStatus* Target(int32_t hero, bool isMine, Vector3 at) {
        PvpHeroStatus* unit = MakeUnit(hero, isMine, at);
        unit->myDodgeRate = 0;
        // Lost subtracts from this same number, so the two must change together. It is far above
        // the damage dealt here, so no unit falls midway and drops out of a chain of hits.
        unit->myMaxHp = unit->myCurrentHp = 1000000;
        colliders.push_back(unit->gameObject()->AddComponent<engine::BoxCollider>());
        return unit;
    }

    // Meaningful only for units made by Target, whose health starts at that constant.
    static int32_t Lost(const PvpHeroStatus* unit) { return 1000000 - unit->myCurrentHp; }

    // A unit with its controller, facing +z (the player's) or -z (the opponent's).
    PvpHeroController* Attacker(int32_t hero, bool isMine, Vector3 at) {
        PvpHeroStatus* unit = MakeUnit(hero, isMine, at);
        auto* controller = unit->gameObject()->AddComponent<PvpHeroController>();
        // Status and controller are linked in both directions by hand before a test calls an
        // attack.
        controller->myStatus = unit;
        unit->myController = controller;
        unit->transform()->SetForward(Vector3(0.0f, 0.0f, isMine ? 1.0f : -1.0f));
        return controller;
    }

    // Takes an arrow from the manager's pool and initialises it before setting its skills. Pierce
    // is left off, so a test that needs it calls SetArrowSkill again.
    PvpHeroArrow* Arrow(bool isMine, bool ricochet) {
        PvpHeroArrow* arrow = manager->GetArrow();
        arrow->gameObject()->SetActive(true);
        arrow->InitArrow(0, isMine, kDamage, false, 0, 0, 0, 40.0f);
        arrow->SetArrowSkill(ricochet, false);
        return arrow;
    }

    std::vector<engine::BoxCollider*> colliders;
};

TEST_F(PvpAttacksTest, ARicochetArrowLosesThirtyPercentPerHit) {
    const struct {
        bool isMine;
        bool pierce;
        std::vector<float> factors;  // of the hits on A, B, A, B ... in turn
        bool returned;               // after the last hit
    } cases[] = {
        {true, false, {1.0f, 0.7f, 0.49f}, true},
        // The opponent's arrows rebound once more; its last ricochet spent, only a pierce arrow goes on.
        {false, false, {1.0f, 0.7f, 0.49f}, true},
        {false, true, {1.0f, 0.7f, 0.49f, 0.343f}, false},
    };
    for (const auto& c : cases) {
        // Two enemy units apart (squared distance 6.25): the arrow flies on from one to the other.
        mine->summonedHero.assign(mine->summonedHero.size(), nullptr);
        // Both lists are emptied but keep their length, so the units of an earlier case are no
        // longer found there when this case's arrow looks for its next victim.
        other->summonedHero.assign(other->summonedHero.size(), nullptr);
        PvpHeroStatus* a = Target(1, !c.isMine, Vector3(0.0f, 0.0f, 9.0f));
        PvpHeroStatus* b = Target(2, !c.isMine, Vector3(2.5f, 0.0f, 9.0f));
        PvpHeroArrow* arrow = Arrow(c.isMine, true);
        arrow->SetArrowSkill(true, c.pierce);
        std::vector<int32_t> lost{0, 0};
        for (size_t hit = 0; hit < c.factors.size(); ++hit) {
            // The arrow must still be out before each expected hit; returning one hit early stops
            // the test here.
            ASSERT_TRUE(arrow->isUsed) << "hit " << hit;
            PvpHeroStatus* struck = hit % 2 == 0 ? a : b;
            arrow->OnTriggerEnter(*struck->gameObject()->GetComponent<engine::BoxCollider>());
            // Health loss adds up per unit, so the earlier loss is taken off. On the third hit A
            // has lost 1490 in all, and 1490 - 1000 leaves 490, the 0.49 expected.
            const int32_t now = Lost(struck) - lost[hit % 2];
            lost[hit % 2] = Lost(struck);
            EXPECT_NEAR(now, c.factors[hit] * kDamage, 1.0f)
                << (c.isMine ? "mine" : "theirs") << " pierce " << c.pierce << " hit " << hit;
        }
        EXPECT_EQ(arrow->isUsed, !c.returned) << (c.isMine ? "mine" : "theirs") << " pierce " << c.pierce;
        // Gives back the pierce arrow that is still flying, so that no case leaves one behind.
        arrow->ReturnArrow();
    }
}

TEST_F(PvpAttacksTest, ARicochetBetweenTouchingUnitsIsResolvedAtOnce) {
    const struct {
        bool isMine;
        float gap;  // squared distance 2.25: touching for the opponent's arrows only
        int32_t lostA, lostB;
    } cases[] = {{true, 1.0f, 1000, 700}, {false, 1.5f, 1490, 700}, {true, 1.5f, 1000, 0}};
    for (const auto& c : cases) {
        mine->summonedHero.assign(mine->summonedHero.size(), nullptr);
        other->summonedHero.assign(other->summonedHero.size(), nullptr);
        PvpHeroStatus* a = Target(1, !c.isMine, Vector3(0.0f, 0.0f, 9.0f));
        PvpHeroStatus* b = Target(2, !c.isMine, Vector3(c.gap, 0.0f, 9.0f));
        PvpHeroArrow* arrow = Arrow(c.isMine, true);
        // A single contact with A plays out the whole chain when the units touch. For the
        // opponent's arrow at gap 1.5, A loses 1000, B 700 and A another 490, hence 1490 and 700.
        arrow->OnTriggerEnter(*a->gameObject()->GetComponent<engine::BoxCollider>());
        EXPECT_NEAR(Lost(a), c.lostA, 1) << c.isMine << " " << c.gap;
        EXPECT_NEAR(Lost(b), c.lostB, 1) << c.isMine << " " << c.gap;
        // Resolved at once, the arrow is done; flying on, it is still out.
        EXPECT_EQ(arrow->isUsed, c.lostB == 0);
        arrow->ReturnArrow();
    }
}

TEST_F(PvpAttacksTest, EveryShotFromThePoolStartsAsAFreshArrow) {
    PvpHeroController* archer = Attacker(0, true, Vector3(0.0f, 0.0f, 3.0f));
    // The pool's only arrow last served a ricochet and pierce shot to its end.
    PvpHeroArrow* old = Arrow(true, true);
    // These values imitate a spent arrow; a shot that kept them would fail the count checks below.
    old->enemyReflectCount = -1;
    old->penetrateCount = 3;
    old->ReturnArrow();
    archer->SetRangeAttackPos();
    archer->ShootArrow();
    // One entry in the list shows that the shot reused the old arrow, so the checks through old
    // read the new shot.
    ASSERT_EQ(manager->heroArrowList.size(), 1u);
    EXPECT_TRUE(old->isUsed);
    EXPECT_FALSE(old->isOnSkill26);
    EXPECT_EQ(old->enemyReflectCount, 2);
    EXPECT_EQ(old->penetrateCount, 0);
    EXPECT_FLOAT_EQ(old->CalcAlpha(), 1.0f);
    EXPECT_EQ(old->speed, 40.0f);
    EXPECT_FALSE(old->isOnlyCastle);
}

TEST_F(PvpAttacksTest, APierceArrowLosesThirtyPercentPerUnitAndOnlyAWallStopsIt) {
    PvpHeroStatus* a = Target(1, false, Vector3(0.0f, 0.0f, 9.0f));
    PvpHeroStatus* b = Target(2, false, Vector3(0.0f, 0.0f, 11.0f));
    PvpHeroArrow* arrow = Arrow(true, false);
    arrow->SetArrowSkill(false, true);
    arrow->OnTriggerEnter(*a->gameObject()->GetComponent<engine::BoxCollider>());
    arrow->OnTriggerEnter(*b->gameObject()->GetComponent<engine::BoxCollider>());
    EXPECT_EQ(Lost(a), 1000);
    EXPECT_NEAR(Lost(b), 700, 1);
    // Two hits do not use up a pierce arrow, so it is still there to meet the wall.
    EXPECT_TRUE(arrow->isUsed);
    engine::GameObject* wall = engine::GameObject::Create("Wall");
    wall->tag = "Wall";
    arrow->OnTriggerEnter(*wall->AddComponent<engine::BoxCollider>());
    EXPECT_FALSE(arrow->isUsed);
}

TEST_F(PvpAttacksTest, AnArrowNotAimedAtTheCastlePassesItAndOneAimedAtItHitsAUnitFirst) {
    engine::GameObject* castle = engine::GameObject::Create("Castle");
    castle->tag = "PvpCastle";
    auto* castleCollider = castle->AddComponent<engine::BoxCollider>();
    PvpHeroArrow* arrow = Arrow(true, false);
    // The same arrow touches the castle twice. Without the flag the contact costs neither the
    // arrow nor the castle anything; with it, the arrow is spent and the castle loses 1000.
    arrow->OnTriggerEnter(*castleCollider);
    EXPECT_TRUE(arrow->isUsed);
    EXPECT_EQ(other->GetCastleHp(), 50000);
    arrow->isOnlyCastle = true;
    arrow->OnTriggerEnter(*castleCollider);
    EXPECT_FALSE(arrow->isUsed);
    EXPECT_EQ(other->GetCastleHp(), 50000 - kDamage);
    PvpHeroStatus* unit = Target(1, false, Vector3(0.0f, 0.0f, 9.0f));
    PvpHeroArrow* second = Arrow(true, false);
    second->isOnlyCastle = true;
    second->OnTriggerEnter(*unit->gameObject()->GetComponent<engine::BoxCollider>());
    EXPECT_EQ(Lost(unit), kDamage);
    EXPECT_FALSE(second->isUsed);
}

TEST_F(PvpAttacksTest, AMeleeSwingStrikesTheConeWithinReach) {
    PvpHeroController* sword = Attacker(3, true, Vector3(0.0f, 0.0f, 5.0f));
    sword->SetEnabled(false);  // the swing is called by hand; the unit does not pick its own target
    PvpHeroStatus* self = sword->myStatus.get();
    self->myEnemyAttackRange = 2.5f;
    // With no critical hits, the swing deals exactly what GetDamage reports.
    self->criticalRate = 0;
    const int32_t damage = self->GetDamage();
    const struct {
        int32_t hero;
        Vector3 at;
        bool isTarget;
        // A share of the swing's damage; enemies other than the target take a quarter.
        float factor;  // 0: not struck
    } cases[] = {
        {1, {0.0f, 0.0f, 7.6f}, true, 0.0f},    // the target 0.1 beyond reach
        {2, {0.0f, 0.0f, 7.0f}, false, 0.25f},  // another enemy inside reach and cone
        {4, {2.0f, 0.0f, 5.0f}, false, 0.0f},   // directly beside
        {6, {1.0f, 0.0f, 6.0f}, false, 0.25f},  // at 45 degrees: dot product 0.707, inside the cone
    };
    std::vector<PvpHeroStatus*> units;
    for (const auto& c : cases) {
        units.push_back(Target(c.hero, false, c.at));
        if (c.isTarget) sword->target = units.back();
    }
    const int32_t counter = self->attackCount;
    sword->MeleeAttack();
    for (size_t i = 0; i < units.size(); ++i) {
        // The cast drops the fraction: a quarter of 1001 would be expected as 250.
        EXPECT_EQ(Lost(units[i]), static_cast<int32_t>(cases[i].factor * static_cast<float>(damage)))
            << "case " << i;
    }
    // The swing counts once, though it missed its target and struck two others.
    EXPECT_EQ(self->attackCount, counter + 1);
    // No target, at the enemy castle: the castle takes the full damage and the counter stays.
    for (PvpHeroStatus* unit : units) unit->DeadHero();
    sword->target = nullptr;
    // Set by hand, as the disabled controller does not look for the castle itself.
    sword->canAttackCastle = true;
    sword->MeleeAttack2();
    EXPECT_EQ(other->GetCastleHp(), 50000 - damage);
    EXPECT_EQ(self->attackCount, counter + 1);
}

TEST_F(PvpAttacksTest, AMagicBallAtTheCastleHurtsOnlyTheCastleAndLeavesNoArea) {
    // One unit from the aim point at z 18, as close as the neighbour that takes half damage in the
    // burst test, so its full health shows that no burst took place.
    PvpHeroStatus* nearby = Target(1, false, Vector3(0.0f, 0.0f, 17.0f));
    PvpHeroMagicBall* ball = manager->GetMagicBall();
    ball->transform()->SetPosition(Vector3(0.0f, 1.0f, 14.0f));
    ball->gameObject()->SetActive(true);
    ball->InitMagicBall(0, true, nullptr, kDamage, true, 0, 0, Vector3(0.0f, 0.0f, 18.0f), 3.0f, 0);
    engine::GameObject* castle = engine::GameObject::Create("Castle");
    castle->tag = "PvpCastle";
    ball->OnTriggerEnter(*castle->AddComponent<engine::BoxCollider>());
    EXPECT_EQ(other->GetCastleHp(), 50000 - kDamage);
    EXPECT_EQ(Lost(nearby), 0);
    EXPECT_FALSE(ball->eff_hit_remain->activeSelf());
    StepSeconds(1.6f);
    EXPECT_FALSE(ball->isUsed);
}

TEST_F(PvpAttacksTest, AMagicBallBurstsAtItsLandingPointForTheTargetAndHalfForOthers) {
    PvpHeroStatus* aim = Target(1, false, Vector3(0.0f, 0.0f, 10.0f));
    PvpHeroStatus* near = Target(2, false, Vector3(1.0f, 0.0f, 10.0f));
    PvpHeroStatus* far = Target(4, false, Vector3(5.0f, 0.0f, 10.0f));
    PvpHeroMagicBall* ball = manager->GetMagicBall();
    ball->transform()->SetPosition(Vector3(0.0f, 1.0f, 4.0f));
    ball->gameObject()->SetActive(true);
    ball->InitMagicBall(0, true, aim, kDamage, false, 0, 0, aim->transform()->position(), 3.0f, 0);
    // No contact is made by hand here: the ball flies from z 4 towards z 10, and canDamaged
    // turning false marks the burst.
    ASSERT_TRUE(RunUntil([&] { return !ball->canDamaged; }, 120));
    EXPECT_EQ(Lost(aim), kDamage);
    // One unit from the landing point earns half, 500; five units away is out of the burst.
    EXPECT_EQ(Lost(near), kDamage / 2);
    EXPECT_EQ(Lost(far), 0);
    // The area left on the ground outlasts the burst, so the ball is still in use now and goes
    // back only after the wait.
    EXPECT_TRUE(ball->eff_hit_remain->activeSelf());
    StepSeconds(1.6f);
    EXPECT_FALSE(ball->isUsed);
    EXPECT_FALSE(ball->gameObject()->activeSelf());
}

}  // namespace

/*
 * Shoots real arrows through the hero's controller at recording enemies and walls, steps the game,
 * and reads which enemies were hit, at what factor, and when the arrow went back to the pool. Fire
 * shoots and then looks the arrow up in the controller's list, and the tests watch its isUsed,
 * isStop or position to know when to check. A battle test spawns the hero first and learns a skill
 * before the shot that should show it. The damage factor is also checked alone, on bare arrows
 * without a battle.
 */
#include "game/hero/player_arrow.h"

#include <gtest/gtest.h>

#include "game/hero/player_controller.h"
#include "tests/game/hero/hero_battle_fixture.h"

namespace hero_test {
namespace {

using engine::Vector3;

// Bounces left for walls and enemies count down from 2, while pierces made count up from 0, so {2,
// 2, 0} is an arrow that has hit nothing yet.
struct AlphaCase {
    int32_t wall;
    int32_t enemy;
    int32_t pierce;
    float factor;
};

class PlayerArrowAlpha : public test_support::EngineTest {};

// Each bounce spent or pierce made multiplies by 0.7: {0, 0, 2} is 2 + 2 + 2 = 6 steps, and 0.7^6
// = 0.117649. An enemy count of -1 is a third step, 0.343, but a pierce count of -1 adds none and
// leaves 1.0.
TEST_F(PlayerArrowAlpha, EachBouncePierceMakesTheNextHitSevenTenths) {
    const AlphaCase cases[] = {
        {2, 2, 0, 1.0f}, {2, 1, 0, 0.7f},    {2, 0, 0, 0.49f},     {1, 2, 0, 0.7f},
        {2, 2, 1, 0.7f}, {2, -1, 0, 0.343f}, {0, 0, 2, 0.117649f}, {2, 2, -1, 1.0f},
    };
    for (const AlphaCase& c : cases) {
        PlayerArrow& arrow = *engine::GameObject::Create("Arrow")->AddComponent<PlayerArrow>();
        arrow.wallReflectCount = c.wall;
        arrow.enemyReflectCount = c.enemy;
        arrow.penetrateCount = c.pierce;
        EXPECT_NEAR(arrow.CalcAlpha(), c.factor, 1e-3f) << c.wall << " " << c.enemy << " " << c.pierce;
    }
}

class ArrowTest : public HeroBattleTest {
protected:
    // Gives the busy, visible arrow that stands last in the list, whatever the order of the shots.
    // When none is busy, the arrow of an earlier call is returned, or null if there was none.
    PlayerArrow* Fire(Vector3 from, Vector3 toward) {
        controller->ShootPlayerArrow(from, toward, -1);
        for (const auto& arrow : controller->playerArrowList) {
            if (arrow && arrow->isUsed && arrow->gameObject()->activeSelf()) last = arrow.get();
        }
        return last;
    }
    PlayerArrow* last = nullptr;
};

TEST_F(ArrowTest, APlainArrowEndsInTheFirstEnemyAtFullDamage) {
    Spawn(3);
    RecordingEnemy* first = AddEnemy("First", Vector3(0, 0, 5));
    RecordingEnemy* behind = AddEnemy("Behind", Vector3(0, 0, 8));
    PlayerArrow* arrow = Fire(Vector3(0, 1, 0.6f), Vector3(0, 0, 1));
    ASSERT_NE(arrow, nullptr);
    ASSERT_TRUE(RunUntil([&] { return !arrow->isUsed; }, 200));
    ASSERT_EQ(first->hits.size(), 1u);
    EXPECT_FLOAT_EQ(first->hits[0].factor, 1.0f);
    EXPECT_EQ(first->hits[0].damage, hero->Damage);
    EXPECT_EQ(first->hits[0].code, 0);
    EXPECT_TRUE(behind->hits.empty());
    // An enemy hit frees the arrow at once, without the effect and the wait that a wall brings.
    EXPECT_FALSE(arrow->destroyEffect->activeSelf());
    EXPECT_FALSE(arrow->gameObject()->activeSelf());
}

TEST_F(ArrowTest, TheEnemyBounceChainsThreeEnemiesAtFallingFactors) {
    Spawn(3);
    RecordingEnemy* a = AddEnemy("A", Vector3(0, 0, 5));
    RecordingEnemy* b = AddEnemy("B", Vector3(3, 0, 5));
    // C is 2.5 from B but 5.5 from A, so the chain runs A, B, C: no bounce spent, then one, then
    // two, which gives 1.0, 0.7 and 0.49.
    RecordingEnemy* c = AddEnemy("C", Vector3(5.5f, 0, 5));
    Learn(48);
    PlayerArrow* arrow = Fire(Vector3(0, 1, 0.6f), Vector3(0, 0, 1));
    ASSERT_TRUE(RunUntil([&] { return !arrow->isUsed; }, 300));
    ASSERT_EQ(a->hits.size(), 1u);
    ASSERT_EQ(b->hits.size(), 1u);
    ASSERT_EQ(c->hits.size(), 1u);
    EXPECT_NEAR(a->hits[0].factor, 1.0f, 1e-4f);
    EXPECT_NEAR(b->hits[0].factor, 0.7f, 1e-4f);
    EXPECT_NEAR(c->hits[0].factor, 0.49f, 1e-4f);
}

TEST_F(ArrowTest, TheEnemyBounceEndsAtTheFirstHitWhenOnlyOneEnemyLives) {
    Spawn(3);
    RecordingEnemy* a = AddEnemy("A", Vector3(0, 0, 5));
    Learn(48);
    PlayerArrow* arrow = Fire(Vector3(0, 1, 0.6f), Vector3(0, 0, 1));
    ASSERT_TRUE(RunUntil([&] { return !arrow->isUsed; }, 300));
    EXPECT_EQ(a->hits.size(), 1u);
}

TEST_F(ArrowTest, APiercingArrowHitsEachEnemyOnceAtFallingFactors) {
    Spawn(3);
    RecordingEnemy* a = AddEnemy("A", Vector3(0, 0, 5));
    RecordingEnemy* b = AddEnemy("B", Vector3(0, 0, 9));
    Learn(50);
    PlayerArrow* arrow = Fire(Vector3(0, 1, 0.6f), Vector3(0, 0, 1));
    // The arrow flies on after its last hit, so the wait ends on a position well behind B at z = 9
    // and not on isUsed.
    ASSERT_TRUE(RunUntil([&] { return arrow->transform()->position().z > 12.0f; }, 300));
    ASSERT_EQ(a->hits.size(), 1u);
    ASSERT_EQ(b->hits.size(), 1u);
    EXPECT_NEAR(a->hits[0].factor, 1.0f, 1e-4f);
    EXPECT_NEAR(b->hits[0].factor, 0.7f, 1e-4f);
}

TEST_F(ArrowTest, AWallStopsAnArrowWithItsDestroyEffectForHalfASecond) {
    Spawn(3);
    AddWall(Vector3(0, 1, 6), Vector3(6, 3, 0.5f));
    PlayerArrow* arrow = Fire(Vector3(0, 1, 0.6f), Vector3(0, 0, 1));
    ASSERT_TRUE(RunUntil([&] { return arrow->isStop; }, 200));
    EXPECT_TRUE(arrow->isUsed);
    EXPECT_TRUE(arrow->destroyEffect->activeSelf());
    // After 0.3 s the arrow is still held; after 0.6 s in all the half second is over and it is
    // free.
    StepSeconds(0.3f);
    EXPECT_TRUE(arrow->isUsed);
    StepSeconds(0.3f);
    EXPECT_FALSE(arrow->isUsed);
    EXPECT_FALSE(arrow->gameObject()->activeSelf());
}

TEST_F(ArrowTest, AnArrowThatMissesEverythingIsFreedWithinItsFlightCap) {
    Spawn(3);
    PlayerArrow* arrow = Fire(Vector3(0, 1, 0.6f), Vector3(1, 0, 0));
    StepSeconds(hero_shot::kMaxFlightTime - 0.5f);
    EXPECT_TRUE(arrow->isUsed);
    StepSeconds(1.2f);  // the cap, then the wall return's half second
    EXPECT_FALSE(arrow->isUsed);
}

TEST_F(ArrowTest, AVolleyReusesFreeArrowsAndGrowsThePoolOnlyWhenAllAreBusy) {
    Spawn(3);
    ASSERT_EQ(controller->playerArrowList.size(), 5u);
    // No frame runs between the shots, so none of the five arrows comes free and the sixth shot
    // has to add one.
    for (int32_t k = 0; k < 6; ++k) controller->ShootPlayerArrow(Vector3(0, 1, 0.6f), Vector3(1, 0, 0), -1);
    EXPECT_EQ(controller->playerArrowList.size(), 6u);
    // By now the six have run out their flight, and the next shot must leave the size at 6.
    StepSeconds(hero_shot::kMaxFlightTime + 1.0f);
    controller->ShootPlayerArrow(Vector3(0, 1, 0.6f), Vector3(1, 0, 0), -1);
    EXPECT_EQ(controller->playerArrowList.size(), 6u);
}

TEST_F(ArrowTest, SkillSeventeenMakesEveryFifthAttackCritical) {
    Spawn(3);
    Learn(17);
    for (int32_t attack = 1; attack <= 10; ++attack) {
        // The count must move before the shot, because the arrow takes its critical flag when
        // fired. Attacks 5 and 10 are the critical ones here.
        hero->UpdateAttackCount();
        PlayerArrow* arrow = Fire(Vector3(0, 1, 0.6f), Vector3(1, 0, 0));
        EXPECT_EQ(arrow->criticalShot, attack % 5 == 0) << attack;
    }
}

}  // namespace
}  // namespace hero_test

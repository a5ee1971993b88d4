/*
 * Checks the summoner boss at two levels. The action draw and the two summon spots are static
 * functions, so they run on plain numbers without a world. The summon, its cooldown and the buffs
 * need the real boss room: each of those tests loads it first, places the hero, then calls the
 * boss's methods directly and reads the results from the summon list and the room's living count.
 */
#include "game/enemies/chapters_1_2/summoner_boss_controller.h"

#include <gtest/gtest.h>

#include <set>

#include "engine/core/transform.h"
#include "tests/game/enemies/chapters_1_2/roster_fixture.h"

namespace {

using Summoner = SummonerBossController;

// A drawn action never repeats the previous drawn one; every other action can come.
TEST(SummonerBossRules, DrawnActionNeverRepeatsThePreviousOne) {
    // A previous action of -1 excludes nothing, so all ten actions 0 to 9 must turn up; any other
    // value leaves nine.
    for (int32_t pre = -1; pre <= 9; ++pre) {
        SCOPED_TRACE(pre);
        std::set<int32_t> seen;
        for (int32_t k = 0; k < 100; ++k) {
            const int32_t action = Summoner::DrawAction(pre, static_cast<float>(k) / 100.0f);
            EXPECT_NE(action, pre);
            EXPECT_GE(action, 0);
            EXPECT_LE(action, 9);
            seen.insert(action);
        }
        EXPECT_EQ(seen.size(), pre < 0 ? 10u : 9u);
        // The sweep above stops at 0.99, so the closed upper end of the draw is tried separately.
        EXPECT_NE(Summoner::DrawAction(pre, 1.0f), pre);
    }
}

// The pair stands 3 units toward the hero and 70 % of the way to it.
TEST(SummonerBossRules, PairStandsAtThreeUnitsAndSeventyPercent) {
    struct Case {
        engine::Vector3 boss, hero, nearSpot, farSpot;
    };
    // In the second case the hero is offset by (3, 4), a distance of 5: 3 units along it adds
    // (1.8, 2.4) and 70 % adds (2.1, 2.8). In the third the hero is only 2 units away, so the near
    // spot is not clamped and lies beyond both the hero and the far spot.
    const Case cases[] = {{{0, 0, 0}, {0, 0, 10}, {0, 0, 3}, {0, 0, 7}},
                          {{1, 0, 1}, {4, 0, 5}, {2.8f, 0, 3.4f}, {3.1f, 0, 3.8f}},
                          {{0, 0, 0}, {0, 0, 2}, {0, 0, 3}, {0, 0, 1.4f}}};
    for (const Case& c : cases) {
        const engine::Vector3 n = Summoner::NearSpot(c.boss, c.hero);
        const engine::Vector3 f = Summoner::FarSpot(c.boss, c.hero);
        EXPECT_NEAR(n.x, c.nearSpot.x, 1e-3f);
        EXPECT_NEAR(n.z, c.nearSpot.z, 1e-3f);
        EXPECT_NEAR(f.x, c.farSpot.x, 1e-3f);
        EXPECT_NEAR(f.z, c.farSpot.z, 1e-3f);
    }
}

class SummonerBossTest : public roster_test::RosterWorld {
protected:
    // Points both the fixture's room and the stage's current room at the loaded one, so that the
    // count the tests read is the one the summons join. Returns null when the template or the boss
    // is missing.
    Summoner* LoadBoss() {
        engine::GameObject* roomObject = Make("Stage/Ch2/Boss4");
        if (!roomObject) return nullptr;
        room = roomObject->GetComponent<StageInfo>();
        stage->currentStageInfo = room;
        return roomObject->GetComponentInChildren<Summoner>();
    }
};

// A summon brings a pair of 3000 HP each into the room's count, whatever the room's summon numbers, and
// starts the 15 s cooldown.
TEST_F(SummonerBossTest, SummonBringsAPairOfThreeThousandIntoTheRoom) {
    Summoner* boss = LoadBoss();
    ASSERT_NE(boss, nullptr);
    const engine::Vector3 at = boss->enemyStatus->transform()->position();
    // Ten units straight along z puts the spots at 3 and 7; the list holds the near summon first.
    hero->transform()->SetPosition(at + engine::Vector3(0, 0, 10));
    const int32_t before = room->livingEnemyCount;
    boss->SummonEnemy();
    ASSERT_EQ(boss->summondEnemyList.size(), 2u);
    EXPECT_EQ(room->livingEnemyCount, before + 2);
    for (const auto& e : boss->summondEnemyList) {
        ASSERT_TRUE(e);
        EXPECT_EQ(e->maxHp, 3000);
        EXPECT_EQ(e->currentHp, 3000);
        EXPECT_TRUE(e->isSummoned);
    }
    EXPECT_NEAR(boss->summondEnemyList[0]->transform()->position().z, at.z + 3.0f, 1e-3f);
    EXPECT_NEAR(boss->summondEnemyList[1]->transform()->position().z, at.z + 7.0f, 1e-3f);
    EXPECT_FALSE(boss->canSummon);
    StepSeconds(15.2f);
    EXPECT_TRUE(boss->canSummon);
}

// A heal raises each living summon by 800, above its maximum, and a strengthen adds 100 damage; dead
// summons are left alone.
TEST_F(SummonerBossTest, HealAndStrengthenReachOnlyLivingSummons) {
    Summoner* boss = LoadBoss();
    ASSERT_NE(boss, nullptr);
    hero->transform()->SetPosition(engine::Vector3(0, 0, 200));
    boss->SummonEnemy();
    // The second call comes during the cooldown and still adds a pair: SummonEnemy doesn't check
    // canSummon itself.
    boss->SummonEnemy();
    ASSERT_EQ(boss->summondEnemyList.size(), 4u);
    EnemyStatus* dead = boss->summondEnemyList[3].get();
    // Only the flag is cleared; HP stays at 3000 and the entry stays listed, so the buffs must go
    // by living.
    dead->living = false;
    for (const auto& e : boss->summondEnemyList) e->damage = 50;
    boss->BuffSummons(1);
    boss->BuffSummons(0);
    for (size_t i = 0; i < 3; ++i) {
        EXPECT_EQ(boss->summondEnemyList[i]->currentHp, 3800);
        EXPECT_EQ(boss->summondEnemyList[i]->maxHp, 3000);
        EXPECT_EQ(boss->summondEnemyList[i]->damage, 150);
    }
    EXPECT_EQ(dead->currentHp, 3000);
    EXPECT_EQ(dead->damage, 50);
}

}  // namespace

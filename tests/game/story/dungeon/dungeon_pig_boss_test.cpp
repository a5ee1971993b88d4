/*
 * Drives the pig boss in a small enemy world, calling its attacks and its damage handling directly
 * and then stepping frames to see what follows. The fixture puts the boss in the room with its
 * status and controller and gives it bare templates for the bomb and the summoned pigs. The bomb
 * tests follow one thrown bomb through its landings, and must let it vanish before the next throw
 * because the lookup takes the first bomb found. The others check the pattern draw, the health
 * rules, the summon with its waiting time, and the end of an attack.
 */
#include "game/story/dungeon/dungeon_pig_boss.h"

#include <gtest/gtest.h>

#include <cmath>
#include <set>
#include <vector>

#include "engine/core/game_object.h"
#include "engine/core/object.h"
#include "engine/core/resources.h"
#include "engine/core/transform.h"
#include "tests/game/enemies/framework/enemy_fixture.h"

namespace {

class PigBossTest : public enemy_test::EnemyWorld {
protected:
    PigBossTest() {
        // The templates hold just the component the tests read, and they must be registered before
        // the prefabs are loaded by the same names below.
        engine::RegisterTemplate("Tests/PigBounceBullet",
                                 [](engine::GameObject& root) { root.AddComponent<PigBossBounceBullet>(); });
        engine::RegisterTemplate("Tests/SummonedPig",
                                 [](engine::GameObject& root) { root.AddComponent<EnemyStatus>(); });
        engine::GameObject* body = engine::GameObject::Create("PigBoss", room->transform());
        status = body->AddComponent<DungeonPigBossStatus>();
        status->enemyType = 1;
        status->maxHp = 100000;
        status->currentHp = 100000;
        status->damage = 700;
        boss = body->AddComponent<DungeonPigBossController>();
        boss->bounceBulletPrefab = engine::Resources::LoadPrefab("Tests/PigBounceBullet");
        boss->summonPrefab = engine::Resources::LoadPrefab("Tests/SummonedPig");
        room->AddEnemy(status);
        // The count is set by hand to cover the boss, so two summoned pigs later bring it to 3.
        room->livingEnemyCount = 1;
    }

    // The bouncing bomb in the scene, or null.
    static PigBossBounceBullet* Bomb() {
        std::vector<PigBossBounceBullet*> all = engine::FindObjectsOfType<PigBossBounceBullet>();
        return all.empty() ? nullptr : all[0];
    }

    // Height is left out, so a hop's arc or a raised launch point does not lengthen it.
    static float FlatDistance(const engine::Vector3& a, const engine::Vector3& b) {
        return std::hypot(a.x - b.x, a.z - b.z);
    }

    // The flat length of each hop the bomb flies after the boss throws it with the hero `heroZ` ahead.
    std::vector<float> Hops(float heroZ) {
        hero->transform()->SetPosition(engine::Vector3(0.0f, 0.0f, heroZ));
        boss->BounceAttack();
        PigBossBounceBullet* bomb = Bomb();
        std::vector<float> hops;
        if (!bomb) return hops;
        // No landing count equals -1, so the first hop is recorded before the bomb has landed at
        // all.
        int32_t seen = -1;
        // The bomb may be destroyed while frames run, and the reference then tests false where a
        // plain pointer would dangle.
        engine::Ref<PigBossBounceBullet> ref(bomb);
        // A hop is noted each time the landing count changes, and the third landing ends the loop,
        // so at most three are noted. The 600 frames keep a stuck bomb from hanging the test.
        for (int32_t frame = 0; frame < 600 && ref && ref->bounceCnt < 3; ++frame) {
            if (ref->bounceCnt != seen) {
                seen = ref->bounceCnt;
                hops.push_back(FlatDistance(ref->launchPos, ref->desPos));
            }
            StepFrames(1);
        }
        return hops;
    }

    DungeonPigBossStatus* status = nullptr;
    DungeonPigBossController* boss = nullptr;
};

TEST_F(PigBossTest, APatternNeverFollowsItselfAndTheSummonWaitsForItsBar) {
    for (bool summon : {true, false}) {
        // A previous pattern of -1 excludes nothing. Pattern 4 is the summon: with it barred, a
        // previous 4 leaves all of 0 to 3 open.
        for (int32_t previous = -1; previous < 5; ++previous) {
            std::set<int32_t> drawn;
            for (int32_t i = 0; i < 300; ++i) {
                const int32_t p = DungeonPigBossController::DrawPattern(previous, summon);
                EXPECT_NE(p, previous);
                drawn.insert(p);
            }
            std::set<int32_t> allowed;
            for (int32_t p = 0; p < (summon ? 5 : 4); ++p)
                if (p != previous) allowed.insert(p);
            // Comparing whole sets also catches an allowed pattern that never turned up in the 300
            // draws.
            EXPECT_EQ(drawn, allowed)
                << "previous " << previous << (summon ? " with" : " without") << " summon";
        }
    }
}

TEST_F(PigBossTest, TheBombHopsShortenFromSixOrStayAtTwo) {
    struct Case {
        float heroZ;
        std::vector<float> hops;
    };
    // The first hop is the hero's distance, at most 6, and each later one is a unit shorter but
    // not under 2. From 10 that gives 6, 5, 4; from 1 it gives 1, then 2 and 2, as 1 - 1 falls
    // below the floor.
    const Case cases[] = {
        {10.0f, {6.0f, 5.0f, 4.0f}}, {1.0f, {1.0f, 2.0f, 2.0f}}, {4.0f, {4.0f, 3.0f, 2.0f}}};
    for (const Case& c : cases) {
        const std::vector<float> hops = Hops(c.heroZ);
        ASSERT_EQ(hops.size(), c.hops.size()) << "hero at " << c.heroZ;
        for (size_t i = 0; i < hops.size(); ++i) EXPECT_NEAR(hops[i], c.hops[i], 1e-3f) << "hop " << i;
        StepSeconds(1.5f);
        EXPECT_EQ(Bomb(), nullptr) << "the bomb ends a second after its third landing";
    }
}

TEST_F(PigBossTest, OnlyTheFirstTwoLandingsExplode) {
    // Thrown with the hero 10 ahead, the bomb lands near 6, 11 and 15 along the boss's facing.
    struct Case {
        float standAt;
        int32_t hits;
    };
    const Case cases[] = {{6.0f, 1}, {11.0f, 1}, {15.0f, 0}, {30.0f, 0}};
    for (const Case& c : cases) {
        hero->transform()->SetPosition(engine::Vector3(0.0f, 0.0f, 10.0f));
        boss->BounceAttack();
        engine::Ref<PigBossBounceBullet> bomb(Bomb());
        ASSERT_TRUE(bomb);
        // The hero moves before any frame runs, so the throw is aimed by the distance of 10 while
        // the hits depend on where the hero now stands.
        hero->transform()->SetPosition(engine::Vector3(0.0f, 0.0f, c.standAt));
        int32_t hits = 0;
        for (int32_t frame = 0; frame < 600 && bomb && bomb->bounceCnt < 3; ++frame) {
            // The count is copied every frame so that a value remains if the bomb is gone when the
            // loop ends. The read after the loop picks up the last step.
            hits = bomb->explosionHits;
            StepFrames(1);
        }
        if (bomb) hits = bomb->explosionHits;
        EXPECT_EQ(hits, c.hits) << "hero at " << c.standAt;
        StepSeconds(1.5f);
    }
}

TEST_F(PigBossTest, TheBossNeverDiesAndAsksForTheMiddleStoryAtHalfItsLife) {
    struct Case {
        int32_t startHp;
        int32_t dmg;
        bool middle;
    };
    // Half of the 100000 life is 50000. The first hit leaves 55000 and asks for nothing, the
    // second leaves 40000 and asks. The last starts below half and still asks, so the request is
    // not limited to the moment of crossing.
    const Case cases[] = {
        {60000, 5000, false}, {60000, 20000, true}, {100000, 10000000, true}, {40000, 10, true}};
    for (const Case& c : cases) {
        status->currentHp = c.startHp;
        status->middleStoryRequests = 0;
        status->Damaged(engine::Vector3::forward, 1.0f, c.dmg, 0, 0, false, 0.0f);
        EXPECT_LT(status->currentHp, c.startHp);
        EXPECT_TRUE(status->living) << c.startHp << " - " << c.dmg;
        EXPECT_EQ(status->middleStoryRequests, c.middle ? 1 : 0) << c.startHp << " - " << c.dmg;
        EXPECT_EQ(combo->comboCnt, 0) << "the boss's hits are not counted";
        if (c.dmg > c.startHp) {
            EXPECT_EQ(status->currentHp, 0);
        }
    }
}

TEST_F(PigBossTest, ARefusedHitAsksForNothing) {
    // 30000 is already under half, so an accepted hit would have asked for the story. With the
    // hero dead the hit is dropped before it costs life or asks.
    status->currentHp = 30000;
    hero->living = false;
    status->Damaged(engine::Vector3::forward, 1.0f, 100, 0, 0, false, 0.0f);
    EXPECT_EQ(status->currentHp, 30000);
    EXPECT_EQ(status->middleStoryRequests, 0);
}

TEST_F(PigBossTest, TheSummonRegistersTwoPigsAndBarsItselfForFifteenSeconds) {
    for (int32_t i = 0; i < 2; ++i) {
        engine::GameObject* point = engine::GameObject::Create("SummonPoint");
        // The points stand at x -1 and 1 and at height 1, which lets the check below show that the
        // pigs are put on the ground at height 0.
        point->transform()->SetPosition(engine::Vector3(2.0f * static_cast<float>(i) - 1.0f, 1.0f, 3.0f));
        boss->summonEffects[static_cast<size_t>(i)] = point;
    }
    const size_t before = room->enemyList.size();
    boss->SummonEnemy();
    ASSERT_EQ(room->enemyList.size(), before + 2);
    for (size_t i = before; i < room->enemyList.size(); ++i) {
        const EnemyStatus* pig = EnemyStatus::Of(room->enemyList[i].get());
        EXPECT_TRUE(pig->isSummoned);
        EXPECT_EQ(pig->damage, 500);
        EXPECT_EQ(pig->maxHp, 3000);
        EXPECT_EQ(pig->currentHp, 3000);
        EXPECT_FLOAT_EQ(pig->transform()->position().y, 0.0f);
    }
    EXPECT_EQ(room->livingEnemyCount, 3);
    EXPECT_FALSE(boss->canSummon);
    // The two steps bracket the fifteen seconds: still barred after 14.5, free again by 15.5.
    StepSeconds(14.5f);
    EXPECT_FALSE(boss->canSummon);
    StepSeconds(1.0f);
    EXPECT_TRUE(boss->canSummon);
}

TEST_F(PigBossTest, AnAttackWhoseAnimationNeverEndsStillEnds) {
    boss->attackDelay = 0.5f;
    boss->StartCoroutine(boss->AttackCoroutine());
    // The coroutine runs up to its first wait as soon as it is started, so the attack state is in
    // place before any frame has passed.
    EXPECT_TRUE(boss->isAttackCoroutine);
    EXPECT_EQ(status->state, CharacterStatus::CharacterState::Attack);
    EXPECT_TRUE(status->isWait);
    // The fixture adds no animation to the boss, so the attack has to end by itself within 480
    // frames and hand back both the idle state and the wait flag.
    EXPECT_TRUE(RunUntil([this] { return !boss->isAttackCoroutine; }, 60 * 8));
    EXPECT_EQ(status->state, CharacterStatus::CharacterState::Idle);
    EXPECT_FALSE(status->isWait);
}

}  // namespace

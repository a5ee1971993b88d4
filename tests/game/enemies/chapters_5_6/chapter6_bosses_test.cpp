#include <gtest/gtest.h>

#include <cmath>
#include <cstdint>
#include <functional>
#include <set>
#include <string>
#include <vector>

#include "engine/animation/animator.h"
#include "engine/core/object.h"
#include "engine/core/random.h"
#include "engine/core/time.h"
#include "engine/core/transform.h"
#include "engine/navigation/nav_mesh.h"
#include "engine/navigation/nav_mesh_agent.h"
#include "engine/physics/rigidbody.h"
#include "game/enemies/chapters_5_6/chapter6_bosses.h"
#include "game/enemies/chapters_5_6/chapter6_minions.h"
#include "game/enemies/projectiles/cerberos_boss_fire_remain_bullet.h"
#include "tests/game/enemies/chapters_5_6/chapter6_fixture.h"

namespace {

namespace ids = content::enemies;
using State = CharacterStatus::CharacterState;

class Chapter6Bosses : public chapter6_test::Chapter6World {
protected:
    // The boss past its start step and its entry hold, left for the test to drive.
    template <typename Boss>
    Boss* ReadyBoss(int32_t stageNumber) {
        Boss* boss = LoadBoss<Boss>(stageNumber);
        if (!boss) return nullptr;
        StepFrames(2);
        EXPECT_TRUE(RunUntil([boss] { return !boss->enemyStatus->isWait; }, 600));
        boss->SetEnabled(false);
        boss->animator->SetEnabled(false);
        return boss;
    }

    // The patterns of `attacks` attacks in a row, each opened and let run for a second, then ended.
    template <typename Boss>
    std::vector<int32_t> Patterns(Boss* boss, int32_t attacks, const std::function<void()>& end) {
        std::vector<int32_t> drawn;
        for (int32_t i = 0; i < attacks; ++i) {
            boss->StartCoroutine(boss->AttackCoroutine());
            drawn.push_back(boss->randomNum);
            StepSeconds(1.0f);
            end();
            StepSeconds(2.0f);
        }
        return drawn;
    }
};

// Every boss room holds its boss, listed in the room.
TEST_F(Chapter6Bosses, EveryBossRoomHoldsItsBoss) {
    EXPECT_NE(LoadBoss<BalrogBossController>(1), nullptr);
    EXPECT_NE(LoadBoss<CerberosBossController>(2), nullptr);
    EXPECT_NE(LoadBoss<FireMonBossController>(3), nullptr);
    EXPECT_NE(LoadBoss<IprisBossController>(4), nullptr);
    EXPECT_NE(LoadBoss<LavaGolemBossController>(5), nullptr);
    EXPECT_EQ(room->livingEnemyCount, 1);
    EXPECT_EQ(room->enemyList[0]->enemyId, ids::kLavaGolemBossId);
}

// An attack whose clips never raise their events still ends after the limit, whatever pattern it drew.
TEST_F(Chapter6Bosses, AttackWithoutItsClipEventsStillEnds) {
    const std::function<EnemyController*()> bosses[] = {
        [this] { return ReadyBoss<BalrogBossController>(1); },
        [this] { return ReadyBoss<CerberosBossController>(2); },
        [this] { return ReadyBoss<FireMonBossController>(3); },
        [this] { return ReadyBoss<IprisBossController>(4); },
        [this] { return ReadyBoss<LavaGolemBossController>(5); },
    };
    int32_t index = 0;
    for (const auto& load : bosses) {
        EnemyController* boss = load();
        ASSERT_NE(boss, nullptr) << index;
        for (int32_t attempt = 0; attempt < 4; ++attempt) {
            // Close enough that no pattern walks first.
            hero->transform()->SetPosition(boss->transform()->position() + engine::Vector3(0, 0, 3));
            boss->StartCoroutine(boss->AttackCoroutine());
            const int32_t limit = static_cast<int32_t>((chapter6::kEventLimit + 5.0f) * 60.0f);
            EXPECT_TRUE(RunUntil([boss] { return !boss->isAttackCoroutine; }, limit))
                << index << " " << attempt;
            EXPECT_FALSE(boss->enemyStatus->isWait) << index << " " << attempt;
            EXPECT_EQ(boss->enemyStatus->state, State::Idle) << index << " " << attempt;
        }
        engine::Destroy(room->gameObject());
        StepFrames(1);
        ++index;
    }
}

// Each boss, left to its frame step and its clips with the hero close by, keeps attacking: no pattern
// leaves it stuck (the lava golem's centre blasts included).
TEST_F(Chapter6Bosses, EveryBossKeepsAttackingThroughItsClips) {
    GiveHeroBody();
    hero->myMaxHp = 100000000;
    const std::function<EnemyController*()> bosses[] = {
        [this] { return ReadyBoss<BalrogBossController>(1); },
        [this] { return ReadyBoss<CerberosBossController>(2); },
        [this] { return ReadyBoss<FireMonBossController>(3); },
        [this] { return ReadyBoss<IprisBossController>(4); },
        [this] { return ReadyBoss<LavaGolemBossController>(5); },
    };
    int32_t index = 0;
    for (const auto& load : bosses) {
        EnemyController* boss = load();
        ASSERT_NE(boss, nullptr) << index;
        room->livingEnemyCount = 1;
        boss->SetEnabled(true);
        boss->animator->SetEnabled(true);
        int32_t attacks = 0;
        bool was = boss->isAttackCoroutine;
        for (int32_t frame = 0; frame < 60 * 60; ++frame) {
            // The hero stays 3 units in front of wherever the boss went.
            hero->transform()->SetPosition(boss->transform()->position() + engine::Vector3(0, 0, 3));
            hero->myCurrentHp = hero->MaxHp();
            StepFrames(1);
            if (boss->isAttackCoroutine && !was) ++attacks;
            was = boss->isAttackCoroutine;
        }
        EXPECT_GE(attacks, 12) << index;
        engine::Destroy(room->gameObject());
        for (EnemyStatus* e : engine::FindObjectsOfType<EnemyStatus>()) engine::Destroy(e->gameObject());
        StepFrames(1);
        ++index;
    }
}

// The fire mon's breath is forced from the third attack on with a chance of 15 percent per attack.
TEST(FireMonBossRule, BreathChanceGrowsFromTheThirdAttack) {
    struct Case {
        int32_t attackCnt;
        int32_t roll;
        bool forced;
    };
    const Case cases[] = {{1, 0, false},  {2, 0, false}, {3, 44, true},  {3, 45, false}, {4, 59, true},
                          {4, 60, false}, {6, 89, true}, {6, 90, false}, {7, 99, true}};
    for (const Case& c : cases)
        EXPECT_EQ(FireMonBossController::BreathForced(c.attackCnt, c.roll), c.forced)
            << c.attackCnt << " " << c.roll;
}

// From the third attack the fire mon draws only the forced breath or patterns 1 to 3; a forced breath
// restarts the count. No pattern comes twice in a row except a forced breath after a breath.
TEST_F(Chapter6Bosses, FireMonDrawsTheBreathOnlyAsForcedFromTheThirdAttack) {
    hero->transform()->SetPosition(engine::Vector3(0, 0, 3));
    auto* boss = ReadyBoss<FireMonBossController>(3);
    ASSERT_NE(boss, nullptr);
    engine::Random::InitState(11);
    int32_t counted = 0;
    int32_t breaths = 0;
    const std::vector<int32_t> drawn = Patterns(boss, 30, [boss] { boss->EndAttackAni(); });
    for (size_t i = 0; i < drawn.size(); ++i) {
        ++counted;
        if (counted > 2 && drawn[i] == 0) {
            ++breaths;
            counted = 0;
        }
        if (i > 0 && drawn[i] != 0) {
            EXPECT_NE(drawn[i], drawn[i - 1]) << i;
        }
        EXPECT_LE(counted, 7) << i;  // certain from the seventh
    }
    EXPECT_GT(breaths, 0);
}

// The Ipris's fifth, tenth, fifteenth attack is the ring of fire; the ordinary ones light the orbs.
TEST_F(Chapter6Bosses, IprisRingAfterEveryFourOrdinaryAttacks) {
    hero->transform()->SetPosition(engine::Vector3(0, 0, 6));
    auto* boss = ReadyBoss<IprisBossController>(4);
    ASSERT_NE(boss, nullptr);
    engine::Random::InitState(5);
    const std::vector<int32_t> drawn = Patterns(boss, 15, [boss] { boss->EndAttackAni(); });
    for (size_t i = 0; i < drawn.size(); ++i) {
        if ((i + 1) % 5 == 0) {
            EXPECT_EQ(drawn[i], 4) << i;
        } else {
            EXPECT_LT(drawn[i], 4) << i;
            if (i > 0 && drawn[i - 1] != 4) {
                EXPECT_NE(drawn[i], drawn[i - 1]) << i;
            }
        }
    }
    EXPECT_EQ(boss->fireCnt, -1);
    for (const auto& orb : boss->curveBulletPos) EXPECT_FALSE(orb->activeSelf());
}

// The lava golem's sixth, twelfth attack is the centre blast.
TEST_F(Chapter6Bosses, LavaGolemBlastAtTheSixthAttack) {
    hero->transform()->SetPosition(engine::Vector3(0, 0, 8));
    auto* boss = ReadyBoss<LavaGolemBossController>(5);
    ASSERT_NE(boss, nullptr);
    engine::Random::InitState(3);
    const std::vector<int32_t> drawn = Patterns(boss, 12, [boss] { boss->EndAttackAni(); });
    for (size_t i = 0; i < drawn.size(); ++i) {
        if ((i + 1) % 6 == 0) {
            EXPECT_EQ(drawn[i], 4) << i;
        } else
            EXPECT_LT(drawn[i], 4) << i;
    }
}

// The blast adds 20 percent of the hero's maximum HP (nearest integer) to the golem's damage.
TEST(LavaGolemBossRule, BlastDamage) {
    struct Case {
        int32_t damage;
        int32_t heroMaxHp;
        int32_t expected;
    };
    const Case cases[] = {{40, 1000, 240}, {40, 1002, 240}, {10, 1003, 211}, {0, 7, 1}, {25, 0, 25}};
    for (const Case& c : cases)
        EXPECT_EQ(LavaGolemBossController::BlastDamage(c.damage, c.heroMaxHp), c.expected) << c.heroMaxHp;
}

// The blast hurts only a hero farther than 4.75 units from the golem.
TEST_F(Chapter6Bosses, LavaGolemBlastSparesAHeroClose) {
    auto* boss = ReadyBoss<LavaGolemBossController>(5);
    ASSERT_NE(boss, nullptr);
    GiveHeroBody();
    const engine::Vector3 at = boss->transform()->position();
    struct Case {
        float distance;
        bool hurt;
    };
    for (const Case& c : {Case{4.5f, false}, Case{5.0f, true}, Case{9.0f, true}}) {
        hero->transform()->SetPosition(at + engine::Vector3(c.distance, 0, 0));
        StepFrames(1);
        EXPECT_EQ(Hurts([boss] { boss->CenterAttack(); }), c.hurt) << c.distance;
    }
}

// The falling rock stays within 5 (x) and 9 (z) units of the room's position, or near the hero without one.
TEST(LavaGolemBossRule, RockTarget) {
    const engine::Vector3 roomAt(0, 0, 80);
    struct Case {
        engine::Vector3 hero;
        bool inRoom;
        float drawX, drawZ;
        engine::Vector3 expected;
    };
    const Case cases[] = {
        {{1, 0, 82}, true, 1.0f, -2.0f, {2, 0, 80}},
        {{4, 0, 88}, true, 3.0f, 5.0f, {5, 0, 89}},
        {{-6, 0, 70}, true, -3.0f, -5.0f, {-5, 0, 71}},
        {{30, 1, 0}, false, 2.0f, -2.0f, {32, 1, -2}},
    };
    for (const Case& c : cases) {
        const engine::Vector3 got =
            LavaGolemBossController::RockTarget(c.hero, c.inRoom ? &roomAt : nullptr, c.drawX, c.drawZ);
        EXPECT_NEAR(got.x, c.expected.x, 1e-4f);
        EXPECT_NEAR(got.y, c.expected.y, 1e-4f);
        EXPECT_NEAR(got.z, c.expected.z, 1e-4f);
    }
}

// A walk to a centre it cannot reach gives up after the limit and blasts where the golem stands.
TEST_F(Chapter6Bosses, LavaGolemWalkToAnUnreachableCentreGivesUp) {
    hero->transform()->SetPosition(engine::Vector3(0, 0, 8));
    auto* boss = ReadyBoss<LavaGolemBossController>(5);
    ASSERT_NE(boss, nullptr);
    boss->SetEnabled(true);  // the frame step drives the walk
    boss->centerPos = engine::Vector3(0, 0, 5000);
    boss->attackCount = 5;
    boss->StartCoroutine(boss->AttackCoroutine());
    EXPECT_EQ(boss->randomNum, 4);
    StepSeconds(1.0f);
    EXPECT_EQ(boss->enemyStatus->state, State::Move);  // still walking
    const int32_t frames = static_cast<int32_t>((LavaGolemBossController::kCenterWalkLimit + 2.0f) * 60.0f);
    EXPECT_TRUE(RunUntil([boss] { return boss->enemyStatus->state == State::Attack; }, frames));
    EXPECT_TRUE(boss->isAttackCoroutine);
}

// A centre within the agent's stopping distance counts as reached: the blast follows without a walk.
TEST_F(Chapter6Bosses, LavaGolemArrivesWithinItsStoppingDistance) {
    hero->transform()->SetPosition(engine::Vector3(0, 0, 8));
    auto* boss = ReadyBoss<LavaGolemBossController>(5);
    ASSERT_NE(boss, nullptr);
    ASSERT_NE(boss->navMeshAgent, nullptr);
    boss->SetEnabled(true);
    boss->navMeshAgent->stoppingDistance = 2.5f;
    boss->centerPos = boss->transform()->position() + engine::Vector3(0, 0, 2);
    boss->attackCount = 5;
    boss->StartCoroutine(boss->AttackCoroutine());
    EXPECT_TRUE(RunUntil([boss] { return boss->enemyStatus->state == State::Attack; }, 90));
    EXPECT_EQ(boss->randomNum, 4);
}

// A walk that ends at the agent's stopping distance of 1 is an arrival: the blast follows at once, not
// at the walk's time limit, also where the agent halts a rounding error beyond its stopping distance.
TEST_F(Chapter6Bosses, LavaGolemWalkEndsAtTheStoppingDistanceWithTheBlast) {
    // Centres around the golem; along some of these the agent halts at 1.0000001 or 1.0000002.
    const engine::Vector3 centres[] = {{0, 0, 4}, {1.5f, 0, 5}, {-3.3f, 0, -2.2f}, {3, 0, 2}};
    for (const engine::Vector3& offset : centres) {
        SCOPED_TRACE(testing::Message() << "centre at " << offset.x << ", " << offset.z);
        hero->transform()->SetPosition(engine::Vector3(0, 0, 8));
        auto* boss = ReadyBoss<LavaGolemBossController>(5);
        ASSERT_NE(boss, nullptr);
        ASSERT_NE(boss->navMeshAgent, nullptr);
        // The room's floor as the agent walks it.
        engine::NavMesh::BuildFromScene();
        boss->navMeshAgent->Warp(boss->transform()->position());
        boss->SetEnabled(true);
        boss->navMeshAgent->stoppingDistance = 1.0f;
        boss->centerPos = boss->transform()->position() + offset;
        boss->attackCount = 5;
        boss->StartCoroutine(boss->AttackCoroutine());
        EXPECT_EQ(boss->randomNum, 4);
        // A few units of walking and the turn, well inside the 8 s limit.
        EXPECT_TRUE(RunUntil([boss] { return boss->enemyStatus->state == State::Attack; }, 4 * 60))
            << "stood at " << engine::Vector3::Distance(boss->transform()->position(), boss->centerPos);
        engine::Destroy(boss->transform()->root()->gameObject());
        StepFrames(2);
    }
}

// A leap or a dash ordered in a frame of time 0 waits for a frame with time and then covers the
// measured distance in half a second of frames.
TEST_F(Chapter6Bosses, LeapStartedInAFrameOfTimeZero) {
    struct Case {
        int32_t stageNumber;
    };
    for (const Case c : {Case{2}, Case{4}}) {
        EnemyController* boss = c.stageNumber == 2
                                    ? static_cast<EnemyController*>(ReadyBoss<CerberosBossController>(2))
                                    : static_cast<EnemyController*>(ReadyBoss<IprisBossController>(4));
        ASSERT_NE(boss, nullptr);
        hero->transform()->SetPosition(boss->transform()->position() + engine::Vector3(0, 0, -30));
        boss->SetRotation(engine::Vector3(0, 0, 1));
        const engine::Vector3 start = boss->transform()->position();
        engine::Time::SetTimeScale(0.0f);
        StepFrames(1);  // the frame in which the move is ordered has a time of 0
        if (auto* cerberos = dynamic_cast<CerberosBossController*>(boss)) {
            cerberos->jumpAttackDis = 6.0f;
            cerberos->StartJump();
        } else {
            auto* ipris = dynamic_cast<IprisBossController*>(boss);
            ipris->jumpAttackDis = 6.0f;
            ipris->StartDash();
        }
        StepFrames(5);
        const engine::Vector3 held = boss->transform()->position();
        EXPECT_TRUE(std::isfinite(held.x) && std::isfinite(held.z)) << c.stageNumber;
        EXPECT_NEAR(engine::Vector3::Distance(held, start), 0.0f, 1e-4f) << c.stageNumber;
        engine::Time::SetTimeScale(1.0f);
        StepFrames(40);
        EXPECT_NEAR(engine::Vector3::Distance(boss->transform()->position(), start), 6.0f, 0.05f)
            << c.stageNumber;
        EXPECT_FLOAT_EQ(boss->rigidbody->mass, 999999.0f) << c.stageNumber;
        engine::Destroy(room->gameObject());
        StepFrames(1);
    }
}

// The frame count of a leap: the nearest integer to 1 / frame time, none for a frame time of 0.
TEST(Chapter6Rule, FramesPerSecond) {
    struct Case {
        float frameTime;
        int32_t frames;
    };
    const Case cases[] = {{1.0f / 60.0f, 60}, {1.0f / 30.0f, 30}, {0.4f, 2}, {0.0f, 0}, {-0.01f, 0}};
    for (const Case& c : cases) EXPECT_EQ(chapter6::FramesPerSecond(c.frameTime), c.frames) << c.frameTime;
}

// A Cerberos cycle holds maxDashCount movement moves: after a leap a dash while some are left, then a
// fire attack; after a dash a dash or leap while some are left, then a fire attack.
TEST_F(Chapter6Bosses, CerberosCycleMoves) {
    struct Case {
        bool afterLeap;
        int32_t dashCount;
        int32_t maxDashCount;
        std::set<int32_t> allowed;
        int32_t countAfter;
    };
    const Case cases[] = {
        {true, 1, 1, {2, 3}, 0},  {true, 1, 2, {0}, 1},     {true, 1, 3, {0}, 1},
        {false, 2, 2, {2, 3}, 0}, {false, 2, 3, {0, 1}, 2}, {false, 3, 3, {2, 3}, 0},
    };
    engine::Random::InitState(1);
    for (const Case& c : cases) {
        std::set<int32_t> seen;
        for (int32_t i = 0; i < 50; ++i) {
            int32_t count = c.dashCount;
            seen.insert(CerberosBossController::NextMove(c.afterLeap, count, c.maxDashCount));
            EXPECT_EQ(count, c.countAfter);
        }
        EXPECT_EQ(seen, c.allowed) << c.afterLeap << " " << c.dashCount << "/" << c.maxDashCount;
    }
}

// A whole cycle driven by its clips: a leap first, maxDashCount movement moves, a fire attack, then the
// hold; the boss is free for the next cycle afterwards.
TEST_F(Chapter6Bosses, CerberosCycleRunsThroughItsClips) {
    hero->transform()->SetPosition(engine::Vector3(0, 0, 10));
    auto* boss = ReadyBoss<CerberosBossController>(2);
    ASSERT_NE(boss, nullptr);
    boss->animator->SetEnabled(true);
    engine::Random::InitState(9);
    for (int32_t cycle = 0; cycle < 3; ++cycle) {
        boss->StartCoroutine(boss->AttackCoroutine());
        EXPECT_EQ(boss->randomNum, 1) << cycle;
        const int32_t planned = boss->maxDashCount;
        int32_t moves = 0;
        bool wasMoving = false;
        ASSERT_TRUE(RunUntil(
            [&] {
                const bool moving = !boss->isEndDash;
                if (moving && !wasMoving) ++moves;
                wasMoving = moving;
                return !boss->isAttackCoroutine;
            },
            1200))
            << cycle;
        EXPECT_EQ(moves, planned) << cycle;
        EXPECT_EQ(boss->remainAttackCnt, 0);
    }
}

// Each volley call uses the next muzzle point; a call past the last does nothing.
TEST_F(Chapter6Bosses, CerberosVolleyPastTheLastPointDoesNothing) {
    hero->transform()->SetPosition(engine::Vector3(0, 0, 10));
    auto* boss = ReadyBoss<CerberosBossController>(2);
    ASSERT_NE(boss, nullptr);
    const size_t points = boss->remainSpawnPos.size();
    ASSERT_GT(points, 0u);
    for (size_t i = 0; i < points; ++i) boss->FireRemainAttack();
    EXPECT_EQ(engine::FindObjectsOfType<CerberosBossFireRemainBullet>().size(), points);
    boss->FireRemainAttack();
    boss->FireRemainAttack();
    EXPECT_EQ(boss->remainAttackCnt, static_cast<int32_t>(points));
    EXPECT_EQ(engine::FindObjectsOfType<CerberosBossFireRemainBullet>().size(), points);
}

// The balrog's first choice is the summon; with no living minion the fire order is never drawn, with one
// it is; no pattern comes twice in a row.
TEST_F(Chapter6Bosses, BalrogPatternChoice) {
    engine::Random::InitState(2);
    EXPECT_EQ(BalrogBossController::ChoosePattern(true, 0, -1), 3);
    EXPECT_EQ(BalrogBossController::ChoosePattern(true, 2, 3), 3);
    struct Case {
        int32_t living;
        std::set<int32_t> allowed;
    };
    for (const Case& c : {Case{0, {0, 1}}, Case{1, {0, 1, 2}}}) {
        std::set<int32_t> seen;
        int32_t previous = 3;
        for (int32_t i = 0; i < 200; ++i) {
            const int32_t n = BalrogBossController::ChoosePattern(false, c.living, previous);
            EXPECT_NE(n, previous);
            seen.insert(n);
            previous = n;
        }
        EXPECT_EQ(seen, c.allowed) << c.living;
    }
}

// A summon adds two Cerveros within 5 (x) and 8 (z) units of the room's position, summoned, registered
// and at full health; a second summon adds two more, and the fire order reaches only the living ones.
TEST_F(Chapter6Bosses, BalrogSummonsAndCommandsTheLivingCerveros) {
    hero->transform()->SetPosition(engine::Vector3(0, 0, 10));
    auto* boss = ReadyBoss<BalrogBossController>(1);
    ASSERT_NE(boss, nullptr);
    const engine::Vector3 roomAt = room->transform()->position();
    const int32_t listed = static_cast<int32_t>(room->enemyList.size());
    boss->SummonEnemy();
    EXPECT_FALSE(boss->canSummon);
    boss->SummonEnemy();
    ASSERT_EQ(boss->summondEnemyList.size(), 4u);
    ASSERT_EQ(boss->cerverosControllers.size(), 4u);
    EXPECT_EQ(static_cast<int32_t>(room->enemyList.size()), listed + 4);
    for (const auto& s : boss->summondEnemyList) {
        const engine::Vector3 at = s->transform()->position();
        EXPECT_LE(std::fabs(at.x - roomAt.x), 5.0f);
        EXPECT_LE(std::fabs(at.z - roomAt.z), 8.0f);
        EXPECT_TRUE(s->isSummoned);
        EXPECT_EQ(s->currentHp, s->maxHp);
    }
    StepFrames(2);
    for (const auto& c : boss->cerverosControllers) c->enemyStatus->isWait = false;
    boss->summondEnemyList[1]->living = false;
    boss->SummonEnemyAttack();
    for (size_t i = 0; i < 4; ++i) EXPECT_EQ(boss->summondEnemyList[i]->isWait, i != 1) << i;
    StepSeconds(boss->summonDelay + 0.5f);
    EXPECT_TRUE(boss->canSummon);
}

}  // namespace

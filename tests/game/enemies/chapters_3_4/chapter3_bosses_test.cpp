#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <functional>
#include <set>
#include <string>

#include "engine/animation/animator.h"
#include "engine/core/object.h"
#include "engine/core/random.h"
#include "engine/core/transform.h"
#include "engine/physics/capsule_collider.h"
#include "engine/physics/rigidbody.h"
#include "engine/rendering/particle_system.h"
#include "game/enemies/chapters_3_4/blossom_boss_controller.h"
#include "game/enemies/chapters_3_4/fire_trap.h"
#include "game/enemies/chapters_3_4/skeleton_grunt_boss_controller.h"
#include "game/enemies/chapters_3_4/skeleton_king_boss_controller.h"
#include "game/enemies/chapters_3_4/skeleton_mage_boss_controller.h"
#include "game/enemies/chapters_3_4/suicide_bomb_boss_bomb.h"
#include "game/enemies/chapters_3_4/suicide_bomb_boss_controller.h"
#include "game/enemies/chapters_3_4/suicidebomb_controller.h"
#include "game/enemies/framework/enemy_animation_event.h"
#include "game/enemies/framework/roster_services.h"
#include "game/enemies/framework/temp_bullet.h"
#include "game/enemies/projectiles/parabola_bullet.h"
#include "tests/game/enemies/chapters_3_4/chapter3_fixture.h"

namespace {

using MageBoss = SkeletonMageBossController;
using State = CharacterStatus::CharacterState;

// The mage boss's record: a repeat counts up, a third repeat gives one of the other two patterns.
TEST(SkeletonMageBossRules, PatternGuardTable) {
    struct Case {
        int32_t pre, count, drawn, other;
        int32_t pattern, preAfter, countAfter;
    };
    const Case cases[] = {
        {0, 0, 0, 0, 0, 0, 1}, {0, 1, 0, 0, 0, 0, 2}, {0, 2, 0, 0, 1, 1, 1}, {0, 2, 0, 1, 2, 2, 1},
        {2, 2, 2, 0, 0, 0, 1}, {2, 2, 2, 1, 1, 1, 1}, {1, 2, 0, 1, 0, 0, 1}, {1, 1, 2, 0, 2, 2, 1},
    };
    for (const Case& c : cases) {
        int32_t pre = c.pre, count = c.count;
        EXPECT_EQ(MageBoss::GuardPattern(c.drawn, pre, count, c.other), c.pattern)
            << c.pre << c.count << c.drawn;
        EXPECT_EQ(pre, c.preAfter);
        EXPECT_EQ(count, c.countAfter);
    }
}

// A close ring flips the record between 0 and 1 and resets the count.
TEST(SkeletonMageBossRules, CloseRingRewritesTheRecord) {
    int32_t pre = 2, count = 2, melee = 0;
    MageBoss::CloseRingRewrite(pre, count, melee);
    EXPECT_EQ(pre, 1);
    EXPECT_EQ(melee, 1);
    EXPECT_EQ(count, 1);
    MageBoss::CloseRingRewrite(pre, count, melee);
    EXPECT_EQ(pre, 0);
    EXPECT_EQ(melee, 0);
}

// The teleport lands within x -3..5 and z 2..17, or z 402..417 in a tower room.
TEST(SkeletonMageBossRules, TeleportTargetTable) {
    struct Case {
        float ux, uz;
        bool tower;
        engine::Vector3 at;
    };
    const Case cases[] = {{0, 0, false, {-3, 0.03f, 2}},
                          {1, 1, false, {5, 0.03f, 17}},
                          {0, 0, true, {-3, 0.03f, 402}},
                          {1, 1, true, {5, 0.03f, 417}}};
    for (const Case& c : cases) {
        const engine::Vector3 got = MageBoss::TeleportTarget(c.ux, c.uz, c.tower);
        EXPECT_NEAR(got.x, c.at.x, 1e-4f);
        EXPECT_NEAR(got.y, c.at.y, 1e-4f);
        EXPECT_NEAR(got.z, c.at.z, 1e-3f);
    }
}

// The wall always leaves two adjacent places of ten free, inside the row.
TEST(SkeletonMageBossRules, WallLeavesATwoShotGap) {
    for (int32_t gap = 0; gap <= 8; ++gap) {
        const auto places = MageBoss::WallPlaces(gap);
        int32_t shots = 0;
        for (int32_t i = 0; i < 10; ++i) {
            shots += places[static_cast<size_t>(i)] ? 1 : 0;
            EXPECT_EQ(places[static_cast<size_t>(i)], i != gap && i != gap + 1) << gap << " " << i;
        }
        EXPECT_EQ(shots, 8);
    }
}

// The king summons only with the cool-down over and 5 or fewer enemies alive; slash and roar walk up first
// beyond 5 units.
TEST(SkeletonKingBossRules, SummonAndApproachTables) {
    struct Summon {
        int32_t living;
        bool ready, summons;
    };
    const Summon summons[] = {
        {1, true, true}, {5, true, true}, {6, true, false}, {9, true, false}, {2, false, false}};
    for (const Summon& s : summons)
        EXPECT_EQ(SkeletonKingBossController::CanSummonNow(s.living, s.ready), s.summons) << s.living;
    struct Approach {
        int32_t pattern;
        float distance;
        bool walks;
    };
    const Approach approaches[] = {{0, 8, true},  {3, 8, true},  {0, 5, false},   {1, 8, false},
                                   {2, 8, false}, {4, 8, false}, {3, 4.9f, false}};
    for (const Approach& a : approaches)
        EXPECT_EQ(SkeletonKingBossController::NeedsApproach(a.pattern, a.distance), a.walks) << a.pattern;
}

// The grunt's leap: on the hero's spot (offset 0.03) at the hero's distance per second within 7 units,
// else 4 units ahead at 7 units per second; the swing's ring only inside the room.
TEST(SkeletonGruntBossRules, LeapAndRoomTables) {
    const engine::Vector3 at(0, 0, 0), forward(0, 0, 1);
    const auto near = SkeletonGruntBossController::PlanLeap(at, forward, {0, 0, 5});
    EXPECT_NEAR(near.mark.x, 0.03f, 1e-5f);
    EXPECT_NEAR(near.mark.z, 5.03f, 1e-5f);
    EXPECT_NEAR(near.speed, 5.0f, 1e-5f);
    const auto far = SkeletonGruntBossController::PlanLeap(at, forward, {0, 0, 10});
    EXPECT_NEAR(far.mark.z, 4.0f, 1e-5f);
    EXPECT_NEAR(far.speed, 7.0f, 1e-5f);
    struct Room {
        engine::Vector3 weapon;
        bool tower, inside;
    };
    const Room rooms[] = {{{0, 0, 10}, false, true},    {{7.6f, 0, 10}, false, false},
                          {{0, 0, 0.2f}, false, false}, {{0, 0, 19.5f}, false, true},
                          {{0, 0, 410}, true, true},    {{0, 0, 10}, true, false}};
    for (const Room& r : rooms)
        EXPECT_EQ(SkeletonGruntBossController::InsideRoom(r.weapon, r.tower), r.inside) << r.weapon.z;
}

// The fire trap's firing groups: pairs with a wait after each complete pair, a lone last jet without.
TEST(FireTrapRules, FiringGroups) {
    const auto pairs = FireTrap::Groups(2, 5);
    ASSERT_EQ(pairs.size(), 3u);
    EXPECT_EQ(pairs[0].jets, (std::vector<int32_t>{0, 1}));
    EXPECT_TRUE(pairs[0].waitAfter);
    EXPECT_EQ(pairs[2].jets, (std::vector<int32_t>{4}));
    EXPECT_FALSE(pairs[2].waitAfter);
    const auto all = FireTrap::Groups(0, 4);
    ASSERT_EQ(all.size(), 1u);
    EXPECT_EQ(all[0].jets.size(), 4u);
    EXPECT_FALSE(all[0].waitAfter);
    EXPECT_EQ(FireTrap::Groups(1, 3).size(), 3u);
    EXPECT_EQ(FireTrap::Groups(3, 3).size(), 3u);
    EXPECT_TRUE(FireTrap::Groups(7, 3).empty());
}

class Chapter3Bosses : public chapter3_test::Chapter3World {
protected:
    // The boss room of chapter 3's stage `stage` (1..5) as the current room, and its boss.
    template <typename Boss>
    Boss* LoadBoss(int32_t stageNumber) {
        engine::GameObject* roomObject = Make("Stage/Ch3/Boss" + std::to_string(stageNumber));
        if (!roomObject) return nullptr;
        room = roomObject->GetComponent<StageInfo>();
        stage->currentStageInfo = room;
        return roomObject->GetComponentInChildren<Boss>();
    }

    // An enemy with a body of the enemy tag, of a kind (0 ordinary, 1 boss, 2 piece of a split boss).
    EnemyStatus* BodyEnemy(int32_t kind, const engine::Vector3& at) {
        EnemyStatus* e = MakeEnemy(1000, at);
        e->enemyType = kind;
        e->gameObject()->tag = "Enemy";
        auto* body = e->gameObject()->AddComponent<engine::CapsuleCollider>();
        body->radius = 0.4f;
        body->height = 1.6f;
        body->center = engine::Vector3(0, 0.8f, 0);
        body->isTrigger = true;
        return e;
    }
};

// Every boss room holds its boss, listed in the room.
TEST_F(Chapter3Bosses, EveryBossRoomHoldsItsBoss) {
    EXPECT_NE(LoadBoss<BlossomBossController>(1), nullptr);
    EXPECT_NE(LoadBoss<SkeletonGruntBossController>(2), nullptr);
    EXPECT_NE(LoadBoss<SkeletonKingBossController>(3), nullptr);
    EXPECT_NE(LoadBoss<MageBoss>(4), nullptr);
    EXPECT_NE(LoadBoss<SuicideBombBossController>(5), nullptr);
    EXPECT_EQ(room->livingEnemyCount, 1);
}

// A time bomb's blast kills the ordinary enemies it catches and spares every boss, of both kinds.
TEST_F(Chapter3Bosses, TimeBombSparesEveryBoss) {
    for (const int32_t bombType : {0, 2}) {
        engine::GameObject* made = Make("Enemy/Ch3/BossBomb" + std::to_string(bombType));
        ASSERT_NE(made, nullptr);
        auto* bomb = made->GetComponent<SuicideBombBossBomb>();
        bomb->InitBossBomb(5.0f, 1, 10, -1);
        EnemyStatus* minion = BodyEnemy(0, engine::Vector3(0.5f, 0, 0));
        EnemyStatus* boss = BodyEnemy(1, engine::Vector3(-0.5f, 0, 0));
        EnemyStatus* piece = BodyEnemy(2, engine::Vector3(0, 0, 0.5f));
        StepSeconds(8.0f);
        EXPECT_FALSE(minion->living) << bombType;
        EXPECT_TRUE(boss->living) << bombType;
        EXPECT_TRUE(piece->living) << bombType;
        EXPECT_EQ(boss->currentHp, boss->maxHp);
        EXPECT_EQ(piece->currentHp, piece->maxHp);
    }
    EXPECT_TRUE(SuicideBombBossBomb::Kills(EnemyStatus{}));
}

// The bomb boss's roam: a summons every 10 s, a time bomb every 7 s (never in a summons frame), and a stop
// for an attack every 5 s.
TEST_F(Chapter3Bosses, BombBossCyclesOfTenSevenAndFiveSeconds) {
    auto* boss = LoadBoss<SuicideBombBossController>(5);
    ASSERT_NE(boss, nullptr);
    hero->transform()->SetPosition(engine::Vector3(0, 0, 200));
    std::vector<float> summons, bombs, stops;
    // New objects are told apart by their instance ids: a destroyed one's memory may hold the next.
    int32_t lastSummon = 0;
    int32_t lastBomb = 0;
    for (int32_t frame = 0; frame < 60 * 31; ++frame) {
        const float t = static_cast<float>(frame) / 60.0f;
        boss->enemyStatus->state = State::Move;
        const bool couldStop = boss->canChangePattern;
        boss->MoveState();
        if (const EnemyStatus* summoned = boss->summonedEnemy.get();
            summoned && summoned->GetInstanceID() != lastSummon) {
            lastSummon = summoned->GetInstanceID();
            summons.push_back(t);
            EXPECT_EQ(summoned->maxHp, 1);
            EXPECT_TRUE(summoned->isSummoned);
        }
        if (const SuicideBombBossBomb* bomb = boss->tempExplosionBomb.get();
            bomb && bomb->GetInstanceID() != lastBomb) {
            lastBomb = bomb->GetInstanceID();
            bombs.push_back(t);
        }
        if (couldStop) {
            EXPECT_EQ(boss->enemyStatus->state, State::Idle);
            stops.push_back(t);
        }
        StepFrames(1);
    }
    auto gaps = [](const std::vector<float>& at, float every) {
        for (size_t i = 1; i < at.size(); ++i) EXPECT_NEAR(at[i] - at[i - 1], every, 0.05f) << i;
    };
    ASSERT_EQ(summons.size(), 4u);  // 0, 10, 20, 30
    gaps(summons, 10.0f);
    ASSERT_GE(bombs.size(), 4u);
    EXPECT_GT(bombs[0], 0.0f);  // the first roaming frame summons; the bomb comes the next
    gaps(bombs, 7.0f);
    ASSERT_EQ(stops.size(), 7u);  // 0, 5, ... 30
    gaps(stops, 5.0f);
    for (float b : bombs)
        for (float s : summons) EXPECT_NE(b, s);
}

// The blossom's beams wait 0.3 s, then sweep 0.6 degrees per frame until "Attack2".
TEST_F(Chapter3Bosses, BlossomBeamsSweepPointSixDegreesPerFrame) {
    auto* boss = LoadBoss<BlossomBossController>(1);
    ASSERT_NE(boss, nullptr);
    hero->transform()->SetPosition(engine::Vector3(0, 0, 200));
    StepFrames(1);
    boss->randomNum = 2;
    boss->enemyStatus->state = State::Attack;
    boss->sweepDir = 1;
    boss->Attack();
    StepSeconds(0.35f);
    engine::Transform* root = boss->enemyStatus->transform();
    const float before = root->eulerAngles().y;
    StepFrames(20);
    float turned = root->eulerAngles().y - before;
    if (turned < -180.0f) turned += 360.0f;
    EXPECT_NEAR(turned, 20 * BlossomBossController::kSweepPerFrame, 0.05f);
    boss->animationEvent->Attack2();
    const float stopped = root->eulerAngles().y;
    StepFrames(10);
    EXPECT_NEAR(root->eulerAngles().y, stopped, 1e-3f);
}

// An attack whose clip raises its first event but never its end (or a spin's "Attack2") still ends.
TEST_F(Chapter3Bosses, AttackWithoutItsEndEventStillEnds) {
    const std::function<EnemyController*()> bosses[] = {
        [this] { return LoadBoss<BlossomBossController>(1); },
        [this] { return LoadBoss<SkeletonGruntBossController>(2); },
        [this] { return LoadBoss<SkeletonKingBossController>(3); },
        [this] { return LoadBoss<MageBoss>(4); },
        [this] { return LoadBoss<SuicideBombBossController>(5); },
    };
    hero->transform()->SetPosition(engine::Vector3(0, 0, 12));
    int32_t index = 0;
    for (const auto& load : bosses) {
        for (int32_t attempt = 0; attempt < 4; ++attempt) {
            EnemyController* boss = load();
            ASSERT_NE(boss, nullptr) << index;
            // Past its start step (the subscriptions) and its entry hold.
            StepFrames(2);
            ASSERT_TRUE(RunUntil([boss] { return !boss->enemyStatus->isWait; }, 600)) << index;
            boss->animator->SetEnabled(false);
            boss->enemyStatus->state = State::Idle;
            boss->StartCoroutine(boss->AttackCoroutine());
            StepFrames(2);
            boss->animationEvent->Attack();
            const int32_t limit =
                static_cast<int32_t>((roster::kEventLimit + boss->attackDelay + 3.0f) * 60.0f);
            EXPECT_TRUE(RunUntil([boss] { return !boss->isAttackCoroutine; }, limit))
                << index << " " << attempt;
            if (auto* grunt = dynamic_cast<SkeletonGruntBossController*>(boss)) {
                EXPECT_TRUE(grunt->isEndSpinDash);
                if (boss->rigidbody && grunt->randomNum == 0) {
                    EXPECT_EQ(boss->rigidbody->mass, 999999.0f);
                }
            }
            EXPECT_LT(boss->enemyStatus->transform()->position().y, 50.0f) << index;
            engine::Destroy(room->gameObject());
            StepFrames(1);
        }
        ++index;
    }
}

}  // namespace

namespace {

// With more than 5 enemies alive a drawn summons ends at once without attacking; with 5 it goes ahead,
// and its "Attack" event calls two minions with the stage's summon stats.
TEST_F(Chapter3Bosses, SkeletonKingRefusesToSummonIntoACrowdedRoom) {
    auto* boss = LoadBoss<SkeletonKingBossController>(3);
    ASSERT_NE(boss, nullptr);
    hero->transform()->SetPosition(engine::Vector3(0, 0, 10));
    boss->enemyStatus->transform()->SetPosition(engine::Vector3(0, 0, 8));
    StepFrames(2);  // past its start step, which subscribes its handlers and starts the entry hold
    ASSERT_TRUE(RunUntil([boss] { return !boss->enemyStatus->isWait; }, 600));
    boss->SetEnabled(false);  // the test drives the attacks itself
    boss->animator->SetEnabled(false);
    for (const int32_t living : {6, 5}) {
        int32_t drawn = 0, accepted = 0;
        for (int32_t attempt = 0; attempt < 60; ++attempt) {
            room->livingEnemyCount = living;
            boss->enemyStatus->state = State::Idle;
            boss->StartCoroutine(boss->AttackCoroutine());
            if (boss->randomNum == 4) {
                ++drawn;
                accepted += boss->isAttackCoroutine ? 1 : 0;
            }
            boss->animationEvent->EndAttack();
            ASSERT_TRUE(RunUntil([boss] { return !boss->isAttackCoroutine; }, 600));
        }
        ASSERT_GT(drawn, 0) << living;
        EXPECT_EQ(accepted, living > 5 ? 0 : drawn) << living;
    }
    const size_t before = room->enemyList.size();
    boss->randomNum = 4;
    boss->Attack();
    ASSERT_EQ(room->enemyList.size(), before + 2);
    for (size_t i = before; i < room->enemyList.size(); ++i) {
        const EnemyStatus* minion = EnemyStatus::Of(room->enemyList[i].get());
        EXPECT_TRUE(minion->isSummoned);
        EXPECT_EQ(minion->maxHp, stage->GetSummonEnemyHp());
        EXPECT_EQ(minion->damage, stage->GetSummonEnemyDamage());
    }
    EXPECT_FALSE(boss->canSummon);
}

// The mage boss's teleport: away 100 units up with its body off, back at the drawn spot 0.5 s later facing
// down the room.
TEST_F(Chapter3Bosses, SkeletonMageBossTeleportsIntoTheRoom) {
    auto* boss = LoadBoss<MageBoss>(4);
    ASSERT_NE(boss, nullptr);
    StepFrames(1);
    boss->animator->SetEnabled(false);
    boss->StartTeleport();
    EXPECT_GT(boss->enemyStatus->transform()->position().y, 50.0f);
    EXPECT_FALSE(boss->enemyStatus->myCollider->enabled());
    StepSeconds(0.6f);
    const engine::Vector3 at = boss->enemyStatus->transform()->position();
    EXPECT_NEAR(at.y, 0.03f, 1e-3f);
    EXPECT_GE(at.x, -3.0f);
    EXPECT_LE(at.x, 5.0f);
    EXPECT_GE(at.z, 2.0f);
    EXPECT_LE(at.z, 17.0f);
    EXPECT_TRUE(boss->enemyStatus->myCollider->enabled());
    EXPECT_LT(boss->enemyStatus->transform()->forward().z, -0.99f);
    // The wall: eight shots in a row along -z.
    boss->randomNum = 0;
    boss->Attack();
    int32_t wall = 0;
    for (TempBullet* b : Bullets()) wall += std::abs(b->transform()->position().z - 18.3f) < 0.01f ? 1 : 0;
    EXPECT_EQ(wall, 8);
}

}  // namespace

namespace {

// A volley clip of three "Attack" events throws 3 x 5 lobs from the pool; a spent pool skips the surplus.
TEST_F(Chapter3Bosses, BlossomVolleyThrowsFifteenLobsFromItsPool) {
    for (const size_t taken : {size_t{0}, size_t{10}}) {
        auto* boss = LoadBoss<BlossomBossController>(1);
        ASSERT_NE(boss, nullptr);
        hero->transform()->SetPosition(engine::Vector3(0, 0, 10));
        StepFrames(1);
        const size_t pool = boss->bullets.size();
        ASSERT_GE(pool, 15u);
        for (size_t i = 0; i < taken; ++i) boss->bullets[i]->isUsed = true;
        boss->randomNum = 1;
        boss->attackCount = 0;
        for (int32_t event = 0; event < 3; ++event) boss->Attack();
        EXPECT_EQ(boss->attackCount, 3);
        size_t used = 0;
        for (auto& shot : boss->bullets) used += shot->isUsed ? 1 : 0;
        EXPECT_EQ(used, std::min(pool, taken + 15)) << taken;
        engine::Destroy(room->gameObject());
        StepFrames(1);
    }
}

// The blossom never runs one pattern three times in a row.
TEST_F(Chapter3Bosses, BlossomNeverRunsAPatternThreeTimes) {
    auto* boss = LoadBoss<BlossomBossController>(1);
    ASSERT_NE(boss, nullptr);
    hero->transform()->SetPosition(engine::Vector3(0, 0, 10));
    StepFrames(2);  // past its start step, which subscribes its handlers and starts the entry hold
    ASSERT_TRUE(RunUntil([boss] { return !boss->enemyStatus->isWait; }, 600));
    boss->SetEnabled(false);
    boss->animator->SetEnabled(false);
    boss->attackDelay = 0.0f;
    int32_t previous = 0, run = 0;
    std::set<int32_t> seen;
    for (int32_t attack = 0; attack < 120; ++attack) {
        boss->StartCoroutine(boss->AttackCoroutine());
        run = boss->randomNum == previous ? run + 1 : 1;
        previous = boss->randomNum;
        seen.insert(previous);
        ASSERT_LE(run, 2) << attack;
        boss->animationEvent->Attack2();
        boss->animationEvent->EndAttack();
        ASSERT_TRUE(RunUntil([boss] { return !boss->isAttackCoroutine; }, 600));
    }
    EXPECT_EQ(seen.size(), 3u);
}

}  // namespace

namespace {

// Beams whose clip never raises "Attack2" still go out, the sweep stops and the attack ends.
TEST_F(Chapter3Bosses, BlossomBeamsWithoutTheirEndEventGoOut) {
    auto* boss = LoadBoss<BlossomBossController>(1);
    ASSERT_NE(boss, nullptr);
    hero->transform()->SetPosition(engine::Vector3(0, 0, 10));
    StepFrames(2);  // past its start step, which subscribes its handlers and starts the entry hold
    ASSERT_TRUE(RunUntil([boss] { return !boss->enemyStatus->isWait; }, 600));
    boss->SetEnabled(false);
    boss->animator->SetEnabled(false);
    boss->attackDelay = 0.0f;
    bool beamed = false;
    for (int32_t attack = 0; attack < 30 && !beamed; ++attack) {
        boss->StartCoroutine(boss->AttackCoroutine());
        if (boss->randomNum == 2) {
            beamed = true;
            boss->animationEvent->Attack();
            ASSERT_TRUE(boss->solraAttackParticle[0]->isEmitting());
        }
        const int32_t limit = static_cast<int32_t>((BlossomBossController::kBeamLimit + 1.0f) * 60.0f);
        ASSERT_TRUE(RunUntil([boss] { return !boss->isAttackCoroutine; }, limit));
    }
    ASSERT_TRUE(beamed);
    EXPECT_FALSE(boss->solraAttackParticle[0]->isEmitting());
    const float yaw = boss->enemyStatus->transform()->eulerAngles().y;
    StepFrames(10);
    EXPECT_NEAR(boss->enemyStatus->transform()->eulerAngles().y, yaw, 1e-3f);
}

}  // namespace

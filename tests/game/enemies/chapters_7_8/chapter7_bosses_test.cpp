#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <string>
#include <vector>

#include "content/enemies/chapter7_animations.h"
#include "engine/core/object.h"
#include "engine/core/time.h"
#include "engine/core/transform.h"
#include "engine/physics/physics.h"
#include "game/battle_core/stage_info.h"
#include "game/enemies/chapters_7_8/big_hand_ghoul_boss_controller.h"
#include "game/enemies/chapters_7_8/born_dragon_boss_controller.h"
#include "game/enemies/chapters_7_8/chapter7_minions.h"
#include "game/enemies/chapters_7_8/festering_ghoul_boss_controller.h"
#include "game/enemies/chapters_7_8/skeletal_hound_boss_controller.h"
#include "game/enemies/chapters_7_8/zombie_king_boss_controller.h"
#include "game/enemies/framework/roster_routines.h"
#include "game/enemies/framework/roster_services.h"
#include "game/enemies/projectiles/dir_change_bullet.h"
#include "game/enemies/projectiles/normal_sky_bullet.h"
#include "game/enemies/projectiles/split_bullet.h"
#include "tests/game/enemies/chapters_7_8/chapter7_fixture.h"
#include "tests/support/engine_test.h"

namespace {

using Dragon = BornDragonBossController;
using Hound = SkeletalHoundBossController;
using King = ZombieKingBossController;
using State = CharacterStatus::CharacterState;

// ---- pattern rules ----

// The draws need the engine's seeded generator.
class ZombieKingBossDraws : public test_support::EngineTest {};
class Chapter7BossDraws : public test_support::EngineTest {};

// The zombie king: the summon while it is ready; the explosion order with c >= 2 living summons and a draw
// below 15c; otherwise the guarded draw of the three ordinary patterns.
TEST_F(ZombieKingBossDraws, PatternChoiceTable) {
    struct Case {
        bool ready;
        int32_t living;
        float draw;
        bool summon, explosion;
    };
    const Case cases[] = {
        {true, 5, 0.0f, true, false},    {false, 0, 0.0f, false, false},  {false, 1, 0.0f, false, false},
        {false, 2, 29.9f, false, true},  {false, 2, 30.0f, false, false}, {false, 4, 59.9f, false, true},
        {false, 4, 60.0f, false, false}, {false, 7, 99.99f, false, true}, {false, 9, 100.0f, false, true},
    };
    for (const Case& c : cases) {
        roster::RepeatGuard guard{0, 0};
        const int32_t pattern = King::ChoosePattern(c.ready, c.living, c.draw, guard);
        if (c.summon) {
            EXPECT_EQ(pattern, 4) << c.living;
        } else if (c.explosion) {
            EXPECT_EQ(pattern, 3) << c.living << " " << c.draw;
        } else {
            EXPECT_GE(pattern, 0);
            EXPECT_LE(pattern, 2) << c.living << " " << c.draw;
        }
        // The summon and the order leave the history as it was.
        if (c.summon || c.explosion) {
            EXPECT_EQ(guard.previous, 0);
            EXPECT_EQ(guard.count, 0);
        }
    }
}

// The smash: eight bullets at i x 45 degrees from the facing, i = -1 to 6, their targets max(d, 7) out and
// one unit up, at speed (17 - max(d, 7)) x 0.1 + 1.
TEST(ZombieKingBossRules, SmashTable) {
    struct Speed {
        float distance, speed;
    };
    const Speed speeds[] = {{12.0f, 1.5f}, {7.0f, 2.0f}, {3.0f, 2.0f}, {17.0f, 1.0f}, {9.0f, 1.8f}};
    for (const Speed& s : speeds) EXPECT_NEAR(King::SmashSpeed(s.distance), s.speed, 1e-5f) << s.distance;

    const engine::Vector3 fist(1.0f, 0.5f, 2.0f);
    for (const float distance : {3.0f, 12.0f}) {
        const auto targets = King::SmashTargets(fist, engine::Vector3(0, 0, 1), distance);
        const float r = std::max(distance, 7.0f);
        for (int32_t i = -1; i <= 6; ++i) {
            const engine::Vector3 t = targets[static_cast<size_t>(i + 1)];
            const float yaw = static_cast<float>(i) * 45.0f * 3.14159265f / 180.0f;
            EXPECT_NEAR(t.x - fist.x, r * std::sin(yaw), 1e-3f) << i;
            EXPECT_NEAR(t.z - fist.z, r * std::cos(yaw), 1e-3f) << i;
            EXPECT_NEAR(t.y - fist.y, 1.0f, 1e-5f) << i;
        }
    }
}

// No guarded draw of the bosses yields one pattern three times in a row.
TEST_F(Chapter7BossDraws, NoPatternThreeTimesInARow) {
    roster::RepeatGuard guard{0, 0};
    int32_t last = -1, run = 0;
    int32_t dashCount = 0;
    roster::RepeatGuard dragonGuard{0, 0};
    int32_t sinceCharge = 0;
    for (int32_t n = 0; n < 600; ++n) {
        const int32_t p = King::ChoosePattern(false, 0, 100.0f, guard);
        run = p == last ? run + 1 : 1;
        last = p;
        EXPECT_LE(run, 2) << n;
        const int32_t d = Dragon::ChoosePattern(dashCount, dragonGuard);
        if (d == 1) {
            dashCount = 0;  // the charge warning resets the count
            sinceCharge = 0;
        } else {
            ++sinceCharge;
        }
        EXPECT_LE(sinceCharge, 3) << "a charge comes after at most three other attacks";
    }
}

// The bone dragon's lanes by the hero's x: the first lane, and which strikes reach the hero.
TEST(BornDragonBossRules, LaneTable) {
    struct Case {
        float x;
        int32_t lane;
        bool left, right, middle;
    };
    const Case cases[] = {
        {-5.0f, 0, true, false, false}, {-2.5f, 2, true, false, true}, {-3.0f, 2, true, false, false},
        {-2.0f, 2, false, false, true}, {0.0f, 2, false, false, true}, {2.5f, 2, false, true, true},
        {3.0f, 2, false, true, false},  {4.0f, 1, false, true, false},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(Dragon::LaneOf(c.x), c.lane) << c.x;
        EXPECT_EQ(Dragon::InLane(0, c.x), c.left) << c.x;
        EXPECT_EQ(Dragon::InLane(1, c.x), c.right) << c.x;
        EXPECT_EQ(Dragon::InLane(2, c.x), c.middle) << c.x;
    }
}

// The hound's leap: at most 7 units toward the hero, onto the hero (shifted 0.03) when closer; its steps come
// from one frame's time, none for a frame time of 0.
TEST(SkeletalHoundBossRules, LeapTable) {
    struct Case {
        float heroZ;
        float distance, markZ, markX;
    };
    const Case cases[] = {{10.0f, 7.0f, 7.0f, 0.0f}, {6.0f, 6.0f, 6.03f, 0.03f}, {7.0f, 7.0f, 7.03f, 0.03f}};
    for (const Case& c : cases) {
        const Hound::Leap leap = Hound::PlanLeap(engine::Vector3::zero, engine::Vector3(0, 0, c.heroZ));
        EXPECT_NEAR(leap.distance, c.distance, 1e-4f) << c.heroZ;
        EXPECT_NEAR(leap.mark.z, c.markZ, 1e-4f) << c.heroZ;
        EXPECT_NEAR(leap.mark.x, c.markX, 1e-4f) << c.heroZ;
        EXPECT_NEAR(leap.mark.y, 0.03f, 1e-5f);
    }
    struct Steps {
        float dt;
        int32_t steps;
    };
    const Steps steps[] = {
        {1.0f / 30.0f, 12}, {1.0f / 60.0f, 24}, {0.0f, 0}, {-0.01f, 0}, {1.0f / 59.0f, 24}};
    for (const Steps& s : steps) EXPECT_EQ(Hound::LeapSteps(s.dt), s.steps) << s.dt;
    struct Wave {
        float distance;
        bool hit;
    };
    const Wave waves[] = {{5.5f, false}, {5.6f, true}, {9.9f, true}, {10.0f, false}};
    for (const Wave& w : waves) EXPECT_EQ(Hound::BoneWaveHits(w.distance), w.hit) << w.distance;
}

// The festering ghoul's splashes: inner below 3.5 units, outer strictly between 3.4 and 7.2.
TEST(FesteringGhoulBossRules, SplashTable) {
    struct Case {
        float distance;
        bool inner, outer;
    };
    const Case cases[] = {{1.0f, true, false},
                          {3.4f, true, false},
                          {3.45f, true, true},
                          {3.5f, false, true},
                          {7.2f, false, false}};
    for (const Case& c : cases) {
        EXPECT_EQ(FesteringGhoulBossController::InnerSplashHits(c.distance), c.inner) << c.distance;
        EXPECT_EQ(FesteringGhoulBossController::OuterSplashHits(c.distance), c.outer) << c.distance;
    }
}

// ---- bosses in their rooms ----

class Chapter7Bosses : public chapter7_test::Chapter7World {
protected:
    // The boss room of chapter 7's stage `stageNumber` (1..5) as the current room, and its boss.
    template <typename Boss>
    Boss* LoadBoss(int32_t stageNumber) {
        engine::GameObject* roomObject = Make("Stage/Ch7/Boss" + std::to_string(stageNumber));
        if (!roomObject) return nullptr;
        room = roomObject->GetComponent<StageInfo>();
        stage->currentStageInfo = room;
        return roomObject->GetComponentInChildren<Boss>();
    }

    engine::Vector3 BossAt(EnemyController& boss) { return boss.enemyStatus->transform()->position(); }
};

TEST_F(Chapter7Bosses, EveryBossRoomHoldsItsBoss) {
    EXPECT_NE(LoadBoss<BigHandGhoulBossController>(1), nullptr);
    EXPECT_NE(LoadBoss<Dragon>(2), nullptr);
    EXPECT_NE(LoadBoss<FesteringGhoulBossController>(3), nullptr);
    EXPECT_NE(LoadBoss<Hound>(4), nullptr);
    EXPECT_NE(LoadBoss<King>(5), nullptr);
    EXPECT_EQ(room->livingEnemyCount, 1);
}

// Every boss's attack ends, by its clip's end event or, with a silent model, after the clip limit.
TEST_F(Chapter7Bosses, EveryAttackEndsWithOrWithoutItsClip) {
    for (const bool silent : {false, true}) {
        for (int32_t n = 1; n <= 5; ++n) {
            SCOPED_TRACE(std::to_string(n) + (silent ? " silent" : ""));
            EnemyController* boss = LoadBoss<EnemyController>(n);
            ASSERT_NE(boss, nullptr);
            StepSeconds(2.5f);  // past the entry delay
            boss->enemyStatus->findTargetRange = 0.0f;
            hero->transform()->SetPosition(BossAt(*boss) + engine::Vector3(0, 0, 3));
            if (silent) boss->animator->SetEnabled(false);
            for (int32_t attack = 0; attack < 4; ++attack) {
                boss->StartCoroutine(boss->AttackCoroutine());
                const float limit = (silent ? 8.0f : 5.0f) + 3.0f + boss->attackDelay + 2.0f;
                EXPECT_TRUE(
                    RunUntil([boss] { return !boss->isAttackCoroutine; }, static_cast<int32_t>(limit * 60)))
                    << attack;
                EXPECT_FALSE(boss->enemyStatus->isWait) << attack;
            }
            engine::Destroy(room->gameObject());
            StepFrames(1);
        }
    }
}

// The king's first attack is the summon: its clip raises one fat zombie per marker; extra "SummonEnemy"
// calls get nothing; the next summon waits for the cool-down.
TEST_F(Chapter7Bosses, KingSummonsFirstAndExtraCallsGetNothing) {
    King* king = LoadBoss<King>(5);
    ASSERT_NE(king, nullptr);
    hero->transform()->SetPosition(BossAt(*king) + engine::Vector3(0, 0, -6));
    StepFrames(1);
    king->enemyStatus->findTargetRange = 0.0f;
    king->StartCoroutine(king->AttackCoroutine());
    EXPECT_EQ(king->randomNum, 4);
    ASSERT_TRUE(RunUntil([king] { return !king->isAttackCoroutine; }, 600));
    ASSERT_EQ(king->summonedEnemys.size(), static_cast<size_t>(content::enemies::kChapter7SummonCalls));
    for (size_t i = 0; i < king->summonedEnemys.size(); ++i) {
        ASSERT_TRUE(king->summonedEnemys[i]);
        EXPECT_TRUE(king->summonedEnemys[i]->isSummoned);
        EXPECT_TRUE(king->summonedEnemyContoriller[i]);
        const engine::Vector3 at = king->summonedEnemys[i]->transform()->position();
        EXPECT_GE(engine::Vector3::Distance(at, hero->transform()->position()), King::kSummonClearance);
    }
    EXPECT_FALSE(king->canSummon);
    // A clip that calls for more enemies than there are markers: the extra calls make nothing.
    const size_t before = king->summonedEnemys.size();
    king->summonEnemyCount = static_cast<int32_t>(king->summonEffects.size());
    king->SummonEnemy();
    king->SummonEnemy();
    EXPECT_EQ(king->summonedEnemys.size(), before);
    // Within the cool-down no summon is chosen.
    king->StartCoroutine(king->AttackCoroutine());
    EXPECT_NE(king->randomNum, 4);
    king->EndAttackAni();
    StepSeconds(16.0f);
    EXPECT_TRUE(king->canSummon);
}

// The explosion order sends every living summon on its suicide run and empties the lists; a dead one is
// skipped.
TEST_F(Chapter7Bosses, KingOrdersTheLivingSummonsToExplode) {
    King* king = LoadBoss<King>(5);
    ASSERT_NE(king, nullptr);
    hero->transform()->SetPosition(BossAt(*king) + engine::Vector3(0, 0, -12));
    StepFrames(1);
    king->enemyStatus->findTargetRange = 0.0f;
    king->summonEnemyCount = 0;
    for (int32_t i = 0; i < 3; ++i) king->SummonEnemy();
    ASSERT_EQ(king->summonedEnemys.size(), 3u);
    StepFrames(1);
    EXPECT_EQ(king->LivingSummons(), 3);
    king->summonedEnemys[0]->DeadEnemy();
    EXPECT_EQ(king->LivingSummons(), 2);
    std::vector<FattyZombieController*> zombies;
    for (auto& c : king->summonedEnemyContoriller) zombies.push_back(c.get());
    king->ExplosionAttack();
    EXPECT_TRUE(king->summonedEnemys.empty());
    EXPECT_TRUE(king->summonedEnemyContoriller.empty());
    EXPECT_FALSE(zombies[0]->isOnExplosion);
    EXPECT_TRUE(zombies[1]->isOnExplosion);
    EXPECT_TRUE(zombies[2]->isOnExplosion);
    // An order without living summons only sounds.
    king->ExplosionAttack();
    EXPECT_TRUE(king->summonedEnemys.empty());
}

// The charge stops with a wall 3 units ahead (walls' layer), before touching it.
TEST_F(Chapter7Bosses, DragonChargeStopsThreeUnitsBeforeAWall) {
    Dragon* dragon = LoadBoss<Dragon>(2);
    ASSERT_NE(dragon, nullptr);
    StepFrames(1);
    dragon->enemyStatus->findTargetRange = 0.0f;
    hero->transform()->SetPosition(BossAt(*dragon) + engine::Vector3(0, 0, -30));
    engine::Transform* root = dragon->enemyStatus->transform();
    for (const engine::Vector3 dir : {engine::Vector3(1, 0, 0), engine::Vector3(-1, 0, 0)}) {
        dragon->SetRotation(dir);
        dragon->dashDir = dir;
        engine::RaycastHit hit;
        ASSERT_TRUE(
            engine::Physics::Raycast(root->position() + root->up(), root->forward(), hit, 100.0f, 1 << 9));
        ASSERT_GT(hit.distance, Dragon::kWallLookAhead + 1.0f);
        dragon->StartDash();
        ASSERT_TRUE(RunUntil([dragon] { return dragon->isEndDash; }, 600));
        ASSERT_TRUE(
            engine::Physics::Raycast(root->position() + root->up(), root->forward(), hit, 100.0f, 1 << 9));
        EXPECT_LE(hit.distance, Dragon::kWallLookAhead + 1e-3f);
        EXPECT_GT(hit.distance,
                  Dragon::kWallLookAhead - Dragon::kChargeSpeed * engine::Time::deltaTime() - 1e-3f);
    }
}

// The lane attack strikes the hero's lane first; a strike that found the hero lands 0.15 s later even if the
// hero has left the lane, and the other lanes strike 1.3 s after.
TEST_F(Chapter7Bosses, DragonLaneHitLandsAfterTheHeroLeft) {
    Dragon* dragon = LoadBoss<Dragon>(2);
    ASSERT_NE(dragon, nullptr);
    GiveHeroBody();
    StepFrames(1);
    dragon->enemyStatus->findTargetRange = 0.0f;
    const engine::Vector3 at = BossAt(*dragon);
    hero->transform()->SetPosition(engine::Vector3(-5.0f, 0.0f, at.z + 6.0f));
    StepFrames(1);
    Refresh();
    const int32_t full = hero->CurrentHp();
    dragon->StartAreaAttack();
    EXPECT_TRUE(dragon->areaAttackFlag[0]);
    EXPECT_TRUE(dragon->areaAttackWarnings[0]->activeSelf());
    EXPECT_FALSE(dragon->areaAttackWarnings[1]->activeSelf());
    StepSeconds(1.25f);
    EXPECT_EQ(hero->CurrentHp(), full);
    RunUntil([dragon] { return dragon->areaAttackEffects[0]->activeSelf(); }, 30);
    // Struck: the hero runs to the right lane, which has not struck yet.
    hero->transform()->SetPosition(engine::Vector3(5.0f, 0.0f, at.z + 6.0f));
    StepSeconds(0.1f);
    EXPECT_EQ(hero->CurrentHp(), full) << "not before 0.15 s";
    StepSeconds(0.1f);
    EXPECT_LT(hero->CurrentHp(), full);
    EXPECT_TRUE(dragon->areaAttackWarnings[1]->activeSelf());
    StepSeconds(3.5f);
    for (int32_t lane = 0; lane < 3; ++lane) {
        EXPECT_FALSE(dragon->areaAttackFlag[static_cast<size_t>(lane)]);
        EXPECT_FALSE(dragon->areaAttackWarnings[static_cast<size_t>(lane)]->activeSelf());
        EXPECT_FALSE(dragon->areaAttackEffects[static_cast<size_t>(lane)]->activeSelf());
    }
}

// Laser calls beyond the emitters get nothing; each emitter aims once, 1.2 s after its start.
TEST_F(Chapter7Bosses, DragonLasersUseTheirEmittersInOrder) {
    Dragon* dragon = LoadBoss<Dragon>(2);
    ASSERT_NE(dragon, nullptr);
    StepFrames(1);
    dragon->enemyStatus->findTargetRange = 0.0f;
    hero->transform()->SetPosition(BossAt(*dragon) + engine::Vector3(0, 0, -8));
    dragon->laserCnt = 0;
    const int32_t emitters = static_cast<int32_t>(dragon->laserbullets.size());
    ASSERT_EQ(emitters, content::enemies::kChapter7LaserCalls);
    for (int32_t i = 0; i < emitters + 2; ++i) dragon->LaserAttack();
    EXPECT_EQ(dragon->laserCnt, emitters);
    for (auto& e : dragon->laserbullets) EXPECT_TRUE(e->isAiming);
    StepSeconds(1.3f);
    for (auto& e : dragon->laserbullets) EXPECT_FALSE(e->isAiming);
}

// The zigzag pair swings to both sides by 70 degrees every 0.74 s; the split bullet flies at speed 1 at the
// hero.
TEST_F(Chapter7Bosses, HoundBullets) {
    Hound* hound = LoadBoss<Hound>(4);
    ASSERT_NE(hound, nullptr);
    StepFrames(1);
    hound->enemyStatus->findTargetRange = 0.0f;
    hero->transform()->SetPosition(BossAt(*hound) + engine::Vector3(0, 0, -8));
    hound->ShootDirChangeBullet();
    const auto pair = engine::FindObjectsOfType<DirChangeBullet>();
    ASSERT_EQ(pair.size(), 2u);
    int32_t sides = 0;
    for (const DirChangeBullet* b : pair) {
        sides |= 1 << b->dirType;
        EXPECT_FLOAT_EQ(b->dir1.y, Hound::kZigzagAngle);
        EXPECT_FLOAT_EQ(b->dirChangeDelay, Hound::kZigzagTime / 2.0f);
        EXPECT_FLOAT_EQ(b->dirChangeDelay2, Hound::kZigzagTime);
        EXPECT_EQ(b->damage, hound->enemyStatus->damage);
    }
    EXPECT_EQ(sides, 3) << "one bullet of each side";
    hound->SplitBulletAttack();
    const auto split = engine::FindObjectsOfType<SplitBullet>();
    ASSERT_EQ(split.size(), 1u);
    EXPECT_FLOAT_EQ(split[0]->speed, 1.0f);
    EXPECT_EQ(split[0]->damage, hound->enemyStatus->damage);
}

// A leap started in a frame of time 0 waits for a frame that moves and then covers its whole length; the
// boss is invulnerable and outlined until the end event.
TEST_F(Chapter7Bosses, HoundLeapWaitsForAFrameThatMoves) {
    Hound* hound = LoadBoss<Hound>(4);
    ASSERT_NE(hound, nullptr);
    StepSeconds(2.5f);  // past the entry delay
    hound->enemyStatus->findTargetRange = 0.0f;
    const engine::Vector3 start = BossAt(*hound);
    hero->transform()->SetPosition(start + engine::Vector3(0, 0, 5));
    hound->animator->SetEnabled(false);
    // Attacks until the draw gives the leap (each other attack is stopped before it runs).
    for (int32_t tries = 0; tries < 100; ++tries) {
        hound->StopAllCoroutines();
        hound->isAttackCoroutine = false;
        hound->enemyStatus->state = State::Idle;
        hound->StartCoroutine(hound->AttackCoroutine());
        if (hound->randomNum == 2) break;
    }
    ASSERT_EQ(hound->randomNum, 2);
    StepSeconds(0.6f);
    ASSERT_EQ(hound->enemyStatus->state, State::Jump);
    EXPECT_TRUE(hound->enemyStatus->isInvincibility);
    engine::Time::SetTimeScale(0.0f);
    StepFrames(1);
    ASSERT_FLOAT_EQ(engine::Time::deltaTime(), 0.0f);
    const engine::Vector3 leapStart = BossAt(*hound);
    hound->StartJumpAttack();
    StepFrames(20);
    EXPECT_NEAR(engine::Vector3::Distance(BossAt(*hound), leapStart), 0.0f, 1e-4f)
        << "no move while time stands";
    engine::Time::SetTimeScale(1.0f);
    StepFrames(40);
    EXPECT_NEAR(engine::Vector3::Distance(BossAt(*hound), leapStart), hound->jumpAttackDis, 0.05f);
    hound->JumpAttack();
    hound->EndAttackAni();
    EXPECT_FALSE(hound->enemyStatus->isInvincibility);
}

// A bomb throw with the hero 4.5 units away comes at once; from 4.6 units the ghoul first walks to within
// 3.5 units.
TEST_F(Chapter7Bosses, FesteringGhoulWalksUpForItsBombs) {
    struct Case {
        float distance;
        bool walks;
    };
    const Case cases[] = {{4.5f, false}, {4.6f, true}};
    for (const Case& c : cases) {
        auto* ghoul = LoadBoss<FesteringGhoulBossController>(3);
        ASSERT_NE(ghoul, nullptr);
        StepSeconds(2.5f);
        ghoul->enemyStatus->findTargetRange = 0.0f;
        ghoul->animator->SetEnabled(false);
        // In the middle of the room, the hero toward its far end.
        const engine::Vector3 start = room->transform()->position();
        hero->transform()->SetPosition(start + engine::Vector3(0, 0, c.distance));
        // Attacks until the draw gives the bomb throw; a spin drawn before it is stopped and undone.
        for (int32_t tries = 0; tries < 100; ++tries) {
            ghoul->StopAllCoroutines();
            ghoul->enemyStatus->transform()->SetPosition(start);
            ghoul->isAttackCoroutine = false;
            ghoul->enemyStatus->state = State::Idle;
            ghoul->StartCoroutine(ghoul->AttackCoroutine());
            if (ghoul->randomNum == 1) break;
        }
        ASSERT_EQ(ghoul->randomNum, 1);
        EXPECT_EQ(ghoul->enemyStatus->state, c.walks ? State::Move : State::Attack) << c.distance;
        ASSERT_TRUE(RunUntil([ghoul] { return ghoul->enemyStatus->state == State::Attack; }, 120));
        const float left = engine::Vector3::Distance(BossAt(*ghoul), hero->transform()->position());
        if (c.walks) {
            EXPECT_LE(left, FesteringGhoulBossController::kThrowReach);
            EXPECT_GT(left, FesteringGhoulBossController::kThrowReach - 0.2f);
        } else {
            EXPECT_NEAR(left, c.distance, 1e-3f);
        }
        engine::Destroy(room->gameObject());
        StepFrames(1);
    }
}

// The close slam hits only when the squared distance to its circle is below 10; the triple slam's direct hit
// only below 4.
TEST_F(Chapter7Bosses, BigHandSlamReach) {
    BigHandGhoulBossController* hand = LoadBoss<BigHandGhoulBossController>(1);
    ASSERT_NE(hand, nullptr);
    GiveHeroBody();
    StepFrames(1);
    hand->enemyStatus->findTargetRange = 0.0f;
    struct Case {
        float squared;
        bool close, triple;
    };
    const Case cases[] = {
        {3.9f, true, true}, {4.1f, true, false}, {9.9f, true, false}, {10.1f, false, false}};
    for (const Case& c : cases) {
        for (const bool triple : {false, true}) {
            // Beyond the circle, away from the boss's body.
            const engine::Vector3 circle = hand->warningCircle->transform()->position();
            const engine::Vector3 away = roster::DirTo(roster::Flat(BossAt(*hand)), roster::Flat(circle));
            hero->transform()->SetPosition(circle + away * std::sqrt(c.squared));
            StepFrames(1);
            Refresh();
            const int32_t before = hero->CurrentHp();
            // The sky strike of the triple slam falls later; only the direct hit counts here.
            if (triple) {
                hand->TripleAttack();
            } else {
                hand->NormalAttack();
            }
            EXPECT_EQ(hero->CurrentHp() < before, triple ? c.triple : c.close) << c.squared << " " << triple;
            for (auto* b : engine::FindObjectsOfType<NormalSkyBullet>()) engine::Destroy(b->gameObject());
            StepFrames(1);
        }
    }
}

}  // namespace

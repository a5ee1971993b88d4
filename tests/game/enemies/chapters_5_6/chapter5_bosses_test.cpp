#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <set>
#include <utility>
#include <vector>

#include "engine/core/object.h"
#include "engine/core/random.h"
#include "engine/core/transform.h"
#include "game/enemies/chapters_5_6/dwarf_gun_boss_controller.h"
#include "game/enemies/chapters_5_6/dwarf_king_boss_controller.h"
#include "game/enemies/chapters_5_6/dwarf_mecha_boss_controller.h"
#include "game/enemies/chapters_5_6/dwarf_ship_boss_controller.h"
#include "game/enemies/chapters_5_6/gear_wall.h"
#include "game/enemies/chapters_5_6/mecha_golem_boss_controller.h"
#include "game/enemies/chapters_5_6/pattern_guard.h"
#include "game/enemies/framework/roster_services.h"
#include "game/enemies/framework/temp_bullet.h"
#include "game/enemies/projectiles/guided_bullet.h"
#include "tests/game/enemies/chapters_5_6/chapter5_fixture.h"
#include "tests/support/engine_test.h"

namespace {

using State = CharacterStatus::CharacterState;
using engine::Vector3;

// The repeat guard: a third repeat in a row draws again until it differs, at most 101 draws in all, the
// last taken as it comes.
TEST(ChapterFiveGuard, RepeatGuardTable) {
    struct Case {
        int32_t previous, count;
        std::vector<int32_t> draws;
        int32_t pattern, previousAfter, countAfter, drawsUsed;
    };
    const Case cases[] = {
        {-1, 0, {2}, 2, 2, 1, 1},          // the first draw
        {2, 1, {2}, 2, 2, 2, 1},           // a second in a row is kept
        {2, 2, {2, 2, 2, 0}, 0, 0, 1, 4},  // a third is drawn again until it differs
        {2, 2, {1}, 1, 1, 1, 1},           // a different one restarts the count
        {0, 2, {1, 0}, 1, 1, 1, 1},
    };
    for (const Case& c : cases) {
        roster::RepeatGuard guard{c.previous, c.count};
        size_t used = 0;
        const int32_t got = chapter5::GuardedPattern([&] { return c.draws[used++]; }, guard);
        EXPECT_EQ(got, c.pattern) << c.previous << " " << c.count;
        EXPECT_EQ(guard.previous, c.previousAfter);
        EXPECT_EQ(guard.count, c.countAfter);
        EXPECT_EQ(static_cast<int32_t>(used), c.drawsUsed);
    }
    // A draw that never differs stops after 101 draws and is taken as it comes.
    roster::RepeatGuard stuck{1, 2};
    int32_t draws = 0;
    EXPECT_EQ(chapter5::GuardedPattern(
                  [&] {
                      ++draws;
                      return 1;
                  },
                  stuck),
              1);
    EXPECT_EQ(draws, chapter5::kMaxDraws);
    EXPECT_EQ(stuck.count, 1);
}

// Draws need a running engine (its seeded random stream).
class SeededDraws : public test_support::EngineTest {};

// Over many seeded choices of each boss's range no pattern runs three times in a row and every pattern
// comes.
TEST_F(SeededDraws, NoPatternThreeTimesInARow) {
    for (const auto& [low, high] : {std::pair{0, 3}, std::pair{0, 2}, std::pair{1, 2}}) {
        engine::Random::InitState(99);
        roster::RepeatGuard guard;
        std::vector<int32_t> seen;
        for (int32_t i = 0; i < 2000; ++i) seen.push_back(chapter5::GuardedPattern(low, high, guard));
        std::set<int32_t> kinds(seen.begin(), seen.end());
        EXPECT_EQ(static_cast<int32_t>(kinds.size()), high - low + 1);
        for (size_t i = 2; i < seen.size(); ++i)
            EXPECT_FALSE(seen[i] == seen[i - 1] && seen[i] == seen[i - 2]) << low << high << " at " << i;
    }
}

// The king: no dash before three attacks, a dash after the third with the threshold 3 and always after the
// fourth; the dash speeds up by 0.5 per frame up to 25.
TEST(DwarfKingRules, DashChainAndSpeed) {
    struct Case {
        int32_t count, threshold, attackDraw;
        int32_t pattern, countAfter;
    };
    const Case cases[] = {{0, 3, 1, 1, 1}, {0, 4, 2, 2, 1}, {2, 3, 2, 2, 3},
                          {3, 3, 1, 0, 0}, {3, 4, 1, 1, 4}, {4, 4, 2, 0, 0}};
    for (const Case& c : cases) {
        int32_t count = c.count;
        EXPECT_EQ(DwarfKingBossController::ChoosePattern(count, c.threshold, c.attackDraw), c.pattern)
            << c.count;
        EXPECT_EQ(count, c.countAfter) << c.count;
    }
    float speed = 10.0f;
    int32_t frames = 0;
    while (speed < 25.0f) {
        const float next = DwarfKingBossController::NextDashSpeed(speed);
        EXPECT_NEAR(next - speed, 0.5f, 1e-5f);
        speed = next;
        ++frames;
    }
    EXPECT_EQ(frames, 30);
    EXPECT_FLOAT_EQ(DwarfKingBossController::NextDashSpeed(25.0f), 25.0f);
    EXPECT_FLOAT_EQ(DwarfKingBossController::NextDashSpeed(24.8f), 25.0f);
}

// The golem's fists only with the hero closer than 10 units; its leap: the landing point on the hero within 7
// units (offset 0.03) or 7 ahead, and the step from the first frame's time: at 30 frames per second dis/30 a
// frame (so 40 frames reach past dis unless the landing event stops it), at 60 and 120 dis/40.
TEST(MechaGolemRules, LeapByFrameRate) {
    struct Range {
        float distance;
        int32_t lowest;
    };
    const Range ranges[] = {{0.0f, 0}, {9.99f, 0}, {10.0f, 1}, {25.0f, 1}};
    for (const Range& r : ranges)
        EXPECT_EQ(MechaGolemBossController::LowestPattern(r.distance), r.lowest) << r.distance;
    float dis = 0.0f;
    const Vector3 near = MechaGolemBossController::LandingPoint({0, 0, 0}, {0, 0, 1}, {0, 0, 5}, dis);
    EXPECT_NEAR(near.x, 0.03f, 1e-5f);
    EXPECT_NEAR(near.z, 5.03f, 1e-5f);
    EXPECT_NEAR(dis, 5.0f, 1e-5f);
    const Vector3 far = MechaGolemBossController::LandingPoint({0, 0, 0}, {1, 0, 0}, {0, 0, 12}, dis);
    EXPECT_NEAR(far.x, 7.0f, 1e-5f);
    EXPECT_NEAR(far.z, 0.0f, 1e-5f);
    EXPECT_NEAR(dis, 7.0f, 1e-5f);
    struct Case {
        float fps, step;
    };
    const Case cases[] = {
        {30.0f, 7.0f / 30.0f}, {40.0f, 7.0f / 40.0f}, {60.0f, 7.0f / 40.0f}, {120.0f, 7.0f / 40.0f}};
    for (const Case& c : cases) {
        const float step = MechaGolemBossController::LeapStep(7.0f, 1.0f / c.fps);
        EXPECT_NEAR(step, c.step, 1e-5f) << c.fps;
        EXPECT_LE(step * MechaGolemBossController::kMaxLeapSteps, 7.0f * 40.0f / 30.0f + 1e-4f);
    }
}

// The ship: double turns below half of its hit points; a first attack is never the homing shot and the
// second of a double turn never repeats the first.
TEST_F(SeededDraws, ShipTurnsAndDraws) {
    struct Hp {
        int32_t current, max;
        bool doubled;
    };
    const Hp hps[] = {{3000, 3000, false}, {1500, 3000, false}, {1499, 3000, true},
                      {1, 3000, true},     {50, 101, false},    {49, 101, true}};
    for (const Hp& h : hps)
        EXPECT_EQ(DwarfShipBossController::IsDoubleTurn(h.current, h.max), h.doubled) << h.current;
    engine::Random::InitState(5);
    std::set<int32_t> firsts, seconds;
    for (int32_t i = 0; i < 3000; ++i) {
        const int32_t first = DwarfShipBossController::DrawAttack(false, -1);
        const int32_t second = DwarfShipBossController::DrawAttack(true, first);
        EXPECT_NE(first, 0);
        EXPECT_NE(second, first);
        firsts.insert(first);
        seconds.insert(second);
    }
    EXPECT_EQ(firsts, (std::set<int32_t>{1, 2, 3, 4, 5}));
    EXPECT_EQ(seconds, (std::set<int32_t>{0, 1, 2, 3, 4, 5}));
}

class Chapter5Bosses : public chapter5_test::Chapter5World {
protected:
    // Keeps the boss from starting attacks by itself: the test starts them.
    static void Hold(EnemyController& boss) {
        boss.enemyStatus->attackRange = 0.0f;
        boss.enemyStatus->findTargetRange = 0.0f;
    }
};

// Every boss room holds its boss, listed in the room, with two working gear walls beside it.
TEST_F(Chapter5Bosses, EveryBossRoomHoldsItsBossAndGearWalls) {
    EXPECT_NE(LoadBoss<DwarfGunBossController>(1), nullptr);
    EXPECT_NE(LoadBoss<DwarfKingBossController>(2), nullptr);
    EXPECT_NE(LoadBoss<DwarfMechaBossController>(3), nullptr);
    EXPECT_NE(LoadBoss<DwarfShipBossController>(4), nullptr);
    EXPECT_NE(LoadBoss<MechaGolemBossController>(5), nullptr);
    EXPECT_EQ(room->livingEnemyCount, 1);
    EXPECT_EQ(room->gameObject()->GetComponentsInChildren<GearWall>(true).size(), 2u);
}

// Each boss's clips reach its handlers by name: attack after attack ends through the clip's own end event,
// well before the limit that covers a missing one.
TEST_F(Chapter5Bosses, ClipsEndTheirAttacksByName) {
    for (int32_t stageNumber : {1, 2, 3, 5}) {
        engine::GameObject* old = room ? room->gameObject() : nullptr;
        EnemyController* boss = nullptr;
        if (stageNumber == 1) boss = LoadBoss<DwarfGunBossController>(1);
        if (stageNumber == 2) boss = LoadBoss<DwarfKingBossController>(2);
        if (stageNumber == 3) boss = LoadBoss<DwarfMechaBossController>(3);
        if (stageNumber == 5) boss = LoadBoss<MechaGolemBossController>(5);
        ASSERT_NE(boss, nullptr) << stageNumber;
        if (old) engine::Destroy(old);
        hero->transform()->SetPosition(boss->enemyStatus->transform()->position() + Vector3(0, 0, 6));
        StepFrames(2);
        Hold(*boss);
        for (int32_t attack = 0; attack < 6; ++attack) {
            boss->enemyStatus->isWait = false;
            boss->StartCoroutine(boss->AttackCoroutine());
            // A whole dash chain of the king is three clips of 1.05 s.
            const float within = 3.5f + boss->attackDelay;
            ASSERT_LT(within, roster::kEventLimit + boss->attackDelay);
            EXPECT_TRUE(
                RunUntil([boss] { return !boss->isAttackCoroutine; }, static_cast<int32_t>(within * 60)))
                << stageNumber << " attack " << attack;
            boss->isAttackCoroutine = false;
        }
    }
}

// A ship turn above half of its hit points fires one attack; below half two different ones; every turn
// ends, the aimed volley after ten shots and the spread after releasing its eleven bullets together.
TEST_F(Chapter5Bosses, ShipTurnsEndAndNeverRepeatWithinATurn) {
    auto* ship = LoadBoss<DwarfShipBossController>(4);
    ASSERT_NE(ship, nullptr);
    hero->transform()->SetPosition(Vector3(0, 0, 6));
    StepFrames(2);
    Hold(*ship);
    for (const bool low : {false, true}) {
        ship->enemyStatus->currentHp = low ? ship->enemyStatus->maxHp / 2 - 1 : ship->enemyStatus->maxHp;
        for (int32_t turn = 0; turn < 6; ++turn) {
            ship->enemyStatus->isWait = false;
            ship->StartCoroutine(ship->AttackCoroutine());
            StepSeconds(ship->aniDelay + 0.02f);
            EXPECT_TRUE(ship->isAttackCoroutine);
            EXPECT_TRUE(RunUntil([ship] { return !ship->isAttackCoroutine; }, 60 * 20)) << low << turn;
            EXPECT_TRUE(ship->endAttack1 && ship->endAttack2);
            EXPECT_TRUE(ship->spawnedBullets.empty());
            for (TempBullet* b : engine::FindObjectsOfType<TempBullet>()) EXPECT_FALSE(b->isStop);
        }
    }
}

// A golem's leap ends within 40 frames, untouchable meanwhile, and the blast hurts only a hero within 3.4
// units of where it lands; a leap clip without its events still ends the attack.
TEST_F(Chapter5Bosses, GolemLeapLandsAndEnds) {
    auto* golem = LoadBoss<MechaGolemBossController>(5);
    ASSERT_NE(golem, nullptr);
    GiveHeroBody();
    StepFrames(2);
    Hold(*golem);
    golem->enemyStatus->isWait = false;
    const Vector3 start = golem->enemyStatus->transform()->position();
    hero->transform()->SetPosition(start + Vector3(0, 0, 5));
    golem->SetRotation(Vector3(0, 0, 1));
    golem->preRandomNum = -1;
    // Force the leap: the state and the preparation as the attack sequence does them.
    golem->randomNum = 2;
    golem->enemyStatus->state = State::Jump;
    golem->enemyStatus->isInvincibility = true;
    golem->EnemyAnimatorControl();
    golem->animator->SetEnabled(false);
    golem->StartJumpAttack();
    // The hero steps aside (its body would stop the golem) but stays within the blast.
    hero->transform()->SetPosition(start + Vector3(3, 0, 5));
    StepFrames(45);
    const float moved = golem->enemyStatus->transform()->position().z - start.z;
    EXPECT_NEAR(moved, 5.0f, 0.05f);
    // Past any protection of the hero from an earlier touch.
    StepSeconds(2.5f);
    const int32_t before = hero->CurrentHp();
    golem->EndJumpAttack();
    EXPECT_LT(hero->CurrentHp(), before);
    golem->EndAttackAni();
    StepFrames(1);
    EXPECT_FALSE(golem->enemyStatus->isInvincibility);

    // Without any clip event the whole attack still ends.
    golem->enemyStatus->isWait = false;
    golem->isAttackCoroutine = false;
    golem->StartCoroutine(golem->AttackCoroutine());
    EXPECT_TRUE(RunUntil([golem] { return !golem->isAttackCoroutine; },
                         static_cast<int32_t>((roster::kEventLimit + golem->attackDelay + 2.0f) * 60.0f)));
    EXPECT_FALSE(golem->enemyStatus->isInvincibility);
    EXPECT_FALSE(golem->isRangeAttack);
    EXPECT_TRUE(golem->isEndJump);
}

// The gunner's first attack may be any pattern; the fans always leave flat, five at 0, -15, +15, -30,
// +30 degrees; only every second five-shot fan turns the body.
TEST_F(Chapter5Bosses, GunnerFansLeaveFlat) {
    auto* gun = LoadBoss<DwarfGunBossController>(1);
    ASSERT_NE(gun, nullptr);
    StepFrames(2);
    Hold(*gun);
    const Vector3 at = gun->enemyStatus->transform()->position();
    hero->transform()->SetPosition(at + Vector3(0, 3, 8));
    gun->NormalAttack();
    std::vector<float> yaws;
    for (TempBullet* b : engine::FindObjectsOfType<TempBullet>()) {
        EXPECT_NEAR(b->dir.y, 0.0f, 1e-5f);
        yaws.push_back(std::atan2(b->dir.x, b->dir.z) * 57.29578f);
    }
    ASSERT_EQ(yaws.size(), 5u);
    std::sort(yaws.begin(), yaws.end());
    const float expected[] = {-30, -15, 0, 15, 30};
    const float aim = std::atan2(-gun->spawnGameObject->position().x + at.x,
                                 at.z + 8 - gun->spawnGameObject->position().z) *
                      57.29578f;
    for (size_t i = 0; i < 5; ++i) EXPECT_NEAR(yaws[i], expected[i] + aim, 0.5f) << i;
    EXPECT_EQ(gun->normalAttackCount, 1);
    gun->NormalAttack();
    EXPECT_EQ(gun->normalAttackCount, 0);
}

// The king's dash chain: two or three dashes back to back through "EndDashAni", then the rest.
TEST_F(Chapter5Bosses, KingDashChainEnds) {
    auto* king = LoadBoss<DwarfKingBossController>(2);
    ASSERT_NE(king, nullptr);
    hero->transform()->SetPosition(Vector3(0, 0, 30));
    StepFrames(2);
    Hold(*king);
    king->enemyStatus->isWait = false;
    king->attackCount = 4;
    king->StartCoroutine(king->AttackCoroutine());
    StepFrames(1);
    EXPECT_EQ(king->randomNum, 0);
    EXPECT_TRUE(RunUntil([king] { return king->dashCount > 0; }, 120));
    EXPECT_TRUE(RunUntil([king] { return !king->isAttackCoroutine; }, 60 * 12));
    EXPECT_EQ(king->dashCount, 0);
    EXPECT_TRUE(king->isEndDash);
    EXPECT_EQ(king->attackCount, 0);
}

// The mecha's spray: one small bullet a frame (every 0.015 s at 60 frames per second) for as long as the
// swing lasts; its slash starts at speed 0.2 and gains 0.075 each physics step.
TEST_F(Chapter5Bosses, MechaSprayAndSlash) {
    auto* mecha = LoadBoss<DwarfMechaBossController>(3);
    ASSERT_NE(mecha, nullptr);
    StepFrames(2);
    Hold(*mecha);
    hero->transform()->SetPosition(mecha->enemyStatus->transform()->position() + Vector3(0, 0, 8));
    mecha->StartSwingAttack();
    StepFrames(30);
    mecha->EndSwingAttack();
    StepFrames(2);
    const size_t sprayed = engine::FindObjectsOfType<TempBullet>().size();
    EXPECT_GE(sprayed, 29u);
    EXPECT_LE(sprayed, 31u);
    for (TempBullet* b : engine::FindObjectsOfType<TempBullet>()) {
        EXPECT_FLOAT_EQ(b->transform()->localScale().x, 0.5f);
        engine::Destroy(b->gameObject());
    }
    StepFrames(5);
    EXPECT_TRUE(engine::FindObjectsOfType<TempBullet>().empty());
    mecha->SlashAttack();
    ASSERT_TRUE(mecha->tempBullet);
    TempBullet* slash = mecha->tempBullet.get();
    EXPECT_FLOAT_EQ(slash->speed, 0.2f);
    EXPECT_TRUE(slash->isChangeSpeedBullet);
    EXPECT_FLOAT_EQ(slash->speedDelta, 0.075f);
}

}  // namespace

#include "game/enemies/chapters_1_2/citizen_boss_controller.h"

#include <gtest/gtest.h>

#include <cmath>
#include <random>
#include <set>
#include <vector>

#include "engine/core/transform.h"
#include "engine/physics/capsule_collider.h"
#include "engine/physics/rigidbody.h"
#include "game/enemies/chapters_1_2/roster_services.h"
#include "game/enemies/projectiles/mine_bullet.h"
#include "game/enemies/projectiles/trap_bullet.h"
#include "tests/game/enemies/chapters_1_2/roster_fixture.h"

namespace {

using Boss = CitizenBossController;

// The choice rule, case by case: a trap whenever traps are allowed after a mine or a volley; otherwise the
// draw falls on the mine (35 of 75) or the volley (40 of 75), one taken twice in a row left out.
TEST(CitizenBossRules, AttackChoiceFollowsTheRepeatRules) {
    struct Case {
        int32_t pre, count;
        bool canTrap;
        float u;
        int32_t attack, count2;
    };
    const Case cases[] = {
        {Boss::kTrap, 0, true, 0.0f, Boss::kMine, 1},     // the first attack: never a trap
        {Boss::kTrap, 0, true, 0.46f, Boss::kMine, 1},    // 0.46 x 0.75 = 0.345 < 0.35
        {Boss::kTrap, 0, true, 0.47f, Boss::kVolley, 1},  // 0.3525: the volley
        {Boss::kTrap, 1, true, 0.99f, Boss::kVolley, 1},
        {Boss::kMine, 1, true, 0.0f, Boss::kTrap, 1},  // after a mine, a trap while allowed
        {Boss::kVolley, 2, true, 0.9f, Boss::kTrap, 1},
        {Boss::kMine, 1, false, 0.0f, Boss::kMine, 2},    // traps spent: a second mine may follow
        {Boss::kMine, 2, false, 0.0f, Boss::kVolley, 1},  // but not a third
        {Boss::kVolley, 2, false, 0.99f, Boss::kMine, 1},
        {Boss::kVolley, 1, false, 0.99f, Boss::kVolley, 2},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.pre << "/" << c.count << "/" << c.canTrap << "/" << c.u);
        const Boss::Choice got = Boss::ChooseAttack(c.pre, c.count, c.canTrap, c.u);
        EXPECT_EQ(got.attack, c.attack);
        EXPECT_EQ(got.preRanNum, c.attack);
        EXPECT_EQ(got.preRanCount, c.count2);
    }
}

// A whole fight of choices: the first attack is no trap, traps alternate with mines or volleys while they
// are allowed, and after the seventh trap neither the mine nor the volley comes three times in a row.
TEST(CitizenBossRules, FightAlternatesTrapsThenNeverRepeatsThreeTimes) {
    std::mt19937 draws(7);
    std::uniform_real_distribution<float> uniform(0.0f, 1.0f);
    int32_t pre = 0, count = 0, traps = 0;
    std::vector<int32_t> seen;
    for (int32_t i = 0; i < 200; ++i) {
        const Boss::Choice c = Boss::ChooseAttack(pre, count, traps < 7, uniform(draws));
        pre = c.preRanNum;
        count = c.preRanCount;
        traps += c.attack == Boss::kTrap ? 1 : 0;
        seen.push_back(c.attack);
    }
    EXPECT_NE(seen[0], Boss::kTrap);
    for (size_t i = 0; i < 14; ++i) EXPECT_EQ(seen[i] == Boss::kTrap, i % 2 == 1) << i;
    EXPECT_EQ(traps, 7);
    for (size_t i = 2; i < seen.size(); ++i) {
        EXPECT_FALSE(seen[i] == seen[i - 1] && seen[i] == seen[i - 2]) << i;
    }
}

// The column of a point is its x truncated toward zero plus 5, plus 1 more from zero up, clamped to the
// 12 x 18 grid: x = -0.5 truncates to 0 and shares column 6 with [0, 1); x = -1 and -2 give 4 and 3. The
// cell's centre lies within half a unit of the point everywhere outside (-1, 0).
TEST(CitizenBossRules, CellOfAPointTruncatesTowardZero) {
    struct Case {
        float x;
        int32_t column;
    };
    const Case columns[] = {{-0.5f, 6}, {-0.99f, 6}, {-1.0f, 4}, {-1.0001f, 4}, {-1.5f, 4},
                            {-2.0f, 3}, {0.0f, 6},   {0.5f, 6},  {1.0f, 7},     {-5.99f, 0},
                            {-6.5f, 0}, {-9.0f, 0},  {5.9f, 11}, {7.0f, 11}};
    for (const Case& c : columns) {
        EXPECT_EQ(Boss::CellColumn(c.x), c.column) << c.x;
        const float centre = Boss::CellCentre(Boss::CellColumn(c.x), 0, false).x;
        if (c.x >= -6.0f && c.x < 6.0f && !(c.x > -1.0f && c.x < 0.0f)) {
            EXPECT_LE(std::abs(centre - c.x), 0.5f) << c.x;
        }
    }
    struct RowCase {
        float z;
        bool tower;
        int32_t row;
    };
    const RowCase rows[] = {{0.5f, false, 0},  {17.9f, false, 17}, {25.0f, false, 17}, {-3.0f, false, 0},
                            {400.5f, true, 0}, {409.2f, true, 9},  {399.5f, true, 0}};
    for (const RowCase& r : rows) EXPECT_EQ(Boss::CellRow(r.z, r.tower), r.row) << r.z;
    EXPECT_FLOAT_EQ(Boss::CellCentre(3, 4, true).z, 404.5f);
}

class CitizenBossTest : public roster_test::RosterWorld {
protected:
    Boss* LoadBoss() {
        engine::GameObject* roomObject = Make("Stage/Ch2/Boss1");
        if (!roomObject) return nullptr;
        room = roomObject->GetComponent<StageInfo>();
        stage->currentStageInfo = room;
        return roomObject->GetComponentInChildren<Boss>();
    }
    static int32_t Marked(const Boss& boss) {
        int32_t n = 0;
        for (const auto& column : boss.trapPos)
            for (const bool cell : column) n += cell ? 1 : 0;
        return n;
    }
};

// Seven trap attacks with the hero standing still: every attack lobs three traps, each into a cell no
// trap has taken in this fight (the hero's own cell only the first time), and then traps are spent.
TEST_F(CitizenBossTest, TrapAttacksNeverFillACellTwice) {
    Boss* boss = LoadBoss();
    ASSERT_NE(boss, nullptr);
    hero->transform()->SetPosition(engine::Vector3(-0.5f, 0.0f, 6.2f));
    std::set<std::pair<int32_t, int32_t>> targets;
    for (int32_t attack = 1; attack <= 7; ++attack) {
        SCOPED_TRACE(attack);
        EXPECT_TRUE(boss->canTrapAttack);
        boss->TrapAttack();
        EXPECT_EQ(boss->calcX, 6);
        EXPECT_EQ(boss->calcZ, 6);
        EXPECT_TRUE(boss->endAttackAni);
        EXPECT_EQ(Marked(*boss), 3 * attack);
    }
    for (TrapBullet* trap : engine::FindObjectsOfType<TrapBullet>())
        // The cell whose centre the trap was lobbed to (column 5's centre, x = -0.5, reads back as column
        // 6 through CellColumn, so the centre is inverted instead).
        targets.insert({static_cast<int32_t>(std::lround(trap->endPos.x + 5.5f)),
                        static_cast<int32_t>(std::lround(trap->endPos.z - 0.5f))});
    EXPECT_EQ(targets.size(), 21u);
    EXPECT_EQ(targets.count({6, 6}), 1u);
    EXPECT_FALSE(boss->canTrapAttack);
    EXPECT_EQ(boss->trapCount, 7);
}

// A landed trap is a floor trap: the hero stepping into it takes the boss's hit.
TEST_F(CitizenBossTest, LandedTrapHurtsTheHeroSteppingIn) {
    Boss* boss = LoadBoss();
    ASSERT_NE(boss, nullptr);
    boss->SetEnabled(false);  // no attack of its own
    boss->enemyStatus->damage = 100;
    // The hero's body, as the hero's template gives it.
    hero->gameObject()->tag = "Player";
    hero->gameObject()->layer = roster::kPlayerLayer;
    auto* body = hero->gameObject()->AddComponent<engine::Rigidbody>();
    body->isKinematic = true;
    body->useGravity = false;
    auto* capsule = hero->gameObject()->AddComponent<engine::CapsuleCollider>();
    capsule->radius = 0.4f;
    capsule->height = 1.6f;
    capsule->center = engine::Vector3(0.0f, 0.8f, 0.0f);
    hero->transform()->SetPosition(engine::Vector3(-0.5f, 0.0f, 6.2f));
    StepFrames(1);
    boss->TrapAttack();
    hero->transform()->SetPosition(engine::Vector3(4.0f, 0.0f, 16.0f));  // out of the way of the throws
    StepSeconds(3.0f);
    const int32_t before = hero->CurrentHp();
    ASSERT_GT(before, 0);
    hero->transform()->SetPosition(Boss::CellCentre(5, 6, false));
    StepSeconds(0.3f);
    EXPECT_GE(before - hero->CurrentHp(), 95);
}

// The two outer mines land inside the arena band, however close to a wall the hero stands; a hero far
// outside the band (no point within 3 units inside it) still gets his mines, clamped in, without a hang.
TEST_F(CitizenBossTest, OuterMinesLandInsideTheBand) {
    Boss* boss = LoadBoss();
    ASSERT_NE(boss, nullptr);
    for (const engine::Vector3 at : {engine::Vector3(5.4f, 0, 1.0f), engine::Vector3(-5.4f, 0, 17.5f),
                                     engine::Vector3(20.0f, 0, 40.0f)}) {
        SCOPED_TRACE(at.x);
        for (MineBullet* old : engine::FindObjectsOfType<MineBullet>())
            engine::DestroyImmediate(old->gameObject());
        hero->transform()->SetPosition(at);
        boss->endAttackAni = false;
        boss->MineAttack();
        EXPECT_TRUE(boss->endAttackAni);
        const auto mines = engine::FindObjectsOfType<MineBullet>();
        ASSERT_EQ(mines.size(), 3u);
        int32_t inside = 0;
        for (MineBullet* mine : mines)
            inside += Boss::InMineBand(mine->endPos.x, mine->endPos.z, false) ? 1 : 0;
        EXPECT_GE(inside, 2);
    }
}

// A volley of no bullets never marks its end: the attack still ends after the event limit, and the boss
// decides again.
TEST_F(CitizenBossTest, EmptyVolleyEndsAfterTheLimit) {
    Boss* boss = LoadBoss();
    ASSERT_NE(boss, nullptr);
    // The hero out of sight: the boss starts no attack of its own.
    hero->transform()->SetPosition(engine::Vector3(0.0f, 0.0f, 200.0f));
    StepSeconds(2.5f);  // the boss entry
    boss->type = 0;
    boss->canTrapAttack = false;
    boss->preRanNum = Boss::kMine;
    boss->preRanCount = 2;  // the next choice can only be the volley
    boss->StartCoroutine(boss->AttackCoroutine());
    StepSeconds(1.5f);
    EXPECT_TRUE(boss->isAttackCoroutine);
    EXPECT_EQ(boss->preRanNum, Boss::kVolley);
    EXPECT_TRUE(RunUntil([&] { return !boss->isAttackCoroutine; }, 60 * 12));
    EXPECT_EQ(boss->enemyStatus->state, CharacterStatus::CharacterState::Idle);
}

}  // namespace

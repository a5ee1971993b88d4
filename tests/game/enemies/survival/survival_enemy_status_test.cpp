/*
 * Checks how a survival enemy is set up, pushed back and reused. Each test takes an instance of
 * the one enemy prefab and turns it into a type with InitEnemyType, the call that also revives an
 * enemy returned to the pool. The tests dirty the fields first, so a value that the call fails to
 * set again shows up.
 */
#include "game/enemies/survival/survival_enemy_status.h"

#include <gtest/gtest.h>

#include "content/content.h"
#include "engine/core/game_object.h"
#include "engine/core/object.h"
#include "engine/core/resources.h"
#include "engine/math/quaternion.h"
#include "game/enemies/survival/survival_enemy_controller.h"
#include "game/enemies/survival/survival_run.h"
#include "tests/support/engine_test.h"

namespace {

class SurvivalEnemyTest : public test_support::EngineTest {
protected:
    void SetUp() override { content::RegisterContent(); }

    // The enemy has no tested type yet; callers run InitEnemyType before relying on its values.
    SurvivalEnemyStatus& MakeEnemy() {
        const engine::Prefab* prefab = engine::Resources::LoadPrefab("Survival/Enemy");
        EXPECT_NE(prefab, nullptr);
        engine::GameObject* made =
            engine::Instantiate(*prefab, engine::Vector3::zero, engine::Quaternion::identity);
        return *made->GetComponent<SurvivalEnemyStatus>();
    }
};

TEST_F(SurvivalEnemyTest, EachTypeTakesItsSizeHealthSpeedAndWidth) {
    struct Case {
        int32_t type;
        int32_t level;
        float scale;
        int32_t maxHp;
        float speed;
        float width;
    };
    // With a base of 6000, plain and charger keep it at any level listed, a large one has 6000 x 4
    // = 24000 at level 4, and a giant 60000 at level 5. Level 0 gives a large one no health at
    // all. Only the charger is faster, 2.3 at level 3.
    const Case cases[] = {
        {SurvivalRun::kPlain, 0, 1.4f, 6000, 2.0f, 0.5f},  {SurvivalRun::kCharger, 3, 1.4f, 6000, 2.3f, 0.5f},
        {SurvivalRun::kLarge, 4, 2.0f, 24000, 2.0f, 1.0f}, {SurvivalRun::kGiant, 5, 2.5f, 60000, 2.0f, 1.0f},
        {SurvivalRun::kLarge, 0, 2.0f, 0, 2.0f, 1.0f},
    };
    // One enemy passes through all the cases, so size and health must be set outright; anything
    // multiplied onto the previous type would build up.
    SurvivalEnemyStatus& enemy = MakeEnemy();
    for (const Case& c : cases) {
        enemy.currentHp = 1;
        enemy.living = false;
        enemy.InitEnemyType(c.type, 700, 6000, c.level);
        EXPECT_EQ(enemy.myController->myType, c.type);
        EXPECT_FLOAT_EQ(enemy.transform()->localScale().x, c.scale) << c.type;
        EXPECT_EQ(enemy.maxHp, c.maxHp) << c.type;
        EXPECT_EQ(enemy.currentHp, c.maxHp) << c.type;
        EXPECT_NEAR(enemy.moveSpeed, c.speed, 1e-5f) << c.type;
        EXPECT_FLOAT_EQ(enemy.width, c.width) << c.type;
        EXPECT_EQ(enemy.damage, 700);
        EXPECT_TRUE(enemy.living);
        EXPECT_TRUE(enemy.isUsed);
    }
    // Health products past 32 bits are held at the largest value rather than wrapped.
    EXPECT_EQ(SurvivalEnemyStatus::MaxHpOf(SurvivalRun::kGiant, 2000000000, 5), INT32_MAX);
}

// A charger is pushed back by a hit only in the middle of its dash.
TEST_F(SurvivalEnemyTest, AChargerIsKnockedBackOnlyWhileItDashes) {
    for (bool dashing : {false, true}) {
        // A new enemy for each pass, so the wait caused by one hit can't reach the other.
        SurvivalEnemyStatus& enemy = MakeEnemy();
        enemy.InitEnemyType(SurvivalRun::kCharger, 500, 6000, 1);
        StepFrames(1);
        enemy.myController->isDash = dashing;
        enemy.Damaged(engine::Vector3(0.0f, 0.0f, 1.0f), 1.0f, 10, 0, 0, false, 0.0f);
        // isWait marks the push as started. The distance is stored in both passes, so it can't be
        // used to tell whether the charger was moved.
        EXPECT_EQ(enemy.isWait, dashing) << (dashing ? "dashing" : "walking");
        EXPECT_GT(enemy.knockbackDis, 0.0f) << "the push distance is kept";
    }
}

TEST_F(SurvivalEnemyTest, APooledEnemyComesBackNew) {
    SurvivalEnemyStatus& enemy = MakeEnemy();
    enemy.InitEnemyType(SurvivalRun::kPlain, 500, 6000, 0);
    enemy.currentHp = 0;
    enemy.Die();
    // The enemy is switched off and marked unused, not destroyed, so the reference stays valid for
    // the second half.
    StepSeconds(1.2f);
    EXPECT_FALSE(enemy.isUsed);
    EXPECT_FALSE(enemy.gameObject()->activeSelf());
    // Stands in for effects left over from the previous life; the next InitEnemyType has to clear
    // them, besides switching the object back on and refilling its health.
    enemy.isFire = true;
    enemy.iced = true;
    enemy.canHeadShot = false;
    enemy.InitEnemyType(SurvivalRun::kPlain, 500, 6000, 0);
    EXPECT_TRUE(enemy.gameObject()->activeSelf());
    EXPECT_TRUE(enemy.living);
    EXPECT_FALSE(enemy.isFire);
    EXPECT_FALSE(enemy.iced);
    EXPECT_TRUE(enemy.canHeadShot);
    EXPECT_EQ(enemy.currentHp, 6000);
}

}  // namespace

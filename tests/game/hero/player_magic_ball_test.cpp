/*
 * Follows the thrown magic ball from the controller's pool through its arc to its end and back
 * into the pool. A cast sets the target point on the controller, shoots, and then looks for the
 * ball now in use. The tests step the simulation until that ball stops or is released, and read
 * what the recording enemies received. The hero is placed with a fixed explosion range, so
 * distances decide who is caught in the blast.
 */
#include "game/hero/player_magic_ball.h"

#include <gtest/gtest.h>

#include "game/hero/player_controller.h"
#include "game/hero/player_magic_ball_split.h"
#include "tests/game/hero/hero_battle_fixture.h"

namespace hero_test {
namespace {

using engine::Vector3;

class MagicBallTest : public HeroBattleTest {
protected:
    void SetUp() override {
        HeroBattleTest::SetUp();
        Spawn(5);
        // With a range of 3, an enemy 1.5 units from the impact is caught and one 6 units away is
        // not.
        hero->magicExplosionRange = 3.0f;
    }

    // Returns the first ball in use, or null when nothing was shot. A ball still busy from an
    // earlier cast would be found first, so a test that casts repeatedly must let the previous one
    // return to the pool.
    PlayerMagicBall* Cast(Vector3 at) {
        // The target goes in before the shot because the shooting call gets just the muzzle
        // position and direction, not the point to land on.
        controller->targetPos = at;
        controller->ShootPlayerMagicBall(Vector3(0, 1, 0.6f), Vector3(0, 0, 1), -1);
        for (const auto& ball : controller->playerMagicBallList) {
            if (ball && ball->isUsed) return ball.get();
        }
        return nullptr;
    }
};

TEST_F(MagicBallTest, TheDirectHitTakesFullDamageAndTheAreaHalfWithoutIt) {
    RecordingEnemy* aimed = AddEnemy("Aimed", Vector3(0, 0, 6));
    RecordingEnemy* near = AddEnemy("Near", Vector3(1.5f, 0, 6));
    RecordingEnemy* far = AddEnemy("Far", Vector3(0, 0, 12));
    PlayerMagicBall* ball = Cast(aimed->transform()->position());
    ASSERT_NE(ball, nullptr);
    ASSERT_TRUE(RunUntil([&] { return ball->isStopBullet; }, 200));
    // Exactly one hit, although the aimed enemy stands in the middle of the blast: the area damage
    // leaves out the enemy that was struck directly.
    ASSERT_EQ(aimed->hits.size(), 1u);
    EXPECT_FLOAT_EQ(aimed->hits[0].factor, 1.0f);
    EXPECT_EQ(aimed->hits[0].code, 0);
    ASSERT_EQ(near->hits.size(), 1u);
    EXPECT_FLOAT_EQ(near->hits[0].factor, 0.5f);
    EXPECT_EQ(near->hits[0].code, 5);
    EXPECT_TRUE(far->hits.empty());
    // The wand leaves its lingering area until the ball returns to the pool.
    EXPECT_TRUE(ball->eff_hit_remain->activeSelf());
    StepSeconds(1.3f);
    EXPECT_FALSE(ball->isUsed);
    EXPECT_FALSE(ball->eff_hit_remain->activeSelf());
}

TEST_F(MagicBallTest, ABallStoppedByAnEnemyShieldDealsNoAreaDamage) {
    RecordingEnemy* behind = AddEnemy("Behind", Vector3(0, 0, 7));
    engine::GameObject* shield = engine::GameObject::Create("Shield");
    shield->tag = "EnemyShield";
    shield->transform()->SetPosition(Vector3(0, 1, 3));
    // Centred at height 1 and 8 high, the shield reaches from -3 to 5 and stands across the ball's
    // path between the muzzle and the enemy.
    shield->AddComponent<engine::BoxCollider>()->size = Vector3(4, 8, 0.4f);
    PlayerMagicBall* ball = Cast(behind->transform()->position());
    ASSERT_TRUE(RunUntil([&] { return ball->isStopBullet; }, 200));
    EXPECT_TRUE(ball->eff_hit->activeSelf());
    EXPECT_TRUE(behind->hits.empty());
}

TEST_F(MagicBallTest, ABallThatMissesEndsAtItsPointAndReturnsToThePool) {
    PlayerMagicBall* ball = Cast(Vector3(4, 0, 8));
    // With no enemy to strike, a ball can end in two ways: by stopping, or by having its collider
    // switched off. The wait accepts either one.
    ASSERT_TRUE(RunUntil([&] { return ball->isStopBullet || !ball->myCollider->enabled(); }, 200));
    EXPECT_TRUE(RunUntil([&] { return !ball->isUsed; }, 200));
}

TEST_F(MagicBallTest, ABallWithoutAFlyableArcEndsAtOnce) {
    // Aimed at its own muzzle: no distance, no arc to fly.
    controller->targetPos = Vector3(0, 0.5f, 0.6f);
    controller->ShootPlayerMagicBall(Vector3(0, 0.5f, 0.6f), Vector3(0, 0, 1), -1);
    PlayerMagicBall* ball = controller->playerMagicBallList[0].get();
    // The collider is off as soon as the shot returns, before a frame has run, while the release
    // to the pool is waited for separately.
    EXPECT_FALSE(ball->myCollider->enabled());
    EXPECT_TRUE(RunUntil([&] { return !ball->isUsed; }, 200));
}

TEST_F(MagicBallTest, SkillFiftyFiveSetsTheArcAndHigherLevelsKeepTheLast) {
    struct Arc {
        int32_t level;
        float angle;
        float gravity;
    };
    // Level 3 repeats the values of level 2, which shows that a level past the last step falls
    // back to that step.
    const Arc arcs[] = {{0, 60, 200}, {1, 50, 250}, {2, 40, 300}, {3, 40, 300}};
    for (const Arc& arc : arcs) {
        Learn(55, arc.level);
        PlayerMagicBall* ball = Cast(Vector3(0, 0, 8));
        EXPECT_FLOAT_EQ(ball->firingAngle, arc.angle) << arc.level;
        EXPECT_FLOAT_EQ(ball->gravity, arc.gravity) << arc.level;
        // Gives the ball time to return to the pool. Otherwise the next Cast could hand back this
        // one, still carrying the arc of the lower level.
        StepSeconds(2.0f);
    }
}

TEST_F(MagicBallTest, TheSplitShotAlwaysFiresTwoCreatingWhatThePoolLacks) {
    controller->InitPlayerMagicBallSplit();
    // The pool starts with one ball and the shot needs two, so the second is created during the
    // shot and stays in the list.
    ASSERT_EQ(controller->playerMagicBallSplitList.size(), 1u);
    controller->ShootPlayerMagicBallSplit(Vector3(2, 0, 5));
    ASSERT_EQ(controller->playerMagicBallSplitList.size(), 2u);
    for (const auto& split : controller->playerMagicBallSplitList) EXPECT_TRUE(split->isUsed);
    EXPECT_TRUE(RunUntil(
        [&] {
            return !controller->playerMagicBallSplitList[0]->isUsed &&
                   !controller->playerMagicBallSplitList[1]->isUsed;
        },
        300));
}

}  // namespace
}  // namespace hero_test

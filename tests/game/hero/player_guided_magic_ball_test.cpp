// The straight-flying magic ball and the ground-pinned effect.
#include "game/hero/player_guided_magic_ball.h"

#include <gtest/gtest.h>

#include "engine/physics/box_collider.h"
#include "engine/physics/rigidbody.h"
#include "engine/physics/sphere_collider.h"
#include "game/hero/player_effect_pos.h"
#include "tests/game/hero/hero_battle_fixture.h"

namespace hero_test {
namespace {

using engine::Vector3;

// Builds one live ball per test through Fire, which skips the hero's own casting, so each test
// picks the start, the direction and the damage itself.
class GuidedBallTest : public HeroBattleTest {
protected:
    void SetUp() override {
        HeroBattleTest::SetUp();
        Spawn(5);  // the hero stands paused; only the ball moves
    }

    // A ball in flight from `at` along `toward` at speed 1 (ten units a second).
    PlayerGuidedMagicBall& Fire(Vector3 at, Vector3 toward, int32_t damage = 300) {
        // The object stays inactive while the body, the collider and the ball are set up, so the
        // ball first goes live with its direction and damage already in place.
        engine::GameObject* object = engine::GameObject::Create("GuidedBall");
        object->SetActive(false);
        object->transform()->SetPosition(at);
        auto* body = object->AddComponent<engine::Rigidbody>();
        body->isKinematic = true;
        body->useGravity = false;
        auto* sphere = object->AddComponent<engine::SphereCollider>();
        sphere->radius = 0.3f;
        sphere->isTrigger = true;
        auto* ball = object->AddComponent<PlayerGuidedMagicBall>();
        ball->isUsed = true;
        ball->damage = damage;
        ball->UpdateDir(toward);
        object->SetActive(true);
        return *ball;
    }
};

TEST_F(GuidedBallTest, KeepsTheHeightOfItsDirectionWhereTheBaseDropsIt) {
    // The direction already has length 1 (0.36 + 0.64 = 1), so the comparison holds whether or not
    // it is normalised.
    PlayerGuidedMagicBall& ball = Fire(Vector3(0, 1, 0), Vector3(0, 0.6f, 0.8f));
    EXPECT_EQ(ball.dir, Vector3(0, 0.6f, 0.8f));
    auto* plain = engine::GameObject::Create("Ball")->AddComponent<PlayerMagicBall>();
    plain->UpdateDir(Vector3(0, 0.6f, 0.8f));
    // The base ball zeroes the height and does not stretch the rest back to length 1: z stays 0.8,
    // not 1.
    EXPECT_EQ(plain->dir, Vector3(0, 0, 0.8f));
}

TEST_F(GuidedBallTest, FliesTenTimesItsSpeedAndNeverSinksBelowItsFloor) {
    // Aimed down: it goes forward but stays at 0.3.
    PlayerGuidedMagicBall& ball = Fire(Vector3(0, 1, 0), Vector3(0, -0.6f, 0.8f));
    // One second at ten units a second covers about 10 * 0.8 = 8 units forward, hence the bounds 6
    // and 9. The same second would carry the ball 6 units down, from 1 to -5, so the height of 0.3
    // can come only from the floor.
    StepSeconds(1.0f);
    const Vector3 at = ball.transform()->position();
    EXPECT_NEAR(at.y, 0.3f, 1e-4f);
    EXPECT_GT(at.z, 6.0f);
    EXPECT_LT(at.z, 9.0f);
    EXPECT_TRUE(ball.isUsed);
}

TEST_F(GuidedBallTest, AnEnemyTakesHalfASkillHitAndTheBallEnds) {
    RecordingEnemy* enemy = AddEnemy("Ahead", Vector3(0, 0, 4));
    PlayerGuidedMagicBall& ball = Fire(Vector3(0, 1, 0), Vector3(0, 0, 1), 420);
    ASSERT_TRUE(RunUntil([&] { return !ball.isUsed; }, 120));
    ASSERT_EQ(enemy->hits.size(), 1u);
    EXPECT_FLOAT_EQ(enemy->hits[0].factor, 0.5f);
    // The half is passed as a separate factor. The damage arrives whole, as 420 and not 210, so
    // the enemy's side has to combine the two.
    EXPECT_EQ(enemy->hits[0].damage, 420);
    EXPECT_EQ(enemy->hits[0].code, 4);
    EXPECT_FALSE(ball.gameObject()->activeSelf());
}

TEST_F(GuidedBallTest, AWallStopsTheBallWithoutAHit) {
    // The enemy stands straight behind the wall on the ball's line, so an empty hit list shows
    // that the ball did not get through.
    RecordingEnemy* behind = AddEnemy("Behind", Vector3(0, 0, 8));
    AddWall(Vector3(0, 1, 4), Vector3(6, 4, 0.5f));
    PlayerGuidedMagicBall& ball = Fire(Vector3(0, 1, 0), Vector3(0, 0, 1));
    ASSERT_TRUE(RunUntil([&] { return !ball.isUsed; }, 120));
    EXPECT_LT(ball.transform()->position().z, 4.5f);
    EXPECT_TRUE(behind->hits.empty());
}

TEST_F(GuidedBallTest, PinnedEffectStandsOnTheGroundUnderItsRoot) {
    engine::GameObject* effect = engine::GameObject::Create("Effect");
    effect->transform()->SetPosition(Vector3(9, 9, 9));
    auto* pin = effect->AddComponent<PlayerEffectPos>();
    StepFrames(2);
    EXPECT_EQ(effect->transform()->position(), Vector3(9, 9, 9));  // no root: it stays
    pin->SetRoot(heroObject->transform());
    heroObject->transform()->SetPosition(Vector3(2, 3, -1));
    StepFrames(2);
    // x and z are copied from the root while the height is fixed at 0.2: a root at height 3 and
    // one at height 0 both give 0.2.
    EXPECT_EQ(effect->transform()->position(), Vector3(2, 0.2f, -1));
    heroObject->transform()->SetPosition(Vector3(-4, 0, 5));
    StepFrames(2);
    EXPECT_EQ(effect->transform()->position(), Vector3(-4, 0.2f, 5));
}

}  // namespace
}  // namespace hero_test

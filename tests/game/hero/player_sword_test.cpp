/*
 * Drives the sword hero's swings and jump attack by calling the controller methods directly and
 * reads what the placed enemies recorded. A swing is opened by MeleeAttack1 or MeleeAttack2 and
 * closed by its matching End call, and it works only while the hero is in the Attack state. The
 * jump attack instead starts from TryAttack and needs frames to pass before it lands.
 */
#include "game/hero/player_sword.h"

#include <gtest/gtest.h>

#include "game/hero/player_controller.h"
#include "tests/game/hero/hero_battle_fixture.h"

namespace hero_test {
namespace {

using engine::Vector3;
using State = CharacterStatus::CharacterState;

class SwordTest : public HeroBattleTest {
protected:
    void SetUp() override {
        HeroBattleTest::SetUp();
        Spawn(1);
        // Swings are ignored in other states, so tests that swing rely on this line.
        hero->state = State::Attack;
    }
};

TEST_F(SwordTest, ASwingHitsAnEnemyInFrontOncePerSwing) {
    // The enemy behind stands nearer than this one, so its being missed is a matter of direction,
    // not of reach.
    RecordingEnemy* front = AddEnemy("Front", Vector3(0, 0, 2.2f));
    RecordingEnemy* behind = AddEnemy("Behind", Vector3(0, 0, -1.5f));
    ASSERT_TRUE(controller->sword);
    controller->MeleeAttack1();
    StepFrames(5);
    controller->EndMeleeAttack1();
    ASSERT_EQ(front->hits.size(), 1u);
    EXPECT_FLOAT_EQ(front->hits[0].factor, 0.7f);
    EXPECT_EQ(front->hits[0].code, 0);
    EXPECT_EQ(front->hits[0].damage, hero->Damage);
    EXPECT_TRUE(behind->hits.empty());
    EXPECT_TRUE(controller->canMove);
    // The second swing of the combo counts afresh; between swings nothing is hit.
    StepFrames(5);
    EXPECT_EQ(front->hits.size(), 1u);
    // No frame passes before the end call, so the hit has to land within these calls.
    controller->MeleeAttack2();
    controller->EndMeleeAttack2();
    EXPECT_EQ(front->hits.size(), 2u);
}

TEST_F(SwordTest, SkillSixtyNineReachesEveryBearingAtHalf) {
    RecordingEnemy* behind = AddEnemy("Behind", Vector3(0, 0, -1.5f));
    Learn(69);
    controller->MeleeAttack1();
    ASSERT_EQ(behind->hits.size(), 1u);
    EXPECT_FLOAT_EQ(behind->hits[0].factor, 0.5f);
}

TEST_F(SwordTest, ASwingEventOutsideTheAttackStateDoesNothing) {
    RecordingEnemy* front = AddEnemy("Front", Vector3(0, 0, 1.5f));
    // The enemy is within reach, which leaves the state as the reason for the miss.
    hero->state = State::Move;
    controller->MeleeAttack1();
    StepFrames(2);
    EXPECT_TRUE(front->hits.empty());
    EXPECT_TRUE(controller->canMove);
}

TEST_F(SwordTest, AJumpAttackLandsAndHurtsEveryEnemyAroundTheLandingPoint) {
    RecordingEnemy* aimed = AddEnemy("Aimed", Vector3(0, 0, 6));
    RecordingEnemy* beside = AddEnemy("Beside", Vector3(1.5f, 0, 7));
    RecordingEnemy* far = AddEnemy("Far", Vector3(0, 0, 11));
    // The jump attack is started from Idle, with target, enemy list and permission set by hand.
    hero->state = State::Idle;
    controller->target = aimed;
    controller->enemy = room->enemyList;
    controller->canJumpAttack = true;
    controller->TryAttack();
    ASSERT_TRUE(controller->jumpAttackCoroutine);
    // Hits must exist before hits[0] is read, so the test stops here if the landing takes over 120
    // frames. Beside stands about 1.8 from the aimed enemy and is hurt, Far stands 5 away and is
    // spared.
    ASSERT_TRUE(RunUntil([&] { return !aimed->hits.empty(); }, 120));
    EXPECT_EQ(aimed->hits[0].code, 1);
    EXPECT_FLOAT_EQ(aimed->hits[0].factor, 1.0f);
    ASSERT_EQ(beside->hits.size(), 1u);
    EXPECT_TRUE(far->hits.empty());
    EXPECT_LE(engine::Vector3::Distance(heroObject->transform()->position(), Vector3(0, 0, 6)), 2.5f);
    // The attack ends by its animation's event, or by the time limit when that never comes.
    StepSeconds(1.5f);
    EXPECT_FALSE(controller->jumpAttackCoroutine);
    EXPECT_FALSE(controller->myCollider->isTrigger);
    EXPECT_TRUE(controller->canMove);
}

}  // namespace
}  // namespace hero_test

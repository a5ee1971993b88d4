/*
 * Follows dropped experience balls, hearts and item boxes from the drop to the pick-up in a loaded
 * chapter stage. A ball falls, rests while the state is Start and flies to the hero once it is
 * Clear, so the ball tests set gameState to choose the phase. Where only the effect of a pick-up
 * matters, OnTriggerEnter is called directly with the hero's collider instead of waiting for
 * contact.
 */
#include "game/enemies/framework/drop_item.h"

#include <gtest/gtest.h>

#include "engine/physics/sphere_collider.h"
#include "engine/ui/text.h"
#include "game/enemies/framework/exp_ball.h"
#include "game/stage/ui/acquired_item_slot.h"
#include "game/stage/ui_manager.h"
#include "tests/game/stage/stage_fixture.h"
#include "tests/support/player_info_test_access.h"

namespace stage_test {
namespace {

class DropItemTest : public StageTest {
protected:
    void SetUp() override {
        StageTest::SetUp();
        LoadStage();
        BeginPlay();
        hero = PlayerStatus::instance;
        ASSERT_NE(hero, nullptr);
        // Well away from the drops, which the tests place at z = 2 or 5, so nothing is collected
        // before a test asks for it.
        hero->transform()->SetPosition(engine::Vector3(0.0f, 0.0f, -8.0f));
    }
    PlayerStatus* hero = nullptr;
};

TEST_F(DropItemTest, ClearMidAirStopsTheDropWhereItIsAndFliesToTheHero) {
    game->gameState = GameState::Start;
    game->DropExp(engine::Vector3(3.0f, 0.0f, 5.0f), false, true);
    ExpBall& ball = *game->expBalls[0];
    // Short enough that the ball is still falling; the checks below need Clear to arrive before
    // endAnim is set.
    StepFrames(3);
    ASSERT_FALSE(ball.endAnim);
    const float inAir = ball.transform()->position().y;
    EXPECT_GT(inAir, 0.1f);
    game->gameState = GameState::Clear;
    StepFrames(1);
    EXPECT_TRUE(ball.endAnim);
    EXPECT_TRUE(ball.canMove);
    EXPECT_TRUE(ball.enterCollider->enabled());
    // Without a body it flies at height 0.05 towards the hero and is collected.
    StepFrames(1);
    EXPECT_FLOAT_EQ(ball.transform()->position().y, 0.05f);
    // Being collected clears isUsed and switches the object off.
    ASSERT_TRUE(RunUntil([&] { return !ball.isUsed; }, 300));
    EXPECT_FALSE(ball.gameObject()->activeSelf());
}

// The HUD's coin counter follows each ball the hero picks up, not only the room's end.
TEST_F(DropItemTest, PickingUpAnExpBallRedrawsTheCoinCounter) {
    UIManager& ui = *UIManager::instance;
    ASSERT_TRUE(ui.acquiredUserGoldText);
    const int32_t before = game->GetTempAcquiredGoods(9);
    ui.UpdateAcquiredUserGoldText();
    game->gameState = GameState::Start;
    game->DropExp(engine::Vector3(3.0f, 0.0f, 5.0f), false, true);
    ExpBall& ball = *game->expBalls[0];
    // Replaces the values from the drop: the first argument, 7, is what reaches goods 9.
    ball.InitExpBall(7, 3, 1);
    ball.OnTriggerEnter(*hero->GetComponent<engine::Collider>());
    EXPECT_EQ(game->GetTempAcquiredGoods(9), before + 7);
    EXPECT_EQ(ui.acquiredUserGoldText->text, std::to_string(before + 7));
}

TEST_F(DropItemTest, RestingPickUpSpinsUntilTheRoomIsClear) {
    game->gameState = GameState::Start;
    game->DropExp(engine::Vector3(3.0f, 0.0f, 5.0f), false, true);
    ExpBall& ball = *game->expBalls[0];
    ASSERT_TRUE(RunUntil([&] { return ball.endAnim; }, 300));
    // Kept to show that ten more frames in state Start leave the position unchanged; rotation is
    // not compared.
    const engine::Vector3 rest = ball.transform()->position();
    EXPECT_FLOAT_EQ(rest.y, 0.05f);
    StepFrames(10);
    EXPECT_EQ(ball.transform()->position(), rest);
    EXPECT_FALSE(ball.canMove);
}

TEST_F(DropItemTest, HeartHealsOnlyALivingHero) {
    game->DropHeart(engine::Vector3(3.0f, 0.0f, 5.0f));
    HealingBall& heart = *game->healingBalls[0];
    hero->myMaxHp = 1000;
    hero->myCurrentHp = 500;
    hero->HealingHeartIncrease = 10;
    auto* other = engine::GameObject::Create("Other")->AddComponent<engine::SphereCollider>();
    // A collider that is not the hero's still uses up the heart, but heals nobody.
    heart.OnTriggerEnter(*other);
    EXPECT_FALSE(heart.gameObject()->activeSelf());
    EXPECT_EQ(hero->myCurrentHp, 500);
    // Reused from the pool, it heals 10 + 5 % of the maximum.
    game->DropHeart(engine::Vector3(3.0f, 0.0f, 5.0f));
    EXPECT_EQ(game->healingBalls.size(), 1u);
    // With a maximum of 1000 the heart gives 10 + 50 = 60, taking 500 to 560.
    heart.OnTriggerEnter(*hero->GetComponent<engine::Collider>());
    EXPECT_EQ(hero->myCurrentHp, 560);
    game->DropHeart(engine::Vector3(3.0f, 0.0f, 5.0f));
    // From here a heart must leave the health at 560.
    hero->living = false;
    heart.OnTriggerEnter(*hero->GetComponent<engine::Collider>());
    EXPECT_EQ(hero->myCurrentHp, 560);
}

TEST_F(DropItemTest, RewardBoxShowsItsNoticeAndIsGone) {
    game->gameState = GameState::Start;
    PlayerInfoTestAccess::Edit(*player).tutorial_index = 7;
    game->chapterInfo.item_drop = 1000;  // every roll drops an item
    game->DropItem(engine::Vector3(2.0f, 0.0f, 2.0f));
    ASSERT_EQ(game->dropItemBoxes.size(), 1u);
    DropItemBox& box = *game->dropItemBoxes[0];
    EXPECT_EQ(box.type, 0);
    // The item is already recorded when the box drops, so its index can be compared before the
    // pick-up.
    EXPECT_EQ(box.idx, game->acquiredItemIdx.back());
    // Copied now, because the box is gone by the time the slot is checked.
    const int32_t idx = box.idx;
    box.OnTriggerEnter(*hero->GetComponent<engine::Collider>());
    StepFrames(1);
    // The list keeps its entry, but the reference in it no longer holds a live box.
    EXPECT_FALSE(game->dropItemBoxes[0]);
    EXPECT_TRUE(game->acquiredItemSlots[0]->isUsed);
    EXPECT_EQ(game->acquiredItemSlots[0]->itemIndex, idx);
}

}  // namespace
}  // namespace stage_test

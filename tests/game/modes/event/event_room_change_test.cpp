// What the event stage's room change does for the hero as each room starts.
#include <gtest/gtest.h>

#include "game/battle_core/stage_info.h"
#include "game/hero/hero_skin_objects.h"
#include "game/hero/joy_stick.h"
#include "game/hero/player_controller.h"
#include "game/hero/player_status.h"
#include "tests/game/modes/event/event_fixture.h"
#include "tests/support/player_info_test_access.h"

namespace event_test {
namespace {

// Hero 13 wearing skin 22 gets that skin's marking pass when a room of the event stage starts, as in the
// chapter's rooms.
TEST_F(EventStageTest, HeroThirteenInSkinTwentyTwoMarksTheRoomItEnters) {
    LoadEvent(1, 0);
    ASSERT_TRUE(RunUntilAnswered([&] { return Record()["event_1"] == 1; }));
    BeginPlay();
    PlayerStatus* hero = PlayerStatus::instance;
    ASSERT_NE(hero, nullptr);
    // The skin is worn from here on: only the room change can have made its pass.
    PlayerInfoTestAccess::Edit(*player).currentHeroIdx = 13;
    userHeroInfo& worn = PlayerInfoTestAccess::Edit(*player).userHeroInfo[13];
    worn.hasHero = true;
    worn.heroSkin = 22;
    ASSERT_FALSE(hero->heroSkin22Passive);
    ASSERT_TRUE(PassEventGate());
    EXPECT_TRUE(hero->heroSkin22Passive);
}

// The hero stops at the gate: it loses its target and a stick held through the gate is let go, so that
// nothing walks or aims it on while the screen goes black.
TEST_F(EventStageTest, TheHeroStopsAtTheGate) {
    LoadEvent(1, 0);
    ASSERT_TRUE(RunUntilAnswered([&] { return Record()["event_1"] == 1; }));
    BeginPlay();
    ASSERT_TRUE(event->joystick && event->playerController);
    ASSERT_FALSE(event->stageInfos.empty() || event->stageInfos[0]->enemyList.empty());
    event->playerController->target = event->stageInfos[0]->enemyList[0];
    event->joystick->isTouch = event->joystick->isPress = true;
    event->MoveToNextStage();
    EXPECT_EQ(event->gameState, GameState::MoveNextStage);
    EXPECT_FALSE(event->playerController->target);
    EXPECT_FALSE(event->joystick->isTouch);
    EXPECT_FALSE(event->joystick->isPress);
    EXPECT_FALSE(event->playerController->canMove);
    ASSERT_TRUE(RunUntil([&] { return event->gameState == GameState::Start; }, 600));
    EXPECT_EQ(event->currentStage, 1);
}

}  // namespace
}  // namespace event_test

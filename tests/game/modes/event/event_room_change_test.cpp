// What the event stage's room change does for the hero as each room starts.
#include <gtest/gtest.h>

#include "game/hero/hero_skin_objects.h"
#include "game/hero/player_status.h"
#include "tests/game/modes/event/event_fixture.h"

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
    player->currentHeroIdx = 13;
    userHeroInfo& worn = player->userHeroInfo[13];
    worn.hasHero = true;
    worn.heroSkin = 22;
    ASSERT_FALSE(hero->heroSkin22Passive);
    ASSERT_TRUE(PassEventGate());
    EXPECT_TRUE(hero->heroSkin22Passive);
}

}  // namespace
}  // namespace event_test

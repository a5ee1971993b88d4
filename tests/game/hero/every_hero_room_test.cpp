#include <gtest/gtest.h>

#include "game/hero/joy_stick.h"
#include "game/hero/player_controller.h"
#include "game/hero/player_status.h"
#include "tests/game/stage/stage_fixture.h"
#include "tests/support/player_info_test_access.h"

namespace hero_test {
namespace {

// The weapon each hero is played with here: every weapon type is among them.
constexpr int32_t kWeaponOf[22] = {1, 3, 2, 5, 3, 1, 4, 3, 6, 1, 2, 5, 1, 6, 5, 1, 3, 2, 1, 6, 2, 4};

class EveryHeroTest : public stage_test::StageTest, public ::testing::WithParamInterface<int32_t> {};

// Each hero at two stars fights the first room of chapter 1 for twenty seconds with its passives, objects
// and active in play, and the room is then cleared: nothing in the hero's battle code faults on the way.
TEST_P(EveryHeroTest, PlaysTheFirstRoomOfChapter1) {
    const int32_t h = GetParam();
    PlayerInfoTestAccess::Edit(*player).currentHeroIdx = h;
    userHeroInfo owned;
    owned.hasHero = true;
    owned.heroIdx = h;
    owned.heroStar = 2;
    PlayerInfoTestAccess::Edit(*player).userHeroInfo[h] = owned;
    PlayerInfoTestAccess::Edit(*player).playerWeaponType = kWeaponOf[h];
    PlayerInfoTestAccess::Edit(*player).playerAttackType = PlayerInfo::AttackTypeOfWeapon(kWeaponOf[h]);
    GameManager& run = LoadStage();
    BeginPlay();
    ASSERT_TRUE(PassGate());
    PlayerStatus* hero = PlayerStatus::instance;
    ASSERT_NE(hero, nullptr);
    hero->isResurrectionCor = true;  // the room's enemies do not end the run before the checks
    if (JoyStick* stick = JoyStick::instance) stick->TouchActiveButton();
    StepSeconds(20.0f);
    KillRoom();
    EXPECT_TRUE(RunUntil([&] { return run.gameState == GameState::Clear; }, 600)) << "hero " << h;
    StepSeconds(3.0f);
}

INSTANTIATE_TEST_SUITE_P(Heroes, EveryHeroTest, ::testing::Range(0, 22));

}  // namespace
}  // namespace hero_test

/*
 * Checks how the health bar turns a maximum and a fill share into pixel widths. The maximum fixes
 * the full width, and the front, trail, ultimate and shield strips are then shares of that width.
 * The fixture writes the maximum into the record, spawns the hero and takes the bar from it, so
 * the tests start with a bar that is already sized. Most expected numbers follow from a maximum of
 * 5000, which gives a full width of 148.
 */
#include "game/hero/player_hp_bar.h"

#include <gtest/gtest.h>

#include "engine/ui/rect_transform.h"
#include "engine/ui/text.h"
#include "game/hero/player_status.h"
#include "tests/game/hero/hero_fixture.h"
#include "tests/support/player_info_test_access.h"

namespace hero_test {
namespace {

// The width is 98 + 10 * (maxHp / 1000) in whole thousands, capped at 198. So 1999 gives 98 + 10 =
// 108, and from 10000 upward the cap holds, even for the largest int32_t.
TEST(PlayerHpBarWidth, GrowsTenPerFullThousandFrom98To198) {
    const struct {
        int32_t maxHp;
        float width;
    } cases[] = {{0, 98},     {999, 98},   {1000, 108},  {1999, 108},  {2000, 118},
                 {5000, 148}, {9999, 188}, {10000, 198}, {25000, 198}, {2147483647, 198}};
    for (const auto& c : cases) EXPECT_FLOAT_EQ(PlayerHpBar::WidthForMaxHp(c.maxHp), c.width) << c.maxHp;
}

class HpBarTest : public HeroTest {
protected:
    PlayerHpBar& Ready(int32_t maxHp) {
        // Slot 20 has to be filled before SpawnHero, because the tests read the bar's widths
        // straight after the spawn.
        PlayerInfoTestAccess::Status(*player, 20)->statusBasic = maxHp;
        MakeStage();
        SpawnHero();
        return *hero->myHpBar;
    }
};

TEST_F(HpBarTest, TheBarIsSizedForTheMaximumWithItsFrame) {
    PlayerHpBar& bar = Ready(5000);
    EXPECT_FLOAT_EQ(bar.hpBarWidth, 148.0f);
    EXPECT_FLOAT_EQ(bar.FrontWidth(), 148.0f);
    // The frames add fixed margins to the bar's 148: 22.7 here and 97.7 for the parent.
    EXPECT_FLOAT_EQ(bar.playerHpBarRectes[2]->sizeDelta().x, 170.7f);
    EXPECT_FLOAT_EQ(bar.playerHpBarRectes[2]->sizeDelta().y, 50.0f);
    EXPECT_FLOAT_EQ(bar.hpBarParentRT->sizeDelta().x, 245.7f);
    EXPECT_EQ(bar.hpText->text, "5000");
}

TEST_F(HpBarTest, DamageDropsTheFrontAtOnceAndTheTrailCatchesUpThenSnaps) {
    PlayerHpBar& bar = Ready(5000);
    bar.UpdateHpBar(0.5f, false);
    EXPECT_FLOAT_EQ(bar.FrontWidth(), 74.0f);
    // The trail closes a share of the gap each frame (its first step at once) and snaps once within 5.
    float last = bar.TrailWidth();
    EXPECT_LT(last, 148.0f);
    EXPECT_GT(last, 74.0f + 5.0f);
    int32_t frames = 0;
    // The exact comparison can end the loop because the snap puts the trail on the target width
    // itself. The limit of 300 frames keeps a trail that never arrives from hanging the test.
    while (bar.TrailWidth() != 74.0f && frames < 300) {
        StepFrames(1);
        ++frames;
        if (bar.TrailWidth() != 74.0f) {
            EXPECT_LT(bar.TrailWidth(), last);
            EXPECT_GT(bar.TrailWidth(), 74.0f);
        }
        last = bar.TrailWidth();
    }
    EXPECT_FLOAT_EQ(bar.TrailWidth(), 74.0f);
    EXPECT_GT(frames, 5);
}

TEST_F(HpBarTest, AHealRightAfterDamageSetsTheTrailAtOnce) {
    PlayerHpBar& bar = Ready(5000);
    bar.UpdateHpBar(0.5f, false);
    StepFrames(1);
    // Proves that the trail has already left 148. Without this, the check after the heal could
    // pass on a trail that had never moved.
    ASSERT_LT(bar.TrailWidth(), 146.0f);
    bar.UpdateHpBar(1.0f, false);
    EXPECT_FLOAT_EQ(bar.FrontWidth(), 148.0f);
    EXPECT_FLOAT_EQ(bar.TrailWidth(), 148.0f);
    StepFrames(10);
    EXPECT_FLOAT_EQ(bar.TrailWidth(), 148.0f);
}

TEST_F(HpBarTest, ALoadJumpsTheTrail) {
    PlayerHpBar& bar = Ready(5000);
    bar.UpdateHpBar(0.25f, true);
    EXPECT_FLOAT_EQ(bar.TrailWidth(), 37.0f);
}

TEST_F(HpBarTest, TheUltimateStripFollowsTheCharges) {
    PlayerHpBar& bar = Ready(5000);
    // Taking away the full count empties the strip whatever the hero started with, so the next
    // call fills it from a known zero.
    hero->SetCurrentUltimateCount(-hero->UltimateCount, false);
    EXPECT_FLOAT_EQ(bar.ultimateBarRect->sizeDelta().x, 0.0f);
    hero->SetCurrentUltimateCount(hero->UltimateCount, false);
    EXPECT_FLOAT_EQ(bar.ultimateBarRect->sizeDelta().x, 148.0f);
    EXPECT_FLOAT_EQ(bar.ultimateBarRect->sizeDelta().y, 10.0f);
}

TEST_F(HpBarTest, TheShieldStripIsKeptAcrossAResize) {
    PlayerHpBar& bar = Ready(5000);
    bar.InitShield();
    bar.UpdatePlayerShield(0.5f);
    hero->StatSlot(20)->statusBasic = 10000;
    hero->SetPlayerMaxHp(true);
    // The new maximum of 10000 widens the bar to 198, and the kept share of 0.5 gives 99. A strip
    // left at its old size would still be 74.
    EXPECT_FLOAT_EQ(bar.playerShieldRect->sizeDelta().x, 99.0f);
    bar.OffShield();
    EXPECT_FLOAT_EQ(bar.playerShieldRect->sizeDelta().x, 0.0f);
}

}  // namespace
}  // namespace hero_test

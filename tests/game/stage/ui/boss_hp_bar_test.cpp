/*
 * Opens the boss bar in a loaded stage through UIManager and checks how it cuts a boss's HP into
 * layers. OnBossHpBar fixes the layer sizes from the maximum, UpdateBossHpBar passes the current
 * HP, and a frame is stepped before text and widths are read. The fill shows the top remaining
 * layer, the counter how many layers are left, and a trail follows the fill down after damage.
 */
#include "game/stage/ui/boss_hp_bar.h"

#include <gtest/gtest.h>

#include "engine/ui/image.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/text.h"
#include "game/backend_api/server_function.h"
#include "tests/game/stage/stage_fixture.h"

namespace stage_test {
namespace {

struct BossBarCase {
    int32_t maxHp;
    bool smallLayersSwitch;  // server switch 7
    int32_t hp;
    int32_t layerSize;
    int32_t bottomLayer;
    const char* counter;
    float width;  // of the top layer's fill, out of 774
};

TEST_F(StageTest, BossBarSplitsTheHpIntoLayersAndCountsThem) {
    // The bottom layer takes the remainder: 25,000 is one layer of 10,000 over one of 15,000. At
    // 20,000 HP the upper layer holds 5,000 of 10,000, so half of 774 is drawn and the counter
    // stays at x2.
    const BossBarCase cases[] = {
        {25000, false, 25000, 10000, 15000, "x2", 774.0f},
        {25000, false, 20000, 10000, 15000, "x2", 387.0f},
        {25000, false, 14999, 10000, 15000, "x1", 774.0f * 14999.0f / 15000.0f},
        {25000, false, 0, 10000, 15000, "x1", 0.0f},
        {3000000, false, 3000000, 20000, 20000, "x150", 774.0f},
        {3000000, false, 2990000, 20000, 20000, "x150", 387.0f},
        {6000000, false, 6000000, 50000, 50000, "x120", 774.0f},
        {3000000, true, 3000000, 10000, 10000, "x300", 774.0f},
        {5000, false, 2500, 10000, 5000, "x1", 387.0f},
    };
    LoadStage();
    ServerFunction* server = ServerFunction::CreateDefault();
    UIManager& ui = *UIManager::instance;
    for (const BossBarCase& c : cases) {
        // Eight entries make index 7 valid, and assigning them anew drops the switch set by the
        // previous row.
        server->serverFlags.assign(8, false);
        server->serverFlags[7] = c.smallLayersSwitch;
        ui.OnBossHpBar(c.maxHp);
        ASSERT_TRUE(ui.bossHpBar->activeSelf());
        BossHpBar& bar = *ui.bossHp;
        EXPECT_EQ(bar.HPDELTA, c.layerSize) << c.maxHp;
        EXPECT_EQ(bar.lastHpDelta, c.bottomLayer) << c.maxHp;
        ui.UpdateBossHpBar(c.hp);
        StepFrames(1);
        EXPECT_EQ(bar.hpCountText->text, c.counter) << c.maxHp << " at " << c.hp;
        EXPECT_NEAR(bar.hpImageRectTransform->sizeDelta().x, c.width, 0.05f) << c.maxHp << " at " << c.hp;
        EXPECT_FLOAT_EQ(bar.hpImageRectTransform->sizeDelta().y, 46.0f);
        ui.OffBossHpBar();
        EXPECT_FALSE(ui.bossHpBar->activeSelf());
    }
}

// With a single layer, zero HP leaves the last drawn state: 1,250 of 5,000 is a quarter of the
// width, and it stays. The 25,000 boss above does go to width 0.
TEST_F(StageTest, SingleLayerBossAtZeroKeepsItsLastLook) {
    LoadStage();
    UIManager& ui = *UIManager::instance;
    ui.OnBossHpBar(5000);
    ui.UpdateBossHpBar(1250);
    StepFrames(1);
    ui.UpdateBossHpBar(0);
    StepFrames(1);
    EXPECT_EQ(ui.bossHp->hpCountText->text, "x1");
    EXPECT_NEAR(ui.bossHp->hpImageRectTransform->sizeDelta().x, 774.0f / 4.0f, 0.05f);
}

TEST_F(StageTest, BossBarTrailSlidesAfterDamageAndSwapsWhenALayerBreaks) {
    LoadStage();
    UIManager& ui = *UIManager::instance;
    ui.OnBossHpBar(30000);  // three layers of 10,000
    BossHpBar& bar = *ui.bossHp;
    ui.UpdateBossHpBar(25000);
    StepFrames(1);
    // Half the top layer is gone, so the trail heads for 387 and is still on its way after one
    // frame.
    const float first = bar.hpEffectRectTransform->sizeDelta().x;
    EXPECT_LT(first, 774.0f);
    EXPECT_GT(first, 387.0f);
    ASSERT_TRUE(RunUntil([&] { return bar.hpEffectRectTransform->sizeDelta().x <= 387.0f + 0.01f; }, 600));
    // The top layer breaks: its fill jumps back to full and the second trail takes over.
    ui.UpdateBossHpBar(19000);
    // 19,000 is a full layer of 10,000 and 9,000 of the next, which makes x2.
    StepFrames(1);
    EXPECT_EQ(bar.hpCountText->text, "x2");
    EXPECT_TRUE(bar.hpEffectImgae2->gameObject()->activeSelf());
    EXPECT_TRUE(bar.fakeEffectImage->activeSelf());
    ASSERT_TRUE(RunUntil([&] { return !bar.hpEffectImgae2->gameObject()->activeSelf(); }, 600));
    EXPECT_TRUE(bar.hpEffectImgae->gameObject()->activeSelf());
}

}  // namespace
}  // namespace stage_test

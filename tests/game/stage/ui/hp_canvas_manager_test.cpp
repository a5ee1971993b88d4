#include "game/stage/ui/hp_canvas_manager.h"

#include <gtest/gtest.h>

#include "engine/ui/image.h"
#include "engine/ui/rect_transform.h"
#include "tests/game/stage/stage_fixture.h"

namespace stage_test {
namespace {

// A room of `count` enemies parented under `parent`.
StageInfo* Room(int32_t count) {
    auto* room = engine::GameObject::Create("Room")->AddComponent<StageInfo>();
    for (int32_t i = 0; i < count; ++i) {
        auto* e = engine::GameObject::Create("Enemy", room->transform())->AddComponent<EnemyStatus>();
        e->maxHp = e->currentHp = 100;
        room->AddEnemy(e);
    }
    return room;
}

TEST_F(StageTest, BarsAreReusedInPoolOrderAndTheRestCreated) {
    GameManager& run = LoadStage();
    HpCanvasManager& bars = *run.hpCanvasManager;
    bars.OffEnemyHpBar();
    const size_t before = bars.hpBars.size();
    StageInfo* small = Room(4);
    bars.SetEnemyHpBar(*small);
    bars.OffEnemyHpBar();
    ASSERT_EQ(bars.UsedCount(), 0);
    const size_t pool = bars.hpBars.size();
    EXPECT_EQ(pool, std::max<size_t>(before, 4));

    StageInfo* room = Room(static_cast<int32_t>(pool) + 2);
    bars.SetEnemyHpBar(*room);
    EXPECT_EQ(bars.hpBars.size(), pool + 2);
    for (size_t i = 0; i < room->enemyList.size(); ++i) {
        EXPECT_EQ(room->enemyList[i]->hpBarIdx, static_cast<int32_t>(i));
        EXPECT_TRUE(room->enemyList[i]->myHpBar->isUsing);
        EXPECT_TRUE(room->enemyList[i]->myHpBar->gameObject()->activeSelf());
    }
    // A summoned enemy takes the first free bar, or a new one.
    bars.hpBars[1]->ResetHpBar();
    auto* summoned = engine::GameObject::Create("Summoned")->AddComponent<EnemyStatus>();
    bars.SetEnemyHpBar(*summoned);
    EXPECT_EQ(summoned->hpBarIdx, 1);
    bars.OffEnemyHpBar();
    EXPECT_EQ(bars.UsedCount(), 0);
    for (const auto& bar : bars.hpBars) EXPECT_FALSE(bar->gameObject()->activeSelf());
}

TEST_F(StageTest, EnemyBarTrailSlidesDownAfterDamageAndJumpsUpOnAHeal) {
    GameManager& run = LoadStage();
    StageInfo* room = Room(1);
    run.hpCanvasManager->SetEnemyHpBar(*room);
    HpBar& bar = *room->enemyList[0]->myHpBar;
    bar.UpdateHpBar(0.5f, false);
    EXPECT_FLOAT_EQ(bar.HpFill(), 0.5f);
    // Each frame the trail closes 3 x frame time of its gap, from the frame of the hit on.
    const float first = 1.0f - 0.5f * 3.0f / 60.0f;
    EXPECT_NEAR(bar.TrailFill(), first, 1e-4f);
    StepFrames(1);
    EXPECT_NEAR(bar.TrailFill(), first + (0.5f - first) * 3.0f / 60.0f, 1e-4f);
    ASSERT_TRUE(RunUntil([&] { return !bar.hpEffectCor; }, 600));
    EXPECT_FLOAT_EQ(bar.TrailFill(), 0.5f);
    bar.UpdateHpBar(0.8f, false);
    EXPECT_FLOAT_EQ(bar.TrailFill(), 0.8f);
    // A shield: the shield fill, the elite size; reset gives it back plain.
    bar.OnShield(2);
    bar.UpdateHpBar(0.3f, true);
    EXPECT_TRUE(bar.shieldImage->gameObject()->activeSelf());
    EXPECT_FLOAT_EQ(bar.shieldImage->fillAmount(), 0.3f);
    EXPECT_FLOAT_EQ(bar.HpFill(), 0.8f);
    EXPECT_TRUE(bar.elementalDefImage->gameObject()->activeSelf());
    bar.ResetHpBar();
    EXPECT_FALSE(bar.isUsing);
    EXPECT_FLOAT_EQ(bar.HpFill(), 1.0f);
    EXPECT_FALSE(bar.shieldImage->gameObject()->activeSelf());
    EXPECT_FALSE(bar.eliteImage->activeSelf());
    EXPECT_EQ(bar.myRectTransform->sizeDelta(), engine::Vector2(100.0f, 30.0f));
}

}  // namespace
}  // namespace stage_test

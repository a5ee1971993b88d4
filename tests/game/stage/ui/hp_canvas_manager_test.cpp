#include "game/stage/ui/hp_canvas_manager.h"

#include <gtest/gtest.h>

#include <cmath>

#include "engine/rendering/camera.h"
#include "engine/ui/image.h"
#include "engine/ui/rect_mask_2d.h"
#include "engine/ui/rect_transform.h"
#include "game/hero/player_hp_bar.h"
#include "game/stage/camera/follow_cam.h"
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

// The battle is seen below the interface's top strip and its bars are cut at the battle's edge; the hero's
// bar stays over the hero, and goes under its feet where the strip would hide it.
TEST_F(StageTest, TheHerosBarStaysInsideTheBattleView) {
    GameManager& run = LoadStage();
    BeginPlay();
    HpCanvasManager& bars = *run.hpCanvasManager;
    engine::Camera& cam = *bars.cam;
    const float top = cam.pixelRect().yMax();
    EXPECT_LT(cam.rect().yMax(), 0.95f) << "the battle is drawn under the interface's top rows";
    EXPECT_NE(bars.GetComponent<engine::RectMask2D>(), nullptr);
    // The camera stands still; the hero is moved under it.
    run.mainCam->SetEnabled(false);
    PlayerStatus& hero = *PlayerStatus::instance;
    engine::Transform& bar = *bars.playerHpBar->transform();
    struct Case {
        const char* where;
        float below;  // how far under the view's top edge the hero's feet stand, in pixels
        bool barAbove;
    };
    const Case cases[] = {{"mid view", top * 0.5f, true}, {"at the top edge", 40.0f, false}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.where);
        // Along the room until the feet are seen that far under the top edge.
        engine::Vector3 at = hero.transform()->position();
        for (int32_t step = 0; step < 8000; ++step) {
            const float y = cam.WorldToScreenPoint(at).y;
            if (std::abs(y - (top - c.below)) < 8.0f) break;
            at.z += y < top - c.below ? 0.01f : -0.01f;
        }
        hero.transform()->SetPosition(at);
        StepFrames(1);
        const float feet = cam.WorldToScreenPoint(at).y;
        EXPECT_EQ(bar.position().y > feet, c.barAbove);
        EXPECT_LT(bar.position().y, top);
    }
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

// The hero between rooms of a chapter run: how it stops at a gate, what its running active does to the
// entered room, and how the run dresses the hero, its health bar and its ultimate button.
#include <gtest/gtest.h>

#include <string>

#include "engine/animation/animator.h"
#include "engine/rendering/camera.h"
#include "engine/rendering/material.h"
#include "engine/rendering/skinned_mesh_renderer.h"
#include "engine/ui/image.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/sprite.h"
#include "engine/ui/text.h"
#include "game/hero/joy_stick.h"
#include "game/hero/player_controller.h"
#include "game/hero/player_hp_bar.h"
#include "game/stage/ui/hp_canvas_manager.h"
#include "tests/game/stage/stage_fixture.h"
#include "tests/support/player_info_test_access.h"

namespace stage_test {
namespace {

using State = CharacterStatus::CharacterState;

class HeroEntryTest : public StageTest {
protected:
    void SetWeapon(int32_t weaponType) {
        PlayerInfoTestAccess::Edit(*player).playerWeaponType = weaponType;
        PlayerInfoTestAccess::Edit(*player).playerAttackType = PlayerInfo::AttackTypeOfWeapon(weaponType);
    }
};

// ---- the gate ----

struct WeaponCase {
    int32_t weaponType;
    bool standsStill;  // the ranged and magic classes do not step toward a target of their own
};

TEST_F(HeroEntryTest, GateStopsTheHeroDropsItsTargetAndReleasesTheHeldStick) {
    const WeaponCase cases[] = {{1, false}, {3, true}, {4, true}, {5, true}};
    for (const WeaponCase& c : cases) {
        SCOPED_TRACE(c.weaponType);
        SetWeapon(c.weaponType);
        GameManager& run = LoadStage();
        BeginPlay();
        ASSERT_TRUE(PassGate());
        PlayerController& controller = *run.playerController;
        PlayerStatus& hero = *PlayerStatus::instance;
        JoyStick& stick = *JoyStick::instance;
        // The player holds the stick toward the gate; the hero runs with a target in the room.
        stick.Press(engine::Vector2::zero);
        stick.Drag(engine::Vector2(0.0f, stick.radius));
        StepFrames(2);
        if (!controller.target) controller.FindTarget();
        ASSERT_NE(controller.target.get(), nullptr);
        ASSERT_EQ(hero.state, State::Move);
        ASSERT_TRUE(controller.animator->GetBool("Move"));

        run.MoveToNextStage();
        StepFrames(1);
        EXPECT_EQ(run.gameState, GameState::MoveNextStage);
        EXPECT_EQ(controller.target.get(), nullptr);
        EXPECT_FALSE(stick.isDrag);
        EXPECT_EQ(hero.state, State::Idle);
        EXPECT_TRUE(controller.animator->GetBool("Idle"));
        EXPECT_FALSE(controller.animator->GetBool("Move"));
        EXPECT_FALSE(controller.animator->GetBool("Attack"));

        // In the new room the released stick walks the hero no further.
        ASSERT_TRUE(RunUntil([&] { return run.gameState == GameState::Start; }, 600));
        const engine::Vector3 entered = hero.transform()->position();
        StepSeconds(0.5f);
        EXPECT_NE(hero.state, State::Move);
        if (c.standsStill) {
            EXPECT_LT(engine::Vector3::Distance(hero.transform()->position(), entered), 0.05f);
        }
    }
}

// ---- hero 20's active ----

TEST_F(HeroEntryTest, HeroTwentysRunningActiveWeakensEveryEnteredRoomTheBossRoomIncluded) {
    const int32_t roomsLeft[] = {3, 19};
    for (const int32_t left : roomsLeft) {
        SCOPED_TRACE(left + 1);
        SetWeapon(1);
        PlayerInfoTestAccess::Edit(*player).currentHeroIdx = 20;
        GameManager& run = LoadStage();
        BeginPlay();
        run.currentStage = left;
        run.playerController->isOnHeroActive = true;
        ASSERT_TRUE(PassGate());
        ASSERT_EQ(run.currentStage, left + 1);
        int32_t weakened = 0;
        for (const auto& listed : run.currentStageInfo->enemyList) {
            const EnemyStatus* enemy = EnemyStatus::Of(listed.get());
            if (!enemy || !enemy->living) continue;
            EXPECT_NE(enemy->orignDamage, -1) << enemy->gameObject()->name;
            if (enemy->orignDamage != -1) {
                EXPECT_NEAR(enemy->damage, enemy->orignDamage * 0.7, 1.0);
                ++weakened;
            }
        }
        EXPECT_GT(weakened, 0);
    }
}

TEST_F(HeroEntryTest, WithoutItsActiveHeroTwentyLeavesTheBossAsItIs) {
    SetWeapon(1);
    PlayerInfoTestAccess::Edit(*player).currentHeroIdx = 20;
    GameManager& run = LoadStage();
    BeginPlay();
    run.currentStage = 19;
    ASSERT_TRUE(PassGate());
    for (const auto& listed : run.currentStageInfo->enemyList) {
        if (const EnemyStatus* enemy = EnemyStatus::Of(listed.get())) {
            EXPECT_EQ(enemy->orignDamage, -1);
        }
    }
}

// ---- the ultimate button ----

TEST_F(HeroEntryTest, UltimateButtonShowsThePictureOfTheHerosWeapon) {
    for (int32_t weapon = 1; weapon <= 6; ++weapon) {
        SCOPED_TRACE(weapon);
        SetWeapon(weapon);
        GameManager& run = LoadStage();
        ASSERT_EQ(run.ultimateImages.size(), 6u);
        engine::Image& button = *run.joystick->ultimateImage;
        ASSERT_NE(button.sprite, nullptr);
        EXPECT_EQ(button.sprite, run.ultimateImages[static_cast<size_t>(weapon - 1)]);
        auto* rect = dynamic_cast<engine::RectTransform*>(button.transform());
        ASSERT_NE(rect, nullptr);
        if (weapon == 4 || weapon == 6) {
            EXPECT_EQ(rect->anchoredPosition(), engine::Vector2(5.0f, 5.0f));
        }
    }
}

TEST_F(HeroEntryTest, UltimateButtonIsRefreshedFromTheHerosChargesWhenItEnters) {
    GameManager& run = LoadStage();
    engine::Image& button = *run.joystick->ultimateImage;
    const engine::Color stale(1.0f, 0.0f, 1.0f, 1.0f);
    button.color = stale;
    BeginPlay();
    ASSERT_GT(PlayerStatus::instance->CurrentUltimateCount(), 0);
    EXPECT_EQ(button.color, engine::Color(1.0f, 1.0f, 1.0f, 1.0f));
    // A hero that enters with no charge left (as the raid's next hero does) shows the grey, unready
    // button.
    button.color = stale;
    PlayerStatus::instance->myCurrentUltimateCount = 0;
    run.SpawnPlayer();
    StepSeconds(0.5f);
    EXPECT_EQ(button.color, engine::Color(0.5f, 0.5f, 0.5f, 1.0f));
}

// ---- the hero's health bar ----

TEST_F(HeroEntryTest, HeroCarriesTheScenesHealthBarShownAtItsShareWhenItEnters) {
    GameManager& run = LoadStage();
    ASSERT_NE(run.hpCanvasManager.get(), nullptr);
    PlayerHpBar* bar = run.hpCanvasManager->playerHpBar.get();
    ASSERT_NE(bar, nullptr);
    PlayerStatus& hero = *run.hero->GetComponent<PlayerStatus>();
    EXPECT_EQ(hero.myHpBar.get(), bar);
    // The bar the hero's template carries is not a second bar over the hero.
    engine::Transform* own = run.hero->transform()->Find("HpBar");
    ASSERT_NE(own, nullptr);
    EXPECT_FALSE(own->gameObject()->activeSelf());
    // The scene's bar waits for the hero's entry, then shows sized for the hero's maximum.
    EXPECT_FALSE(bar->gameObject()->activeSelf());
    BeginPlay();
    EXPECT_TRUE(bar->gameObject()->activeSelf());
    const float full = PlayerHpBar::WidthForMaxHp(hero.MaxHp());
    EXPECT_FLOAT_EQ(bar->hpBarWidth, full);
    EXPECT_FLOAT_EQ(bar->FrontWidth(), full);

    // A hero entering hurt (as the raid's next hero does) shows its share at once, without a trail
    // sliding down from a full bar.
    bar->gameObject()->SetActive(false);
    hero.myCurrentHp = hero.MaxHp() / 4;
    run.SpawnPlayer();
    StepFrames(1);
    EXPECT_TRUE(bar->gameObject()->activeSelf());
    const float share = static_cast<float>(hero.CurrentHp()) / static_cast<float>(hero.MaxHp());
    EXPECT_FLOAT_EQ(bar->FrontWidth(), full * share);
    EXPECT_FLOAT_EQ(bar->TrailWidth(), full * share);
}

TEST_F(HeroEntryTest, ScenesHealthBarFollowsTheHeroOnScreen) {
    GameManager& run = LoadStage();
    BeginPlay();
    PlayerHpBar& bar = *run.hpCanvasManager->playerHpBar;
    const engine::Camera& cam = *run.hpCanvasManager->cam;
    const engine::Vector3 spots[] = {engine::Vector3(-3.0f, 0.0f, 4.0f), engine::Vector3(2.5f, 0.0f, 12.0f)};
    for (const engine::Vector3& at : spots) {
        PlayerStatus::instance->transform()->SetPosition(at);
        StepFrames(1);
        const engine::Vector3 hero = PlayerStatus::instance->transform()->position();
        // Over the hero's head, or under its feet where the view's top edge would cut the bar.
        const engine::Vector3 over = cam.WorldToScreenPoint(hero + engine::Vector3(0.0f, 4.0f, 0.0f));
        const engine::Vector3 feet = cam.WorldToScreenPoint(hero);
        const bool fitsOver = over.y + 90.0f <= cam.pixelRect().yMax();
        const engine::Vector3 screen = fitsOver ? over : engine::Vector3(feet.x, feet.y - 70.0f, 0.0f);
        const engine::Vector3 placed = bar.transform()->position();
        EXPECT_NEAR(placed.x, screen.x, 1e-3f);
        EXPECT_NEAR(placed.y, screen.y, 1e-3f);
        EXPECT_FLOAT_EQ(placed.z, 0.0f);
    }
}

// ---- the colour variant ----

TEST_F(HeroEntryTest, ChapterRunDressesTheHeroInItsColourVariant) {
    int32_t chroma = -1;
    int32_t order = 0;
    for (const auto& [key, row] : data->chromaInfo) {
        if (row.chroma_order > 0) {
            chroma = key;
            order = row.chroma_order;
            break;
        }
    }
    ASSERT_GE(chroma, 0);
    userHeroInfo owned;
    owned.hasHero = true;
    owned.hero_chroma = chroma;
    PlayerInfoTestAccess::Edit(*player).userHeroInfo[0] = owned;
    GameManager& run = LoadStage();
    ASSERT_NE(run.hero.get(), nullptr);
    engine::Transform* model = run.hero->transform()->Find("Model");
    ASSERT_NE(model, nullptr);
    const auto worn = model->gameObject()->GetComponent<engine::SkinnedMeshRenderer>()->sharedMaterial();
    ASSERT_NE(worn, nullptr);
    EXPECT_EQ(worn->name, "Hero_0_Chroma_" + std::to_string(order));
}

// ---- the passive explanation bubble ----

TEST_F(HeroEntryTest, PassiveExplanationShowsTheHerosPassiveAboveTheButtonUntilThePauseCloses) {
    PlayerInfoTestAccess::Edit(*player).currentHeroIdx = 3;
    LoadStage();
    BeginPlay();
    SkillManager& skills = *SkillManager::instance;
    ASSERT_NE(skills.skillExplainAnimator.get(), nullptr);
    const auto hero = data->heroInfo.find(3);
    ASSERT_NE(hero, data->heroInfo.end());
    ASSERT_FALSE(hero->second.heroPassiveDetail.empty());
    UIManager& ui = *UIManager::instance;
    ui.OnPausePanel();
    const engine::Vector3 button(120.0f, -300.0f, 0.0f);
    skills.ShowPassiveExplain(button);
    engine::GameObject& bubble = *skills.skillExplainAnimator->gameObject();
    EXPECT_TRUE(bubble.activeSelf());
    EXPECT_EQ(skills.skillExplainText->text, hero->second.heroPassiveDetail);
    EXPECT_EQ(skills.skillExplainRect->position(), engine::Vector3(120.0f, -150.0f, 0.0f));
    ui.OffPausePanel();
    EXPECT_FALSE(bubble.activeSelf());
}

}  // namespace
}  // namespace stage_test

// The raid scene as the content builds it: each turn's hero wears the scene's health bar, the ultimate
// button shows that hero's weapon picture, the boss takes no bar from the pool, the health canvas goes
// dark while the heroes change, and the follow camera is bound to each new hero inside the map's box.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <string>

#include "engine/audio/audio_sink.h"
#include "engine/core/game_object.h"
#include "engine/core/scene_manager.h"
#include "engine/core/transform.h"
#include "engine/physics/box_collider.h"
#include "engine/rendering/camera.h"
#include "engine/ui/image.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/sprite.h"
#include "game/account/record/player_info.h"
#include "game/battle_core/stage_info.h"
#include "game/enemies/framework/enemy_status.h"
#include "game/foundation/sound/sound_clip_table.h"
#include "game/foundation/sound/sound_manager.h"
#include "game/hero/joy_stick.h"
#include "game/hero/player_hp_bar.h"
#include "game/hero/player_status.h"
#include "game/modes/raid/raid_game_manager.h"
#include "game/modes/raid/raid_skill_panel.h"
#include "game/stage/camera/follow_cam.h"
#include "game/stage/game_mode_manager.h"
#include "game/stage/ui/combo_manager.h"
#include "game/stage/ui/hero_condition_msg_manager.h"
#include "game/stage/ui/hp_canvas_manager.h"
#include "game/stage/ui_manager.h"
#include "tests/game/stage/stage_fixture.h"
#include "tests/support/player_info_test_access.h"
#include "tests/support/record_items.h"

namespace {

// The second hero carries a crossbow from the inventory (the first, hero 0 without a weapon, fights
// with the bow).
constexpr int32_t kCrossbowSlot = 41;

class RaidSceneTest : public stage_test::StageTest {
protected:
    void SetUp() override {
        StageTest::SetUp();
        PlayerInfoTestAccess::Edit(*player).selected_hero_index = 0;
        PlayerInfoTestAccess::Edit(*player).currentHeroIdx = 0;
        PlayerInfoTestAccess::Edit(*player).selectedGameMode = 1;  // the tiger
        PlayerInfoTestAccess::Edit(*player).selectedRaidHeroIdx = {0, 1, -1};
        for (int32_t h : {0, 1}) {
            userHeroInfo& hero = PlayerInfoTestAccess::Edit(*player).userHeroInfo[h];
            hero.hasHero = true;
            hero.heroIdx = h;
        }
        InvenItem crossbow;
        crossbow.invenIdx = kCrossbowSlot;
        crossbow.itemType = 2;
        crossbow.itemIdx = 4;
        record_items::Put(*player, crossbow);
        PlayerInfoTestAccess::Edit(*player).userHeroInfo[1].hero_weapon = kCrossbowSlot;
        engine::SceneManager::LoadScene("Raid_Stage");
        StepFrames(2);
        ASSERT_NE(GameModeManager::instance, nullptr);
        raid = GameModeManager::instance->raidGameManager.get();
        ASSERT_NE(raid, nullptr);
        ASSERT_NE(raid->raidStage.get(), nullptr);
        // The scene's arrival: play begins, the cut-scene plays and the first offer opens.
        raid->gameState = GameState::Ready;
        ASSERT_TRUE(RunUntil([this] { return raid->gameState == GameState::Start; }, 1000));
        ASSERT_TRUE(RunUntil([] { return TakeRow(); }, 600)) << "the first offer did not open";
        bars = raid->hpCanvasManager.get();
        ASSERT_NE(bars, nullptr);
        ASSERT_NE(bars->playerHpBar.get(), nullptr);
        cam = FollowCam::instance;
        ASSERT_NE(cam, nullptr);
    }

    // The turn's skill offer is open: its first row is taken.
    static bool TakeRow() {
        const UIManager* ui = UIManager::instance;
        if (!ui || !ui->raidSkillPanel || !ui->raidSkillPanel->activeSelf()) return false;
        auto* panel = dynamic_cast<RaidSkillPanel*>(ui->raidSkillPanelManager.get());
        if (!panel) return false;
        panel->SelectSkillSet(0);
        return true;
    }

    // The hero in play wears the scene's bar, shown at its maximum HP, and no other bar of its own.
    void ExpectSceneBarOn(PlayerStatus& hero) const {
        PlayerHpBar* sceneBar = bars->playerHpBar.get();
        EXPECT_EQ(hero.myHpBar.get(), sceneBar);
        EXPECT_TRUE(sceneBar->gameObject()->activeInHierarchy());
        EXPECT_FLOAT_EQ(sceneBar->FrontWidth(), PlayerHpBar::WidthForMaxHp(hero.MaxHp()));
        for (PlayerHpBar* own : hero.gameObject()->GetComponentsInChildren<PlayerHpBar>(true)) {
            if (own != sceneBar) {
                EXPECT_FALSE(own->gameObject()->activeInHierarchy());
            }
        }
    }

    void ExpectUltimatePicture(const char* picture, bool offCentre) const {
        const engine::Image* button = raid->joystick ? raid->joystick->ultimateImage.get() : nullptr;
        ASSERT_NE(button, nullptr);
        ASSERT_NE(button->sprite, nullptr);
        EXPECT_EQ(button->sprite->name, picture);
        const auto* rect = dynamic_cast<const engine::RectTransform*>(button->transform());
        ASSERT_NE(rect, nullptr);
        EXPECT_EQ(rect->anchoredPosition() == engine::Vector2(5.0f, 5.0f), offCentre);
    }

    // The first turn ends (time out); the next hero comes in after the boss's final attack. Along the
    // way the health canvas goes dark, and comes back with the new hero's bar hidden until it appears.
    void ChangeToSecondHero() {
        const PlayerStatus* first = PlayerStatus::instance;
        raid->ChangeHero();
        ASSERT_TRUE(RunUntil([this] { return !bars->gameObject()->activeSelf(); }, 3000))
            << "the health canvas stayed on through the change";
        ASSERT_TRUE(RunUntil(
            [first] { return PlayerStatus::instance != nullptr && PlayerStatus::instance != first; }, 600));
        StepFrames(1);
        EXPECT_TRUE(bars->gameObject()->activeSelf());
        EXPECT_FALSE(bars->playerHpBar->gameObject()->activeSelf());
        ASSERT_TRUE(RunUntil([this] { return raid->gameState == GameState::Start; }, 1000));
        ASSERT_TRUE(RunUntil([] { return TakeRow(); }, 600)) << "the second offer did not open";
    }

    // The camera's spot for a hero at `at`: the raid's follow offset, clamped to the bounds the camera
    // took from the map's box (the depth keeps the view's margins at both ends).
    engine::Vector3 CameraSpotFor(const engine::Vector3& at) const {
        const float x = std::clamp(at.x, cam->minBound.x, cam->maxBound.x);
        const float z = std::clamp(at.z - 23.0f, cam->minBound.z - 25.0f, cam->maxBound.z - 31.0f);
        return engine::Vector3(x, 50.0f, z);
    }

    void ExpectCameraFollows(PlayerStatus& hero) {
        struct Case {
            const char* where;
            engine::Vector3 at;
        };
        const Case cases[] = {
            {"inside", engine::Vector3(1.0f, 0.0f, 6.0f)},
            {"beyond the far corner", engine::Vector3(60.0f, 0.0f, 80.0f)},
            {"beyond the near corner", engine::Vector3(-60.0f, 0.0f, -80.0f)},
        };
        for (const Case& c : cases) {
            SCOPED_TRACE(c.where);
            hero.transform()->SetPosition(c.at);
            StepFrames(1);
            const engine::Vector3 spot = CameraSpotFor(c.at);
            const engine::Vector3 seen = cam->transform()->position();
            EXPECT_NEAR(seen.x, spot.x, 1e-3f);
            EXPECT_NEAR(seen.y, spot.y, 1e-3f);
            EXPECT_NEAR(seen.z, spot.z, 1e-3f);
        }
        hero.transform()->SetPosition(engine::Vector3(0.0f, 0.0f, 3.0f));
    }

    RaidGameManager* raid = nullptr;
    HpCanvasManager* bars = nullptr;
    FollowCam* cam = nullptr;
};

TEST_F(RaidSceneTest, EachHeroWearsTheScenesBarAndTheButtonShowsItsWeapon) {
    ASSERT_NE(PlayerStatus::instance, nullptr);
    ExpectSceneBarOn(*PlayerStatus::instance);
    ExpectUltimatePicture("BowUltimate", false);
    // The bars are drawn under the interface, through the follow camera's lens.
    const engine::Transform* hud = UIManager::instance->transform();
    ASSERT_EQ(bars->transform()->parent(), hud->parent());
    EXPECT_LT(bars->transform()->GetSiblingIndex(), hud->GetSiblingIndex());
    ASSERT_NE(bars->cam.get(), nullptr);
    EXPECT_EQ(bars->cam->gameObject(), cam->gameObject());

    ChangeToSecondHero();
    ASSERT_NE(PlayerStatus::instance, nullptr);
    EXPECT_EQ(player->Record().currentHeroIdx, 1);
    ExpectSceneBarOn(*PlayerStatus::instance);
    ExpectUltimatePicture("CrossbowUltimate", true);
    // The bar floats over the new hero.
    StepFrames(1);
    const engine::Vector3 head = bars->cam->WorldToScreenPoint(
        PlayerStatus::instance->transform()->position() + engine::Vector3(0.0f, 4.0f, 0.0f));
    const engine::Vector3 bar = bars->playerHpBar->transform()->position();
    EXPECT_NEAR(bar.x, head.x, 1.0f);
    EXPECT_NEAR(bar.y, head.y, 1.0f);
}

TEST_F(RaidSceneTest, TheBossTakesNoBarFromThePoolAndNoBossBarShows) {
    // The raid boss never loses HP: the damage and the time bar stand for it.
    const StageInfo* room = raid->currentStageInfo.get();
    ASSERT_NE(room, nullptr);
    ASSERT_FALSE(room->enemyList.empty());
    StepSeconds(1.0f);
    EXPECT_EQ(bars->UsedCount(), 0);
    for (const auto& enemy : room->enemyList) {
        if (enemy) {
            EXPECT_TRUE(!enemy->myHpBar || !enemy->myHpBar->isUsing) << enemy->gameObject()->name;
        }
    }
    const UIManager* ui = UIManager::instance;
    EXPECT_TRUE(!ui->bossHpBar || !ui->bossHpBar->activeInHierarchy());
}

TEST_F(RaidSceneTest, TheCameraFollowsEachNewHeroWithinTheMapsBox) {
    EXPECT_EQ(raid->mainCam.get(), cam);
    // The map stands at (0, 0, 9); its box is 33 deep around -1.5 of it.
    ASSERT_NE(cam->camArea.get(), nullptr);
    EXPECT_FLOAT_EQ(cam->minBound.z, -9.0f);
    EXPECT_FLOAT_EQ(cam->maxBound.z, 24.0f);
    EXPECT_LT(cam->minBound.x, 0.0f);
    EXPECT_FLOAT_EQ(cam->maxBound.x, -cam->minBound.x);
    ASSERT_NE(PlayerStatus::instance, nullptr);
    EXPECT_EQ(cam->target.get(), PlayerStatus::instance->gameObject());
    ExpectCameraFollows(*PlayerStatus::instance);

    ChangeToSecondHero();
    PlayerStatus* second = PlayerStatus::instance;
    ASSERT_NE(second, nullptr);
    EXPECT_EQ(cam->target.get(), second->gameObject());
    EXPECT_TRUE(cam->canFollow);
    ExpectCameraFollows(*second);
}

// The hero change as a player meets it: the first hero's combo does not carry into the second hero's
// turn, the new hero is summoned with the revival sound and the summon effect (gone once the hero has
// appeared), and the portrait messages speak with the new hero's name.
TEST_F(RaidSceneTest, ANewHeroStartsWithoutTheComboAndIsSummonedWithItsOwnMessages) {
    std::string error;
    SoundManager* sound = SoundClipTable::CreateService(&error);
    ASSERT_NE(sound, nullptr) << error;
    ASSERT_TRUE(sound->playerResurrectionClip);
    StepFrames(1);
    ComboManager* combo = ComboManager::instance;
    ASSERT_NE(combo, nullptr);
    HeroConditionMsgManager* messages = raid->heroConditionMsgManager.get();
    ASSERT_NE(messages, nullptr);
    ASSERT_NE(messages->heroName.get(), nullptr);
    engine::GameObject* summon = raid->playerSummonsEffet.get();
    ASSERT_NE(summon, nullptr);
    const auto& hero1 = data->heroInfo.at(1);
    ASSERT_NE(messages->heroName->text, hero1.heroFirstName + " " + hero1.heroLastName);
    for (int i = 0; i < 12; ++i) combo->AddCombo();
    ASSERT_EQ(combo->comboCnt, 12);
    const std::string resurrection = sound->playerResurrectionClip->name();
    const int32_t before = engine::AudioSink::Current().CountPlays(resurrection);

    // The turn runs out: the hero is put out of the fight and the change begins.
    PlayerStatus* first = PlayerStatus::instance;
    ASSERT_NE(first, nullptr);
    first->RaidDeathReady();
    raid->ChangeHero();
    bool summoned = false;
    ASSERT_TRUE(RunUntil(
        [&] {
            summoned = summoned || summon->activeSelf();
            return PlayerStatus::instance != nullptr && PlayerStatus::instance != first;
        },
        4000));
    EXPECT_EQ(combo->comboCnt, 0) << "the first hero's combo came along";
    ASSERT_TRUE(RunUntil(
        [&] {
            summoned = summoned || summon->activeSelf();
            return raid->gameState == GameState::Start;
        },
        1000));
    EXPECT_TRUE(summoned) << "the summon effect never showed";
    EXPECT_FALSE(summon->activeSelf());
    EXPECT_EQ(engine::AudioSink::Current().CountPlays(resurrection), before + 1);
    EXPECT_EQ(messages->heroName->text, hero1.heroFirstName + " " + hero1.heroLastName);
}

}  // namespace

#include <gtest/gtest.h>

#include "content/content.h"
#include "engine/animation/animator.h"
#include "engine/core/engine.h"
#include "engine/core/game_object.h"
#include "engine/core/object.h"
#include "engine/core/resources.h"
#include "engine/core/scene_manager.h"
#include "engine/core/time.h"
#include "engine/core/transform.h"
#include "engine/math/mathf.h"
#include "engine/navigation/navigation_system.h"
#include "engine/rendering/renderer.h"
#include "engine/ui/image.h"
#include "engine/ui/screen_check.h"
#include "engine/ui/text.h"
#include "game/account/record/player_info.h"
#include "game/foundation/design_data/data_manager.h"
#include "game/pvp/battle/pvp_game_manager.h"
#include "game/pvp/battle/pvp_player_info.h"
#include "game/pvp/screens/pvp_panels.h"
#include "game/pvp/skills/pvp_buff_manager.h"
#include "game/pvp/units/pvp_hero_controller.h"
#include "game/pvp/units/pvp_hero_model_info.h"
#include "game/pvp/units/pvp_hero_status.h"
#include "game/pvp/units/pvp_hp_bar.h"
#include "tests/support/engine_test.h"
#include "tests/support/player_info_test_access.h"
#include "tests/support/ui_input.h"

namespace {

// Scene 12 as the game loads it: the lane, both sides, the intro, the first buff and a fight.
class PvpBattleSceneTest : public test_support::EngineTest {
protected:
    PvpBattleSceneTest() {
        content::RegisterContent();
        DataManager::Create();
        engine::GameObject* record = engine::GameObject::Create("PlayerInfo");
        engine::DontDestroyOnLoad(record);
        player = record->AddComponent<PlayerInfo>();
        PlayerInfoTestAccess::Edit(*player).userNickname = "Me";
        PlayerInfoTestAccess::Edit(*player).pvp_point = 1200;
        PvpVsInfo vs;
        vs.user_nickname = "Rival";
        vs.pvp_point = 1300;
        vs.hero_index = std::vector<int32_t>{2, 7};
        vs.hero_skin = std::vector<int32_t>{0, 0};
        vs.hero_chroma = std::vector<int32_t>{0, 0};
        vs.hero_combat = std::vector<int32_t>{0, 0};
        PlayerInfoTestAccess::Edit(*player).pvp_vs_info = vs;
        for (int32_t hero = 0; hero < 22; ++hero)
            PlayerInfoTestAccess::Edit(*player).userHeroInfo[hero].heroIdx = hero;
        engine::SceneManager::LoadScene("PVP_Stage");
        StepFrames(2);
        manager = PvpGameManager::Current();
    }
    PlayerInfo* player = nullptr;
    PvpGameManager* manager = nullptr;
};

TEST_F(PvpBattleSceneTest, TheIntroTheFirstBuffAndAFightOnTheLane) {
    ASSERT_NE(manager, nullptr);
    EXPECT_TRUE(manager->setUpError.empty()) << manager->setUpError;
    ASSERT_NE(engine::NavigationSystem::Find(), nullptr);
    EXPECT_TRUE(engine::NavigationSystem::Find()->hasNavMesh());
    // The cut-scene cues the banner, then opens the first buff choice.
    ASSERT_TRUE(RunUntil([&] { return manager->buffManager->isOpen; }, 600));
    EXPECT_EQ(manager->gameState, PvpGameState::Ready);
    manager->buffManager->SelectBuff(0, true);  // attack of every hero x 1.2
    EXPECT_EQ(manager->myPlayerInfo->myBuff[0], 1);
    ASSERT_TRUE(RunUntil([&] { return manager->gameState == PvpGameState::Start; }, 120));

    // Both sides buy; the units enter at the next tick.
    manager->myPlayerInfo->summonQueue.push_back(3);  // melee
    manager->myPlayerInfo->summonQueue.push_back(5);  // archer
    manager->otherPlayerInfo->summonQueue.push_back(1);
    manager->otherPlayerInfo->summonQueue.push_back(3);  // the same hero on both sides
    ASSERT_TRUE(RunUntil([&] { return manager->currentRound == 2; }, 1000));
    PvpHeroStatus* mine3 = manager->myPlayerInfo->Hero(3);
    PvpHeroStatus* theirs3 = manager->otherPlayerInfo->Hero(3);
    ASSERT_NE(mine3, nullptr);
    ASSERT_NE(theirs3, nullptr);
    EXPECT_NE(mine3, theirs3);
    EXPECT_EQ(mine3->gameObject()->tag, "PvpPlayer0");
    EXPECT_EQ(theirs3->gameObject()->tag, "PvpPlayer1");
    EXPECT_EQ(mine3->gameObject()->layer, 11);
    EXPECT_NEAR(mine3->transform()->position().z, 3.0f, 0.51f);
    EXPECT_NEAR(theirs3->transform()->position().z, 15.0f, 0.51f);
    EXPECT_TRUE(mine3->myHpBar);
    // Buff 0 raised the player's hero 3 and left the opponent's as the table has it.
    EXPECT_EQ(mine3->statusInfos[0].baseValue,
              engine::Mathf::RoundToInt(1.2f * static_cast<float>(theirs3->statusInfos[0].baseValue)));
    const float startZ = mine3->transform()->position().z;

    // The units walk at each other and fight until someone falls or reaches the castle.
    const int32_t castle = manager->otherPlayerInfo->GetCastleHp() + manager->myPlayerInfo->GetCastleHp();
    const bool fought = RunUntil(
        [&] {
            return !mine3->isLiving || !theirs3->isLiving ||
                   manager->otherPlayerInfo->GetCastleHp() + manager->myPlayerInfo->GetCastleHp() < castle;
        },
        60 * 90);
    EXPECT_TRUE(fought);
    EXPECT_NE(mine3->transform()->position().z, startZ);
}

// The speed button as a player touches it: the game runs at 1.5 and back at 1, its icon shows the speed
// chosen and turns as fast as the game runs.
TEST_F(PvpBattleSceneTest, TheSpeedButtonShowsAndTurnsAtTheChosenSpeed) {
    ASSERT_NE(manager, nullptr);
    ASSERT_TRUE(RunUntil([&] { return manager->buffManager->isOpen; }, 600));
    manager->buffManager->SelectBuff(0, true);
    ASSERT_TRUE(RunUntil([&] { return manager->gameState == PvpGameState::Start; }, 120));
    engine::Image* icon = manager->speedImage.get();
    engine::Animator* turning = manager->speedIconAnimation.get();
    ASSERT_NE(icon, nullptr);
    ASSERT_NE(turning, nullptr);
    ASSERT_TRUE(manager->speedSprits[0] && manager->speedSprits[1]);
    ASSERT_NE(manager->speedSprits[0], manager->speedSprits[1]);
    EXPECT_EQ(icon->sprite, manager->speedSprits[0]);
    const engine::GameObject* button = icon->transform()->parent()->gameObject();
    struct Step {
        float scale;
        int32_t sprite;
    };
    for (const Step& step : {Step{1.5f, 1}, Step{1.0f, 0}, Step{1.5f, 1}}) {
        SCOPED_TRACE(step.scale);
        ASSERT_EQ(test_support::ClickObject(world(), button), engine::InputInjector::ClickResult::Queued);
        EXPECT_FLOAT_EQ(engine::Time::timeScale(), step.scale);
        EXPECT_FLOAT_EQ(manager->preTimeScale, step.scale);
        EXPECT_EQ(icon->sprite, manager->speedSprits[static_cast<size_t>(step.sprite)]);
        EXPECT_FLOAT_EQ(turning->GetFloat("RotateSpeed"), step.scale);
    }
}

TEST_F(PvpBattleSceneTest, ADeadUnitIsParkedAndRevivedInPlaceAtTheNextSummon) {
    ASSERT_NE(manager, nullptr);
    ASSERT_TRUE(RunUntil([&] { return manager->buffManager->isOpen; }, 600));
    manager->buffManager->SelectBuff(4, true);
    ASSERT_TRUE(RunUntil([&] { return manager->gameState == PvpGameState::Start; }, 120));
    // The opponent's AI neither strengthens its heroes nor buys any here: the unit's life is the test's.
    manager->otherPlayerInfo->myBuff.fill(0);
    manager->otherPlayerInfo->myGold = -1000000;
    manager->otherPlayerInfo->summonQueue.push_back(6);
    ASSERT_TRUE(RunUntil([&] { return manager->otherPlayerInfo->Hero(6) != nullptr; }, 1000));
    PvpHeroStatus* unit = manager->otherPlayerInfo->Hero(6);
    StepSeconds(1.6f);
    unit->Damaged(-1, 1.0f, 7, unit->myMaxHp + 1, 0, 0, 0);
    EXPECT_FALSE(unit->isLiving);
    StepSeconds(2.2f);
    EXPECT_FALSE(unit->gameObject()->activeSelf());
    EXPECT_FLOAT_EQ(unit->transform()->position().z, 1000.0f);
    EXPECT_FALSE(manager->otherPlayerInfo->isSummonHeroes[6]);
    manager->otherPlayerInfo->summonHeroStarCnt[6] = 2;
    manager->otherPlayerInfo->summonQueue.push_back(6);
    ASSERT_TRUE(RunUntil([&] { return unit->isLiving; }, 1000));
    EXPECT_EQ(manager->otherPlayerInfo->Hero(6), unit);
    EXPECT_EQ(unit->heroStar, 2);
    EXPECT_TRUE(unit->gameObject()->activeSelf());
    EXPECT_EQ(unit->myCurrentHp, unit->myMaxHp);
}

// The hero's detail shows its stars as the draw slots do, a star glyph for each star it has reached, on a
// panel that reads and closes by its own button.
TEST_F(PvpBattleSceneTest, TheHeroDetailShowsTheStarsReachedAsStars) {
    ASSERT_NE(manager, nullptr);
    PvpHeroDetailPanel* detail = manager->detailPanel.get();
    ASSERT_NE(detail, nullptr);
    ASSERT_EQ(detail->stars.size(), 3u);
    for (const int32_t reached : {2, 3, 1}) {
        SCOPED_TRACE(reached);
        manager->myPlayerInfo->summonHeroStarCnt[3] = reached;
        detail->OpenPanel(3);
        ASSERT_TRUE(detail->gameObject()->activeSelf());
        int32_t shown = 0;
        for (const auto& star : detail->stars) {
            ASSERT_TRUE(star);
            const auto* glyph = star->GetComponent<engine::Text>();
            ASSERT_NE(glyph, nullptr);
            EXPECT_EQ(glyph->text, "\u2605");
            EXPECT_GE(glyph->fontSize, 26);
            shown += star->activeSelf() ? 1 : 0;
        }
        EXPECT_EQ(shown, reached);
        // The panel reads: its texts in their boxes at a readable size, none over another, each control
        // labelled.
        for (const engine::ScreenCheck::Fault& f : engine::ScreenCheck::Check(nullptr)) {
            if (f.path.rfind("Canvas/HeroDetailPanel", 0) == 0) ADD_FAILURE() << f.path << ": " << f.what;
        }
        // Its close closes it.
        ASSERT_EQ(test_support::ClickObject(world(), detail->transform()->Find("CloseButton")->gameObject()),
                  engine::InputInjector::ClickResult::Queued);
        EXPECT_FALSE(detail->gameObject()->activeSelf());
        EXPECT_FALSE(manager->isOnHeroDetailPanel);
    }
}

}  // namespace

namespace {

TEST(PvpHeroModels, AColourVariantTheModelLacksLeavesItsOwnLook) {
    test_support::TestWorld world;
    content::RegisterContent();
    const engine::Prefab* prefab = engine::Resources::LoadPrefab("PVP_Hero/3");
    ASSERT_NE(prefab, nullptr);
    engine::GameObject* model = engine::Instantiate(*prefab);
    auto* info = model->GetComponent<PvpHeroModelInfo>();
    ASSERT_NE(info, nullptr);
    ASSERT_TRUE(info->myBodyMesh);
    const auto own = info->myBodyMesh->sharedMaterial();
    info->chromaManager(99);
    EXPECT_EQ(info->myBodyMesh->sharedMaterial(), own);
    info->chromaManager(1);
    EXPECT_NE(info->myBodyMesh->sharedMaterial(), own);
}

}  // namespace

// The survival scene as the content builds it: the fixed hero, the wired horde, the opening story, and the
// first skill pick that lets the horde in.
#include <gtest/gtest.h>

#include "engine/core/game_object.h"
#include "engine/core/object.h"
#include "engine/core/scene_manager.h"
#include "game/hero/player_hp_bar.h"
#include "game/hero/player_status.h"
#include "game/hero/skill_manager.h"
#include "game/modes/survival/survival_game_manager.h"
#include "game/modes/survival/survival_sub_story_manager.h"
#include "game/stage/ui/hp_canvas_manager.h"
#include "tests/game/modes/survival/survival_fixture.h"
#include "tests/support/ui_input.h"

namespace {

class SurvivalSceneTest : public survival_test::SurvivalRunTest {
protected:
    bool BuildsRun() const override { return false; }
};

TEST_F(SurvivalSceneTest, TheOpeningStoryLeadsIntoTheHordeAfterTheFirstPick) {
    engine::SceneManager::LoadScene("Survival_Stage");
    StepFrames(2);
    SurvivalGameManager* run = SurvivalGameManager::Current();
    ASSERT_NE(run, nullptr);
    EXPECT_EQ(GameModeManager::CurrentMode(), GameMode::Survival);
    EXPECT_EQ(player->Record().currentHeroIdx, 13);
    EXPECT_NE(run->survivalEnemyPrefab, nullptr);
    EXPECT_NE(run->survivalExpBallPrefab, nullptr);
    EXPECT_NE(run->dropBoxPrefab, nullptr);
    ASSERT_TRUE(run->playerController);
    ASSERT_TRUE(run->playerExpRange) << "the hero carries its pick-up range";
    // The end of loading opens the opening part: its first line is the one after the first marker.
    ASSERT_TRUE(RunUntil(
        [run] { return run->subStoryManager && run->subStoryManager->storyInputPanel->activeSelf(); }, 900));
    SurvivalSubStoryManager& story = *run->subStoryManager;
    EXPECT_EQ(story.currentIdx, story.PartStart(1) + 1);
    EXPECT_FALSE(UIManager::instance->canOpenPause);
    // Touched through to its marker, the part hands over to the stage: the hero enters and the skill
    // choice opens.
    for (int32_t touch = 0; touch < 20 && UIManager::instance->survivalStoryIdx; ++touch)
        story.TouchInputPanel();
    EXPECT_FALSE(UIManager::instance->survivalStoryIdx.has_value());
    EXPECT_TRUE(UIManager::instance->canOpenPause);
    ASSERT_TRUE(RunUntil([] { return UIManager::instance->SkillSelectPanel->activeSelf(); }, 900));
    EXPECT_EQ(run->gameState, GameState::Ready) << "the horde waits for the first pick";
    // The hero entered wearing the scene's health bar, shown over it on the stage's canvas.
    ASSERT_TRUE(run->hpCanvasManager && run->hpCanvasManager->playerHpBar);
    EXPECT_EQ(PlayerStatus::instance->myHpBar.get(), run->hpCanvasManager->playerHpBar.get());
    EXPECT_TRUE(run->hpCanvasManager->playerHpBar->gameObject()->activeInHierarchy());
    SkillManager* skills = SkillManager::instance;
    ASSERT_NE(skills, nullptr);
    const int32_t pick = skills->selectedRandomSkillIdx[0];
    ASSERT_GE(pick, 0);
    skills->SelectSkill(pick, false);
    UIManager::instance->OffSkillSelectPanel(pick);
    EXPECT_EQ(run->gameState, GameState::Start);
    EXPECT_EQ(run->spawnedCount, 15);
    StepSeconds(2.0f);
    EXPECT_GE(run->currentTime, 1);
    engine::Destroy(run->gameObject());
    StepFrames(1);
    ExpectRecordAsItWas();
}

// The story's skip, pressed as a finger would, ends the opening part at once: the stage takes over and the
// first skill choice opens.
TEST_F(SurvivalSceneTest, TheStorysSkipEndsTheOpeningPart) {
    engine::SceneManager::LoadScene("Survival_Stage");
    StepFrames(2);
    SurvivalGameManager* run = SurvivalGameManager::Current();
    ASSERT_NE(run, nullptr);
    ASSERT_TRUE(RunUntil(
        [run] { return run->subStoryManager && run->subStoryManager->storyInputPanel->activeSelf(); }, 900));
    engine::Transform* skip = run->subStoryManager->transform()->Find("Skip Button");
    ASSERT_NE(skip, nullptr);
    ASSERT_EQ(test_support::ClickObject(world(), skip->gameObject()),
              engine::InputInjector::ClickResult::Queued);
    EXPECT_FALSE(UIManager::instance->survivalStoryIdx.has_value());
    EXPECT_TRUE(RunUntil([] { return UIManager::instance->SkillSelectPanel->activeSelf(); }, 900));
    engine::Destroy(run->gameObject());
    StepFrames(1);
}

}  // namespace

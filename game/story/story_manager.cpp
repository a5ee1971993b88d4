#include "game/story/story_manager.h"

#include "engine/core/game_object.h"
#include "engine/storage/player_prefs.h"
#include "game/story/tutorial_manager.h"

void StoryManager::Init(int32_t chapter, int32_t idx) {
    chapterIndex = chapter;
    part = idx;
    ++initCount;
}

// ---- least behaviour for the tutorial scene until the story player is built ----
void StoryManager::TouchTutorialInputPanel() {
    TutorialManager* flow = TutorialManager::instance;
    if (!flow || flow->tutorialIdx != TutorialManager::kStory) return;
    engine::PlayerPrefs::SetInt(TutorialManager::kProgressKey, 2);
    engine::PlayerPrefs::Save();
    gameObject()->SetActive(false);
    flow->tutorialIdx = TutorialManager::kStage;
    flow->StartFade();
}

#include "game/story/text_typing_effect.h"

#include "engine/storage/player_prefs.h"
#include "game/story/tutorial_manager.h"

void TextTypingEffect::NextPage(bool /*isSkip*/) {
    TutorialManager* flow = TutorialManager::instance;
    // The comic waits for the opening fade, and ends once.
    if (!flow || !flow->endFade || flow->tutorialIdx != TutorialManager::kComic) return;
    engine::PlayerPrefs::SetInt(TutorialManager::kProgressKey, 1);
    engine::PlayerPrefs::Save();
    flow->tutorialIdx = TutorialManager::kStory;
    flow->StartFade();
}

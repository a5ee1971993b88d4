#include "game/castle/story_replay_panel.h"

#include <functional>

#include "game/castle/castle_ui_panel_manager.h"
#include "game/stage/objects/final_stage_manager.h"

namespace {

// The signal's listener before this screen took it, and the screen that holds it.
std::function<void(BossClearStory)> previousResumeHook;
const StoryReplayPanel* resumeHookOwner = nullptr;

}  // namespace

void StoryReplayPanel::Awake() {
    if (resumeHookOwner == this) return;
    previousResumeHook = FinalStageManager::ReStartBossClearStory;
    resumeHookOwner = this;
    engine::Ref<StoryReplayPanel> self(this);
    FinalStageManager::ReStartBossClearStory = [self](BossClearStory story) {
        if (story == BossClearStory::Replay) {
            if (self) self->ReStartBossClearStory();
        } else if (previousResumeHook) {
            previousResumeHook(story);
        }
    };
}

void StoryReplayPanel::OnDestroy() {
    if (resumeHookOwner != this) return;
    FinalStageManager::ReStartBossClearStory = previousResumeHook;
    previousResumeHook = nullptr;
    resumeHookOwner = nullptr;
}

void StoryReplayPanel::OpenPanel() {
    CastleUIPanelManager* panels = CastleUIPanelManager::instance;
    const bool red = panels && panels->CanOnRedSubStoryButton();
    if (subStoryRed) subStoryRed->SetActive(red);
    if (myPanel) myPanel->FastOpen();
}

void StoryReplayPanel::TouchChapterStory() {
    if (categorySelectPanel) categorySelectPanel->SetActive(false);
    if (chapterStoryReplayManager) chapterStoryReplayManager->OpenPanel();
}

void StoryReplayPanel::TouchSubStory() {
    if (categorySelectPanel) categorySelectPanel->SetActive(false);
    if (subStoryReplayManager) subStoryReplayManager->OpenPanel();
}

void StoryReplayPanel::TouchSubStoryLobby(int32_t _idx) {
    TouchSubStory();
    if (subStoryReplayManager) subStoryReplayManager->ExpandSlot(_idx);
}

void StoryReplayPanel::CloseChapterStoryReplayPanel() {
    if (categorySelectPanel) categorySelectPanel->SetActive(true);
    if (chapterStoryReplayManager) chapterStoryReplayManager->ClosePanel();
}

void StoryReplayPanel::CloseSubStoryReplayPanel() {
    if (categorySelectPanel) categorySelectPanel->SetActive(true);
    if (subStoryReplayManager) subStoryReplayManager->ClosePanel();
}

void StoryReplayPanel::ReStartBossClearStory() {
    if (chapterStoryReplayManager) chapterStoryReplayManager->ReStartBossClearStory();
}

void StoryReplayPanel::OnTutorialStoryReplay() {
    if (chapterStoryReplayManager) chapterStoryReplayManager->OnTutorialStoryReplay();
}

/*
 * Switches the story replay screen between the category choice and its two lists: the choice is
 * hidden before a list opens and shown again as it closes. The remaining calls are passed on to
 * the list managers.
 */
#include "game/castle/story_replay_panel.h"

#include "game/castle/castle_ui_panel_manager.h"

void StoryReplayPanel::OpenPanel() {
    CastleUIPanelManager* panels = CastleUIPanelManager::instance;
    // Asked again at each opening, so the mark follows the current state; without the castle's
    // panels it is off.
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
    // The list has to open first, because opening contracts its slots. The touch then expands the
    // wanted one, whereas the reverse order would fold it again.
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

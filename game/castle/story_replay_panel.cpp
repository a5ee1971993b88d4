#include "game/castle/story_replay_panel.h"

void StoryReplayPanel::CloseChapterStoryReplayPanel() {
    if (chapterStoryReplayPanel) chapterStoryReplayPanel->Close();
}

void StoryReplayPanel::CloseSubStoryReplayPanel() {
    if (subStoryReplayPanel) subStoryReplayPanel->Close();
}

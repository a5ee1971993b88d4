#pragma once

#include "engine/core/behaviour.h"
#include "engine/core/game_object.h"
#include "engine/core/ref.h"
#include "game/castle/screens/chapter_story_replay_manager.h"
#include "game/castle/screens/sub_story_replay_manager.h"
#include "game/foundation/popups/popup_fade.h"

// The story replay screen: a choice between the chapter stories and the side stories over their two
// lists, and the flag that a replay plays over the castle (the back key does nothing meanwhile).
class StoryReplayPanel : public engine::Behaviour {
public:
    engine::Ref<PopupFade> myPanel;
    engine::Ref<engine::GameObject> categorySelectPanel;
    engine::Ref<ChapterStoryReplayManager> chapterStoryReplayManager;
    engine::Ref<SubStoryReplayManager> subStoryReplayManager;
    engine::Ref<engine::GameObject> subStoryRed;
    // A chapter-story or side-story replay is playing.
    bool IsReplay = false;

    void OpenPanel();
    void TouchChapterStory();
    void TouchSubStory();
    // The side story's slot touched as the screen opens (the arrival from the hero-skin screen).
    void TouchSubStoryLobby(int32_t _idx);
    void CloseChapterStoryReplayPanel();
    void CloseSubStoryReplayPanel();
    // A cut-scene paused in the castle: the replay's story player takes the screen back (through the
    // castle's panels, which answer the cut-scene driver's replay slot while the screen exists).
    void ReStartBossClearStory();
    // The tutorial comic's replay has faded out: its story follows.
    void OnTutorialStoryReplay();
};

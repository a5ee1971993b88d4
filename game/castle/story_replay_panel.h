#pragma once

#include "engine/core/behaviour.h"
#include "engine/core/ref.h"
#include "game/foundation/popups/popup_fade.h"

// The castle's story replay lists.
class StoryReplayPanel : public engine::Behaviour {
public:
    engine::Ref<PopupFade> chapterStoryReplayPanel;
    engine::Ref<PopupFade> subStoryReplayPanel;
    // True while a replay plays.
    bool IsReplay = false;

    void CloseChapterStoryReplayPanel();
    void CloseSubStoryReplayPanel();
};

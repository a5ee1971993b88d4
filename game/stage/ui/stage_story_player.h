#pragma once

#include <cstdint>

// What the stage's story panel asks of the story player that sits on it: start a part of the chapter's
// story, and hide the cut-scene figures a late chapter's opening and boss parts leave on screen. The story
// player is built above the stage, so the interface holds it through this view.
class StageStoryPlayer {
public:
    virtual ~StageStoryPlayer() = default;
    // Part idx of the chapter's story: 0 the stage start, 1 the boss appearance, 2 the boss cleared.
    virtual void Init(int32_t chapterIndex, int32_t idx) = 0;
    virtual void OffBossAppearStory() = 0;
    virtual void OffStageStartStory() = 0;
};

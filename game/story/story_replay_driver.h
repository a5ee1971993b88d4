#pragma once

// What the story player asks of the list that drives a chapter replay over the castle: the list hides
// the castle's interface, puts up and takes down the boss model on its replay map, and starts the next
// part (or closes the replay) whenever a part ends. The castle's chapter replay list implements it; the
// story player reaches it through the object it was given, so it never names the castle.
class StoryReplayDriver {
public:
    virtual ~StoryReplayDriver() = default;
    virtual void OffTwoDimensionCanvas() = 0;
    virtual void SetStoryBossAppear() = 0;
    virtual void SetStoryBossClear() = 0;
    virtual void ReplayNextStory() = 0;
};

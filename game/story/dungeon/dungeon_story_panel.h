#pragma once

#include <cstdint>

// What the stage interface's dungeon story panel and back key ask of the dungeon run. The dungeon's
// mode manager registers itself while it lives; with none registered (any other mode) there is nothing to
// ask. Header only, so that the stage interface needs no link to the run's library.
class DungeonStoryPanel {
public:
    // The running dungeon, or null.
    static inline DungeonStoryPanel* instance = nullptr;

    virtual ~DungeonStoryPanel() = default;
    // Shows the side-story panel (made on first use) and starts part idx of the dungeon's story: 0 the
    // opening, 1 the boss appearance, 2 the middle story, 4 the ending.
    virtual void InitSubStoryPanel(int32_t idx) = 0;
    // Hides the side-story panel.
    virtual void OffSubStoryPanel() = 0;
    // Hides the cut-scene the story player loaded, if any.
    virtual void OffBossAppearStory() = 0;
    // The map panel: whether it is open, and closing it (the back key closes an open map).
    virtual bool IsOnDungeonMap() const = 0;
    virtual void OffDungeonMap() = 0;
    // The hero stands on the boss node (no skill choice opens there).
    virtual bool IsOnBossNode() const = 0;
    // The run earns the side story's reward skin (the result panel shows it as won).
    virtual bool IsClearStory() const = 0;
};

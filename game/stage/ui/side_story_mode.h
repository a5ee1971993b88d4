#pragma once

#include <cstdint>

// What the stage interface asks of a side-story mode's manager (the dungeon, survival) around its story
// panels. The mode's manager implements it; the interface finds it on the running mode manager, and
// does nothing of it in a mode without one.
class SideStoryMode {
public:
    virtual ~SideStoryMode() = default;
    // Plays part `_idx` of the side story on the mode's story panel (made on first use).
    virtual void InitSubStoryPanel(int32_t _idx) = 0;
    virtual void OffSubStoryPanel() = 0;
    // The story player's removal of the boss-appearance staging.
    virtual void OffBossAppearStory() = 0;
    // The skin this run earned as the side story's reward, shown on the result's first goods slot;
    // -1 when the run earned none (not cleared, or the skin was already owned).
    virtual int32_t ResultRewardSkin() const { return -1; }
};

// The dungeon: its node map and where the run stands on it.
class DungeonStageMode : public SideStoryMode {
public:
    // The current node is the boss node (node type 1): no level-up choice there.
    virtual bool IsOnBossNode() const = 0;
    // The node map is open; the back key closes it.
    virtual bool IsOnDungeonMap() const = 0;
    virtual void OffDungeonMap() = 0;
};

// Survival: its waves start after the run's first pick; its tokens are the run's counter.
class SurvivalStageMode : public SideStoryMode {
public:
    virtual void StartSpawn() = 0;
    // The run's tokens, the manager's `SurvivalToken`.
    virtual int32_t SurvivalTokens() const = 0;
    // The max HP of the current room's first enemy (the boss bar of the boss stage).
    virtual int32_t BossMaxHp() const = 0;
    // The run was cleared by a player without the reward skin (the manager's `isClearGame`).
    virtual bool IsClearGame() const { return false; }
};

#pragma once

#include <cstdint>

// What the stage interface asks of a tower mode's manager (the straight tower and the tower path): the
// per-run flag of hero 0's extra first pick, which a tower keeps on its manager instead of the stored
// settings. The mode's manager implements it; the interface finds it on the running mode manager.
class TowerStageMode {
public:
    virtual ~TowerStageMode() = default;
    // The manager's `heroSkinEffect2` flag.
    virtual bool HeroSkinEffect2() const = 0;
    virtual void SetHeroSkinEffect2(bool on) = 0;

    // ---- the hero's damage intake and the ball pick-up ----
    // The share of the hero's maximum HP that each hit of an enemy gains on the current floor.
    virtual float GetMaxHpPercentFactor() { return 0.0f; }
};

// The tower path: its floors, points and path map.
class TowerPathStageMode : public TowerStageMode {
public:
    // The current floor, the manager's `currentStage` (0 before the first path is chosen).
    virtual int32_t CurrentFloor() const = 0;
    // The run's tower points, the manager's `TopPoint`.
    virtual int32_t TowerPoints() const = 0;
    // Opens the first path choice.
    virtual void InitPath() = 0;
    // Marks the current node on the map; sizes and clears the nodes of the current section.
    virtual void SetCurrentPosEffect() = 0;
    virtual void SetCurrentPathNodeSize(bool _isSelect) = 0;

    // ---- the ball pick-up ----
    // Adds value (negative to spend) to the run's tower points.
    virtual void AddTempTopPoint(int32_t /*value*/) {}
};

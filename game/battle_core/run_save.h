#pragma once

#include <cstdint>

#include "engine/core/behaviour.h"

// The mid-run save as the battle sees it: the save points the hero reaches during a run. The stage's save
// manager implements it and is the current one while it exists; without it nothing is saved.
class RunSave : public engine::Behaviour {
public:
    static RunSave* Current() { return current_; }
    // Whether the running mode saves its runs (the tower, raid, dungeon and survival modes never do).
    static bool ModeSaves();

    // A random skill was taken.
    virtual void SaveSkill(int32_t skillIdx) = 0;
    virtual void SaveUltimateCount() = 0;
    virtual void SaveLifeCount() = 0;
    virtual void SaveRubyResurrection() = 0;
    virtual void SaveEquipResItem() = 0;
    virtual void SaveEquipItem33() = 0;
    virtual void SaveDailCount() = 0;
    // Stores the hero's current HP and saves the stored settings.
    virtual void SavePlayerHp() = 0;
    virtual void SaveHasInGameData(int32_t flag) = 0;

protected:
    // The save manager that became the scene's one makes itself current, and stops being it when it goes.
    void BecomeCurrent() { current_ = this; }
    void StopBeingCurrent() {
        if (current_ == this) current_ = nullptr;
    }

private:
    inline static RunSave* current_ = nullptr;
};

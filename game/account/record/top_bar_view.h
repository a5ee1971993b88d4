#pragma once

#include <cstdint>

// The top bar that shows the player record's gold, ruby, energy, level and experience, and daily
// mission points. The record redraws it when a value changes at once, or leaves the value it shows in
// the count-up fields so that the bar counts up to the record's new value. The lobby's top bar sets
// itself as `current` when it is created and clears itself when destroyed; without one nothing is
// redrawn.
class TopBarView {
public:
    inline static TopBarView* current = nullptr;

    int64_t calcGold = 0;
    int64_t calcRuby = 0;
    int32_t calcEnergy = 0;
    int32_t calcExp = 0;
    int32_t calcLevel = 0;
    int32_t calcDailyMissionExp = 0;

    // Redraw the value from the player record at once.
    virtual void UpdateGoldUI() = 0;
    virtual void UpdateRubyUI() = 0;
    virtual void UpdateEnergyUI() = 0;

protected:
    TopBarView() = default;
    ~TopBarView() = default;
};

#pragma once

#include <cstdint>
#include <string>

#include "engine/core/behaviour.h"

// The lobby's top bar: gold, ruby, energy, player level and experience, daily mission points. The
// count-up fields hold the value the bar shows while it counts up to the record's new value.
class UpperUIManager : public engine::Behaviour {
public:
    static UpperUIManager* instance;

    int64_t calcGold = 0;
    int64_t calcRuby = 0;
    int32_t calcEnergy = 0;
    int32_t calcExp = 0;
    int32_t calcLevel = 0;
    int32_t calcDailyMissionExp = 0;

    // The texts the bar shows.
    std::string goldText;
    std::string rubyText;
    std::string energyText;

    // Redraw the value from the player record at once.
    void UpdateGoldUI();
    void UpdateRubyUI();
    void UpdateEnergyUI();

protected:
    void Awake() override;
    void OnDestroy() override;
};

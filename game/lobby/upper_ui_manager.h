#pragma once

#include <cstdint>
#include <string>

#include "engine/core/behaviour.h"
#include "game/account/record/top_bar_view.h"

// The lobby's top bar: gold, ruby, energy, player level and experience, daily mission points. The
// count-up fields hold the value the bar shows while it counts up to the record's new value.
class UpperUIManager : public engine::Behaviour, public TopBarView {
public:
    static UpperUIManager* instance;

    // The texts the bar shows.
    std::string goldText;
    std::string rubyText;
    std::string energyText;

    // Redraw the value from the player record at once.
    void UpdateGoldUI() override;
    void UpdateRubyUI() override;
    void UpdateEnergyUI() override;

protected:
    void Awake() override;
    void OnDestroy() override;
};

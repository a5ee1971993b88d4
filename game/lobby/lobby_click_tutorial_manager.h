#pragma once

#include <cstdint>
#include <vector>

#include "engine/core/behaviour.h"

// The lobby's per-feature click tutorials.
class LobbyClickTutorialManager : public engine::Behaviour {
public:
    // True while a feature's click tutorial runs; the back key is ignored then.
    bool isClickTutorial = false;
    // The click tutorials asked for, in order (feature numbers 0 to 9).
    std::vector<int32_t> startedTutorials;

    // Starts the click tutorial of a feature.
    void StartClickTutorial(int32_t idx) { startedTutorials.push_back(idx); }
};

#pragma once

#include <cstdint>

#include "engine/core/behaviour.h"
#include "engine/core/game_object.h"
#include "engine/core/ref.h"

// A room's roulette box: the box panel of the stage interface, its ruby roulette and its error panel.
class RouletteBox : public engine::Behaviour {
public:
    engine::Ref<engine::GameObject> boxPanel;
    engine::Ref<engine::GameObject> errorPanel;
    // Set while the box waits for the backend.
    bool isServerPanel = false;
    bool isRubyRouletteSpinning = false;

    // Shows the opened box and spins the ruby roulette (the rubies were credited by the request).
    void StartRubyRoulette();
    // Closes the box panel and clears the server-panel flag.
    void TouchCloseButton();
    void OnErrorPanel();
};

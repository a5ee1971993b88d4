#pragma once

#include <cstdint>

#include "engine/core/behaviour.h"

// The first-lobby tutorial.
class LobbyTutorialManager : public engine::Behaviour {
public:
    int32_t startCount = 0;
    int32_t heroDrawPrepareCount = 0;

    // Resumes the first-lobby tutorial at the player's tutorial step (0 to 4).
    void StartLobbyTutorial();
    // Hides the tutorial panel and, at step 5, prepares the hero-draw tutorial.
    void CanStartHeroDrawTutorial();

    // ---- the shop's box reveal (called by the item-box result panel) ----
    // The tutorial's step after the gold box reveal ended; counted until the tutorial's box step exists.
    int32_t endBuyBoxAniCount = 0;
    void EndBuyBoxAniTutorial() { ++endBuyBoxAniCount; }
};

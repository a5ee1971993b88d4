#pragma once

#include "engine/core/behaviour.h"
#include "engine/core/game_object.h"
#include "engine/core/ref.h"

// The lobby's tax screen.
class TaxManager : public engine::Behaviour {
public:
    engine::Ref<engine::GameObject> rewardPanel;
    engine::Ref<engine::GameObject> redHighlight;
    bool isCollected = false;
    // The collection succeeded: opens the reward panel, switches the buttons to collected and hides the
    // red mark.
    void End_Success();
};

#pragma once

#include "engine/core/behaviour.h"
#include "engine/core/game_object.h"
#include "engine/core/ref.h"
#include "game/foundation/popups/popup_fade.h"

// The lobby's tax screen.
class TaxManager : public engine::Behaviour {
public:
    engine::Ref<engine::GameObject> rewardPanel;
    engine::Ref<engine::GameObject> redHighlight;
    bool isCollected = false;
    // The collection succeeded: opens the reward panel, switches the buttons to collected and hides the
    // red mark.
    void End_Success();

    // The tax panel itself, opened by the weekly tax mission's move button.
    engine::Ref<PopupFade> taxPanel;
    void OpenPanel();
};

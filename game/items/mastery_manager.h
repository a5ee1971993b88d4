#pragma once

#include <cstdint>

#include "engine/core/behaviour.h"
#include "engine/core/ref.h"
#include "game/foundation/popups/popup_fade.h"

// The mastery screen.
class MasteryManager : public engine::Behaviour {
public:
    engine::Ref<PopupFade> selectMasteryPanel;
    int32_t closeCount = 0;

    // Re-checks the level-up marks of the masteries of one type (1 to 3) after its scrolls changed. The
    // mastery screen fills it in; until then it only records the type.
    void CanLevelUpMastery(int32_t masteryType);
    int32_t lastMasteryCheck = 0;

    // Closes the panel with its fade.
    void ExitSelectMasteryPanel();
};

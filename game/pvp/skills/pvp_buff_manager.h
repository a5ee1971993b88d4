#pragma once

#include <cstdint>

#include "engine/core/behaviour.h"
#include "engine/core/ref.h"

namespace engine {
class GameObject;
}

// The buff choices of a PvP battle: the first choice after the intro, the second at round 15. This
// holds the choice flow the battle manager relies on: the panel opens, the player's pick closes it, and
// closing the first choice starts the clock 1 s later; closing the second restores the chosen speed.
// The catalogue and its screens come with the buff screens.
class PvpBuffManager : public engine::Behaviour {
public:
    bool isOpen = false;
    bool isFirstChoice = true;
    int32_t firstBuffIdx = -1;
    int32_t secondBuffIdx = -1;
    // The choice screen, shown while a choice is open.
    engine::Ref<engine::GameObject> buffPanel;

    void ReadData() {}
    void OpenBuffPanel(bool isFirst);
    // The player's pick of `buffIdx` (a devil buff id for the first choice, a hero index for the second).
    void CloseBuffPanel(int32_t buffIdx);
};

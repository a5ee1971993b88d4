#pragma once

#include "engine/core/behaviour.h"

// The lobby's per-feature click tutorials.
class LobbyClickTutorialManager : public engine::Behaviour {
public:
    // True while a feature's click tutorial runs; the back key is ignored then.
    bool isClickTutorial = false;
};

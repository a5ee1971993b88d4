#pragma once

#include "engine/core/behaviour.h"

// The button of the ban notice.
class BanExitPanel : public engine::Behaviour {
public:
    // Quits the application.
    void EXITGAME();
};

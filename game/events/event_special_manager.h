#pragma once

#include "engine/core/behaviour.h"

// The lobby's special event screen.
class Event_Special_Manager : public engine::Behaviour {
public:
    static Event_Special_Manager* instance;

    // False while the special event's roulette animation runs.
    bool isEndRouletteAni = true;

protected:
    void Awake() override;
    void OnDestroy() override;
};

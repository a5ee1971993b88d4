#pragma once

#include "engine/core/behaviour.h"

// The intro cut-scene's signal receiver: passes the versus banner's cue and the cut-scene's end to the
// battle manager.
class PvpTimeLine : public engine::Behaviour {
public:
    void OnStartUI();
    void EndTimeLine();
};

#pragma once

#include "engine/core/behaviour.h"

// The raid's boss-appearance cut-scene events, each a forward to the interface or the raid manager.
class RaidTimeLineEvent : public engine::Behaviour {
public:
    void OnRaidBossApearPanel();
    void EndStartTimeLine();
    void PlayRaidSound0();
    void PlayRaidSound1();
};

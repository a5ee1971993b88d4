#pragma once

#include <cstdint>

#include "engine/core/behaviour.h"

// A doorway between castle rooms: the player's figure entering its trigger moves to room `roomIdx`.
class CastlePotal : public engine::Behaviour {
public:
    int32_t roomIdx = 0;

    void OnTriggerEnter(engine::Collider& other) override;
};

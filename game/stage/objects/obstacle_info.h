#pragma once

#include "engine/core/behaviour.h"
#include "engine/core/game_object.h"

// A fixed obstacle of the arena, shown or hidden for each generated room.
class ObstacleInfo : public engine::Behaviour {
public:
    bool isOn = false;
    void OnObstacle() {
        isOn = true;
        gameObject()->SetActive(true);
    }
    void OffAll() {
        isOn = false;
        gameObject()->SetActive(false);
    }
};

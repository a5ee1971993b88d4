#pragma once

#include <cstdint>
#include <vector>

#include "engine/core/behaviour.h"
#include "engine/core/game_object.h"
#include "engine/core/ref.h"

namespace engine {
class Animator;
}

// The dungeon hero's two looks: its plain look and the changed look it takes in the middle story.
class HeroMeshManager : public engine::Behaviour {
public:
    std::vector<engine::Ref<engine::GameObject>> heroMeshes0;
    std::vector<engine::Ref<engine::GameObject>> heroMeshes1;
    engine::Ref<engine::Animator> animator;
    // The look shown: 0 plain, 1 changed.
    int32_t currentMesh = 0;

    // Switches the look (0 plain, 1 changed) with the animator held off meanwhile.
    void ChangeMesh(int32_t idx);
};

// A doorway of a dungeon room: the hero entering it walks through the door of its direction.
class MoveStageDungeon : public engine::Behaviour {
public:
    int32_t dirIdx = 0;

protected:
    void OnTriggerEnter(engine::Collider& other) override;
};

#pragma once

#include <memory>
#include <vector>

#include "engine/core/behaviour.h"
#include "engine/core/game_object.h"
#include "engine/core/ref.h"
#include "engine/rendering/material.h"
#include "engine/rendering/renderer.h"

// One fixed obstacle slot of the arena: for each generated room it shows one random stone or one random
// water object (equal chance of either kind), or nothing.
class ObstacleInfo : public engine::Behaviour {
public:
    std::vector<engine::Ref<engine::GameObject>> stoneObstacles;
    std::vector<engine::Ref<engine::GameObject>> waterObstacles;
    std::vector<engine::Ref<engine::Renderer>> stoneRenderers;
    std::vector<engine::Ref<engine::Renderer>> waterRenderers;
    bool isInit = false;
    std::shared_ptr<engine::Material> tempMaterial;

    // The first time the room's stone and water materials are applied; later calls hide every object
    // first. Then one object of a kind chosen at even odds is shown.
    void OnObstacle();
    void OffAll();
    // Whether the slot shows an obstacle now.
    bool IsShown() const;
};

#pragma once

#include <cstdint>
#include <memory>
#include <vector>

#include "engine/core/behaviour.h"
#include "engine/math/color.h"
#include "engine/rendering/material.h"

// Picks one of the castle's skies at random when the scene is made: the sky box material and the fog
// colour of the same index.
class CastleSkyBoxManager : public engine::Behaviour {
public:
    std::vector<std::shared_ptr<engine::Material>> skyBoxMaterial;
    std::vector<engine::Color> fogColors;  // same length as skyBoxMaterial
    int32_t skyBoxIdx = 0;

protected:
    void Awake() override;
};

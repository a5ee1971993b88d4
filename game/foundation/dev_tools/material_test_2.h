#pragma once

#include <cstdint>

#include "engine/core/behaviour.h"
#include "engine/core/ref.h"
#include "engine/rendering/material_property_block.h"
#include "engine/rendering/renderer.h"

// Developer property-block test: gives one renderer its own rim values without copying its material.
class Material_Test_2 : public engine::Behaviour {
public:
    engine::MaterialPropertyBlock materialPropertyBlock;
    engine::Ref<engine::Renderer> mesh_test;

    // "_RimPower" = n / 100 and "_RimColor" = (n / 2500, 1, 1, 1), applied to mesh_test.
    void Settttt(int32_t n);

protected:
    void Awake() override;
};

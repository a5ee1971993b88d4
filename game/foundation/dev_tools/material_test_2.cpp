/*
 * Turns a number into two shader values and passes them to the renderer through a property block.
 */
#include "game/foundation/dev_tools/material_test_2.h"

#include "engine/math/color.h"

void Material_Test_2::Awake() {
    materialPropertyBlock.Clear();
}

void Material_Test_2::Settttt(int32_t n) {
    const float value = static_cast<float>(n);
    materialPropertyBlock.SetFloat("_RimPower", value * 0.01f);
    // The highest grid number, 2499, gives a red of 0.9996.
    materialPropertyBlock.SetColor("_RimColor", engine::Color(value * 0.0004f, 1.0f, 1.0f, 1.0f));
    if (engine::Renderer* renderer = mesh_test.get()) renderer->SetPropertyBlock(materialPropertyBlock);
}

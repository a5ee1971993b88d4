/*
 * Fills a square with copies of one prefab and numbers them from 0 to 2499.
 */
#include "game/foundation/dev_tools/material_test.h"

#include "engine/core/game_object.h"
#include "engine/core/transform.h"
#include "game/foundation/dev_tools/material_test_2.h"

void Material_Test::Start() {
    if (!clone) return;
    const engine::Vector3 origin = transform()->position();
    const engine::Quaternion rotation = transform()->rotation();
    for (int32_t i = 0; i < kGridSide; ++i) {
        for (int32_t j = 0; j < kGridSide; ++j) {
            // The offset follows the world axes: turning this object turns each copy but not the
            // layout.
            const engine::Vector3 offset(static_cast<float>(i), 0.0f, static_cast<float>(j));
            engine::GameObject* copy = engine::Instantiate(*clone, origin + offset, rotation);
            // Copy (2, 3) gets number 103.
            if (auto* rim = copy->GetComponent<Material_Test_2>()) rim->Settttt(kGridSide * i + j);
        }
    }
}

#pragma once

#include <memory>

#include "engine/core/behaviour.h"
#include "engine/core/ref.h"
#include "engine/rendering/material.h"
#include "engine/rendering/renderer.h"

// Feeds its renderer's shared material with the height of a fill band: "_MinY" the lowest world height of
// the renderer's bounds plus `fill`, "_BandHeight" the band's height. Every object sharing the material
// sees the change.
class Dress : public engine::Behaviour {
public:
    float fill = 0.0f;
    float bandHeight = 0.01f;
    std::shared_ptr<engine::Material> m_material;
    engine::Ref<engine::Renderer> m_mr;

protected:
    void Start() override;
    void Update() override;
};

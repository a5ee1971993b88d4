#pragma once

#include <cstdint>
#include <memory>
#include <vector>

#include "engine/core/behaviour.h"
#include "engine/core/ref.h"
#include "engine/rendering/material.h"
#include "engine/rendering/renderer.h"
#include "engine/rendering/skinned_mesh_renderer.h"

// The material set of a 3D hero model: one body, face and (heroes 13, 15, 17) accessory material per
// colour-variant order; order 0 is the hero's own look.
class Hero_Material_Manager : public engine::Behaviour {
public:
    int32_t hero_index = 0;
    std::vector<std::shared_ptr<engine::Material>> hero_materials;
    std::vector<std::shared_ptr<engine::Material>> hero_face_materials;
    std::vector<engine::Ref<engine::SkinnedMeshRenderer>> body_meshes;
    engine::Ref<engine::Renderer> face_mesh;  // may be absent
    std::vector<std::shared_ptr<engine::Material>> hero_acc_materials;
    engine::Ref<engine::Renderer> acc_mesh;
    std::shared_ptr<engine::Material> body, face;

    // Applies material order `chroma_order`; an order the arrays lack changes nothing.
    void Set_Materials(int32_t chroma_order);
};

/*
 * Swaps the shared materials of a hero model's meshes to one colour-variant order and keeps the
 * body and face materials last chosen.
 */
#include "game/items/hero_material_manager.h"

namespace {

template <typename T>
std::shared_ptr<T> At(const std::vector<std::shared_ptr<T>>& list, int32_t i) {
    return i >= 0 && i < static_cast<int32_t>(list.size()) ? list[static_cast<size_t>(i)] : nullptr;
}

}  // namespace

void Hero_Material_Manager::Set_Materials(int32_t chroma_order) {
    const std::shared_ptr<engine::Material> nextBody = At(hero_materials, chroma_order);
    const std::shared_ptr<engine::Material> nextFace = At(hero_face_materials, chroma_order);
    // The body material decides: if it is missing, the method leaves before touching any field or
    // mesh.
    if (!nextBody) return;
    body = nextBody;
    face = nextFace;
    for (const auto& mesh : body_meshes)
        if (mesh) mesh->SetSharedMaterial(body);
    // A missing face entry leaves the face mesh with the material it had.
    if (face_mesh && face) face_mesh->SetSharedMaterial(face);
    if ((hero_index == 13 || hero_index == 15 || hero_index == 17) && acc_mesh) {
        if (const std::shared_ptr<engine::Material> acc = At(hero_acc_materials, chroma_order))
            acc_mesh->SetSharedMaterial(acc);
    }
}

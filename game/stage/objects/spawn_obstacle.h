#pragma once

#include <array>
#include <cstdint>
#include <memory>
#include <vector>

#include "engine/core/behaviour.h"
#include "engine/core/game_object.h"
#include "engine/core/ref.h"
#include "engine/math/vector3.h"

namespace engine {
class BoxCollider;
class Material;
class NavMeshObstacle;
class Renderer;
}  // namespace engine

// One randomly laid obstacle group of a room layout: type 0 a run of pairs, type 1 a row, type 2 places
// of stone or water. Each showing re-rolls how much of it stands; its collider and path blocker follow.
class SpawnObstacle : public engine::Behaviour {
public:
    int32_t type = 0;
    engine::Ref<engine::BoxCollider> boxCollider;
    engine::Ref<engine::NavMeshObstacle> navMeshObstacle;
    std::vector<engine::Ref<engine::GameObject>> obstacleArr;
    std::vector<engine::Ref<engine::Renderer>> obstacleMeshes;
    std::vector<engine::Ref<engine::GameObject>> waterArr;
    std::vector<engine::Ref<engine::Renderer>> waterMeshes;
    int32_t obstacleCount = 0;
    // Rows by type 0 and 1: x offset base, x size base, x offset per element, x size per element.
    std::array<std::array<float, 4>, 2> typeColliderInfo{
        {{0.0f, 2.2f, 0.0f, 3.3f}, {1.0f, 4.5f, -0.825f, 1.65f}}};
    std::array<std::array<float, 4>, 2> typeObstacleInfo{
        {{0.0f, 1.0f, 0.0f, 3.5f}, {0.0f, 1.0f, -0.875f, 1.75f}}};
    engine::Vector3 calcVec;
    engine::Ref<engine::Transform> shadow;
    // Type 2: how many leading places roll between stone, water and nothing.
    int32_t swapIdx = 0;
    int32_t tempNum = 0;

    // Shows the group and rolls it again.
    void OnObstacle();
    void OffObstacle();
    void RandomSetObstacle();
    void UpdateObstacleMaterial(const std::shared_ptr<engine::Material>& material);
    void UpdateWaterMaterial(const std::shared_ptr<engine::Material>& material);
};

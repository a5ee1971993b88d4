#pragma once

#include <cstdint>
#include <memory>
#include <vector>

#include "engine/core/behaviour.h"
#include "engine/core/game_object.h"
#include "engine/core/ref.h"
#include "game/stage/objects/spawn_obstacle.h"

namespace engine {
class Material;
}

// Random obstacle layouts of a room, by room size ("15" and "21"): layout 0 switches each obstacle of
// its set on by chance, layout 1 shows its one fixed obstacle. No part of a run calls it: a room that
// carries it lays its obstacles out when asked.
class SpawnObstacleManager : public engine::Behaviour {
public:
    std::vector<engine::Ref<engine::GameObject>> obstacleMap15Parents;
    std::vector<engine::Ref<engine::GameObject>> obstacleMap21Parents;
    std::vector<engine::Ref<SpawnObstacle>> obstacleMap15_0;
    std::vector<engine::Ref<SpawnObstacle>> obstacleMap21_0;
    std::vector<engine::Ref<SpawnObstacle>> obstacleMap15_1;
    std::vector<engine::Ref<SpawnObstacle>> obstacleMap21_1;
    std::vector<std::shared_ptr<engine::Material>> stoneMaterials;
    std::vector<std::shared_ptr<engine::Material>> waterMaterials;

    // mapSize 0: the "15" sets, any other value the "21" sets.
    void SpawnObstcle(int32_t mapSize);
    void OffObstacle();
    void UpdateObstacleMaterial(int32_t idx);

    // The layout drawn last (0 or 1), -1 before the first.
    int32_t lastLayout = -1;
};

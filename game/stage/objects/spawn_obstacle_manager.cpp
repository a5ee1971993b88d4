/*
 * Picks one of two layouts for a room size and brings it up through the SpawnObstacle objects it
 * holds. Roots and obstacle sets are matched by layout number: root 0 belongs to the sets ending
 * in _0 and root 1 to those ending in _1, so the lists must be filled in that order.
 */
#include "game/stage/objects/spawn_obstacle_manager.h"

#include "engine/core/random.h"

namespace {

void ShowOnly(const std::vector<engine::Ref<engine::GameObject>>& roots, size_t shown) {
    // Everything is hidden first, so a list too short for the wanted index ends with no root
    // shown.
    for (const auto& root : roots)
        if (root) root->SetActive(false);
    if (shown < roots.size() && roots[shown]) roots[shown]->SetActive(true);
}

}  // namespace

void SpawnObstacleManager::SpawnObstcle(int32_t mapSize) {
    const bool small = mapSize == 0;
    const auto& roots = small ? obstacleMap15Parents : obstacleMap21Parents;
    lastLayout = engine::Random::Range(0, 2);
    if (lastLayout == 1) {
        const auto& set = small ? obstacleMap15_1 : obstacleMap21_1;
        if (!set.empty() && set[0]) set[0]->OnObstacle();
        ShowOnly(roots, 1);
        return;
    }
    const int32_t chance = small ? 50 : 60;
    for (const auto& obstacle : small ? obstacleMap15_0 : obstacleMap21_0) {
        if (!obstacle) continue;
        // The roll decides whether an obstacle appears at all; OnObstacle then rolls its inner
        // arrangement separately.
        if (engine::Random::Range(0, 100) < chance)
            obstacle->OnObstacle();
        else
            obstacle->OffObstacle();
    }
    ShowOnly(roots, 0);
}

void SpawnObstacleManager::OffObstacle() {
    // Clears the roots of both sizes, so the caller need not know which layout is up.
    for (const auto* roots : {&obstacleMap15Parents, &obstacleMap21Parents})
        for (const auto& root : *roots)
            if (root) root->SetActive(false);
}

void SpawnObstacleManager::UpdateObstacleMaterial(int32_t idx) {
    const auto pick = [idx](const std::vector<std::shared_ptr<engine::Material>>& list) {
        // The sign is tested before the cast, because a negative index would turn into a huge
        // size_t.
        return idx >= 0 && idx < static_cast<int32_t>(list.size()) ? list[static_cast<size_t>(idx)] : nullptr;
    };
    const std::shared_ptr<engine::Material> stone = pick(stoneMaterials);
    const std::shared_ptr<engine::Material> water = pick(waterMaterials);
    // An index the tables do not hold leaves the materials as they are.
    if (stone) {
        for (const auto* set : {&obstacleMap15_0, &obstacleMap21_0, &obstacleMap15_1, &obstacleMap21_1})
            for (const auto& obstacle : *set)
                if (obstacle) obstacle->UpdateObstacleMaterial(stone);
    }
    if (water) {
        // Water materials go to the layout 1 sets alone, while stone goes to all four.
        for (const auto* set : {&obstacleMap15_1, &obstacleMap21_1})
            for (const auto& obstacle : *set)
                if (obstacle) obstacle->UpdateWaterMaterial(water);
    }
}

/*
 * Shows at most one obstacle in an arena slot. OnObstacle paints the renderers on its first call
 * and hides the previous choice on later ones, then picks a kind and one object of it.
 */
#include "game/stage/objects/obstacle_info.h"

#include "engine/core/random.h"
#include "game/stage/game_mode_manager.h"
#include "game/stage/run/enemy_spawn_manager.h"

namespace {
void HideAll(const std::vector<engine::Ref<engine::GameObject>>& list) {
    for (const auto& o : list) {
        if (o) o->SetActive(false);
    }
}

void Paint(const std::vector<engine::Ref<engine::Renderer>>& list,
           const std::shared_ptr<engine::Material>& m) {
    // Without a material the renderers keep the one they have.
    if (!m) return;
    for (const auto& r : list) {
        if (r) r->SetMaterial(m);
    }
}
}  // namespace

void ObstacleInfo::OnObstacle() {
    if (!isInit) {
        isInit = true;
        const GameManager* stage =
            GameModeManager::instance ? GameModeManager::instance->gameManager.get() : nullptr;
        const EnemySpawnManager* spawner = stage ? stage->enemySpawnManager.get() : nullptr;
        if (spawner) {
            tempMaterial = spawner->GetStoneMaterial();
            Paint(stoneRenderers, tempMaterial);
            tempMaterial = spawner->GetWaterMaterial();
            Paint(waterRenderers, tempMaterial);
        }
    } else {
        // The first call hides nothing, so it relies on the objects starting inactive.
        OffAll();
    }
    // The kind is drawn before the object: with 3 stones and 1 water object, each stone has a 1 in
    // 6 chance and the water 1 in 2.
    const std::vector<engine::Ref<engine::GameObject>>& kind =
        engine::Random::Range(0, 2) == 0 ? stoneObstacles : waterObstacles;
    if (kind.empty()) return;
    const auto& pick = kind[static_cast<size_t>(engine::Random::Range(0, static_cast<int32_t>(kind.size())))];
    if (pick) pick->SetActive(true);
}

void ObstacleInfo::OffAll() {
    HideAll(stoneObstacles);
    HideAll(waterObstacles);
}

bool ObstacleInfo::IsShown() const {
    for (const auto& o : stoneObstacles) {
        // Reads the object's own switch, whatever the state of its parents.
        if (o && o->activeSelf()) return true;
    }
    for (const auto& o : waterObstacles) {
        if (o && o->activeSelf()) return true;
    }
    return false;
}

#pragma once

#include <array>
#include <cstdint>
#include <memory>
#include <vector>

#include "engine/core/behaviour.h"
#include "engine/core/game_object.h"
#include "engine/core/ref.h"
#include "engine/core/resources.h"
#include "engine/math/vector3.h"
#include "engine/rendering/material.h"
#include "game/foundation/design_data/enemy_design_records.h"

class EnemyStatus;
class ObstacleInfo;
class Split;
class StageInfo;

// Fills each generated room with enemies and obstacles when the room is created: a 5 x 5 grid of spawn
// points, enemies drawn from the stage's kinds over up to four rows, stones, water and traps in the free
// cells.
class EnemySpawnManager : public engine::Behaviour {
public:
    std::vector<const engine::Prefab*> enemyPrefabs;
    engine::Ref<EnemyStatus> tempEnemyStatus;
    engine::Vector3 calcEnemyPos;
    engine::Ref<Split> tempSplit;
    StageMonsterInfo chapterInfo;
    std::array<std::array<int32_t, 5>, 5> map21Check{};
    std::array<engine::Vector3, 25> mapPos;
    engine::Ref<StageInfo> tempStageInfo;
    int32_t spawnEnemyCnt = 0;
    int32_t ranNum = 0;
    int32_t ranLine = 0;
    int32_t selectedEnemyCnt = 0;
    std::array<int32_t, 3> selectedEnemyListIdx{-1, -1, -1};
    std::array<int32_t, 5> spawnEnemyCntLineArr{};
    int32_t selectedLineCnt = 0;
    std::vector<std::shared_ptr<engine::Material>> stoneMaterials;
    std::vector<std::shared_ptr<engine::Material>> waterMaterials;
    std::vector<const engine::Prefab*> obstaclePrefabs;
    std::vector<const engine::Prefab*> waterPrefabs;
    const engine::Prefab* trapPrefab = nullptr;
    engine::Ref<engine::GameObject> tempGameObject;
    std::vector<engine::Ref<ObstacleInfo>> obstacleInfos;
    // The enemy ids of the kinds in enemyPrefabs, in the same order.
    std::vector<int32_t> enemyPrefabIds;

    // Enemy ids whose template is a split enemy (a parent and two children).
    static bool IsSplitId(int32_t id) { return id == 40 || id == 2; }
    // Enemies a room of creation number stageIdx is meant to hold.
    static int32_t TargetEnemyCount(int32_t stageIdx);

    void LoadEnemyPrefabs(const StageMonsterInfo& _chapterInfo);
    void InitEnemy(StageInfo& _tempStageInfo);
    void SetEnemyMap_21(int32_t _listIdx, int32_t _y, int32_t _x);
    void SetObstacle();
    std::shared_ptr<engine::Material> GetStoneMaterial() const;
    std::shared_ptr<engine::Material> GetWaterMaterial() const;
    void OnFixedObstacle();
    void OffFixedObstacle();

private:
    int32_t ChapterIdx() const;
    void DrawKinds();
    int32_t DrawKindOfRoom();
};

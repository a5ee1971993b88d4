/*
 * Turns a stage's monster list into a populated room. LoadEnemyPrefabs fills two parallel lists,
 * and InitEnemy then draws a few kinds from them, spreads the enemies over the rows and places
 * each through SetEnemyMap_21. The grid map21Check is the shared state: a placed enemy marks its
 * cell, and SetObstacle afterwards fills some of the cells still at 0. The fixed obstacles are a
 * separate list, switched on and off without the grid.
 */
#include "game/stage/run/enemy_spawn_manager.h"

#include <algorithm>
#include <string>

#include "engine/core/random.h"
#include "engine/core/transform.h"
#include "engine/math/quaternion.h"
#include "game/enemies/framework/enemy_status.h"
#include "game/enemies/framework/split.h"
#include "game/stage/game_mode_manager.h"
#include "game/stage/objects/obstacle_info.h"
#include "game/battle_core/stage_info.h"

int32_t EnemySpawnManager::TargetEnemyCount(int32_t stageIdx) {
    if (stageIdx <= 3) return 5;
    if (stageIdx <= 7) return 6;
    if (stageIdx <= 11) return 7;
    return 8;
}

// Falls back to 0 without a game manager, so materials and obstacles are then taken from the start
// of their lists.
int32_t EnemySpawnManager::ChapterIdx() const {
    GameModeManager* modes = GameModeManager::instance;
    return (modes && modes->gameManager) ? modes->gameManager->chapterIdx : 0;
}

// Replaces the previous stage's kinds. Both lists are pushed together, so one index names the same
// kind in each; an id of -1 is skipped as an empty slot.
void EnemySpawnManager::LoadEnemyPrefabs(const StageMonsterInfo& _chapterInfo) {
    chapterInfo = _chapterInfo;
    enemyPrefabs.clear();
    enemyPrefabIds.clear();
    for (int32_t id : chapterInfo.monster_index) {
        if (id == -1) continue;
        const engine::Prefab* prefab = engine::Resources::LoadPrefab("Stage/Enemy/" + std::to_string(id));
        if (!prefab) continue;  // a kind without a template is left out of the draw
        enemyPrefabs.push_back(prefab);
        enemyPrefabIds.push_back(id);
    }
}

// The room's kinds: 2 or 3 distinct kinds, drawn from the shrinking list of kinds not yet chosen, so a
// stage with fewer kinds than draws ends with every kind it has.
void EnemySpawnManager::DrawKinds() {
    // The upper bound is exclusive, giving 2 or 3. selectedEnemyListIdx has three slots, so a
    // wider range here needs a larger array too.
    selectedEnemyCnt = engine::Random::Range(2, 4);
    std::vector<int32_t> left;
    for (int32_t i = 0; i < static_cast<int32_t>(enemyPrefabs.size()); ++i) left.push_back(i);
    selectedEnemyCnt = std::min<int32_t>(selectedEnemyCnt, static_cast<int32_t>(left.size()));
    for (int32_t k = 0; k < selectedEnemyCnt; ++k) {
        const int32_t pick = engine::Random::Range(0, static_cast<int32_t>(left.size()));
        selectedEnemyListIdx[k] = left[pick];
        left.erase(left.begin() + pick);
    }
}

// Returns an index into enemyPrefabs, not an enemy id. Needs at least one drawn kind, which
// InitEnemy ensures by drawing only when enemyPrefabs is not empty.
int32_t EnemySpawnManager::DrawKindOfRoom() {
    return selectedEnemyListIdx[engine::Random::Range(0, selectedEnemyCnt)];
}

void EnemySpawnManager::InitEnemy(StageInfo& _tempStageInfo) {
    tempStageInfo = &_tempStageInfo;
    // These members outlive a room, so marks and row counts from the previous one must go before
    // anything is placed.
    for (auto& row : map21Check) row.fill(0);
    spawnEnemyCntLineArr.fill(0);
    selectedEnemyListIdx.fill(-1);
    selectedLineCnt = 0;
    selectedEnemyCnt = 0;
    spawnEnemyCnt = TargetEnemyCount(_tempStageInfo.stageIdx);
    // Without any loaded kind the room gets no enemies, but its obstacles are still set below.
    if (!enemyPrefabs.empty()) {
        DrawKinds();
        // Rows: up to four, each of 1 to 3 enemies; enemies left after the fourth row are not placed.
        while (spawnEnemyCnt > 0 && selectedLineCnt < 4) {
            // The last row is cut to what is left: with 8 enemies and draws of 3, 3 and 3, the
            // third row gets 2.
            ranNum = std::min(engine::Random::Range(1, 4), spawnEnemyCnt);
            std::vector<int32_t> emptyRows;
            for (int32_t y = 0; y < 5; ++y) {
                if (spawnEnemyCntLineArr[y] == 0) emptyRows.push_back(y);
            }
            // emptyRows cannot be empty here: at most three of the five rows are taken when a row
            // is drawn.
            ranLine = emptyRows[engine::Random::Range(0, static_cast<int32_t>(emptyRows.size()))];
            spawnEnemyCntLineArr[ranLine] = ranNum;
            spawnEnemyCnt -= ranNum;
            ++selectedLineCnt;
        }
        for (int32_t y = 0; y < 5; ++y) {
            switch (spawnEnemyCntLineArr[y]) {
                // The kind is drawn before the column: C++ leaves the order of a call's arguments open,
                // so the draws are sequenced here (the same seed must give the same room everywhere).
                case 1: {
                    const int32_t kind = DrawKindOfRoom();
                    SetEnemyMap_21(kind, y, engine::Random::Range(0, 5));
                    break;
                }
                // The left enemy takes column 0 or 1 and the right one column 3 or 4, so the two
                // never share a cell and the middle stays free.
                case 2: {
                    const int32_t left = DrawKindOfRoom();
                    SetEnemyMap_21(left, y, engine::Random::Range(0, 2));
                    const int32_t right = DrawKindOfRoom();
                    SetEnemyMap_21(right, y, engine::Random::Range(3, 5));
                    break;
                }
                // The columns are fixed, so each call makes a single draw and the order is settled
                // without a local.
                case 3:
                    SetEnemyMap_21(DrawKindOfRoom(), y, 0);
                    SetEnemyMap_21(DrawKindOfRoom(), y, 2);
                    SetEnemyMap_21(DrawKindOfRoom(), y, 4);
                    break;
                default:
                    break;
            }
        }
    }
    // Must follow the enemies, since it treats every unmarked cell as free.
    SetObstacle();
    // Taken from the list rather than the target count: enemies left unplaced lower it, and a
    // split enemy registers its parent and its children.
    _tempStageInfo.livingEnemyCount = static_cast<int32_t>(_tempStageInfo.enemyList.size());
}

// Expects InitEnemy to have set tempStageInfo. The cell is marked before the enemy's components
// are looked at, so obstacles keep off it in either case.
void EnemySpawnManager::SetEnemyMap_21(int32_t _listIdx, int32_t _y, int32_t _x) {
    if (_listIdx < 0 || _listIdx >= static_cast<int32_t>(enemyPrefabs.size()) || !tempStageInfo) return;
    map21Check[_y][_x] = 1;
    // mapPos is stored row by row: column 3 of row 2 is entry 13.
    const engine::Vector3 spawn = mapPos[_x + 5 * _y];
    engine::GameObject* enemy = engine::Instantiate(*enemyPrefabs[_listIdx], tempStageInfo->transform());
    if (IsSplitId(enemyPrefabIds[_listIdx])) {
        Split* split = enemy->GetComponent<Split>();
        tempSplit = split;
        // A split enemy is moved and registered through its parent, followed by its children.
        // Without a parent it falls through to the plain handling below.
        if (split && split->parent) {
            tempEnemyStatus = split->parent.get();
            tempStageInfo->AddEnemy(split->parent.get());
            const engine::Vector3 own = split->parent->transform()->position();
            // Only x and z come from the grid point; the height stays as the template set it.
            split->parent->transform()->SetPosition(engine::Vector3(spawn.x, own.y, spawn.z));
            for (const auto& child : split->children) {
                if (!child) continue;
                child->isSplit = true;
                child->splitParent = split->parent.get();
                tempStageInfo->AddEnemy(child.get());
            }
            return;
        }
    }
    EnemyStatus* status = enemy->GetComponent<EnemyStatus>();
    tempEnemyStatus = status;
    if (!status) return;
    tempStageInfo->AddEnemy(status);
    const engine::Vector3 own = enemy->transform()->position();
    enemy->transform()->SetPosition(engine::Vector3(spawn.x, own.y, spawn.z));
}

// Walks the free cells row by row. The chance starts at 50 percent and drops by 10 for each chosen
// cell, so a room gets at most five obstacles and earlier cells are favoured.
void EnemySpawnManager::SetObstacle() {
    if (!tempStageInfo) return;
    const int32_t c = ChapterIdx();
    int32_t chance = 50;
    for (int32_t y = 0; y < 5; ++y) {
        for (int32_t x = 0; x < 5; ++x) {
            if (map21Check[y][x] != 0) continue;
            if (engine::Random::Range(0, 100) >= chance) continue;
            const engine::Vector3 spawn = mapPos[x + 5 * y];
            const int32_t kind = engine::Random::Range(0, 3);
            const engine::Prefab* prefab = nullptr;
            engine::Vector3 at = spawn;
            int32_t variant = 0;
            if (kind == 0) {
                variant = engine::Random::Range(0, 2);
                // Each chapter owns two consecutive entries: chapter index 3 with variant 1 gives
                // entry 7. An index past the list yields no prefab, and the cell then stays
                // visibly empty though marked.
                const size_t i = static_cast<size_t>(c * 2 + variant);
                prefab = i < obstaclePrefabs.size() ? obstaclePrefabs[i] : nullptr;
                at.y += 0.1f;
                map21Check[y][x] = 2;
            } else if (kind == 1) {
                variant = engine::Random::Range(0, 3);
                // Water has three entries per chapter, so chapter index 3 with variant 1 gives
                // entry 10.
                const size_t i = static_cast<size_t>(c * 3 + variant);
                prefab = i < waterPrefabs.size() ? waterPrefabs[i] : nullptr;
                at.y += 0.03f;
                map21Check[y][x] = 2;
            } else {
                // Traps are shifted by up to half a unit on x and z. The two draws are separate
                // statements to keep their order fixed.
                const float u = engine::Random::Range(-0.5f, 0.5f);
                const float w = engine::Random::Range(-0.5f, 0.5f);
                prefab = trapPrefab;
                at = at + engine::Vector3(w, 0.0f, u);
                map21Check[y][x] = 4;
            }
            // Variant 1 is pulled half a unit inward in the two outer columns.
            if (kind != 2 && variant == 1) {
                if (x == 0) at.x += 0.5f;
                if (x == 4) at.x -= 0.5f;
            }
            if (prefab) {
                tempGameObject = engine::Instantiate(*prefab, tempStageInfo->transform());
                tempGameObject->transform()->SetPosition(at);
            }
            // Lowered for every chosen cell, even when no prefab was found for it.
            chance -= 10;
        }
    }
}

// Null when the chapter has no entry in the list, so callers must expect that; GetWaterMaterial
// follows the same rule.
std::shared_ptr<engine::Material> EnemySpawnManager::GetStoneMaterial() const {
    const size_t c = static_cast<size_t>(ChapterIdx());
    return c < stoneMaterials.size() ? stoneMaterials[c] : nullptr;
}

std::shared_ptr<engine::Material> EnemySpawnManager::GetWaterMaterial() const {
    const size_t c = static_cast<size_t>(ChapterIdx());
    return c < waterMaterials.size() ? waterMaterials[c] : nullptr;
}

// The chance falls only when an obstacle is switched on, so at most five come on and earlier
// entries are favoured. Null entries use up no draw.
void EnemySpawnManager::OnFixedObstacle() {
    int32_t chance = 50;
    for (const auto& obstacle : obstacleInfos) {
        if (!obstacle) continue;
        if (engine::Random::Range(0, 100) < chance) {
            obstacle->OnObstacle();
            chance -= 10;
        }
    }
}

// Covers the whole list, whichever entries were switched on.
void EnemySpawnManager::OffFixedObstacle() {
    for (const auto& obstacle : obstacleInfos) {
        if (obstacle) obstacle->OffAll();
    }
}

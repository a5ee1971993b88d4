// The live tower's rooms: enemy pools, the boss order, the boss rooms one section ahead, the nine rooms of
// a chosen path, their enemies and pieces.
#include <algorithm>
#include <string>
#include <vector>

#include "engine/core/random.h"
#include "engine/core/resources.h"
#include "engine/core/transform.h"
#include "engine/math/quaternion.h"
#include "game/enemies/framework/enemy_status.h"
#include "game/enemies/framework/split.h"
#include "game/foundation/design_data/data_manager.h"
#include "game/modes/tower/top_path_game_manager.h"
#include "game/battle_core/stage_info.h"

namespace {

// Adapts the engine's generator to the Draw type of the rules. The upper bound is exclusive, which
// the code below relies on whenever it draws an index with Range(0, size).
tower_rules::Draw Draw() {
    return [](int32_t a, int32_t b) { return engine::Random::Range(a, b); };
}

}  // namespace

// Appends to the pools without clearing them, so a second call would enter every id twice and
// double its weight in the draws. Without the design data the pools stay as they were. The second
// enemy pool is the part of the first with difficulty 1 or more, and SpawnEnemy uses it from floor
// 50.
void TopPathGameManager::MakePools() {
    const DataManager* data = DataManager::instance;
    if (!data) return;
    for (const auto& [key, info] : data->enemyInfo) {
        if (info.enemyAttackType > 1999) continue;
        canSpawnEnemyIdxList.push_back(info.enemyIdx);
        if (info.enemyDifficulty >= 1) canSpawnEnemyIdxList2.push_back(info.enemyIdx);
    }
    for (const auto& [key, info] : data->enemyBossInfo) {
        const int32_t id = info.enemyIdx;
        // Ids 20, 24 and 30 must stay out of the draw because InitEventModeBoss puts them on fixed
        // sections; drawn here as well, they could turn up twice in a run.
        if (info.enemyAttackType > 2999 || id == 1 || id == 9 || id == 20 || id == 24 || id == 30) continue;
        // A boss with no room template (ids past the eight chapters) could never be fought.
        if (tower_rules::BossRoomPath(id).empty()) continue;
        canSpawnBossIdxList.push_back(id);
    }
}

// Needs the pool from MakePools and shuffles it in place. The last two lists pair up by position:
// boss 20 goes to entry 4 (floor 50), boss 24 to entry 6 (floor 70) and boss 30 to entry 9 (floor
// 100).
void TopPathGameManager::InitEventModeBoss() {
    const DataManager* data = DataManager::instance;
    // An unknown boss gets -1, which matches neither random list (they take 0 and 1), so it can't
    // be offered as a random boss.
    const auto difficulty = [data](int32_t id) {
        if (!data) return -1;
        const auto found = data->enemyBossInfo.find(id);
        return found == data->enemyBossInfo.end() ? -1 : found->second.enemyDifficulty;
    };
    const tower_rules::BossOrder order =
        tower_rules::MakeBossOrder(canSpawnBossIdxList, difficulty, Draw(), {20, 24, 30}, {4, 6, 9});
    bossIdx = order.bossIdx;
    canSpawnRandomBossIdxList = order.randomBosses0;
    canSpawnRandomBossIdxList2 = order.randomBosses1;
}

// Builds a boss room at the map's spawn position, for section bosses and random bosses alike. It
// returns null when the id has no path or the prefab doesn't load, and both callers handle that.
// The caller sets the room's size.
StageInfo* TopPathGameManager::BossRoomOf(int32_t id) {
    const std::string path = BossPathOf(id);
    const engine::Prefab* prefab = path.empty() ? nullptr : engine::Resources::LoadPrefab(path);
    if (!prefab) return nullptr;
    engine::GameObject* made = engine::Instantiate(*prefab, mapSpawnPos, engine::Quaternion::identity);
    StageInfo* room = made->GetComponent<StageInfo>();
    if (!room) room = made->AddComponent<StageInfo>();
    // A template that already lists its enemies keeps its own list and count. Only an empty list
    // is filled from the enemies found under the room, and the living count then has to follow it.
    if (room->enemyList.empty()) {
        for (EnemyStatus* enemy : made->GetComponentsInChildren<EnemyStatus>(true)) room->AddEnemy(enemy);
        room->livingEnemyCount = static_cast<int32_t>(room->enemyList.size());
    }
    room->stageIdx = 0;
    // The room is built before its fight, so the first enemy is switched off here and must be
    // activated when the fight begins.
    if (!room->enemyList.empty() && room->enemyList[0]) room->enemyList[0]->gameObject()->SetActive(false);
    return room;
}

// Each call builds the boss room of one section, in order, and the tenth call is the last that
// does anything. The size is set to 10 because a boss floor is the tenth of its section, where
// floor % 10 would give 0.
void TopPathGameManager::LoadBossStage_Event() {
    if (loadIdx > 9) return;
    StageInfo* room = BossRoomOf(bossIdx[static_cast<size_t>(loadIdx)]);
    // Advanced even when the room could not be built, so that the next call moves on to the next
    // section.
    ++loadIdx;
    if (room) room->size = 10;
    // A missing room still takes its section's entry, so that floor 10k finds entry k - 1.
    bossStageInfos.emplace_back(room);
}

// Builds the rooms of the chosen path in floor order and records what each floor holds. With
// startStage 20 it covers floors 21 to 29 in slots 1 to 9; the boss floor 30 comes from
// LoadBossStage_Event.
void TopPathGameManager::InstantiatePath(int32_t startStage) {
    const auto& types = pathTypes[static_cast<size_t>(std::clamp(selectedPathIdx, 0, 2))];
    for (int32_t i = 0; i < tower_rules::kPathLength; ++i) {
        const int32_t f = startStage + i + 1;
        const int32_t slot = f % 10;
        const int32_t type = types[static_cast<size_t>(i)];
        floorNodeTypes[f] = type;
        switch (type) {
            case tower_rules::kNormal:
            case tower_rules::kHiddenNormal:
                InstantiateStage(f, false);
                break;
            case tower_rules::kElite:
            case tower_rules::kHiddenElite:
                InstantiateStage(f, true);
                break;
            case tower_rules::kMerchant:
            case tower_rules::kSaleMerchant:
                // Both merchant kinds use the same room object, which works because a drawn path
                // holds at most one merchant. The room is reused from section to section, so its
                // size is overwritten with the new slot each time.
                if (StageInfo* room = PreparedRoom(catMerchantStageInfo, "TopCatMerchantStage")) {
                    room->size = slot;
                    stageInfos.emplace_back(room);
                }
                break;
            case tower_rules::kAngel:
                if (StageInfo* room = PreparedRoom(angelStageInfo, "TopAngelStage")) {
                    room->size = slot;
                    stageInfos.emplace_back(room);
                }
                break;
            case tower_rules::kDevil:
                if (StageInfo* room = PreparedRoom(devilStageInfo, "TopDevilStage")) {
                    room->size = slot;
                    stageInfos.emplace_back(room);
                }
                // DrawPathTypes reads this count and stops offering devil rooms once it reaches
                // three. It rises when the path is built, not when the hero enters the room.
                ++devilStageCnt;
                break;
            // Unlike the merchant, angel and devil rooms, an encounter gets a new room each time,
            // from the prefab if there is one and otherwise as a bare object.
            case tower_rules::kEncounter: {
                StageInfo* room = nullptr;
                if (encountStagePrefab) {
                    engine::GameObject* made = engine::Instantiate(*encountStagePrefab, engine::Vector3::zero,
                                                                   engine::Quaternion::identity);
                    room = made->GetComponent<StageInfo>();
                    if (!room) room = made->AddComponent<StageInfo>();
                } else {
                    room = engine::GameObject::Create("TopEncountStage")->AddComponent<StageInfo>();
                }
                room->stageIdx = 0;
                room->size = slot;
                room->transform()->SetPosition(mapSpawnPos);
                stageInfos.emplace_back(room);
                break;
            }
            case tower_rules::kRandomBoss: {
                ++bossStageCnt;
                int32_t id = 0;
                // Below floor 50 the bosses of difficulty 0 go first, and the list of difficulty 1
                // takes over when they run out. From floor 50 on only the second list is used.
                // Both indices only move forward here, so a boss that has been taken is not
                // offered again.
                if (f < 50 && randomStageBossIdx < static_cast<int32_t>(canSpawnRandomBossIdxList.size())) {
                    id = canSpawnRandomBossIdxList[static_cast<size_t>(randomStageBossIdx++)];
                } else if (randomStageBossIdx2 < static_cast<int32_t>(canSpawnRandomBossIdxList2.size())) {
                    id = canSpawnRandomBossIdxList2[static_cast<size_t>(randomStageBossIdx2++)];
                }
                StageInfo* room = id > 0 ? BossRoomOf(id) : nullptr;
                if (!room) {
                    // No random boss left (or none with a room): the floor is fought as an elite room.
                    floorNodeTypes[f] = tower_rules::kElite;
                    InstantiateStage(f, true);
                    break;
                }
                room->size = slot;
                stageInfos.emplace_back(room);
                break;
            }
            default:
                break;
        }
    }
}

// The member is passed by reference so that a room made here is stored in it and the next call
// returns the same one.
StageInfo* TopPathGameManager::PreparedRoom(engine::Ref<StageInfo>& room, const char* name) {
    // The scene prepares these rooms; a scene without one gets an empty room of the kind, made once.
    if (!room) {
        engine::GameObject* made = engine::GameObject::Create(name);
        room = made->AddComponent<StageInfo>();
        made->transform()->SetPosition(mapSpawnPos);
    }
    return room.get();
}

const engine::Prefab* TopPathGameManager::EnemyPrefab(int32_t id) {
    // Cached by id: the enemy ids past the cache's 103 entries do not share the first entry.
    const auto found = enemyPrefabCache_.find(id);
    if (found != enemyPrefabCache_.end()) return found->second;
    const engine::Prefab* prefab = engine::Resources::LoadPrefab("Stage/Enemy/" + std::to_string(id));
    // A failed load is cached as null too, so a missing prefab is looked up only once.
    enemyPrefabCache_[id] = prefab;
    return prefab;
}

// Builds a normal or elite room in a fixed order: place the room, clear the spot marks, spawn the
// enemies, then put pieces on spots left free. In map21Check 0 is free, 1 an enemy, 2 an obstacle
// or water and 4 a trap. The finished room is moved to the spawn position with its children and
// its monsters switched off.
void TopPathGameManager::InstantiateStage(int32_t floor, bool isEliteStage) {
    StageInfo* room = nullptr;
    if (blankStagePrefab) {
        engine::GameObject* made =
            engine::Instantiate(*blankStagePrefab, engine::Vector3::zero, engine::Quaternion::identity);
        room = made->GetComponent<StageInfo>();
        if (!room) room = made->AddComponent<StageInfo>();
    } else {
        room = engine::GameObject::Create("TopStage")->AddComponent<StageInfo>();
    }
    if (!room->monsterParent) room->monsterParent = engine::GameObject::Create("Monsters", room->transform());
    room->size = floor % 10;
    room->stageIdx = floor;
    // Must come before any spawning, since enemies and pieces are placed relative to the room's
    // position.
    room->transform()->SetPosition(towerMapPos[static_cast<size_t>(room->size)]);
    map21Check.fill(0);
    // SpawnEnemy and SetEnemyMap_21 take the room from this member instead of a parameter, so it
    // must be set before they run.
    tempStageInfo = room;
    SpawnEnemy(isEliteStage);
    int32_t p = 50;
    for (int32_t s = 2; s <= 13; ++s) {
        // The chance starts at 50 in 100 and drops by 5 with each piece: 50, 45, 40 and so on.
        // After ten pieces it is 0 and no draw can pass. An occupied spot is skipped without using
        // up a random number.
        if (map21Check[static_cast<size_t>(s)] != 0 || engine::Random::Range(0, 100) >= p) continue;
        const engine::Vector3 spot = room->transform()->position() + map21Pos[static_cast<size_t>(s)];
        const int32_t kind = engine::Random::Range(0, 3);
        if (kind == 0) {
            const engine::Prefab* piece = obstaclePrefabs[static_cast<size_t>(engine::Random::Range(0, 3))];
            if (piece) engine::Instantiate(*piece, spot, engine::Quaternion::identity, room->transform());
            map21Check[static_cast<size_t>(s)] = 2;
        } else if (kind == 1) {
            const int32_t w = engine::Random::Range(0, 3);
            engine::Vector3 at = spot;
            // Water kinds 1 and 2 are shifted one unit sideways depending on the spot: spot 4 (4 %
            // 3 = 1) moves right, spot 5 moves left and spot 6 stays. Kind 0 stays on its spot.
            if (w == 1 || w == 2) {
                if (s % 3 == 1) at = at + room->transform()->right();
                if (s % 3 == 2) at = at - room->transform()->right();
            }
            if (const engine::Prefab* piece = waterPrefabs[static_cast<size_t>(w)])
                engine::Instantiate(*piece, at, engine::Quaternion::identity, room->transform());
            map21Check[static_cast<size_t>(s)] = 2;
        } else {
            // Forward first, then sideways, in that order on every compiler.
            const float along = engine::Random::Range(-1.0f, 1.0f);
            const float across = engine::Random::Range(-1.0f, 1.0f);
            const engine::Vector3 at =
                spot + room->transform()->forward() * along + room->transform()->right() * across;
            if (trapPrefab)
                engine::Instantiate(*trapPrefab, at, engine::Quaternion::identity, room->transform());
            map21Check[static_cast<size_t>(s)] = 4;
        }
        p -= 5;
    }
    // Counted only now, because SpawnEnemy has to fill the enemy list first.
    room->livingEnemyCount = static_cast<int32_t>(room->enemyList.size());
    stageInfos.emplace_back(room);
    room->transform()->SetPosition(mapSpawnPos);
    if (room->monsterParent) room->monsterParent->SetActive(false);
}

// Fills the current room with two groups of enemies, each of one kind. The number and the pool
// depend on currentStage, the floor the run stands on, and not on the floor of the room being
// built; the room adds only its slot.
void TopPathGameManager::SpawnEnemy(bool isEliteStage) {
    StageInfo* room = tempStageInfo.get();
    if (!room) return;
    const int32_t floor = currentStage;
    const int32_t n = tower_rules::RoomEnemyCount(floor, room->size, Draw());
    spawnEnemyCount = n;
    // k runs from 0 to n - 1, so the second kind gets at least one enemy and the first may get
    // none. With n = 6 and k = 2 there are two of the first and four of the second. Both draws may
    // also give the same kind.
    const int32_t k = engine::Random::Range(0, n);
    const std::vector<int32_t>& pool = floor < 50 ? canSpawnEnemyIdxList : canSpawnEnemyIdxList2;
    if (pool.empty()) return;
    const int32_t size = static_cast<int32_t>(pool.size());
    const int32_t a = pool[static_cast<size_t>(engine::Random::Range(0, size))];
    for (int32_t i = 0; i < k; ++i) SetEnemyMap_21(a);
    const int32_t b = pool[static_cast<size_t>(engine::Random::Range(0, size))];
    for (int32_t i = k; i < n; ++i) SetEnemyMap_21(b);
    // Elites are made after both groups are in, so every enemy in the room's list is turned into
    // one.
    if (isEliteStage) {
        for (const auto& enemy : room->enemyList) MakeElite(EnemyStatus::Of(enemy.get()));
    }
}

void TopPathGameManager::SetEnemyMap_21(int32_t enemyIdx) {
    StageInfo* room = tempStageInfo.get();
    if (!room) return;
    // Drawn among the free spots, so that the draw always ends (a room holds at most 12 enemies).
    std::vector<int32_t> free;
    for (int32_t s = 0; s < kSpots; ++s) {
        if (map21Check[static_cast<size_t>(s)] == 0) free.push_back(s);
    }
    if (free.empty()) return;
    const int32_t spot =
        free[static_cast<size_t>(engine::Random::Range(0, static_cast<int32_t>(free.size())))];
    // Marked before the prefab is looked up, so an enemy without a prefab leaves its spot empty
    // but still closed to pieces.
    map21Check[static_cast<size_t>(spot)] = 1;
    const engine::Prefab* prefab = EnemyPrefab(enemyIdx);
    if (!prefab) return;
    SpawnOnSpot(*room, *prefab, enemyIdx, spot,
                room->transform()->position() + map21Pos[static_cast<size_t>(spot)]);
}

// The rooms of an event run: normal rooms generated three ahead of the hero from a blank room, random
// enemies of the kind's pool and random obstacles in the look of the chapter whose boss ends the
// section; boss rooms loaded from the chapters' boss templates; the chapter dressing of the shared map.
#include <algorithm>
#include <string>

#include "engine/animation/animator.h"
#include "engine/core/random.h"
#include "engine/core/transform.h"
#include "engine/math/quaternion.h"
#include "engine/rendering/renderer.h"
#include "game/battle_core/stage_info.h"
#include "game/enemies/framework/enemy_status.h"
#include "game/enemies/framework/split.h"
#include "game/foundation/sound/sound_manager.h"
#include "game/modes/event/event_game_manager.h"
#include "game/stage/run/map_decoration.h"

// Builds the rooms of a run and dresses the shared map for them. A normal room is placed first,
// then filled with enemies, then with decorations, and the two fillers share one occupancy array
// per layout, so a decoration cannot land on an enemy. The room under construction is passed to
// the enemy code through tempStageInfo, which must therefore be set before spawning. Boss rooms
// come whole from templates and are kept in bossStageInfos with their boss numbers in a parallel
// list, from which SetChapterIdx finds the chapter and lets ChangeMap swap materials, decorations
// and gates.
void EventGameManager::InstanciateStage(int32_t _currentStage) {
    if (kind_ == event_rules::Kind::Boss) return;
    if (stageInfos.size() >= static_cast<size_t>(kMaxNormalRooms) || !blankStagePrefab) return;
    engine::GameObject* made =
        engine::Instantiate(*blankStagePrefab, engine::Vector3::zero, engine::Quaternion::identity);
    StageInfo* stage = made->GetComponent<StageInfo>();
    if (!stage) stage = made->AddComponent<StageInfo>();
    stage->size = engine::Random::Range(0, 2);
    // Taken before the room is appended, so it equals the room's own index in stageInfos.
    stage->stageIdx = static_cast<int32_t>(stageInfos.size());
    // The slot positions apply to a room standing at this spot, so the room is moved before
    // anything is placed in it; moving it later would carry its children away from their slots.
    made->transform()->SetPosition(mapPos[static_cast<size_t>(stage->size)]);
    if (stage->size == 0)
        map15Check.fill(0);
    else
        map21Check.fill(0);
    tempStageInfo = stage;
    SpawnEnemy(stage->size);
    DecorateRoom(*stage, _currentStage, stage->size);
    // Counted from the list and not from spawnEnemyCount, since an enemy without a free slot or a
    // prefab is never added.
    stage->livingEnemyCount = static_cast<int32_t>(stage->enemyList.size());
    stageInfos.emplace_back(stage);
    ParkRoom(*stage);
}

void EventGameManager::SpawnEnemy(int32_t _mapSize) {
    const auto [low, high] =
        event_rules::EnemyCountRange(_mapSize, currentStage, kind_ == event_rules::Kind::Melee);
    // The integer Range excludes its upper bound, hence high + 1 to make the highest count
    // possible.
    const int32_t n = engine::Random::Range(low, high + 1);
    spawnEnemyCount = n;
    if (canSpawnEnemyIdxList.empty() || n <= 0) return;
    const int32_t poolSize = static_cast<int32_t>(canSpawnEnemyIdxList.size());
    // Splits the count between two draws from the pool, which may give the same enemy twice. The
    // split runs from 0 to n - 1, so the second draw always gets at least one: with n = 5 and
    // split = 2, two of a and three of b are placed.
    const int32_t split = engine::Random::Range(0, n);
    const auto place = [&](int32_t enemy) {
        if (_mapSize == 0)
            SetEnemyMap_15(enemy);
        else
            SetEnemyMap_21(enemy);
    };
    const int32_t a = canSpawnEnemyIdxList[static_cast<size_t>(engine::Random::Range(0, poolSize))];
    for (int32_t i = 0; i < split; ++i) place(a);
    const int32_t b = canSpawnEnemyIdxList[static_cast<size_t>(engine::Random::Range(0, poolSize))];
    for (int32_t i = split; i < n; ++i) place(b);
}

namespace {

// A uniformly random free slot of an occupancy array, marked as an enemy's; -1 when every slot is taken.
template <size_t N>
int32_t TakeFreeSlot(std::array<int32_t, N>& check) {
    // Listing the free slots first needs a single draw however full the room is. With only slots 3
    // and 7 free, a draw of 1 gives slot 7.
    std::vector<int32_t> free;
    for (size_t i = 0; i < N; ++i)
        if (check[i] == 0) free.push_back(static_cast<int32_t>(i));
    if (free.empty()) return -1;
    const int32_t slot =
        free[static_cast<size_t>(engine::Random::Range(0, static_cast<int32_t>(free.size())))];
    check[static_cast<size_t>(slot)] = 1;
    return slot;
}

}  // namespace

// When the layout is full the enemy is left out and the room simply holds fewer.
void EventGameManager::SetEnemyMap_15(int32_t _enemyIdx) {
    const int32_t slot = TakeFreeSlot(map15Check);
    if (slot >= 0) PlaceEnemyAt(_enemyIdx, map15Pos[static_cast<size_t>(slot)]);
}

void EventGameManager::SetEnemyMap_21(int32_t _enemyIdx) {
    const int32_t slot = TakeFreeSlot(map21Check);
    if (slot >= 0) PlaceEnemyAt(_enemyIdx, map21Pos[static_cast<size_t>(slot)]);
}

// Enemy numbers start at 1 and cache entries at 0, so enemy 103 sits in entry 102. Numbers outside
// the range give null.
const engine::Prefab* EventGameManager::LoadEnemyPrefab(int32_t _enemyIdx) {
    if (_enemyIdx < 1 || _enemyIdx > kEnemyTemplateCount) return nullptr;
    // A reference to the cache entry, so the load below fills the cache itself. A load that gives
    // null is not remembered and is tried again on the next call.
    const engine::Prefab*& cached = enemyPrefabCache[static_cast<size_t>(_enemyIdx - 1)];
    if (!cached) cached = engine::Resources::LoadPrefab("Stage/Enemy/" + std::to_string(_enemyIdx));
    return cached;
}

void EventGameManager::PlaceEnemyAt(int32_t enemyIdx, const engine::Vector3& at) {
    StageInfo* room = tempStageInfo.get();
    const engine::Prefab* prefab = LoadEnemyPrefab(enemyIdx);
    if (!room || !prefab) return;
    engine::GameObject* enemy = engine::Instantiate(*prefab, room->transform());
    if (!enemy) return;
    // Only these two enemies refresh tempSplit; for others it keeps its earlier value.
    if (enemyIdx == 2 || enemyIdx == 40) tempSplit = enemy->GetComponent<Split>();
    tempEnemyStatus = AddToRoom(*room, *enemy, enemyIdx, at);
}

// Sections outside 0 to 2 are clamped. A section with no drawn boss uses boss 1, and a boss number
// below 1 gives chapter 0.
int32_t EventGameManager::ChapterOfSection(int32_t section) const {
    const size_t s = static_cast<size_t>(std::clamp(section, 0, 2));
    const int32_t b = s < bossIdx.size() ? bossIdx[s] : 1;
    return b >= 1 ? event_rules::ChapterOfBoss(b) : 0;
}

void EventGameManager::DecorateRoom(StageInfo& room, int32_t buildNumber, int32_t layout) {
    const size_t c = static_cast<size_t>(ChapterOfSection(event_rules::DecorationSection(buildNumber)));
    // Candidates are slots 2 to 10 of 14, or 2 to 13 of 17; the first two slots and the last three
    // are never decorated.
    const int32_t lastCandidate = layout == 0 ? 10 : 13;
    // The chance is in percent and falls by 5 with each slot filled: 50, 45, 40 and so on. After
    // ten hits it is 0 and no further draw can pass, so a room gets at most ten decorations.
    int32_t chance = 50;
    for (int32_t slot = 2; slot <= lastCandidate; ++slot) {
        int32_t& taken =
            layout == 0 ? map15Check[static_cast<size_t>(slot)] : map21Check[static_cast<size_t>(slot)];
        if (taken != 0) continue;
        if (engine::Random::Range(0, 100) >= chance) continue;
        const engine::Vector3 spot =
            layout == 0 ? map15Pos[static_cast<size_t>(slot)] : map21Pos[static_cast<size_t>(slot)];
        const int32_t kindOfObject = engine::Random::Range(0, 3);
        const engine::Prefab* prefab = nullptr;
        engine::Vector3 at = spot;
        if (kindOfObject == 0) {
            // Each chapter owns three consecutive entries, so chapter 2 draws from 6 to 8. An
            // index past the list leaves the prefab null: nothing is made, yet the slot is marked
            // and the chance still falls.
            const size_t i = 3 * c + static_cast<size_t>(engine::Random::Range(0, 3));
            prefab = i < eventObstaclePrefabs.size() ? eventObstaclePrefabs[i] : nullptr;
            taken = 2;
        } else if (kindOfObject == 1) {
            const int32_t w = engine::Random::Range(0, 3);
            const size_t i = 3 * c + static_cast<size_t>(w);
            prefab = i < eventWaterPrefabs.size() ? eventWaterPrefabs[i] : nullptr;
            // Water templates 1 and 2 are shifted by one unit along x according to the slot: slot
            // 4 moves by +1, slot 5 by -1, and slot 6 stays. Template 0 is never shifted.
            if (w != 0) {
                if (slot % 3 == 1) at.x += 1.0f;
                if (slot % 3 == 2) at.x -= 1.0f;
            }
            taken = 3;
        } else {
            // The trap is scattered by up to one unit both forward and sideways from its slot.
            const float a = engine::Random::Range(-1.0f, 1.0f);
            const float b = engine::Random::Range(-1.0f, 1.0f);
            at = spot + engine::Vector3::forward * a + engine::Vector3::right * b;
            prefab = eventTrapPrefab;
            taken = 4;
        }
        if (prefab) {
            tempObject = engine::Instantiate(*prefab, room.transform());
            tempObject->transform()->SetPosition(at);
        }
        chance -= 5;
    }
}

std::string EventGameManager::BossRoomPath(int32_t boss) const {
    // Clamped so that the chapter lookup and the path array get a boss number from 1 to 40.
    const int32_t b = std::clamp(boss, 1, 40);
    const int32_t chapter = event_rules::ChapterOfBoss(b);
    return mapPathArr[static_cast<size_t>(chapter)] + "Boss" + std::to_string(event_rules::StageOfBoss(b));
}

void EventGameManager::LoadBossStage_Event() {
    const auto load = [this](int32_t boss) {
        const engine::Prefab* prefab = engine::Resources::LoadPrefab(BossRoomPath(boss));
        StageInfo* stage = nullptr;
        if (prefab) {
            engine::GameObject* made =
                engine::Instantiate(*prefab, mapSpawnPos, engine::Quaternion::identity);
            stage = made->GetComponent<StageInfo>();
            if (stage) {
                // The true argument includes inactive children, so enemies switched off in the
                // template are registered and counted as well.
                for (EnemyStatus* enemy : made->GetComponentsInChildren<EnemyStatus>(true))
                    stage->AddEnemy(enemy);
                stage->livingEnemyCount = static_cast<int32_t>(stage->enemyList.size());
            }
            // Parked until entered: its boss does not start before the hero stands in the room.
            made->SetActive(false);
        }
        // Both lists grow together even when the room failed to load, leaving a null entry;
        // otherwise later boss numbers would no longer match their rooms.
        bossStageInfos.emplace_back(stage);
        bossRoomNumbers_.push_back(boss);
    };
    // The boss event loads one room per call and moves loadIdx on, up to ten. The other kinds load
    // up to three section bosses in a single call, and calling again would append them a second
    // time.
    if (kind_ == event_rules::Kind::Boss) {
        if (loadIdx < 0 || loadIdx >= 10 || static_cast<size_t>(loadIdx) >= bossIdx.size()) return;
        load(bossIdx[static_cast<size_t>(loadIdx)]);
        ++loadIdx;
    } else {
        for (size_t i = 0; i < 3 && i < bossIdx.size(); ++i) load(bossIdx[i]);
    }
    for (const auto& room : bossStageInfos)
        if (room) room->stageIdx = 0;
}

void EventGameManager::SetChapterIdx() {
    // Kept so that ChangeMap can tell whether the chapter really changed.
    const int32_t previous = chapterIdx;
    if (kind_ != event_rules::Kind::Boss) {
        // Integer division gives the section: stages 0 to 9 are section 0, 10 to 19 section 1, 20
        // to 29 section 2. From 30 on the last chapter stays.
        if (currentStage < 30) chapterIdx = ChapterOfSection(currentStage / 10);
    } else if (currentStage == 0 || stageInfosIdx < 1) {
        chapterIdx = ChapterOfSection(0);
    } else {
        // The boss of the room just entered, by the number its room was loaded for.
        const size_t i = static_cast<size_t>(stageInfosIdx - 1);
        if (i < bossRoomNumbers_.size() && bossRoomNumbers_[i] >= 1)
            chapterIdx = event_rules::ChapterOfBoss(bossRoomNumbers_[i]);
    }
    ChangeMap(previous);
}

void EventGameManager::ChangeMap(int32_t _preIdx) {
    for (const auto& decoration : chapterMapDecArr)
        if (decoration) decoration->SetActive(false);
    // The look is applied again on every call, even for the same chapter. Missing renderers or
    // short material lists are skipped, leaving those parts as they were.
    const size_t c = static_cast<size_t>(std::clamp(chapterIdx, 0, 7));
    for (size_t half = 0; half < 2; ++half) {
        for (size_t h = 0; h < 2; ++h) {
            // Each half has two renderers, 0 and 1 or 2 and 3, and both halves use the same pair
            // of materials. In chapter 3, h = 0 takes material 6 and h = 1 material 7.
            const size_t i = 2 * half + h;
            if (i < chapterMapReandererArr.size() && chapterMapReandererArr[i] &&
                2 * c + h < chapterMapMaterialArr.size())
                chapterMapReandererArr[i]->SetSharedMaterial(chapterMapMaterialArr[2 * c + h]);
            if (gateMeshes[i] && c < ChapterGateMaterialsArr.size() &&
                !ChapterGateMaterialsArr[c].materials.empty())
                gateMeshes[i]->SetSharedMaterial(ChapterGateMaterialsArr[c].materials[0]);
            if (i < chapterMapGateStandMeshArr.size() && chapterMapGateStandMeshArr[i] &&
                c < chapterMapGateStandMaterialArr.size())
                chapterMapGateStandMeshArr[i]->SetSharedMaterial(chapterMapGateStandMaterialArr[c]);
        }
        // Decorations and gate positions are paired by half instead: chapter 3 uses entry 6 for
        // the first half and 7 for the second.
        const size_t d = 2 * c + half;
        engine::GameObject* decoration = d < chapterMapDecArr.size() ? chapterMapDecArr[d].get() : nullptr;
        if (decoration) decoration->SetActive(true);
        if (chapterMapGate[half] && d < chapterGatePos.size())
            chapterMapGate[half]->transform()->SetPosition(chapterGatePos[d]);
        // In chapter 6 the gate effects come from the decoration of each half, and the shared gate
        // animators are switched off below.
        if (c == 6 && decoration) {
            if (MapDecoration* dec = decoration->GetComponent<MapDecoration>()) {
                gateEffects[2 * half] = dec->gateEffects[0].get();
                gateEffects[2 * half + 1] = dec->gateEffects[1].get();
            }
        }
    }
    for (const auto& animator : gateAnimators)
        if (animator) animator->gameObject()->SetActive(c != 6);
    if (templeMeshRenderer && c < templeMaterialArr.size())
        templeMeshRenderer->SetSharedMaterial(templeMaterialArr[c]);
    // The music changes only with the chapter, so entering another room of the same chapter does
    // not call for the clip again; the boss event never changes it here.
    if (kind_ != event_rules::Kind::Boss && chapterIdx != _preIdx && SoundManager::instance)
        SoundManager::instance->ChangeBGMClip(2, chapterIdx);
}

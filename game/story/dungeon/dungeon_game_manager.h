#pragma once

#include <algorithm>
#include <array>
#include <cstdint>
#include <memory>
#include <optional>
#include <vector>

#include "engine/core/coroutine.h"
#include "engine/core/game_object.h"
#include "engine/core/ref.h"
#include "engine/math/vector3.h"
#include "game/account/record/borrowed_hero.h"
#include "game/stage/game_manager.h"
#include "game/stage/ui/side_story_mode.h"
#include "game/story/dungeon/dungeon_layout.h"
#include "game/story/dungeon/dungeon_map.h"

namespace engine {
class Animator;
class BoxCollider;
class Image;
class Prefab;
class Sprite;
class Transform;
}  // namespace engine

class HeroMeshManager;
class SubStoryManager;

// The dungeon side story's mode manager: a walk over a node map of rooms joined by doors, with the fixed
// hero 8 in its plain look, ending on the boss node whose fight is told with the side story's parts. The
// player's own hero and hero 8's look are borrowed for the run and put back whatever way the scene is
// left (the exit button, the pause panel's exit, any other unload). The run keeps no mid-run save.
class DungeonGameManager : public GameManager, public BorrowedHero, public DungeonStageMode {
public:
    static constexpr int32_t kHero = 8;
    static constexpr int32_t kRewardSkin = 12;
    static constexpr int32_t kEnemyDamage = 500;
    static constexpr int32_t kEnemyHp = 5000;
    static constexpr int32_t kBossRoomHp = 80000;
    static constexpr int32_t kSummonDamage = 400;
    static constexpr int32_t kSpotCount = 16;
    // A kill's balls carry in-run experience R(30, 50) and nothing for the record.
    static constexpr int32_t kBallExpLow = 30;
    static constexpr int32_t kBallExpHigh = 50;

    // The running dungeon manager, or null.
    static DungeonGameManager* Current();

    // ---- the map ----
    DungeonMap map;
    DungeonLayouts layouts;
    engine::Ref<engine::GameObject> dungeonMapPanel;
    engine::Ref<engine::Transform> dungeonMapParent;
    engine::Ref<engine::Transform> miniMapParent;
    const engine::Prefab* dungeonNodePrefab = nullptr;
    std::vector<std::shared_ptr<engine::Sprite>> dungeonNodeAtlas;
    std::array<engine::Ref<engine::Image>, 1> mapHeroImages;
    engine::Ref<engine::Image> miniMapHeroImage;
    std::array<std::shared_ptr<engine::Sprite>, 2> dungeonMapHeroSprite;
    engine::Ref<engine::Transform> mapHeroHolder;
    bool isOnDungeonMap = false;
    bool isTouchMove = false;
    bool canTouchMove = true;
    int32_t calcIdxX = 0;
    int32_t calcIdxY = 0;

    // ---- rooms ----
    // The blank room of generated rooms (its `StageInfo` with the monster holder).
    const engine::Prefab* dungeonBlankStage = nullptr;
    std::array<int32_t, kSpotCount> map21Check{};
    std::array<engine::Vector3, kSpotCount> map21Pos{};
    std::array<const engine::Prefab*, 3> obstaclePrefabs{};
    const engine::Prefab* trapPrefab = nullptr;
    std::vector<int32_t> canSpawnEnemyIdxList;
    std::vector<int32_t> canSpawnBossIdxList;
    int32_t bossSpawnIdx = 0;
    int32_t spawnEnemyCount = 5;
    int32_t dirIdx = 0;
    engine::Ref<StageInfo> devilStageInfo;
    engine::Ref<engine::GameObject> dungeonRandomBox;
    // Hero entry points: 0 to 3 per door direction, 4 the room centre.
    std::array<engine::Vector3, 5> dungeonStartPos{
        engine::Vector3(-9.0f, 0.0f, 0.0f), engine::Vector3(0.0f, 0.0f, 9.0f),
        engine::Vector3(9.0f, 0.0f, 0.0f), engine::Vector3(0.0f, 0.0f, -9.0f),
        engine::Vector3(0.0f, 0.0f, 0.0f)};

    // Door fittings per direction row (0 right, 1 down, 2 left, 3 up); the gate walls 2d and 2d + 1.
    std::array<engine::Ref<engine::BoxCollider>, 4> doorUpWalls;
    std::array<engine::Ref<engine::BoxCollider>, 8> doorGateWalls;
    std::array<engine::Ref<engine::GameObject>, 4> portalBlocks;
    std::array<engine::Ref<engine::GameObject>, 4> portalEffects;
    std::array<engine::Ref<engine::Animator>, 4> doorArrowAnimators;
    std::array<engine::Ref<engine::Image>, 4> doorArrowImages;

    // ---- the story ----
    bool isClearStory = false;
    bool isOnStory = false;
    engine::Ref<engine::Transform> subStoryParent;
    engine::Ref<SubStoryManager> subStoryManager;
    engine::Ref<HeroMeshManager> heroMeshManager;
    int32_t clearNodeCount = 0;
    // The room's object of the boss node's first phase, the pig boss's (hidden by the middle story).
    engine::Ref<StageInfo> bossNodeStartStage;

    // ---- operations ----
    // Set when the layouts or the scene could not be read: the run does not start.
    std::string loadError;

    void IsClearStage() override;
    void DropItem(const engine::Vector3&) override {}
    engine::Routine MoveToNextStageCoroutine() override;
    void OpenGate() override;
    void SetEnemyStatusFactor() override;
    int32_t GetSummonEnemyDamage() override { return kSummonDamage; }
    int32_t GetSummonEnemyHp() override { return kEnemyHp; }
    void EndGame(bool _isRuby) override;
    void ExitChapter_Ready() override;
    void ExitChapter_Server() override;
    // The dungeon's rooms are its own (no blank chapter room): the hero's entry, which shows the hero
    // and opens the run's first skill choice, runs all the same.
    bool HasHeroEntry() const override { return true; }

    // Walks through the door of direction row `_dirIdx`.
    void MoveToNextStage(int32_t _dirIdx);
    // The map panel's touch of a cleared node: a map move there when it may start.
    void MoveToSelectedNode(int32_t x, int32_t y);
    void OnDungeonMap();
    void InitPath();
    void UpdateMiniMap() { map.UpdateMiniMap(); }
    void StartMiniMapBlink() { map.StartMiniMapBlink(); }
    std::shared_ptr<engine::Sprite> GetSpriteFromAtlas(int32_t spriteIdx) const;

    // The side story's calls.
    void MovePlayerOriginPos();
    void MovePlayerStoryEndPos();
    void StartSubStoryMiddle();
    void OnSubStoryPanel();
    // The result panel's exit button: the borrowed record is put back and the lobby loads.
    void ExitChapter_Dungeon();
    void TouchRecheckConnectButton_Dungeon();

    // What the stage interface's story panel and back key ask of the dungeon run.
    void InitSubStoryPanel(int32_t idx) override;
    void OffSubStoryPanel() override;
    void OffBossAppearStory() override;
    bool IsOnDungeonMap() const override { return isOnDungeonMap; }
    void OffDungeonMap() override;
    bool IsOnBossNode() const override;
    // The dungeon walks a map, not a chain: its result counts the map's rooms it cleared.
    int32_t ResultRooms(bool) const override { return std::max(0, clearNodeCount); }
    // The run earns the side story's reward skin (the result panel shows it as won).
    bool IsClearStory() const { return isClearStory; }
    int32_t ResultRewardSkin() const override { return isClearStory ? kRewardSkin : -1; }

    DungeonNode* CurrentNode() const { return map.currentNode.get(); }
    // Puts back the player's hero and hero 8's look (once; later calls do nothing).
    void RestoreRecord();

protected:
    void Awake() override;
    void Start() override;
    void OnDestroy() override;
    // Every ball of a kill turns to a random heading as it drops.
    ExpBallValue ExpBallValueOf(bool isBoss, bool first, bool reused) override;
    bool TurnsDroppedBall(bool) const override { return true; }
    // The room left behind: its node's doors close (a box node's box goes) and its room is parked.
    void LeaveRoom(int32_t) override;

private:
    bool OwnsRewardSkin() const;
    void BorrowRecord();
    void MakeEnemyPools();
    void SpawnHero();
    void OpenDoorsOfStart();
    void PrepareDoors(const DungeonNode& node);
    void CloseDoors(const DungeonNode& left);
    void OpenDoors(const DungeonNode& node);
    void SetWalls(int32_t dir, bool open);
    void BuildRoomOf(DungeonNode& node);
    void InstantiateStage(bool isElite);
    void SpawnEnemy();
    void SetEnemyMap_21(int32_t enemyId);
    void SetObstacles();
    void BuildBossRoom();
    void BuildBossNode();
    StageInfo* BuildFixedRoom(const char* path);
    void ShowBossBar(const StageInfo& room);
    void StopHero();
    engine::Routine FadeIn();
    engine::Routine FadeOut();
    engine::Routine MapMoveCoroutine();
    const engine::Prefab* EnemyPrefab(int32_t id);

    std::vector<const engine::Prefab*> enemyPrefabCache_;
    engine::CoroutineHandle move_;
};

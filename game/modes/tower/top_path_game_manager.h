#pragma once

#include <array>
#include <cstdint>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/coroutine.h"
#include "engine/core/game_object.h"
#include "engine/core/ref.h"
#include "engine/math/color.h"
#include "engine/math/vector3.h"
#include "game/battle_core/tower_stage_mode.h"
#include "game/modes/tower/tower_rules.h"
#include "game/stage/game_manager.h"

namespace engine {
class Animator;
class BoxCollider;
class Button;
class Image;
class ParticleSystem;
class Prefab;
class RectTransform;
class Renderer;
class Sprite;
class Text;
}  // namespace engine

class TopPathNode;
class TopTimer;

// The live tower's mode manager (scene "Top_Stage_Path"): a climb of up to 100 floors in sections of ten.
// Before each section the player picks one of three drawn paths, whose nine nodes say what the section's
// ordinary floors hold; every tenth floor holds a boss, and the boss room's portal opens the next choice.
// Kills drop balls of in-run experience and tower points, which the cat merchant takes. The run is
// registered with the backend when the scene starts and its result is sent as a tower-ranking record.
//
// The room slots: slot f mod 10 for an ordinary floor f, slot 10 for a section's boss room; the scene
// wires each slot's position, camera area, walls, gates and portals.
class TopPathGameManager : public GameManager, public TowerPathStageMode {
public:
    static constexpr int32_t kSlots = 11;
    static constexpr int32_t kSpots = 17;
    static constexpr int32_t kEnemyCacheSize = 103;

    // The running live tower, or null.
    static TopPathGameManager* Current();

    // ---- the run ----
    int32_t gameType = 1;
    int32_t TopPoint = 0;
    bool heroSkinEffect2 = false;
    float maxHpPercentFactor = 0.0f;
    std::string returnTimeString;
    std::string returnSkillIdxString;
    engine::Ref<TopTimer> topTimer;
    std::vector<engine::Ref<engine::Renderer>> topCrystalRenderers;
    std::vector<std::shared_ptr<engine::Material>> topCrystaclMaterial;
    std::vector<engine::Ref<engine::ParticleSystem>> crystaclEffects;
    std::vector<engine::Color> crystaclEffectColors;
    // Set when the run cannot start (a content fault, named); the loading then ends with an error.
    std::string loadError;

    // ---- room slots (scene content) ----
    std::array<engine::Vector3, kSlots> towerMapPos{};
    std::array<engine::Ref<engine::BoxCollider>, kSlots> towerCamAreas;
    std::array<engine::Ref<engine::BoxCollider>, kSlots> towerStageUpWalls;
    std::array<engine::Ref<engine::BoxCollider>, 2 * kSlots> towerGateWalls;
    std::array<engine::Ref<engine::Animator>, 2 * kSlots> towerGateAnimators;
    std::array<engine::Ref<engine::Animator>, kSlots> towerArrowAnimators;
    std::array<engine::Ref<engine::BoxCollider>, kSlots> downWalls;
    std::array<engine::Ref<engine::BoxCollider>, kSlots> inPortals;
    std::array<engine::Ref<engine::BoxCollider>, kSlots> outPortals;
    engine::Vector3 towerStartPos{0.0f, 0.0f, 5.0f};
    engine::Ref<engine::GameObject> enemySpawnEffectParent;
    std::vector<engine::Ref<engine::GameObject>> enemySpawnEffects;
    engine::Ref<engine::GameObject> bossSpawnEffect;

    // ---- the path map ----
    std::array<std::array<engine::Ref<TopPathNode>, tower_rules::kPathLength>, 3> pathNodes;
    // The panel x of each path's column: a path's nodes zig-zag about its column's x + 100, so that the
    // three paths lie side by side on one panel and not on top of each other.
    std::array<float, 3> pathColumnX{};
    // The drawn node types of the three paths (the nodes show them).
    std::array<std::array<int32_t, tower_rules::kPathLength>, 3> pathTypes{};
    int32_t selectedPathIdx = 0;
    int32_t currentMapIdx = 0;
    int32_t devilStageCnt = 0;
    int32_t bossStageCnt = 0;
    engine::Ref<engine::GameObject> pathExitButton;
    std::array<engine::Ref<engine::GameObject>, 3> pathStartEffects;
    engine::Ref<engine::RectTransform> pathStartNode;
    engine::Ref<engine::RectTransform> pathDesNode;
    std::array<engine::Ref<engine::RectTransform>, 3> pathDesLines;
    engine::Ref<engine::RectTransform> currentPosEffect;
    std::array<engine::Ref<engine::ParticleSystem>, 2> currentPosEffects;
    std::array<engine::Color, 7> currentPosEffectColors{};

    // ---- rooms and enemies ----
    std::vector<int32_t> canSpawnEnemyIdxList;
    std::vector<int32_t> canSpawnEnemyIdxList2;
    std::vector<int32_t> canSpawnBossIdxList;
    std::array<int32_t, 10> bossIdx{};
    std::vector<int32_t> canSpawnRandomBossIdxList;
    std::vector<int32_t> canSpawnRandomBossIdxList2;
    int32_t randomStageBossIdx = 0;
    int32_t randomStageBossIdx2 = 0;
    std::array<int32_t, kSpots> map21Check{};
    std::array<engine::Vector3, kSpots> map21Pos{};
    std::array<const engine::Prefab*, 3> obstaclePrefabs{};
    std::array<const engine::Prefab*, 3> waterPrefabs{};
    const engine::Prefab* trapPrefab = nullptr;
    const engine::Prefab* encountStagePrefab = nullptr;
    engine::Ref<StageInfo> catMerchantStageInfo;
    engine::Ref<StageInfo> devilStageInfo;
    int32_t spawnEnemyCount = 3;
    // The node type of each built ordinary floor (by floor), so that later steps read what the floor holds.
    std::map<int32_t, int32_t> floorNodeTypes;

    // ---- the stage core's operations ----
    void IsClearStage() override;
    void DropItem(const engine::Vector3&) override {}
    void SetStageUI() override;
    engine::Routine MoveToNextStageCoroutine() override;
    void OpenGate() override;
    void SetEnemyStatusFactor() override;
    int32_t GetSummonEnemyDamage() override;
    int32_t GetSummonEnemyHp() override;
    void ExitChapter_Ready() override;
    void ExitChapter_Server() override;
    engine::Routine PlayerSpawnCoroutine() override;

    // ---- the tower's own ----
    float GetMaxHpPercentFactor() override;
    void AddTempTopPoint(int32_t value) override;
    int32_t CurrentFloor() const override { return currentStage; }
    int32_t TowerPoints() const override { return TopPoint; }
    bool HeroSkinEffect2() const override { return heroSkinEffect2; }
    void SetHeroSkinEffect2(bool on) override { heroSkinEffect2 = on; }
    // The entrance trigger of a room, and the boss room's path portal.
    void StartStage();
    void OnPath();
    // The node type of an ordinary floor of the chosen path (0 for a boss floor or an unknown floor).
    int32_t NodeTypeOfFloor(int32_t floor) const;
    // Whether the current floor's merchant sells at the sale prices.
    bool IsSaleFloor() const { return NodeTypeOfFloor(currentStage) == tower_rules::kSaleMerchant; }

    // ---- the path map ----
    void InitPath() override;
    void SelectPath(int32_t pathIdx);
    void TouchOpenPath();
    void OffPathButtons();
    void SetCurrentPathNodeSize(bool isSelect) override;
    void SetCurrentPosEffect() override;
    engine::Vector2 GetCurrentNodePos() const;
    // The atlas-23 sprite the floor strip's slot shows (-1: the blank sprite).
    int32_t StripSprite(int32_t slot) const;

    // ---- rooms ----
    void InitEventModeBoss();
    void LoadBossStage_Event();
    // The room template of a section boss (the straight tower numbers its bosses otherwise).
    virtual std::string BossPathOf(int32_t bossId) const { return tower_rules::BossRoomPath(bossId); }
    virtual void InstantiatePath(int32_t startStage);
    void InstantiateStage(int32_t floor, bool isEliteStage);
    void SpawnEnemy(bool isEliteStage);
    void SetEnemyMap_21(int32_t enemyIdx);
    const engine::Prefab* EnemyPrefab(int32_t id);
    // The slot of a room: floor mod 10, 10 for a section's boss room.
    static int32_t SlotOfFloor(int32_t floor) { return floor % 10 == 0 && floor > 0 ? 10 : floor % 10; }

    // ---- the result ----
    // Applies the result reply's code (also the tests' way in).
    void ApplyTopResult(const std::string& code);
    int32_t SubmittedFloor() const { return submittedFloor_; }
    // The result panel's tower lines: the new record's rank (a medal for 1 to 3), the raid tokens, the time.
    void OnNewRecordText(int32_t rank);
    engine::Ref<engine::GameObject> newRecordObject;
    engine::Ref<engine::Image> newRecordMedal;
    std::vector<std::shared_ptr<engine::Sprite>> newRecordMedalSprites;
    engine::Ref<engine::Text> newRecordText;
    engine::Ref<engine::Text> resultTokenText;
    engine::Ref<engine::Text> resultTimeText;
    int32_t GrantedRaidTokens() const { return grantedTokens_; }

protected:
    void Awake() override;
    void Start() override;
    void OnDestroy() override;
    // A kill's balls carry tower points (as their gold) and in-run experience.
    ExpBallValue ExpBallValueOf(bool isBoss, bool first, bool reused) override;
    // Whether an accepted result grants raid tokens (the straight tower's do not).
    virtual bool GrantsRaidTokens() const { return true; }
    // The tower has no chapter arena but brings the hero in itself when play begins.
    bool HasHeroEntry() const override { return true; }
    void OnNextStage();
    void StopHero();
    StageInfo* BossRoomOf(int32_t bossId);
    void PlaceSlotItems();
    std::map<int32_t, const engine::Prefab*> enemyPrefabCache_;

private:
    void CheckDesignRows();
    void MakePools();
    void SpawnHero();
    void RegisterRun();
    void PlaceBossRoom(StageInfo* room, int32_t statFloor);
    void ApplyRow(EnemyStatus* enemy, int32_t floor, bool half) const;
    void LayoutPaths();
    void SetSlotGate(int32_t slot, const char* trigger);
    StageInfo* PreparedRoom(engine::Ref<StageInfo>& room, const char* name);
    engine::Routine SectionFade();
    void ShowEnemiesLater();
    engine::Routine ShowEnemiesSequence(bool boss);

    int32_t submittedFloor_ = 0;
    int32_t grantedTokens_ = 0;
    bool resultPrepared_ = false;
    bool resultGranted_ = false;
    engine::CoroutineHandle showEnemies_;
};

#pragma once

#include <array>
#include <cstdint>
#include <string>
#include <utility>
#include <vector>

#include "engine/core/coroutine.h"
#include "engine/core/game_object.h"
#include "engine/core/ref.h"
#include "engine/core/resources.h"
#include "engine/math/vector3.h"
#include "game/modes/event/event_rules.h"
#include "game/stage/game_manager.h"

class EnemyStatus;
class Split;
class StageInfo;

// The mode manager of the event stages (scene "Event_Stage"): the melee and ranged events, 30 rooms with
// bosses at 10, 20 and 30 and angels at 5, 15 and 25, and the boss event, 10 boss rooms. The rooms are
// generated while the run goes, three ahead of the hero, and parked until entered; between the rooms
// everything (gates, level-ups, offers, death and revive, the result panel) is the stage core's.
class EventGameManager : public GameManager {
public:
    static constexpr int32_t kEnemyTemplateCount = 103;
    static constexpr int32_t kMaxNormalRooms = 25;

    // The running event manager, or null.
    static EventGameManager* Current();

    // ---- the run ----
    std::array<const engine::Prefab*, kEnemyTemplateCount> enemyPrefabCache{};
    std::vector<int32_t> bossIdx;
    std::vector<int32_t> canSpawnEnemyIdxList;
    std::vector<int32_t> canSpawnBossIdxList;
    engine::Ref<EnemyStatus> tempEnemyStatus;
    engine::Ref<Split> tempSplit;
    std::array<int32_t, 14> map15Check{};
    std::array<int32_t, 17> map21Check{};
    // Slot positions of the two room layouts, where the layout's room stands (`mapPos`[layout]).
    std::array<engine::Vector3, 14> map15Pos{};
    std::array<engine::Vector3, 17> map21Pos{};
    // Two decorations per chapter, shown one per arena half; each carries its gate effects.
    std::vector<engine::Ref<engine::GameObject>> chapterMapDecArr;
    int32_t selectedDifficulty = 0;
    std::array<int32_t, 3> enemyBaseDamage{};
    std::array<int32_t, 3> enemyBaseHp{};
    std::array<int32_t, 3> bossBaseDamage{};
    std::array<int32_t, 3> bossBaseHp{};
    std::array<int32_t, 3> enemyGold{};
    std::array<int32_t, 3> enemyExp{};
    std::array<int32_t, 3> bossGold{};
    std::array<int32_t, 3> bossExp{};
    int32_t meleeGoldFactor = 5;
    int32_t meleeExpFactor = 2;
    float rangeDropPercent = 6.0f;
    std::array<float, 2> bossDropPercent{20.0f, 65.0f};
    std::array<std::array<int32_t, 2>, 3> dropValue{};
    // Three obstacle and three water templates per chapter (chapter c at 3c to 3c + 2), and the trap.
    std::vector<const engine::Prefab*> eventObstaclePrefabs;
    std::vector<const engine::Prefab*> eventWaterPrefabs;
    const engine::Prefab* eventTrapPrefab = nullptr;
    engine::Ref<engine::GameObject> tempObject;
    engine::Vector3 calcPos;
    int32_t spawnEnemyCount = 3;

    // Set when the run cannot be played (no difficulty row, no bosses to draw): the scene goes back to
    // the lobby with the server-error notice instead of starting.
    std::string loadError;

    // ---- the stage core's operations, as the event plays them ----
    void IsClearStage() override;
    void DropItem(const engine::Vector3& _pos) override;
    void SetStageUI() override;
    void MoveToBossStage() override;
    void OpenGate() override;
    void SetEnemyStatusFactor() override;
    int32_t GetSummonEnemyDamage() override;
    int32_t GetSummonEnemyHp() override;
    void ExitChapter_Ready() override;
    void ExitChapter_Server() override;

    // ---- own operations ----
    void InitEventModeBoss();
    void InstanciateStage(int32_t _currentStage);
    void LoadBossStage_Event();
    void SetChapterIdx();
    void SpawnEnemy(int32_t _mapSize);
    void SetEnemyMap_15(int32_t _enemyIdx);
    void SetEnemyMap_21(int32_t _enemyIdx);
    const engine::Prefab* LoadEnemyPrefab(int32_t _enemyIdx);
    void ChangeMap(int32_t _preIdx);
    void SetEliteEnemy();
    void SetBossStatusFactor();
    void MoveToBossStage_Event();
    // Collects one find: type 0 an equipment item (its index returned), 1 and 2 an equipment scroll
    // kind, 3 hero scrolls (the goods counter returned).
    int32_t AcquireItem(int32_t _type, int32_t _value);
    void MoveToAngelStage();
    void MoveToNormalStage();

    event_rules::Kind kind() const { return kind_; }
    // The reply code of the last result request ("" before one came back).
    const std::string& lastResultCode() const { return lastResultCode_; }
    // The inventory was reloaded after an accepted result that gave no first index for its items.
    bool inventoryReloadAsked() const { return inventoryReloadAsked_; }

protected:
    void Awake() override;
    void Start() override;
    void OnDestroy() override;

    // The section's kill values on the first ball, in-run experience by the event's kind.
    ExpBallValue ExpBallValueOf(bool isBoss, bool first, bool reused) override;
    // The room change: rooms are built at full black instead (three ahead), the left room's gate effects
    // go with its gate, every ball still out is withdrawn, and the rooms follow the event's kinds.
    void PrepareRoomAhead() override {}
    void LeaveRoom(int32_t r) override;
    void EnterRoomOf(int32_t r) override;
    void RoomStarted(int32_t) override {}
    // The result: the kind's goods, the event's missions and achievements, its special tokens.
    void CreditResult(const RunResultReply& reply, PlayerInfo& player, RunCredit credit) override;
    void CountRunProgress(RunCredit& credit, const PlayerInfo& player, bool tutorial) const override;
    std::pair<int32_t, int32_t> SpecialTokensOf(int32_t dailyBefore) const override;

private:
    void MakePools();
    void FillSectionValues();
    void SpawnHero();
    void StartRequestReply(const std::string& code);
    void ParkRoom(StageInfo& room);
    void PlaceEnemyAt(int32_t enemyIdx, const engine::Vector3& at);
    void DecorateRoom(StageInfo& room, int32_t buildNumber, int32_t layout);
    int32_t ChapterOfSection(int32_t section) const;
    std::string BossRoomPath(int32_t boss) const;
    void EnterRoom(StageInfo& room);
    void OpenBossBar(const StageInfo& room);
    void SetEventGateLook(int32_t slot, bool boss);
    void ShowEventGateEffects(int32_t slot, bool shown);
    void CloseLeftRoom(int32_t enteredRoom);
    void PrepareResult();

    event_rules::Kind kind_ = event_rules::Kind::Melee;
    // The boss number each entry of `bossStageInfos` was loaded for.
    std::vector<int32_t> bossRoomNumbers_;
    int32_t normalRoomsBuilt_ = 0;
    bool resultPrepared_ = false;
    bool inventoryReloadAsked_ = false;
    std::string lastResultCode_;
};

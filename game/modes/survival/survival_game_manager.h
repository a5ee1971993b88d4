#pragma once

#include <array>
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/coroutine.h"
#include "engine/core/game_object.h"
#include "engine/core/ref.h"
#include "engine/math/vector3.h"
#include "game/account/backend/http_client.h"
#include "game/account/record/borrowed_hero.h"
#include "game/enemies/survival/survival_run.h"
#include "game/foundation/sound/stage_music.h"
#include "game/modes/survival/survival_rules.h"
#include "game/stage/game_manager.h"
#include "game/stage/ui/side_story_mode.h"

namespace engine {
class Animator;
class AudioClip;
class Material;
class Prefab;
class Text;
class Transform;
}  // namespace engine

class SurvivalDropBox;
class SurvivalEnemyStatus;
class SurvivalExpBall;
class SurvivalSubStoryManager;
class TrailMaker;

// The survival side story's mode manager: the fixed hero 13 at star 0 without a skin against an endless,
// pooled horde that a spawn loop feeds every 3 s and that grows at each minute of a counted run clock,
// with a wave at each minute mark. After the fifth minute and a last wave, the run moves to the boss
// arena once the field is empty; the boss's death ends the run as cleared, which earns skin 22 once.
// The player's own hero and hero 13's skin and star are borrowed for the scene and put back whatever way
// it is left. The run keeps no mid-run save.
class SurvivalGameManager : public GameManager,
                            public BorrowedHero,
                            public SurvivalStageMode,
                            public SurvivalRun,
                            public StageMusic {
public:
    static constexpr int32_t kHero = 13;
    static constexpr int32_t kRewardSkin = 22;
    static constexpr int32_t kStoryIndex = 2;
    static constexpr const char* kHeroPath = "Stage/HeroPrefab/13";
    static constexpr const char* kBossStagePath = "Survival/BossStage";
    static constexpr const char* kStoryPanelPath = "Survival/Sub Story Panel_Stage";
    // The longest the reward request waits for its reply before the record is read again: past the
    // request service's own time limit, so that the one request in flight has ended by then.
    static constexpr float kRewardReplyLimit = HTTPClient::kTimeoutMs / 1000.0f + 2.0f;

    // The running survival manager, or null.
    static SurvivalGameManager* Current();

    // ---- the horde and the pick-ups ----
    const engine::Prefab* survivalEnemyPrefab = nullptr;
    int32_t myToken = 0;
    engine::Vector3 summonPos;
    engine::Vector3 tempDir;
    engine::Ref<engine::Transform> expBallParent;
    const engine::Prefab* survivalExpBallPrefab = nullptr;
    std::vector<engine::Ref<SurvivalExpBall>> survivalExpBalls;
    engine::Ref<engine::Transform> dropBoxParent;
    const engine::Prefab* dropBoxPrefab = nullptr;
    std::vector<engine::Ref<SurvivalDropBox>> survivalDropBoxes;
    std::vector<engine::Ref<SurvivalEnemyStatus>> survivalEnemies;
    const engine::Prefab* expRangePrefab = nullptr;
    engine::Ref<engine::GameObject> playerExpRange;
    float normalSpawnDelay = 3.0f;
    engine::Ref<engine::Transform> trailMakerParent;
    const engine::Prefab* trailPrefab = nullptr;
    std::vector<engine::Ref<TrailMaker>> trailMakers;
    int32_t type1Cnt = 0;
    std::array<std::shared_ptr<engine::Material>, 4> enemyMaterials;
    bool isBossStage = false;

    // ---- the story ----
    engine::Ref<engine::Transform> subStoryParent;
    engine::Ref<SurvivalSubStoryManager> subStoryManager;

    // ---- the music: the run's, the opening timeline's and the closing cut-scene's ----
    std::shared_ptr<engine::AudioClip> mainBGM;
    std::shared_ptr<engine::AudioClip> startTimeLineBGM;
    std::shared_ptr<engine::AudioClip> cutSceneBGM;
    std::shared_ptr<engine::AudioClip> mainBgm() const override { return mainBGM; }

    // ---- the clock and the waves ----
    int32_t gameLevel = 0;
    std::array<int32_t, 10> enemyDamage = survival_rules::kEnemyDamage;
    std::array<int32_t, 10> enemyHp = survival_rules::kEnemyHp;
    std::array<int32_t, 22> requiredExpSurvival = survival_rules::kRequiredExpSurvival;
    engine::Ref<engine::Text> timerText;
    int32_t currentTime = 0;
    float waveSpwanDelay = 0.5f;
    engine::Ref<engine::Animator> waveAnimator;
    // The run was cleared by a player without skin 22 (the result panel shows the reward).
    bool isClearGame = false;
    engine::Ref<engine::GameObject> inputButton;
    std::vector<engine::Ref<engine::GameObject>> clearStoryOffUI;
    // Horde enemies placed since the scene started (waves, loop and giants alike).
    int32_t spawnedCount = 0;

    // ---- the run ----
    void StartSpawn() override;
    void SpawnEnemy(int32_t type, bool isWave);
    void StopSpawnLoop();
    bool IsSpawning() const { return static_cast<bool>(spawnLoop_); }
    void LoadBossStage();
    void MovePlayer();
    int32_t SurvivalToken() const { return myToken; }
    void SurvivalToken(int32_t value) { myToken = value; }
    void AddToken(int32_t value) { myToken += value; }
    // Tokens earned by the run (the clock's pay, survival_rules::TokensEarnedAt), shown as they come.
    void EarnTokens(int32_t value);

    // ---- what the horde asks of the run ----
    void DropBox(float x, float y, float z) override;
    void IsClearStage_Survival(int32_t enemyType) override;
    void PlayerLevelUpSurvival() override;
    TrailMaker* GetTrailMaker() override;
    std::shared_ptr<engine::Material> EnemyMaterial(int32_t type) const override;
    bool IsBossStage() const override { return isBossStage; }

    // ---- the stage core's overridable steps ----
    void DropExp(const engine::Vector3& _pos, bool _isBoss, bool _canValue) override;
    void DropItem(const engine::Vector3&) override {}
    void DropHeart(const engine::Vector3&) override {}
    // The survival kill bookkeeping replaces the room's clear test.
    void IsClearStage() override {}
    void PlayerLevelUp() override { PlayerLevelUpSurvival(); }
    // The run's end also decides the reward shown on the result, which does not wait for the connection
    // check that leads to `ExitChapter_Ready`.
    void EndGame(bool _isRuby) override;
    void ExitChapter_Ready() override;
    void ExitChapter_Server() override;
    engine::Routine PlayerSpawnCoroutine() override;

    // ---- the story panel ----
    void InitSubStoryPanel(int32_t idx) override;
    void OnSubStoryPanel();
    void OffSubStoryPanel() override;
    void OffBossAppearStory() override;
    int32_t SurvivalTokens() const override { return myToken; }
    int32_t BossMaxHp() const override;
    bool IsClearGame() const override { return isClearGame; }
    int32_t ResultRewardSkin() const override { return isClearGame ? kRewardSkin : -1; }

    // The scene's exit: the borrowed record is put back and the lobby loads.
    void ExitChapter_Survival();
    // Puts back the player's hero and hero 13's skin and star (once; later calls do nothing).
    void RestoreRecord();

protected:
    void Awake() override;
    void Start() override;
    void OnDestroy() override;

private:
    void BorrowRecord();
    void SpawnHero();
    void MakeField();
    void PlaceWaveGiant();
    void StartWave(int32_t level);
    void RewardReplied(const std::string& code);
    void SendRunResult(bool cleared);
    void RefreshRecord();
    engine::Routine SpawnLoop();
    engine::Routine RunTimer();
    engine::Routine Wave(int32_t level);
    engine::Routine BossStageTransition();
    engine::Routine LevelUpDisplay();
    engine::Routine RewardReplyLimit();
    bool rewardPending_ = false;
    engine::CoroutineHandle spawnLoop_;
    engine::CoroutineHandle timer_;
    engine::CoroutineHandle transition_;
    engine::CoroutineHandle rewardLimit_;
    engine::CoroutineHandle levelUpDisplay_;
};

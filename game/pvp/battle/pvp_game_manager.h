#pragma once

#include <array>
#include <cstdint>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/behaviour.h"
#include "engine/core/coroutine.h"
#include "engine/core/ref.h"
#include "engine/math/vector2.h"
#include "game/pvp/battle/pvp_game_state.h"
#include "game/pvp/battle/pvp_hero_info.h"

namespace engine {
class AnimatorController;
class GameObject;
class Image;
class Prefab;
class RectTransform;
class Text;
}  // namespace engine
class PvpBuffManager;
class PvpHeroController;
class PvpHeroStatus;
class PvpHpBarManager;
class PvpPlayerInfo;

// The controller of the PvP battle scene and the hub that every PvP component reaches: the battle
// state, the two side records, the per-battle hero table, the round clock, pause and speed, the
// summons and revivals of both sides' queues, and the end of the battle.
class PvpGameManager : public engine::Behaviour {
public:
    using GameState = PvpGameState;

    // The running battle's manager (the scene's game-mode holder keeps it), or null outside a battle.
    static PvpGameManager* Current();

    std::vector<PvpHeroInfo> heroInfos;
    std::vector<int32_t> heroGrade3, heroGrade4, heroGrade5, heroGrade6;
    GameState gameState = GameState::Ready;
    engine::Ref<PvpBuffManager> buffManager;
    engine::Ref<engine::GameObject> gameResultDelayPanel;
    engine::Ref<PvpPlayerInfo> myPlayerInfo;
    engine::Ref<PvpPlayerInfo> otherPlayerInfo;
    float currentTime = 0.0f;
    const engine::Prefab* emptyHeroTemplate = nullptr;
    const engine::Prefab* deathEffectTemplate = nullptr;
    const engine::Prefab* selectedHeroBuffEffect = nullptr;
    std::array<std::shared_ptr<const engine::AnimatorController>, 4> weaponAnimationControllers;
    engine::Ref<engine::RectTransform> timerRectTransfom;
    engine::Ref<PvpHpBarManager> pvpHpBarManager;
    engine::Ref<engine::Text> myCastleHpText, otherCastleHpText;
    engine::Ref<engine::RectTransform> myCastleHpRect, otherCastleHpRect;
    engine::Ref<engine::Text> roundText;
    int32_t currentRound = 1;
    engine::Ref<engine::GameObject> timeLine;
    engine::Ref<engine::GameObject> startVsUI, finalRoundUI, timeOutUI;
    std::vector<engine::Ref<engine::GameObject>> canvasPanels;
    std::vector<engine::Ref<engine::GameObject>> endOffCanvasPanels;
    std::array<engine::Ref<engine::Text>, 2> startPlayerNameTexts, playerNameTexts;
    std::array<engine::Ref<engine::Image>, 2> startPlayerTierImage, playerTierImages;
    engine::Ref<engine::GameObject> pausePanel;
    engine::Ref<engine::GameObject> exitGamePanel;
    engine::Vector2 calcVec2;
    engine::Ref<PvpHeroController> tempHeroController;
    engine::Ref<PvpHeroStatus> tempHeroStatus;
    std::map<int32_t, int32_t> heroDamgeValue;
    float playTime = 0.0f;
    int32_t gameType = -1;
    int32_t myUsedGold = 0;
    int32_t otherUsedGold = 0;
    float preTimeScale = 1.0f;
    bool isOnPausePanel = false, isOnPauseExitPanel = false, isOnPauseBuffDetailPanel = false;
    bool isOnBuffDetailPanel = false, isOnHeroDetailPanel = false, isOnSkillDetailPanel = false;
    bool a = false;
    // The result screen comes with the result request; until then the battle records that it is due.
    bool resultPanelOpened = false;

    // Called by the intro cut-scene.
    void OnStartUI();
    void EndTimeLine();
    void OnBuffPanel();
    void OnHeroBuffPanel();
    void StartDelayTimer();
    engine::Routine StartDelaySequence();
    void EndHeroBuffSelect();
    void OnFinalRoundUI();
    void OnTimeOutUI();
    void DeadHero(PvpHeroStatus& hero, bool isMine);
    virtual void OpenPausePanel();
    virtual void OffPausePanel();
    void OnExitGamePanel();
    void TouchPauseButton();
    void TouchSpeedButton();
    virtual void EndGame(int32_t type);
    void UpdateCastleHpUI(bool isMine);
    // The enemy unit nearest to `target` within squared distance 10, or null.
    PvpHeroStatus* GetMinDistanceEnemy(bool isMine, const PvpHeroStatus& target) const;

    // The side of a unit and the other side.
    PvpPlayerInfo* Side(bool isMine) const;
    PvpPlayerInfo* OtherSide(bool isMine) const { return Side(!isMine); }
    int32_t HeroCount() const { return static_cast<int32_t>(heroInfos.size()); }

    // One frame of the clock (the per-frame hook runs it with the scaled frame time).
    void AdvanceClock(float deltaTime);
    // The back key.
    void BackKey();

    // Builds the per-battle tables (the creation hook runs it). False, with `setUpError` naming the
    // table and column, when "PVP_Character_Info" is missing or unreadable.
    bool SetUp();
    std::string setUpError;

protected:
    void Awake() override;
    void Start() override;
    void Update() override;
    void OnDestroy() override;

public:
    void OnApplicationFocus(bool hasFocus) override;

protected:
    virtual void SummonHero(bool isMine);
    void RoundTick();

private:
    engine::Routine EndResultPanelDelay();
    engine::Routine TimeOutAniDelay();
    void OpenResultPanel();
    bool roundEndedThisFrame_ = false;
};

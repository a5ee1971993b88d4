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
class Animator;
class AnimatorController;
class Button;
class Sprite;
class Transform;
class GameObject;
class Image;
class Prefab;
class RectTransform;
class Text;
}  // namespace engine
class PvpBuffButton;
class PvpBuffDetailPanel;
class PvpBuffManager;
class PvpSkillBuffDetailPanel;
class PvpHeroArrow;
class PvpHeroMagicBall;
class PvpHeroController;
class PvpHeroStatus;
class PvpGameResultPanel;
class PvpHeroDetailPanel;
class PvpHeroSlot;
class PvpPausePanel;
class PvpHpBarManager;
class PvpPlayerAI;
class PvpPlayerInfo;
class PvpSkillSlot;
class PvpSummonSlot;

// The controller of the PvP battle scene and the hub that every PvP component reaches: the battle
// state, the two side records, the per-battle hero table, the round clock, pause and speed, the
// summons and revivals of both sides' queues, and the end of the battle.
class PvpGameManager : public engine::Behaviour {
public:
    using GameState = PvpGameState;

    // The running battle's manager (the scene's game-mode holder keeps it), or null outside a battle.
    static PvpGameManager* Current();

    std::vector<PvpHeroInfo> heroInfos;
    // The draw tables of the player's side and the running sums of the one in use.
    std::array<std::array<float, 5>, 6> heroDrawPrecent{};
    std::array<float, 5> currentDrawPercent{};
    std::vector<int32_t> heroGrade3, heroGrade4, heroGrade5, heroGrade6;
    GameState gameState = GameState::Ready;
    engine::Ref<PvpBuffManager> buffManager;
    engine::Ref<PvpBuffDetailPanel> buffDetailPanel;
    engine::Ref<PvpSkillBuffDetailPanel> skillDetailPanel;
    // The two chosen buffs of each side: element 0 the first choice, 1 the second.
    std::array<engine::Ref<PvpBuffButton>, 2> myBuffButtons, otherBuffButtons;
    engine::Ref<engine::GameObject> gameResultDelayPanel;
    engine::Ref<PvpGameResultPanel> gameResultPanel;
    engine::Ref<PvpPlayerAI> pvpPlayerAI;
    // The draw row (hero face and battle-skill face of each slot) and the summon-queue row.
    std::vector<engine::Ref<PvpHeroSlot>> drawHeroSlots;
    std::vector<engine::Ref<PvpSkillSlot>> drawSkillSlots;
    engine::Ref<engine::Transform> summonSlotsParent;
    const engine::Prefab* summonSlotTemplate = nullptr;
    std::vector<engine::Ref<PvpSummonSlot>> summonSlots;
    // The economy's labels and buttons.
    std::vector<engine::Ref<engine::Text>> heroDrawPercentTexts;
    engine::Ref<engine::Image> levelImage;
    std::vector<std::shared_ptr<engine::Sprite>> levelSprites;
    engine::Ref<engine::Text> levelUpGoldText, goldText, goldPerRoundText, changeSlotGoldText;
    std::array<engine::Ref<engine::Button>, 3> attackTypeUpgradeButtons;
    std::array<engine::Ref<engine::Text>, 3> attackTypeUpgradeLevelTexts, attackTypeUpgradeGoldTexts;
    std::array<engine::Ref<engine::GameObject>, 4> levelUpEffects;
    std::vector<std::shared_ptr<engine::Sprite>> attackTypeSprites, slotBackgroundSprites;
    engine::Ref<engine::Button> gameResultExitButton;
    engine::Ref<engine::GameObject> recheckConnectPanel;
    engine::Ref<engine::Button> recheckConnectButton;
    engine::Ref<PvpPlayerInfo> myPlayerInfo;
    engine::Ref<PvpPlayerInfo> otherPlayerInfo;
    float currentTime = 0.0f;
    const engine::Prefab* emptyHeroTemplate = nullptr;
    const engine::Prefab* deathEffectTemplate = nullptr;
    const engine::Prefab* selectedHeroBuffEffect = nullptr;
    // The effect hero buff 7 puts on the unit it speeds up.
    const engine::Prefab* heroBuff7Effect = nullptr;
    const engine::Prefab* GetHeroBuff7Effect() const { return heroBuff7Effect; }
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
    engine::Ref<PvpPausePanel> pausePanel;
    engine::Ref<PvpHeroDetailPanel> detailPanel;
    engine::Ref<engine::GameObject> exitGamePanel;
    engine::Vector2 calcVec2;
    engine::Ref<PvpHeroController> tempHeroController;
    engine::Ref<PvpHeroStatus> tempHeroStatus;
    // The projectile pools: two arrow looks (the second for heroes 16 and 21) and two magic balls (the
    // second for hero 14). They only grow; a projectile marks itself free when it is done.
    const engine::Prefab* arrowTemplate = nullptr;
    const engine::Prefab* arrowTemplate_16 = nullptr;
    const engine::Prefab* magicBallTemplate = nullptr;
    const engine::Prefab* magicBallTemplate_14 = nullptr;
    std::vector<engine::Ref<PvpHeroArrow>> heroArrowList, heroArrowList_16;
    std::vector<engine::Ref<PvpHeroMagicBall>> heroMagicBallList, heroMagicBallList_14;
    engine::Ref<PvpHeroArrow> tempArrow;
    engine::Ref<PvpHeroMagicBall> tempMagicBall;
    std::map<int32_t, int32_t> heroDamgeValue;
    float playTime = 0.0f;
    int32_t gameType = -1;
    int32_t myUsedGold = 0;
    int32_t otherUsedGold = 0;
    float preTimeScale = 1.0f;
    // The speed button's icon: sprite 0 at the normal speed, 1 at 1.5, and its turning animation, whose
    // float "RotateSpeed" follows the speed.
    engine::Ref<engine::Image> speedImage;
    std::array<std::shared_ptr<engine::Sprite>, 2> speedSprits;
    engine::Ref<engine::Animator> speedIconAnimation;
    bool isOnPausePanel = false, isOnPauseExitPanel = false, isOnPauseBuffDetailPanel = false;
    bool isOnBuffDetailPanel = false, isOnHeroDetailPanel = false, isOnSkillDetailPanel = false;
    bool a = false;
    // The result screen comes with the result request; until then the battle records that it is due.
    bool resultPanelOpened = false;

    // Called by the intro cut-scene.
    void OnStartUI();
    virtual void EndTimeLine();
    void OnBuffPanel();
    void OnHeroBuffPanel();
    void StartDelayTimer();
    engine::Routine StartDelaySequence();
    void EndHeroBuffSelect();
    // The player's choice `buffIdx` on its buff button `slotIdx` and in the pause screen.
    void SetMyHeroBuffUI(int32_t slotIdx, int32_t buffIdx);
    void SetMyDevilBuffUI(int32_t slotIdx, int32_t buffIdx);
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

    // A free projectile of a pool (a new one from the template when none is free), marked in use; null
    // when the pool has no template.
    PvpHeroArrow* GetArrow();
    PvpHeroArrow* GetArrow_16();
    PvpHeroMagicBall* GetMagicBall();
    PvpHeroMagicBall* GetMagicBall_14();

    // ---- the player's economy: prices, the draw row, the summon queue, level-ups, re-rolls, upgrades ----
    int32_t GetSummonGold(int32_t heroIdx, int32_t heroGrade) const;
    bool CanSummonHero(int32_t heroIdx, int32_t heroGrade) const;
    void AddSummonQueue(int32_t heroIdx, int32_t heroGrade);
    void InitSummonSlot(int32_t heroIdx, int32_t star);
    void UpdateSlot(int32_t heroIdx);
    void UpdateDrawSlots();
    void UpdateHeroSlot_Empty(int32_t slotIdx);
    void TouchLevelUpButton();
    void TouchChangeHeroSlotButton();
    void TouchAttackTypeUpgrade(int32_t type);
    bool CanUseSkill(int32_t slotIdx, int32_t skillGrade, bool isMine) const;
    void UseSkill(int32_t slotIdx, bool isMine);
    void UpdateGoldUI();
    void UpdateRoundGoldUI(int32_t tempLevel);
    void UpdateLevelUpGoldUI();
    void UpdateChangeSlotGoldUI();
    void UpdateAttackTypeUpgradeButton();
    void UpdateAttackTypeUpgradeUI();
    void UpdateDrawPercentUI();
    virtual void OpenDetailPanel(int32_t heroIdx);
    virtual void OpenSkillDetailPanel(int32_t skillIdx);
    // The tutorial battle's skill step, cued by the skill clip of its first hero; a normal battle has
    // none.
    virtual void StartSkillTutorial() {}

    // ---- the result and leaving ----
    void CheckConnect_Server();
    void ExitStage_Server();
    void ExitPvpStage();
    void ExitStage();
    // The connection-lost screen's retry: hides the screen and checks again.
    void RetryConnect();
    // The reply of the last result request ("" while none has come).
    std::string resultReply;
    // Seconds the result request may go unanswered before the retry screen is offered.
    static constexpr float kResultReplyLimit = 10.0f;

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
    // The heroes of "PVP_Character_Info" into `out`; the table's fault (naming its row and column), or
    // empty. TableFault reads it for the start-up check of the design tables.
    static std::string ReadHeroInfos(std::vector<PvpHeroInfo>& out);
    static std::string TableFault();

protected:
    void Awake() override;
    void Start() override;
    void Update() override;
    void OnDestroy() override;

public:
    void OnApplicationFocus(bool hasFocus) override;

protected:
    virtual void SummonHero(bool isMine);
    // The tutorial's opening work, run by the first frame just before the loading panel is finished.
    virtual void OpeningBeforeLoaded() {}
    // The side's hero 20, while its war cry runs, weakens the enemy units summoned meanwhile too.
    void RenewHero20Debuff(bool isMine);
    void RoundTick();

private:
    void RecomputeDrawPercent();
    void ShowDrawPercent(int32_t tableIdx);
    void DrawSlot(size_t slotIdx);
    void MarkSlotsShowing(int32_t heroIdx);
    void OfferRetry();
    engine::Routine ResultReplyWatch(int32_t request);
    int32_t resultRequests_ = 0;
    engine::Routine EndResultPanelDelay();
    engine::Routine TimeOutAniDelay();
    void OpenResultPanel();
    bool roundEndedThisFrame_ = false;
};

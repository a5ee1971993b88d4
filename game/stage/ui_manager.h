#pragma once

#include <array>
#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "engine/core/behaviour.h"
#include "engine/core/coroutine.h"
#include "engine/core/game_object.h"
#include "engine/core/ref.h"
#include "engine/math/vector2.h"
#include "engine/math/vector3.h"

namespace engine {
class Animator;
class Button;
class Image;
class RectTransform;
class Sprite;
class Text;
}  // namespace engine

class AcquireGoodsSlot;
class DevilCollider;
class EncountStageTimer;
class BossHpBar;
class PlayerController;
class PopupFade;
class RaidSkillPanelManager;
class StageExplainPanel;
class StagePausePanel;
class StageStoryPlayer;
class StoryNpcController;

// The in-stage interface of every stage scene but PvP: the head-up display (level bar, the run's currency
// counter, boss bar, controls), the in-stage panels and the flags by which the rest of the stage knows
// that the world must stand still. Also the device's back key.
class UIManager : public engine::Behaviour {
public:
    static UIManager* instance;

    engine::Ref<engine::RectTransform> canvasRT;
    engine::Ref<engine::RectTransform> hudCanvesRT;

    // ---- level bar ----
    engine::Ref<engine::GameObject> playerLevelUI;
    engine::Ref<engine::Text> playerLevelText;
    engine::Ref<engine::RectTransform> expRect;
    engine::Vector2 expSize{800.0f, 64.0f};

    // ---- offers and the boss bar ----
    engine::Ref<engine::GameObject> SkillSelectPanel;
    engine::Ref<engine::GameObject> angelPanel;
    engine::Ref<engine::GameObject> devilPanel;
    engine::Ref<engine::GameObject> catMerchantPanel;
    engine::Ref<engine::GameObject> rouletteBoxPanel;
    engine::Ref<engine::GameObject> bossHpBar;
    engine::Ref<BossHpBar> bossHp;
    engine::Ref<engine::GameObject> joystickPanel;
    engine::Ref<PlayerController> playerCtrl;

    // ---- freeze and panel flags ----
    // A modal in-stage panel is up: enemies, traps, spawning and the hero stand still.
    bool OnUIPanel = false;
    bool isOnPausePanel = false;
    bool isOnExitGamePanel = false;
    engine::Ref<engine::GameObject> exitGamePanel;
    bool isOnRubyPanel = false;
    bool canEscapeInput = true;
    engine::Ref<engine::GameObject> ultimateWarningText;
    engine::Ref<engine::Text> acquiredUserGoldText;
    bool canOpenPause = true;
    bool isStoryBossStop = false;
    bool isOnExpalinPanel = false;

    // ---- result panel ----
    engine::Ref<engine::GameObject> exitButton;
    engine::Ref<engine::GameObject> gameResulDelayBlockPanel;
    engine::Ref<engine::GameObject> gameResultPanel;
    engine::Ref<engine::RectTransform> gameResultStageRectTransfom;
    engine::Ref<engine::Text> gameResultStageText;
    engine::Ref<engine::Text> gameResultChapterText;
    engine::Ref<engine::RectTransform> gameResultLevelRectTransfom;
    engine::Ref<engine::Text> gameResultLevelText;
    engine::Ref<engine::Image> gameResultLevelSlider;
    std::vector<engine::Ref<AcquireGoodsSlot>> acquireGoodsSlots;
    engine::Ref<engine::GameObject> eventGoodsSlot;
    engine::Ref<engine::Text> eventGoodsSlotText;
    engine::Ref<engine::Image> eventGoodsSlotImage;
    engine::Vector3 scaleDelta{0.045f, 0.045f, 0.0f};
    float uiDelay = 0.2f;
    engine::Ref<engine::GameObject> rubyResurrectionPanel;
    engine::Ref<engine::Image> rubyResurrectionTimeImgae;
    engine::Ref<engine::Animator> rubyResurrectionAnimator;
    std::shared_ptr<engine::Sprite> goldSprite;
    std::shared_ptr<engine::Sprite> expSprite;
    engine::Ref<PopupFade> userLevelUpPanel;
    engine::Ref<engine::GameObject> goldUpGO;
    engine::Ref<engine::GameObject> userLevelMax;
    std::shared_ptr<engine::Sprite> EventTokenSprite;
    int32_t tempSnowCount = 0;
    engine::Ref<engine::Button> dashButton;
    engine::Ref<engine::Transform> banPanelParent;
    engine::Ref<StagePausePanel> stagePausePanel;
    engine::Ref<StageExplainPanel> stageExplainPanel;
    int32_t calcUserLevel = 0;
    int32_t calcUserExp = 0;
    int32_t caclUserGold = 0;
    // The raid's result: one slot per picked hero (portrait, names, damage, the mark of the hero who
    // dealt the most), the total damage and the rewards it brings.
    engine::Ref<engine::GameObject> raidResultPanel;
    std::array<engine::Ref<engine::Image>, 3> raidResultHeroImages;
    std::array<engine::Ref<engine::GameObject>, 3> raidResultSlotParent;
    std::array<engine::Ref<engine::GameObject>, 3> raidResultSlots;
    std::array<engine::Ref<engine::Text>, 3> raidHeroFirstNameTexts;
    std::array<engine::Ref<engine::Text>, 3> raidHeroLastNameTexts;
    std::array<engine::Ref<engine::Text>, 3> raidResultDamageTexts;
    engine::Ref<engine::Text> raidResultTotalDamageText;
    engine::Ref<engine::Text> raidResultTokenText;
    engine::Ref<engine::Text> raidResultRubyText;
    // Says how many of the rubies are the first-ranking bonus; hidden when none are.
    engine::Ref<engine::Text> raidResultBonusText;
    std::array<engine::Ref<engine::GameObject>, 3> raidMvps;
    // The raid tokens and rubies a total damage brings (before the first-ranking bonus).
    struct RaidReward {
        int64_t tokens = 0;
        int64_t rubies = 0;
    };
    static RaidReward RaidResultReward(int64_t totalDamage);
    // The rubies a player without a raid ranking yet gets on top of a result's reward.
    static constexpr int64_t kRaidFirstRankingRubies = 1000;
    // Fills and shows the raid's result and the exit button.
    void ShowRaidResult();
    // Writes the raid's reward figures: what the result paid once the backend took it, until then what
    // it will pay.
    void ShowRaidReward();
    // The rooms the result panel reported when it opened.
    int32_t resultRooms = 0;
    // The result sequence has shown its last step (the exit button).
    bool isResultShown = false;

    // ---- chapter story panels ----
    // The panel, the story player on it (set by the scene) and its touch panel; the story figures of the
    // chapter, created on first use.
    engine::Ref<engine::GameObject> storyPanel;
    StageStoryPlayer* storyManager = nullptr;
    engine::Ref<engine::GameObject> storyInputPanel;
    engine::Ref<StoryNpcController> storyNPC;
    static constexpr const char* kStoryNpcPath = "Stage/StageStoryNPC";
    // The part shown (unset while no chapter story is up).
    std::optional<int32_t> storyPanelIdx;
    std::optional<int32_t> dungeonStoryIdx;
    std::optional<int32_t> survivalStoryIdx;
    // Shows part idx of the chapter's story (0 the run start, 1 the boss appearance, 2 the chapter clear):
    // the world stands still while it is told.
    void OnStoryPanel(int32_t idx);
    // The story player's end of part idx (its last line or its skip): the run begins (0), the boss fight
    // resumes (1) or the run ends (2).
    void OffStoryPanel(int32_t idx);
    // The side stories' panels: the dungeon (0 the arrival, 1 the boss room, 2 the boss's middle story,
    // 4 the boss clear) and survival (0 the arrival, 1 the boss stage, 2 the clear); their story players
    // close them with the same part.
    void OnStoryPanel_Dungeon(int32_t idx);
    void OffStoryPanel_Dungeon(int32_t idx);
    void OnStoryPanel_Survival(int32_t idx);
    void OffStoryPanel_Survival(int32_t idx);

    // ---- level-up skill choice ----
    // The panel's animator (trigger "On" plays its opening, whose end makes the offers selectable), the
    // level-up heading, the reroll button, and the flash naming a taken skill.
    engine::Ref<engine::Animator> skillSelectAnimator;
    engine::Ref<engine::GameObject> skillLevelUpImgae;
    engine::Ref<engine::Button> skillResetButton;
    engine::Ref<engine::Text> selectedSkillText;
    engine::Ref<engine::Animator> selectedSkillTextAnimator;
    std::string acquiredS;
    // Opens the choice: with `_hasSaveData` the offers already on the buttons (a resumed run), else three
    // fresh ones. No choice in a mode's last room; while another panel is up the request waits and then
    // opens with a fresh roll.
    void OnSkillSelectPanel(bool _hasSaveData);
    // The run save hands over the offers of a choice that was open.
    void LoadSelectedSkillIdx(int32_t skill0, int32_t skill1, int32_t skill2);
    // Closes the choice after skill `_skillIdx` was taken, then the extra pick or the mode's follow-up.
    void OffSkillSelectPanel(int32_t _skillIdx);
    // Shows the reroll button exactly while a ticket is held and the offer was not rerolled.
    void OnSkillResetButton();
    void OffSkillResetButton();
    // Whether a mode in its room (or dungeon node) offers no level-up choice.
    static bool IsChoiceLessRoom(int32_t mode, int32_t room, bool dungeonBossNode);

    // ---- HUD ----
    // The shared step of every modal panel opening: the world freezes and the hero stands idle.
    void SetPlayerCannotMove();
    // Opens a modal panel through the opening rule: while another modal panel is up (and `panel` is not
    // the one showing) the request waits frame by frame and is made again once the screen is free.
    void RequestModalPanel(const engine::Ref<engine::GameObject>& panel, std::function<void()> open);
    void UpdatePlayerExeBar(float _value);
    void UpdatePlayerExpBarSurvival(float _value);
    // The in-run experience bar from the hero's experience and its level's need.
    void UpdateExpBar(int32_t current, int32_t required);
    void OnPlayerLevelUI();
    void OffPlayerLevelUI();
    bool isPlayerLevelUIShown = false;
    void UpdateAcquiredUserGoldText();
    void OnJoystickPanel();
    void OffJoystickPanel();
    void OnJoyStickPanel() { OnJoystickPanel(); }
    bool isJoyStickPanelShown = false;
    void OnDashButton();
    void OffDashButton();
    void SetUltimateWarningText();
    void InitNewHero();
    engine::Ref<engine::Image> ultimateBackgroundImgae;
    engine::Ref<engine::Animator> concentrationLineAnimator;
    engine::Ref<engine::GameObject> bossAppearEffect;
    engine::Ref<engine::RectTransform> bossAppearImage;
    engine::Ref<engine::Text> bossAppearName;
    engine::Ref<engine::Animator> playerDamagedEffectAnimator;
    engine::Ref<engine::Image> playerDamagedOutLineImage;
    std::vector<std::shared_ptr<engine::Sprite>> outLineSprites;
    // The ultimate's cut-in (nothing while cut-scenes are switched off).
    void PlayUltimateUIAni();
    void PlayConcentrationline();
    // The boss-appearance banner of a boss's start delay.
    void PlayBossAppearEffect();
    void OffBossAppearEffect();
    void OnRaidBossAppear();
    // The screen-edge flash of a hit: 0 an ordinary hit, 1 a slowing one.
    void PlayPlayerDamagedEffect(int32_t _idx);

    // ---- boss bar ----
    void OnBossHpBar(int32_t maxHp);
    void UpdateBossHpBar(int32_t hp);
    void OffBossHpBar();
    bool isBossHpBarShown = false;
    int32_t bossHpBarMax = 0;
    int32_t bossHpBarValue = 0;

    // ---- pause, exit confirmation, explanation ----
    void OnPausePanel();
    void OffPausePanel();
    void OnExitGamePanel();
    void OffExitGamePanel();
    void OnExpalinPanel(int32_t _type, int32_t _idx);
    void OffExpalinPanel();

    // ---- result ----
    // Starts the result sequence after 1 s (`_isRuby`) or 3 s.
    void OnGameResultPanel(bool _isRuby);
    // The rooms the result panel reports: the room in play counts only when it was cleared; never below 0.
    static int32_t RoomsReached(int32_t currentStage, bool cleared);
    // The event tokens of a result for the rooms label value R, before the day's cap.
    static int32_t ResultEventTokens(int32_t mode, int32_t rooms);
    // The level bar's width and label for the bar fraction and hero level ("" keeps the label).
    static float ExpBarWidth(float value, int32_t level, int32_t maxLevel);
    static std::optional<std::string> ExpBarLabel(int32_t level, int32_t maxLevel);

protected:
    void Awake() override;
    void Update() override;
    void OnDestroy() override;

private:
    void SetExpBar(float value, int32_t maxLevel);
    void BackKey();
    engine::Routine WaitForFreeScreen(engine::Ref<engine::GameObject> panel, std::function<void()> open);
    // A level-up choice asked for while another panel is up: opens with a fresh roll once the screen is
    // free.
    engine::Routine WaitForSkillPanel();
    engine::Routine UltimateWarningSequence();
    engine::Routine GameResultSequence(bool isRuby);
    engine::Routine LevelAnimation();
    engine::Routine GoodsList(bool isLevelUp);
    void ShowGoodsSlot(size_t& next, const std::function<void(AcquireGoodsSlot&)>& init);
    static engine::Routine GrowAndShrink(engine::Ref<engine::RectTransform> rect, engine::Vector3 delta);
    engine::CoroutineHandle ultimateWarning_;
    engine::CoroutineHandle result_;
    bool resultOpened_ = false;

    // ---- offer panels, the selected-skill flash, the encounter timer ----
public:
    // The room's devil (its `devil` is the bargain logic on the devil panel).
    engine::Ref<DevilCollider> devilCollider;
    // Opens at once, without the opening rule.
    void OnAngelPanel();
    // The angel's choice: a skill id, or -1 for the recovery. Records the offer closed.
    void OffAngelPanel(int32_t _skillIdx);
    // Through the opening rule; without `_hasSaveDate` the bargain is rolled when the panel opens.
    void OnDevilPanel(bool _hasSaveDate);
    // The bargain taken (its skill id) or declined (-1): the gate opens and the offer is recorded closed.
    void OffDevilPanel(int32_t _skillIdx);
    void OnCatMerchantPanel();
    void OffCatMerchantPanel();
    void OffCatMerchantPanel_Path();
    void OnRouletteBoxPanel();
    void OffRouletteBoxPanel();
    // The flash naming a taken skill (the level-up choice and the angel's and devil's offers).
    void OnSelectedSkillText(int32_t _skillIdx);
    // The flash's text for a skill name in the table language: the get word first in "EN", last otherwise.
    static std::string SelectedSkillLine(const std::string& language, const std::string& getWord,
                                         const std::string& skillName);
    // The confirmed reroll of the level-up choice (chapter and event runs): new offers, once per offer.
    void ResetSkill();
    engine::Ref<engine::Transform> encountStageTimerParent;
    engine::Ref<EncountStageTimer> encountStageTimer;
    // The encounter room's countdown on the HUD, made from its template on first use.
    void OnEncountTimerUI();
    void OffEncountTimerUI();

    // ---- mode panels: the tower path map and the raid's panels ----
public:
    engine::Ref<engine::GameObject> topPathPanel;
    engine::Ref<engine::Text> pathDesStageText;
    engine::Ref<engine::Image> pathHeroImage;
    engine::Ref<engine::RectTransform> pathHpBarRect;
    engine::Ref<engine::RectTransform> pathManaBarRect;
    engine::Ref<engine::Text> pathHpText;
    engine::Ref<engine::Text> pathManaText;
    engine::Ref<engine::Text> pathPointText;
    // The map is open; the back key may close it (not while a path must be chosen).
    bool isOnPathPanel = false;
    bool canOnPathPanel = true;
    // Opens the map: to choose the next path (`_isSelect`), or to look at it.
    void OnTopPathPanel(bool _isSelect);
    void OffTopPathPanel();
    // The next boss floor after floor `currentFloor`.
    static int32_t NextBossFloor(int32_t currentFloor);

    engine::Ref<engine::GameObject> raidSkillPanel;
    engine::Ref<RaidSkillPanelManager> raidSkillPanelManager;
    engine::Ref<engine::Text> totalDamageText;
    engine::Ref<engine::RectTransform> raidTimeRectT;
    std::array<engine::Ref<engine::GameObject>, 3> raidHeroDamages;
    std::array<engine::Ref<engine::Image>, 3> raidHeroImages;
    // The raid skill panel's portrait of the hero in play.
    engine::Ref<engine::Image> raidSkillPanelHeroImage;
    std::array<engine::Ref<engine::Text>, 3> raidHeroDamgeTexts;
    // The raid's skill set choice at each hero's entry; no waiting.
    void OnRaidSkillPanel(bool _hasSaveData);
    void OffRaidSkillPanel();
    // Shows the current hero's portrait on the raid skill panel.
    void SetRaidSkillPanelSpine();
    // The three picked raid heroes' entries (a slot with no pick is hidden) with their damage at 0.
    void InitHeroDamagePanel();
    void UpdateHeroDamage(int32_t _idx, int32_t _dmg);
    void UpdateRaidTotalDamage();
    // The boss time bar: `_value` of its 700-wide length.
    void UpdateRaidBossTime(float _value);
};

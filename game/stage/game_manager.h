#pragma once

#include <array>
#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "engine/core/behaviour.h"
#include "engine/core/coroutine.h"
#include "engine/core/game_object.h"
#include "engine/core/ref.h"
#include "engine/core/resources.h"
#include "engine/math/color.h"
#include "engine/math/vector2.h"
#include "engine/math/vector3.h"
#include "game/account/record/run_credit.h"
#include "game/backend_api/records/run_result_reply.h"
#include "game/battle_core/battle_stage.h"
#include "game/foundation/design_data/enemy_design_records.h"
#include "game/stage/offers/roulette_box.h"
#include "game/stage/run/map_decoration.h"
#include "game/stage/run/run_seed.h"

namespace engine {
class Animator;
class BoxCollider;
class Button;
class Image;
class RectTransform;
class Renderer;
class Sprite;
class Text;
}  // namespace engine

class AcquiredItemSlot;
class AngelCollider;
class DevilCollider;
class DropItemBox;
class EnemySpawnManager;
class EnemyStatus;
class ExpBall;
class FinalStageManager;
class FollowCam;
class HealingBall;
class HeroConditionMsgManager;
class HpCanvasManager;
class JoyStick;
class PlayerController;
class PlayerInfo;
class RouletteBoxCollider;
class StageInfo;
class TopCatMerchantCollider;

// The stage-mode manager of a chapter run and the base of every other mode's manager: the run's state,
// its rooms in the two arena halves, the room strip, the gates, the drops and the in-run levels. The
// scene wires the arena's objects into it; a scene without the chapter arena (no `blankStagePrefab`)
// leaves the building of the run to its mode's own manager and only reports ready when it starts.
class GameManager : public BattleStage {
public:
    const engine::Prefab* blankStagePrefab = nullptr;
    engine::Ref<StageInfo> tempStageInfo;
    engine::Ref<JoyStick> joystick;
    int32_t chapterStage = 0;
    std::array<engine::Ref<engine::GameObject>, 2> chapterMapArr;
    std::vector<const engine::Prefab*> chapterDecoArr;
    std::vector<engine::Ref<engine::Renderer>> chapterMapReandererArr;
    std::vector<std::shared_ptr<engine::Material>> chapterMapMaterialArr;
    std::array<engine::Ref<engine::GameObject>, 2> chapterMapGate;
    std::vector<engine::Vector3> chapterGatePos;
    std::vector<ChapterGateMaterialsClass> ChapterGateMaterialsArr;
    std::vector<ChapterGateMaterialsClass> ChapterGateBossMaterialsArr;
    std::vector<engine::Ref<engine::Renderer>> chapterMapGateStandMeshArr;
    std::vector<std::shared_ptr<engine::Material>> chapterMapGateStandMaterialArr;
    engine::Ref<engine::Renderer> templeMeshRenderer;
    std::vector<std::shared_ptr<engine::Material>> templeMaterialArr;
    engine::Ref<StageInfo> angelStageInfo;
    engine::Ref<FinalStageManager> finalStageManager;
    std::vector<engine::Ref<StageInfo>> stageInfos;
    std::vector<engine::Ref<StageInfo>> bossStageInfos;
    int32_t stageInfosIdx = 0;
    std::vector<int32_t> usedStageIdx;
    int32_t loadIdx = 0;
    engine::Ref<engine::GameObject> stageUIPanel;
    std::array<engine::Ref<engine::Image>, 5> stageImages;
    std::array<engine::Ref<engine::Image>, 5> stageBackgroundImages;
    std::array<engine::Ref<engine::Text>, 5> stageTexts;
    std::vector<std::shared_ptr<engine::Sprite>> stageSprites;
    std::vector<std::shared_ptr<engine::Sprite>> stageBackgroundSprites;
    std::array<engine::Ref<engine::BoxCollider>, 2> camAreas;
    std::array<engine::Ref<engine::BoxCollider>, 2> stageUpWalls;
    std::array<engine::Ref<engine::BoxCollider>, 4> gateWalls;
    std::array<engine::Ref<engine::Animator>, 4> gateAnimators;
    std::array<engine::Ref<engine::GameObject>, 4> gateEffects;
    std::array<engine::Ref<engine::Renderer>, 4> gateMeshes;
    std::array<engine::Ref<engine::Animator>, 2> arrowAnimators;
    std::array<engine::Ref<engine::Image>, 2> arrowImages;
    std::vector<std::shared_ptr<engine::Sprite>> arrowSprites;
    engine::Ref<FollowCam> mainCam;
    const engine::Prefab* expBall = nullptr;
    const engine::Prefab* healingBall = nullptr;
    std::vector<engine::Ref<ExpBall>> expBalls;
    int32_t originCount = 0;
    std::vector<engine::Ref<HealingBall>> healingBalls;
    std::vector<engine::Ref<DropItemBox>> dropItemBoxes;
    const engine::Prefab* dropItemBoxPrefab = nullptr;
    engine::Ref<engine::RectTransform> acquiredItemSlotParent;
    std::array<engine::Ref<engine::GameObject>, 5> acquiredItemSlotBackground;
    std::array<engine::Ref<AcquiredItemSlot>, 5> acquiredItemSlots;
    std::array<engine::Ref<engine::RectTransform>, 5> acquiredItemSlotRTs;
    std::array<engine::Vector2, 5> acquiredItemSlotPos;
    bool isMoveAcquiredItemSlot = false;
    float levelUpDelayTime = 0.3f;
    engine::Ref<engine::Image> levelHeroImage;
    engine::Ref<engine::GameObject> fadePanel;
    engine::Ref<engine::Image> fadePanelImage;
    engine::Color fadeColor{0.0f, 0.0f, 0.0f, 1.0f};
    std::array<std::string, 8> mapPathArr{"Stage/Ch1/", "Stage/Ch2/", "Stage/Ch3/", "Stage/Ch4/",
                                          "Stage/Ch5/", "Stage/Ch6/", "Stage/Ch7/", "Stage/Ch8/"};
    engine::Vector3 mapSpawnPos{100.0f, 0.0f, 100.0f};
    std::array<float, 5> stageDamageFactor{1.0f, 1.0f, 1.3f, 1.5f, 1.5f};
    std::array<float, 5> stageHpFactor{1.0f, 1.3f, 1.6f, 2.0f, 2.0f};
    std::array<float, 5> stageHellHpFactor{0.6f, 1.0f, 1.5f, 2.0f, 2.0f};
    engine::Ref<engine::Button> exitButton;
    engine::Vector3 angelStagePos{0.0f, 0.3f, 72.5f};
    engine::Ref<EnemySpawnManager> enemySpawnManager;
    bool clearStage = false;
    engine::Ref<AngelCollider> angel;
    engine::Ref<DevilCollider> devil;
    engine::Ref<TopCatMerchantCollider> catMerchant;
    engine::Ref<RouletteBoxCollider> rouletteBox;
    engine::Ref<RouletteBox> rubyRoulette;
    const engine::Prefab* heroPrefab = nullptr;
    std::vector<std::shared_ptr<engine::Sprite>> ultimateImages;
    engine::Ref<engine::GameObject> playerSummonsEffet;
    engine::Ref<HpCanvasManager> hpCanvasManager;
    float currentTimeScale = 1.0f;
    std::vector<int32_t> acquiredItemIdx;
    std::string acquiredItem;
    float itemDropPercent = 1.0f;
    float oneSec = 1.0f;
    engine::CoroutineHandle container;
    std::vector<std::shared_ptr<engine::Sprite>> resurrectionCountImages;
    bool isActGateAni = true;
    engine::Ref<engine::Button> pauseButton;
    const engine::Prefab* ch4SnowTrap = nullptr;
    std::string randomSeedString = std::string(RunSeed::kCharacters);
    std::string randomSeed_Server;
    bool isLevelUpCoroutine = false;
    bool canAcquire = true;
    engine::Ref<HeroConditionMsgManager> heroConditionMsgManager;
    engine::Ref<EnemyStatus> tempEnemy;
    int32_t tempCurrentStage = 0;
    bool canResetSkill = false;
    engine::Ref<engine::GameObject> recheckConnectPanel_ResetSkill;
    engine::Ref<engine::Button> recheckConnectButton_ResetSkill;
    StageMonsterInfo chapterInfo;
    int32_t stageCount = 0;
    bool isFirstResult = true;
    engine::Ref<engine::GameObject> Overlap_Panel;
    engine::Ref<engine::GameObject> resurrection_Btn_Ads;
    engine::Ref<engine::GameObject> resurrectionBtn_Free;
    engine::Ref<engine::Button> rubyResurrectionButton;
    engine::Ref<engine::GameObject> ruby_need;
    bool isRevive = false;
    int32_t reviveType = 0;
    engine::Ref<engine::GameObject> connectingPanel;
    engine::Ref<engine::Button> resendButton;
    engine::Ref<engine::GameObject> recheckConnectPanel;
    engine::Ref<engine::Button> recheckConnectButton;
    engine::CoroutineHandle moveContainer;
    float acquiredSlotParentSpeed = 150.0f;
    bool isAdsEnd = false;

    // A scene without the chapter arena reports ready when its manager starts unless this is cleared (a
    // mode that waits for its start request reports when the reply arrives).
    bool reportReadyOnStart = true;
    // Hero entries started in the scene.
    int32_t spawnCount = 0;
    int32_t endResult = 0;
    // The hero's object, created by the manager.
    engine::Ref<engine::GameObject> hero;

    // ---- overridable operations (slots 3 to 16; the creation and first-update steps are Awake and Start)
    void IsClearStage() override;
    void DropExp(const engine::Vector3& _pos, bool _isBoss, bool _canValue) override;
    // The ball pool of the drops: the next ball not in use from `poolIdx` on, shown at `_pos` (`reused`
    // set), or else a new ball from the template about `_pos`, kept in the pool; nullptr when there is
    // no template or it holds no ball. The caller marks it used and gives it its value.
    ExpBall* TakeExpBall(const engine::Vector3& _pos, size_t& poolIdx, bool& reused);
    // The start of a room's clear: the state turns Clear, the passives that count cleared rooms refresh,
    // and the room's drop balls and item boxes fly to the hero.
    void BeginRoomClear();
    // The room's drop balls and item boxes fly to the hero and can be picked up.
    void ReleaseDrops();
    // An enemy of the template made in a room on its spawn spot `spot`, standing at `at` (its own
    // height kept); a splitting enemy enters with its children.
    static void SpawnOnSpot(StageInfo& room, const engine::Prefab& prefab, int32_t enemyIdx, int32_t spot,
                            const engine::Vector3& at);
    // Enters the made enemy `enemy` of template `enemyIdx` into the room, standing at `at` (its own
    // height kept): a splitting enemy (2, 40) enters as its parent and its children, the children marked
    // as its parts. Gives the enemy that leads (a split's parent), or null when it has no status.
    static EnemyStatus* AddToRoom(StageInfo& room, engine::GameObject& enemy, int32_t enemyIdx,
                                  const engine::Vector3& at);
    void DropItem(const engine::Vector3& _pos) override;
    virtual void SetStageUI();
    virtual engine::Routine MoveToNextStageCoroutine();
    virtual void MoveToBossStage();
    virtual void OpenGate();
    virtual void SetEnemyStatusFactor();
    int32_t GetSummonEnemyDamage() override;
    int32_t GetSummonEnemyHp() override;
    virtual void ExitChapter_Ready();
    virtual void ExitChapter_Server();
    virtual engine::Routine PlayerSpawnCoroutine();
    void OnRubyResurrectionPanel() override;
    // The rooms the result says were cleared: by default those passed on the run's chain of rooms (the one
    // being fought when the run ended counts only when it was cleared).
    virtual int32_t ResultRooms(bool cleared) const;

    // ---- shared operations ----
    void LoadHeroPrefab(bool _isSkin);
    // Places the record's current hero at `at`: its prefab (its skin's when it wears one), its controller,
    // and its colour variant when it wears no skin. False when the hero has no prefab.
    bool PlaceRecordHero(const engine::Vector3& at);
    void InitChapterMap();
    // The floors, gates, gate stands, gate places and temple take chapter c's look (no decorations).
    void DressChapterMap(size_t c);
    void InitStage();
    void LoadStage();
    void LoadBossStage();
    void MoveToNextStage();
    void MoveToNormalStage();
    void MoveToAngelStage();
    void SetEliteEnemy();
    void BUGOPENGATE();
    void SpawnPlayer();
    void UpdateSplitBossHpBar() override;
    void DropHeart(const engine::Vector3& _pos) override;
    int32_t AcquireItem(int32_t _type, int32_t _value);
    void AcquireUserGoldAndExp(int32_t _gold, int32_t _exp) override;
    void StartItemAcquireEffect(int32_t _type, int32_t _idx, int32_t _value) override;
    void MoveAcquiredItemSlotParent();
    void ResetExpBall();
    void PlayerLevelUp() override;
    int32_t GetTempAcquiredGoods(int32_t _idx) const;
    void SetTempAcquiredGoods(int32_t _idx, int32_t _value);
    int32_t GetTempCurrentStage() const { return tempCurrentStage; }
    void SetTempCurrentStage() { tempCurrentStage = currentStage; }

    // After a revive advertisement closed: waits 3 seconds, then ends the run unless the revive cleared
    // `isAdsEnd` meanwhile.
    void Ads_End_Game();
    // Ends the run: the result panel opens, the run save is deleted, and after the connection check the
    // result is prepared and sent. A run ends once.
    void EndGame(bool _isRuby) override;
    // The revive offer's buttons: 0 ruby, 1 advertisement, 2 free.
    void TouchResurrectionButton(int32_t _type);
    // The ruby button shown again after a failed ruby request.
    void TouchRubyButton();
    void RubyResurrection_Server();
    // Not enough rubies: the notice for three seconds, then the run ends.
    void Endgogo();
    void PlayResurrectionEffect() override;
    void CheckConnect_Server();
    void TouchRecheckConnectButton();
    void TouchResendButton();
    // Leaves the run for the lobby (the result panel's leave control).
    void ExitChapter();
    // Opens the pause panel while the pause may open: the time scale is kept and set to 0.
    void TouchPauseButton();
    // A run seed: eight characters of `randomSeedString`, new for every draw of every installation and
    // drawn without touching the run's seeded generator (RunSeed).
    std::string DrawSeed() const;
    // Sends a result a previous session left unconfirmed; then `next` runs, whatever the answer.
    static void ResendPendingResult(std::function<void()> next);

    // The run ended with its room cleared (the stage state as `EndGame` found it).
    bool endedCleared = false;
    // The player left the run from the pause panel: a cleared room then counts for the rooms reached,
    // but the run itself was not cleared.
    bool leftByPlayer = false;
    // The pause panel's Leave: the run ends as it stands and shows its result.
    void LeaveRun();
    // The result was confirmed and credited.
    bool isResultCredited = false;
    // The offer's countdown of the revive panel.
    static constexpr int32_t kRevivePrice = 30;

    // The slot a room stands in: 0 the angel room, 1 every other room.
    static int32_t SlotOf(const StageInfo* stage);
    // Applies the hell factors to a stage record (attack + 400, health x 5, rewards and scrolls x 2).
    static void ApplyHellFactors(StageMonsterInfo& info);
    // The boss health multiplier of stage number n = chapter x 5 + stage.
    static int32_t BossHpMultiplier(int32_t n);
    // What a kill's roll r (0 to 100) drops: 0 nothing, 1 an item, 2 a scroll. Items stop once the run's
    // item list reads longer than 9 characters.
    static int32_t DropKindOfRoll(float r, float dropPercent, const StageMonsterInfo& info,
                                  const std::string& acquired);
    // The in-run value range of an experience ball in room k: [low, low + 9].
    static int32_t ExpValueLow(int32_t k);

protected:
    void Awake() override;
    void Start() override;
    // A summoned enemy's health bar.
    void OnMonsterAdded(BattleEnemy& enemy) override;

    // ---- what a mode plays its own way inside the base's loops ----
    // What one ball of a kill's drop carries: gold and record experience (the kill's first ball only, in
    // the modes that pay them) and in-run experience.
    struct ExpBallValue {
        int32_t gold = 0;
        int32_t exp = 0;
        int32_t inRun = 0;
    };
    // The value of a kill's ball: `first` for the first ball placed of a kill that gives value, `reused`
    // for a ball taken back from the pool. The chapter's first ball carries the room's gold (plus -1 to 1)
    // and experience; every ball carries in-run experience from `ExpValueLow`.
    virtual ExpBallValue ExpBallValueOf(bool isBoss, bool first, bool reused);
    // Whether a dropped ball turns to a random heading (the chapter turns the balls it takes back from
    // the pool).
    virtual bool TurnsDroppedBall(bool reused) const { return reused; }

    // The room change's steps that differ by mode; `MoveToNextStageCoroutine` keeps the sequence (the
    // hero stops at the gate, fade in, the room left and the room entered at full black, 0.1 s, fade
    // out, the room starts). `k` is the number of the room being entered.
    // Before the fade: the chapter builds one more room ahead.
    virtual void PrepareRoomAhead();
    // At full black, the room left behind: the start area's gate (k = 1) or the left room's closes, and
    // the left room is parked unless it is the angel room.
    virtual void LeaveRoom(int32_t k);
    // At full black, before room k is entered: the obstacles, the offers and the enemy health bars go,
    // the room left behind goes (`LeaveRoom`), and the elemental trail, the found-item strip and the
    // balls still owed are put away.
    void PutAwayLeftRoom(int32_t k);
    // At full black, room k is entered by the chapter's room kinds.
    virtual void EnterRoomOf(int32_t k);
    // After the short wait at full black, before the elemental trail comes back.
    virtual void AfterRoomWait(int32_t) {}
    // Whether hero 20's running active weakens the entered room and hero 13's skin 22 marks it.
    virtual bool PlaysRoomEntryPassives() const { return true; }
    // After the fade out, as the room starts: the chapter's stage music starts again where it should.
    virtual void RoomStarted(int32_t k);
    // The pending balls of the current room: `expBallDropCount` for each enemy that carries drops (none
    // in the angel room).
    void CountPendingBalls();

    // The result reply's handling, kept for every mode that sends a run result: a ban shows its panel, an
    // unaccepted reply the resend controls, and the first accepted one credits the run once.
    void ApplyResult(const RunResultReply& reply, bool tutorial);
    // An accepted (not tutorial) result's credit to the record: the chapter's gold, experience, scrolls and
    // found items join `credit` (which holds the run's counts already), and the record takes it whole.
    virtual void CreditResult(const RunResultReply& reply, PlayerInfo& player, RunCredit credit);
    // The missions and progress an accepted result counts, into `credit`: the chapter's daily and weekly
    // missions and its chapter or hell progress.
    virtual void CountRunProgress(RunCredit& credit, const PlayerInfo& player, bool tutorial) const;
    // The special tokens an accepted result grants: (tokens, new daily total), 10 up to 100 a day.
    virtual std::pair<int32_t, int32_t> SpecialTokensOf(int32_t dailyBefore) const;

    // Whether the scene wired the chapter arena (a chapter run); otherwise the mode's own manager builds
    // the run.
    bool HasArena() const { return blankStagePrefab != nullptr; }
    // Whether the hero's entry runs when play begins: in a chapter run, and in a mode whose manager brings
    // the hero in with its own entry sequence.
    virtual bool HasHeroEntry() const { return HasArena(); }
    void SetGateLook(int32_t slot, bool boss);
    void OpenSlotGate(int32_t slot);
    void CloseSlotGate(int32_t slot);
    void SetSlotWalls(int32_t slot, bool gateOpen);
    void ShowGateEffects(int32_t slot, bool shown);
    // The stick's ultimate button shows the picture of the hero's weapon type.
    void SetUltimateButtonImage();
    // The hero takes the scene's health bar, which the health canvas keeps over the hero on screen; the
    // bar the hero's template carries steps aside. Without a scene bar the template's bar stays.
    void HandPlayerHpBar();
    // The hero's health bar shows, drawn at the hero's current share of its maximum.
    void ShowPlayerHpBar();
    void FinishLoading();
    void SendStartRequest();
    void MakeElite(EnemyStatus* enemy);
    bool CanBecomeElite(const EnemyStatus* enemy) const;
    // Makes up to `count` enemies of the room elite, each drawn from those that can still become elite
    // (split parts standing for their group), so the draw ends however the room is made up.
    void MakeRandomElites(const StageInfo& room, int32_t count);
    // The player's progress stands in this chapter at 80 rooms or more but short of its end (the boss
    // stories of the chapter's last stage).
    bool BossStoryProgress() const;
    // Credits the run to the record after the result `reply` was accepted: the whole of `credit`
    // (PlayerInfo::CreditRun), and the run's found items under the inventory indexes the reply named, or,
    // where they cannot go there, by reading the inventory again from the backend. Returns whether that
    // reload was asked for. A mode whose runs find no items passes `withFoundItems` false.
    bool CreditRun(const RunResultReply& reply, PlayerInfo& player, RunCredit credit,
                   bool withFoundItems = true);
    // A side story's end: its result goes to the backend once (`send` sends it, calls its argument on the
    // reply whatever the code, and returns false when there is no backend to send to), and the run is left
    // (`ExitChapter_Server`) on that reply, or past the request service's own time limit for a reply that
    // never comes. A later call, or one with nothing sent, leaves at once unless a reply is awaited.
    void SendResultOnceThenExit(const std::function<bool(std::function<void()>)>& send);

private:
    void ResultReplied();
    engine::Routine ResultReplyLimit();
    bool resultSent_ = false;
    bool resultPending_ = false;
    engine::CoroutineHandle resultLimit_;
    void CarryOutRevive();
    // Fixes the result's numbers (seed, rooms, bonuses) once and keeps them as the pending result.
    void PrepareResult();
    engine::Routine ResurrectionCountdown();
    engine::Routine EndgogoSequence();
    engine::Routine EndGameSequence();
    engine::Routine ResurrectionEffectSequence();
    bool isEnded_ = false;
    bool inCountdown_ = false;
    bool resultPrepared_ = false;
    // The run's goods as the result sent them: what an accepted result credits, whatever the counters
    // collect after the run ended (gold still flying to the hero).
    std::array<int32_t, 11> sentGoods_{};
    engine::CoroutineHandle endGame_;
    engine::CoroutineHandle resurrectionEffect_;
    engine::Routine AdsEndSequence();
    engine::Routine LevelUpEffect();
    engine::Routine MoveAcquiredItemSlotSequence();
    engine::CoroutineHandle adsEnd_;
    engine::CoroutineHandle levelUp_;
    engine::CoroutineHandle spawn_;
    engine::CoroutineHandle transition_;

    // ---- pause on focus loss, the level-up reroll and the small in-run services ----
public:
    // The skill choice's reroll button: one reroll per opened choice, paid with a ticket once the backend
    // confirms.
    void CanResetSkill();
    void TouchRecheckResetSkill();
    void TouchCloseResetSkill();
    void UseSkillReset_Server();
    void SetSkill();
    void UltimateExplain();
    void TouchDashButton();
    // The encounter room's hooks; the room is not part of a run, so they do nothing.
    void StartEncountTimer() {}
    void EndEncountTimer() {}
    // Developer room skips (no control of the normal run calls them): to the next room, or to the room
    // before the next boss or elite room.
    void PushNextStage();
    void PushBossStage();

protected:
    void OnApplicationFocus(bool focus) override;

private:
    void ProbeResetSkill();
    void SkipRoomEnemies();
    // A reroll is being probed or sent: a second press waits for its answer instead of paying twice.
    bool resetSkillPending_ = false;
};

/*
 * Runs the battle scene's interface: story and modal panels, HUD, boss bar, pause and back key,
 * and the result sequence. Awake registers callbacks through which the battle and scene code read
 * its flags and ask for effects, and OnDestroy withdraws them. OnUIPanel and isOnPausePanel are
 * the shared state: modal requests wait on the first, and the back key starts from the second. The
 * result runs as a chain of coroutines, from stage figure to level bar to goods, and isResultShown
 * is raised at its end.
 */
#include "game/stage/ui_manager.h"

#include <algorithm>
#include <string>

#include "engine/animation/animator.h"
#include "engine/core/game_object.h"
#include "engine/core/instance_slot.h"
#include "engine/core/object.h"
#include "engine/core/random.h"
#include "engine/core/resources.h"
#include "engine/core/time.h"
#include "engine/core/transform.h"
#include "engine/input/input.h"
#include "engine/storage/player_prefs.h"
#include "engine/text/string_util.h"
#include "engine/ui/button.h"
#include "engine/ui/image.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/text.h"
#include "game/account/backend/server_function.h"
#include "game/account/options/option_manager.h"
#include "game/account/record/player_info.h"
#include "game/battle_core/battle_events.h"
#include "game/battle_core/stage_info.h"
#include "game/battle_core/tower_stage_mode.h"
#include "game/foundation/components/stage_interface_hooks.h"
#include "game/foundation/design_data/data_manager.h"
#include "game/foundation/popups/popup_fade.h"
#include "game/foundation/scenes/scene_flow_hooks.h"
#include "game/foundation/scenes/scene_music.h"
#include "game/foundation/scenes/scenes_manager.h"
#include "game/foundation/services/atlas_manager.h"
#include "game/foundation/sound/sound_manager.h"
#include "game/hero/player_controller.h"
#include "game/hero/player_hp_bar.h"
#include "game/hero/player_status.h"
#include "game/hero/skill_manager.h"
#include "game/stage/game_mode_manager.h"
#include "game/stage/in_game_save_manager.h"
#include "game/stage/objects/final_stage_manager.h"
#include "game/stage/ui/acquire_goods_slot.h"
#include "game/stage/ui/boss_hp_bar.h"
#include "game/stage/ui/side_story_mode.h"
#include "game/stage/ui/stage_explain_panel.h"
#include "game/stage/ui/stage_pause_panel.h"
#include "game/stage/ui/stage_story_player.h"

UIManager* UIManager::instance = nullptr;

namespace {

bool Flag(const std::vector<bool>& flags, size_t i) {
    // A list shorter than the index counts as "not set" rather than as an error.
    return i < flags.size() && flags[i];
}

bool ServerFlag(size_t i) {
    // Without a server account every flag reads false, which GoodsList takes as bonus present and
    // event running.
    return ServerFunctionAccount::instance && Flag(ServerFunctionAccount::instance->serverFlags, i);
}

GameManager* Game() {
    // Null while no mode manager or game is there, so callers test the result.
    return GameModeManager::instance ? GameModeManager::instance->gameManager.get() : nullptr;
}

// The account experience that takes level `level` to the next; 0 when the table has no such level.
int32_t LevelNeed(int32_t level) {
    const DataManager* data = DataManager::instance;
    if (!data) return 0;
    const auto found = data->levelInfo.find(level);
    return found == data->levelInfo.end() ? 0 : found->second.levelExp;
}

void SetShown(const engine::Ref<engine::GameObject>& go, bool shown) {
    // Panels are optional references; a scene that lacks one simply skips the switch.
    if (go) go->SetActive(shown);
}

}  // namespace

void UIManager::Awake() {
    // An instance that fails the claim stops here, before it could replace the callbacks of the
    // one in place.
    if (!engine::ClaimInstance(instance, this)) return;
    // The callbacks capture this and are registered under it. A hook added here needs its Clear in
    // OnDestroy, or it would call into a destroyed object.
    SceneFlowHooks::playerLevelUI.Set(this, [this] { OnPlayerLevelUI(); });
    SceneFlowHooks::dungeonArrival.Set(this, [this] { OnStoryPanel_Dungeon(0); });
    SceneFlowHooks::survivalArrival.Set(this, [this] { OnStoryPanel_Survival(0); });
    // Play counts as shown only while neither a modal panel nor the pause panel is up.
    StageInterfaceHooks::playShown.Set(this, [this] { return !OnUIPanel && !isOnPausePanel; });
    StageInterfaceHooks::openStoryPanel.Set(this, [this](int32_t idx) { OnStoryPanel(idx); });
    // The query hooks return the flag at the moment of the call, so there is no copy to keep in
    // step.
    BattleEvents::panelOpen.Set(this, [this] { return OnUIPanel; });
    BattleEvents::pausePanelOpen.Set(this, [this] { return isOnPausePanel; });
    BattleEvents::storyHoldsBoss.Set(this, [this] { return isStoryBossStop; });
    BattleEvents::hudCanvas.Set(this, [this] { return hudCanvesRT.get(); });
    BattleEvents::skillChoiceShown.Set(this,
                                       [this] { return SkillSelectPanel && SkillSelectPanel->activeSelf(); });
    BattleEvents::heroHurtFlash.Set(this, [this](int32_t kind) { PlayPlayerDamagedEffect(kind); });
    BattleEvents::bossAppeared.Set(this, [this] { PlayBossAppearEffect(); });
    // The boss's fall takes its bar away and brings the level display back.
    BattleEvents::bossFell.Set(this, [this] {
        OffBossHpBar();
        OnPlayerLevelUI();
    });
    BattleEvents::dashButton.Set(this, [this](bool shown) {
        if (shown)
            OnDashButton();
        else
            OffDashButton();
    });
    BattleEvents::ultimateWarning.Set(this, [this] { SetUltimateWarningText(); });
    BattleEvents::ultimateReleased.Set(this, [this] { PlayUltimateUIAni(); });
    BattleEvents::skillChosen.Set(this, [this](int32_t idx) { OffSkillSelectPanel(idx); });
    BattleEvents::skillResetHidden.Set(this, [this] { OffSkillResetButton(); });
    BattleEvents::escapeInput.Set(this, [this](bool allowed) { canEscapeInput = allowed; });
    BattleEvents::expBar.Set(this,
                             [this](int32_t current, int32_t required) { UpdateExpBar(current, required); });
    BattleEvents::runCurrency.Set(this, [this] { UpdateAcquiredUserGoldText(); });

    // Creation: the hero's controller, the run's counter and the flags as a scene starts.
    if (!playerCtrl) {
        // A controller that is already set is kept; InitNewHero is the place that replaces it.
        if (GameManager* game = Game()) playerCtrl = game->playerController;
    }
    UpdateAcquiredUserGoldText();
    isStoryBossStop = false;
    canOpenPause = true;
}

void UIManager::OnDestroy() {
    engine::ReleaseInstance(instance, this);
    SceneFlowHooks::playerLevelUI.Clear(this);
    SceneFlowHooks::dungeonArrival.Clear(this);
    SceneFlowHooks::survivalArrival.Clear(this);
    StageInterfaceHooks::playShown.Clear(this);
    StageInterfaceHooks::openStoryPanel.Clear(this);
    // These four hooks have the same type and can share one loop; the others differ or are cleared
    // one by one.
    for (auto* hook : {&BattleEvents::panelOpen, &BattleEvents::pausePanelOpen, &BattleEvents::storyHoldsBoss,
                       &BattleEvents::skillChoiceShown})
        hook->Clear(this);
    BattleEvents::hudCanvas.Clear(this);
    BattleEvents::heroHurtFlash.Clear(this);
    BattleEvents::bossAppeared.Clear(this);
    BattleEvents::bossFell.Clear(this);
    BattleEvents::dashButton.Clear(this);
    BattleEvents::ultimateWarning.Clear(this);
    BattleEvents::ultimateReleased.Clear(this);
    BattleEvents::skillChosen.Clear(this);
    BattleEvents::skillResetHidden.Clear(this);
    BattleEvents::escapeInput.Clear(this);
    BattleEvents::runCurrency.Clear(this);
    BattleEvents::expBar.Clear(this);
}

void UIManager::Update() {
    BackKey();
}

// ---- story panels ----

void UIManager::OnStoryPanel(int32_t idx) {
    SetShown(storyPanel, true);
    // Both flags rise together: one blocks other panels, the other holds the boss while the story
    // runs. OffStoryPanel lowers both.
    OnUIPanel = true;
    isStoryBossStop = true;
    storyPanelIdx = idx;
    GameManager* game = Game();
    const int32_t chapter = game ? game->chapterIdx : 0;
    if (storyManager) storyManager->Init(chapter, idx);
    // The story after the boss only changes the music: it is not noted as the local story index
    // and calls no figure onto the stage.
    if (idx == 2) {
        SceneMusic::ChangeBGMClip(ScenesManager::kChapterMusic, chapter);
        return;
    }
    // Each chapter takes two numbers, one for the start and one for the boss: chapter 0 stores 1
    // and 2, chapter 3 stores 7 and 8.
    engine::PlayerPrefs::SetInt("LocalStoryIdx", idx + chapter * 2 + 1);
    // Chapter 6 shows no story figure; the level display is hidden and the hero is put at a fixed
    // spot instead.
    if (chapter == 6) {
        SetShown(playerLevelUI, false);
        if (playerCtrl) playerCtrl->transform()->SetPosition(engine::Vector3(0.0f, 0.0f, 2.0f));
        return;
    }
    // In chapter 5 the figure comes for the opening but not for the boss part.
    if (chapter == 5 && idx != 0) return;
    // The figure is created once and used again by later parts. If the prefab or its component
    // cannot be had, the story goes on without it.
    if (!storyNPC) {
        if (const engine::Prefab* prefab = engine::Resources::LoadPrefab(kStoryNpcPath)) {
            engine::GameObject* npc =
                engine::Instantiate(*prefab, engine::Vector3(0.0f, 0.0f, 9.0f), engine::Quaternion::identity);
            storyNPC = npc->GetComponent<StoryNpcController>();
        }
    }
    if (!storyNPC) return;
    // The position is set on every call, as a figure kept from the opening at 18 has to stand at 9
    // for the boss.
    storyNPC->transform()->SetPosition(engine::Vector3(0.0f, 0.0f, idx == 0 ? 18.0f : 9.0f));
    storyNPC->OnNpc();
}

void UIManager::OffStoryPanel(int32_t idx) {
    SetShown(storyPanel, false);
    GameManager* game = Game();
    const int32_t chapter = game ? game->chapterIdx : 0;
    // Used after the boss part of chapters 5 and 6, to bring back the hero's HP bar and the
    // current room.
    const auto showHeroAndRoom = [this, game] {
        if (playerCtrl && playerCtrl->playerStatus && playerCtrl->playerStatus->myHpBar)
            playerCtrl->playerStatus->myHpBar->gameObject()->SetActive(true);
        if (game && game->currentStageInfo) game->currentStageInfo->gameObject()->SetActive(true);
    };
    // The flags go first: the follow-ups (play begins, the boss fight resumes) read them.
    SetShown(storyInputPanel, false);
    isStoryBossStop = false;
    OnUIPanel = false;
    storyPanelIdx.reset();
    switch (idx) {
        case 2:
            // The run ends only when the closing story has been dismissed.
            if (game) game->EndGame(false);
            break;
        case 1:
            if (storyNPC) storyNPC->OffNpc();
            if (chapter == 5 || chapter == 6) {
                // The cut-scene figures go before the hero's bar and the room come back.
                if (storyManager) storyManager->OffBossAppearStory();
                showHeroAndRoom();
            }
            break;
        case 0:
            if (storyNPC) storyNPC->OffNpc();
            if (chapter == 6) {
                if (storyManager) storyManager->OffStageStartStory();
                // After the opening of chapter 6 only the HP bar is switched on here; the room is
                // left as it is.
                if (playerCtrl && playerCtrl->playerStatus && playerCtrl->playerStatus->myHpBar)
                    playerCtrl->playerStatus->myHpBar->gameObject()->SetActive(true);
            }
            // Play starts last, when the panel, the flags and the story figures are already out of
            // the way.
            if (ScenesManager::instance) ScenesManager::instance->InitInGame();
            break;
        default:
            break;
    }
}

// ---- modal panels ----

void UIManager::SetPlayerCannotMove() {
    OnUIPanel = true;
    if (playerCtrl) {
        playerCtrl->canRotate = true;
        playerCtrl->canMove = true;
        playerCtrl->PlayerAnimControl();
    }
    if (PlayerStatus::instance) PlayerStatus::instance->SetPlayerIdle();
}

void UIManager::RequestModalPanel(const engine::Ref<engine::GameObject>& panel, std::function<void()> open) {
    // A panel that is itself on screen may be opened again at once; only a different one has to
    // wait.
    const bool showing = panel && panel->activeSelf();
    if (OnUIPanel && !showing) {
        StartCoroutine(WaitForFreeScreen(panel, std::move(open)));
        return;
    }
    // The flag is not raised here. The open callback has to raise OnUIPanel itself, or the next
    // request will not wait for this panel.
    open();
}

// Panel and callback are taken by value because the coroutine outlives the call that started it;
// references could dangle by the time the screen is free.
engine::Routine UIManager::WaitForFreeScreen(engine::Ref<engine::GameObject> panel,
                                             std::function<void()> open) {
    while (OnUIPanel) co_await engine::NextFrame();
    // Goes through the request again instead of opening directly. If two requests wait for the
    // same moment, the first one raises the flag and the second goes back to waiting.
    RequestModalPanel(panel, std::move(open));
}

// ---- HUD ----

float UIManager::ExpBarWidth(float value, int32_t level, int32_t maxLevel) {
    // The full bar is 800 wide, and a level past the maximum shows it full whatever the value.
    if (level > maxLevel) return 800.0f;
    float width = value * 800.0f;
    // A small value still shows a stub of 25: 0.02 would give 16 and becomes 25, while 0.5 gives
    // 400.
    if (width < 26.0f) width = 25.0f;
    return width;
}

std::optional<std::string> UIManager::ExpBarLabel(int32_t level, int32_t maxLevel) {
    // No label means the text on screen is left as it was, for instance while there is no hero
    // status and the level reads 0.
    if (level <= 0) return std::nullopt;
    if (level > maxLevel) return std::string("Max Level");
    return "Lv. " + std::to_string(level);
}

void UIManager::SetExpBar(float value, int32_t maxLevel) {
    const int32_t level = PlayerStatus::instance ? PlayerStatus::instance->level : 0;
    expSize = engine::Vector2(ExpBarWidth(value, level, maxLevel), 64.0f);
    // The width depends on value and level together, so the bar is resized even when the label
    // stays.
    if (expRect) expRect->SetSizeDelta(expSize);
    if (const std::optional<std::string> label = ExpBarLabel(level, maxLevel); label && playerLevelText)
        playerLevelText->text = *label;
}

void UIManager::UpdatePlayerExeBar(float _value) {
    // The two modes differ in their last level: at level 11 this bar is full and reads "Max
    // Level", while the survival bar still reads "Lv. 11".
    SetExpBar(_value, 10);
}

void UIManager::UpdatePlayerExpBarSurvival(float _value) {
    SetExpBar(_value, 20);
}

void UIManager::UpdateExpBar(int32_t current, int32_t required) {
    // A requirement of 0 gives an empty bar instead of a division by zero. The casts keep the
    // fraction: 30 of 120 is 0.25.
    const float value = required > 0 ? static_cast<float>(current) / static_cast<float>(required) : 0.0f;
    if (GameModeManager::CurrentMode() == GameMode::Survival)
        UpdatePlayerExpBarSurvival(value);
    else
        UpdatePlayerExeBar(value);
}

void UIManager::OnPlayerLevelUI() {
    isPlayerLevelUIShown = true;
    SetShown(playerLevelUI, true);
}

void UIManager::OffPlayerLevelUI() {
    isPlayerLevelUIShown = false;
    SetShown(playerLevelUI, false);
}

void UIManager::UpdateAcquiredUserGoldText() {
    GameManager* game = Game();
    if (!game || !acquiredUserGoldText) return;
    switch (GameModeManager::CurrentMode()) {
        case GameMode::Raid:
            // Raid leaves the counter untouched, while Dungeon sets it to 0.
            return;
        case GameMode::Dungeon:
            acquiredUserGoldText->text.assign(1, '0');
            return;
        case GameMode::Event_Top_Path:
            // The cast fails when the game object is not of the type the mode suggests; the old
            // text then stays.
            if (const auto* path = dynamic_cast<const TowerPathStageMode*>(game))
                acquiredUserGoldText->text = std::to_string(path->TowerPoints());
            return;
        case GameMode::Survival:
            if (const auto* survival = dynamic_cast<const SurvivalStageMode*>(game))
                acquiredUserGoldText->text = std::to_string(survival->SurvivalTokens());
            return;
        default:
            // Goods index 9 is the run's gold, the same entry the result panel reads.
            acquiredUserGoldText->text = std::to_string(game->GetTempAcquiredGoods(9));
            return;
    }
}

void UIManager::OnJoystickPanel() {
    isJoyStickPanelShown = true;
    SetShown(joystickPanel, true);
}

void UIManager::OffJoystickPanel() {
    isJoyStickPanelShown = false;
    SetShown(joystickPanel, false);
}

void UIManager::OnDashButton() {
    // Only the button's response to touch changes; it stays visible either way.
    if (dashButton) dashButton->interactable = true;
}

void UIManager::OffDashButton() {
    if (dashButton) dashButton->interactable = false;
}

void UIManager::SetUltimateWarningText() {
    SetShown(ultimateWarningText, true);
    // The running countdown is stopped first. A warning repeated after 0.8 seconds then stays its
    // full second, instead of being hidden by the older countdown 0.2 seconds later.
    StopCoroutine(ultimateWarning_);
    ultimateWarning_ = StartCoroutine(UltimateWarningSequence());
}

engine::Routine UIManager::UltimateWarningSequence() {
    co_await engine::WaitForSeconds(1.0f);
    SetShown(ultimateWarningText, false);
}

void UIManager::InitNewHero() {
    // Replaces the controller even if one is set, unlike Awake, since the old one belongs to the
    // previous hero.
    if (GameManager* game = Game()) playerCtrl = game->playerController;
    isStoryBossStop = false;
    canOpenPause = true;
}

void UIManager::PlayUltimateUIAni() {
    // With cut scenes turned off in the options the speed lines are skipped too.
    if (OptionManager::instance && OptionManager::instance->isOffCutScene) return;
    // The hero's ultimate line comes with the hero's remarks; the speed lines play here.
    PlayConcentrationline();
}

void UIManager::PlayConcentrationline() {
    if (concentrationLineAnimator) concentrationLineAnimator->SetTrigger("Play");
}

void UIManager::PlayBossAppearEffect() {
    // The dungeon mode gets the visuals without the sound.
    if (GameModeManager::CurrentMode() != GameMode::Dungeon && SoundManager::instance)
        SoundManager::instance->PlayBossAppear();
    PlayConcentrationline();
    SetShown(bossAppearEffect, true);
    if (bossAppearName) bossAppearName->gameObject()->SetActive(false);
    if (bossAppearImage) {
        // Position and scale are put back at each appearance, so that the effect starts the same
        // however the last one left the image.
        bossAppearImage->SetAnchoredPosition(engine::Vector2(0.0f, -50.0f));
        bossAppearImage->SetLocalScale(engine::Vector3(1.15f, 1.15f, 1.15f));
    }
}

void UIManager::OffBossAppearEffect() {
    SetShown(bossAppearEffect, false);
}

void UIManager::OnRaidBossAppear() {
    // Raid only switches the effect object on, without the sound, the speed lines or the reset of
    // the image.
    SetShown(bossAppearEffect, true);
}

void UIManager::PlayPlayerDamagedEffect(int32_t _idx) {
    // An index outside the sprite list keeps the previous outline, and the flash still plays. The
    // sign is tested before the cast, as a negative value would turn into a huge one.
    if (playerDamagedOutLineImage && _idx >= 0 && static_cast<size_t>(_idx) < outLineSprites.size())
        playerDamagedOutLineImage->sprite = outLineSprites[static_cast<size_t>(_idx)];
    if (playerDamagedEffectAnimator) playerDamagedEffectAnimator->SetTrigger("Play");
}

// ---- boss bar ----

void UIManager::OnBossHpBar(int32_t maxHp) {
    isBossHpBarShown = true;
    // Maximum and value are also kept here, so they are right even when no bar object is set.
    bossHpBarMax = maxHp;
    bossHpBarValue = maxHp;
    SetShown(bossHpBar, true);
    if (bossHp) {
        bossHp->gameObject()->SetActive(true);
        bossHp->InitBossHpBar(maxHp);
    }
}

void UIManager::UpdateBossHpBar(int32_t hp) {
    bossHpBarValue = hp;
    if (bossHp) bossHp->UpdateHpBar(hp);
}

void UIManager::OffBossHpBar() {
    isBossHpBarShown = false;
    // Reset before hiding, so that the next boss does not open on the last one's state.
    if (bossHp) bossHp->ResetHpBar();
    SetShown(bossHpBar, false);
}

// ---- pause, exit confirmation, explanation ----

void UIManager::OnPausePanel() {
    // The flag is raised before the panel opens, so hooks asked during the opening already see the
    // pause.
    isOnPausePanel = true;
    if (stagePausePanel) stagePausePanel->OpenPanel();
}

void UIManager::OffPausePanel() {
    isOnPausePanel = false;
    if (stagePausePanel) stagePausePanel->ClosePanel();
    if (SkillManager::instance) SkillManager::instance->EnableSkillExplain();
    // Time goes back to normal speed whatever scale was in force before the pause.
    engine::Time::SetTimeScale(1.0f);
}

void UIManager::OnExitGamePanel() {
    isOnExitGamePanel = true;
    SetShown(exitGamePanel, true);
}

void UIManager::OffExitGamePanel() {
    isOnExitGamePanel = false;
    SetShown(exitGamePanel, false);
}

void UIManager::OnExpalinPanel(int32_t _type, int32_t _idx) {
    // The panel may turn a request down. The flag is raised only when it opened, otherwise the
    // next back key would be spent on closing nothing.
    if (!stageExplainPanel || !stageExplainPanel->OnPanel(_type, _idx)) return;
    isOnExpalinPanel = true;
}

void UIManager::OffExpalinPanel() {
    isOnExpalinPanel = false;
    if (stageExplainPanel) stageExplainPanel->OffPanel();
}

// ---- the back key ----

void UIManager::BackKey() {
    // The key does nothing while a scene loads, in scene 3, or while escape input has been
    // switched off through its hook.
    if (ScenesManager::instance && ScenesManager::instance->isLoading) return;
    if (ScenesManager::CurrentSceneIdx() == 3) return;
    if (!engine::Input::GetKeyDown(engine::KeyCode::Escape) || !canEscapeInput) return;
    if (isOnPausePanel) {
        // One press closes one layer, the topmost first: exit confirmation, then explanation, then
        // the pause itself.
        if (isOnExitGamePanel)
            OffExitGamePanel();
        else if (isOnExpalinPanel)
            OffExpalinPanel();
        else
            OffPausePanel();
        // Leaves here so that the press that closed the pause does not open it again below.
        return;
    }
    GameManager* game = Game();
    switch (GameModeManager::CurrentMode()) {
        case GameMode::Raid:
            // In a raid the explanation can be open without the pause panel, so it is closed here
            // before a pause is possible.
            if (isOnExpalinPanel)
                OffExpalinPanel();
            else if (game)
                game->TouchPauseButton();
            return;
        case GameMode::Event_Top_Path:
            // While a path must be chosen the map stays.
            if (!canOnPathPanel) return;
            // With the map open the key closes it; otherwise it pauses the game.
            if (isOnPathPanel)
                OffTopPathPanel();
            else if (game)
                game->TouchPauseButton();
            return;
        case GameMode::Dungeon:
            // The cast gives null for a missing game as well as for another type, and the next
            // branch then tests game by itself.
            if (DungeonStageMode* dungeon = dynamic_cast<DungeonStageMode*>(game);
                dungeon && dungeon->IsOnDungeonMap())
                dungeon->OffDungeonMap();
            else if (game)
                game->TouchPauseButton();
            return;
        default:
            // The ruby panel takes the key for itself. While its server panel is open the press
            // has no effect, and in neither case does it reach the pause button.
            if (isOnRubyPanel) {
                if (game && game->rubyRoulette && !game->rubyRoulette->isOnServerPanel)
                    game->rubyRoulette->TouchCloseButton();
                return;
            }
            if (game) game->TouchPauseButton();
            return;
    }
}

// ---- result ----

int32_t UIManager::RoomsReached(int32_t currentStage, bool cleared) {
    // A cleared run counts the current room, a lost one only those before it: at stage 20 that is
    // 20 or 19. A stage of 0 gives 0 in both cases.
    if (cleared) return std::max(currentStage, 0);
    return currentStage < 1 ? 0 : currentStage - 1;
}

int32_t UIManager::ResultEventTokens(int32_t mode, int32_t rooms) {
    // The mode arrives as the number of a GameMode value, so reordering that enum would change
    // which rule applies.
    switch (mode) {
        case 0:
            // All or nothing: exactly 20 rooms give 10 tokens, 19 give none.
            return rooms == 20 ? 10 : 0;
        case 1:
        case 2:
            // Five tokens for each full ten rooms; the integer division drops the rest, so 37
            // rooms give 15.
            return rooms >= 10 ? (rooms / 10) * 5 : 0;
        case 3:
            // Two tokens for each room: 12 rooms give 24.
            return rooms >= 1 ? 2 * rooms : 0;
        default:
            return 0;
    }
}

void UIManager::OnGameResultPanel(bool _isRuby) {
    // The result sequence runs once per run.
    if (resultOpened_) return;
    // Set before anything else, so a second call cannot start another sequence.
    resultOpened_ = true;
    SetShown(gameResulDelayBlockPanel, true);
    OnUIPanel = true;
    GameManager* game = Game();
    const PlayerInfo* player = PlayerInfo::instance;
    // Level and experience are copied, because the animation counts these members up while the
    // player's record stays as it is.
    calcUserLevel = player ? player->Record().userLevel : 0;
    calcUserExp = player ? player->Record().userExp : 0;
    caclUserGold = game ? game->GetTempAcquiredGoods(9) : 0;
    const bool cleared = game && game->gameState == GameState::Clear;
    const int32_t rooms = game ? game->ResultRooms(cleared) : 0;
    // Kept for GoodsList, which works out the event tokens from it several seconds later.
    resultRooms = rooms;
    if (gameResultStageText) gameResultStageText->text = std::to_string(rooms);
    const GameMode mode = GameModeManager::CurrentMode();
    // Tower and raid results have no level part, and GameResultSequence leaves before the level
    // animation for the same modes.
    if (mode != GameMode::Event_Top && mode != GameMode::Event_Top_Path && mode != GameMode::Raid) {
        if (gameResultLevelText) gameResultLevelText->text = std::to_string(calcUserLevel);
        const int32_t need = LevelNeed(calcUserLevel);
        // The bar starts at the level before the reward: 1300 of 2000 is 0.65. A level missing
        // from the table shows a full bar.
        float fill = need > 0 ? static_cast<float>(calcUserExp) / static_cast<float>(need) : 1.0f;
        // 65 is the last level, so its bar is always full.
        if (calcUserLevel >= 65) fill = 1.0f;
        if (gameResultLevelSlider) gameResultLevelSlider->SetFillAmount(fill);
        if (mode == GameMode::Normal && game && gameResultChapterText)
            gameResultChapterText->text = std::to_string(game->chapterStage + 1);
    }
    // GoodsList holds the new tokens against this number to keep to the limit of 100.
    tempSnowCount = player ? player->Record().special_token_daily : 0;
    result_ = StartCoroutine(GameResultSequence(_isRuby));
}

engine::Routine UIManager::GrowAndShrink(engine::Ref<engine::RectTransform> rect, engine::Vector3 delta) {
    // Bounded: each frame moves the scale by delta.x toward its end.
    if (!rect || delta.x <= 0.0f) co_return;
    // The reference is tested again in every frame, as the object may be gone by the time the
    // coroutine resumes.
    while (rect && rect->localScale().x < 1.3f) {
        rect->SetLocalScale(rect->localScale() + delta);
        co_await engine::NextFrame();
    }
    // Settles slightly above normal size. With a delta of 0.05 from 1.0 this takes about six
    // frames up and five down.
    while (rect && rect->localScale().x > 1.05f) {
        rect->SetLocalScale(rect->localScale() - delta);
        co_await engine::NextFrame();
    }
}

engine::Routine UIManager::GameResultSequence(bool isRuby) {
    // The result cannot be left during the animation; the tower branch and the end of GoodsList
    // bring the button back.
    SetShown(exitButton, false);
    const float wait = isRuby ? 1.0f : 3.0f;
    co_await engine::WaitForSeconds(wait);
    if (SoundManager::instance) {
        SoundManager::instance->PauseBGM();
        SoundManager::instance->PlayWinGame();
    }
    SetShown(gameResultPanel, true);
    if (gameResultStageRectTransfom) {
        gameResultStageRectTransfom->gameObject()->SetActive(true);
        engine::Routine grow = GrowAndShrink(gameResultStageRectTransfom, scaleDelta);
        // The next part waits until the stage figure has finished its movement.
        co_await grow;
    }
    const GameMode mode = GameModeManager::CurrentMode();
    // A raid ends the common sequence here and shows its own result.
    if (mode == GameMode::Raid) {
        ShowRaidResult();
        isResultShown = true;
        co_return;
    }
    if (mode == GameMode::Event_Top || mode == GameMode::Event_Top_Path) {
        // The tower's time and tokens belong to the tower's panels.
        SetShown(exitButton, true);
        isResultShown = true;
        co_return;
    }
    co_await engine::WaitForSeconds(0.3f);
    if (gameResultLevelRectTransfom) {
        gameResultLevelRectTransfom->gameObject()->SetActive(true);
        engine::Routine grow = GrowAndShrink(gameResultLevelRectTransfom, scaleDelta);
        co_await grow;
    }
    co_await engine::WaitForSeconds(0.15f);
    // LevelAnimation starts GoodsList itself, so awaiting it covers the rest of the sequence.
    engine::Routine level = LevelAnimation();
    co_await level;
}

engine::Routine UIManager::LevelAnimation() {
    bool isLevelUp = false;
    GameManager* game = Game();
    const PlayerInfo* player = PlayerInfo::instance;
    int64_t gained = game ? game->GetTempAcquiredGoods(10) : 0;
    // Early in the tutorial the run counts as a fixed 200 experience; GoodsList shows the same
    // number.
    if (player && player->Record().tutorial_index <= 4) gained = 200;
    // With no bar the fill reads as full. The loops that wait for it then end at once instead of
    // running forever.
    auto fill = [this] { return gameResultLevelSlider ? gameResultLevelSlider->fillAmount() : 1.0f; };
    auto setFill = [this](float f) {
        if (gameResultLevelSlider) gameResultLevelSlider->SetFillAmount(f);
    };
    // Each pass is one level gained. The need is taken off gained while calcUserExp stays, so only
    // their sum has meaning and gained may go negative: 80 held, 50 gained and a need of 100 leave
    // -50, which is 30 into the next level.
    while (calcUserLevel <= 64) {
        const int32_t need = LevelNeed(calcUserLevel);
        // A level without a table entry ends the climb, as a need of 0 would otherwise always be
        // met.
        if (need <= 0 || calcUserExp + gained < need) break;
        while (fill() < 1.0f) {
            // From empty the bar fills in about 15 frames, and the cap keeps it from passing 1.
            setFill(std::min(1.0f, fill() + 0.07f));
            co_await engine::NextFrame();
        }
        if (gameResultLevelText) gameResultLevelText->text = std::to_string(calcUserLevel + 1);
        co_await engine::WaitForSeconds(0.1f);
        gained -= need;
        // Emptied before the next level, whose loop fills it from the start again.
        setFill(0.0f);
        ++calcUserLevel;
        isLevelUp = true;
    }
    const int32_t need = LevelNeed(calcUserLevel);
    const float target =
        need > 0 ? static_cast<float>(calcUserExp + gained) / static_cast<float>(need) : 1.0f;
    // A player whose record is already at the last level gets a full bar and the maximum marker
    // instead of the remaining progress.
    if (player && player->Record().userLevel > 64) {
        if (gameResultLevelText) gameResultLevelText->text = "65";
        setFill(1.0f);
        SetShown(userLevelMax, true);
        co_await engine::WaitForSeconds(0.2f);
    } else {
        // A target of 1 or more skips the gradual fill and is set directly below.
        while (fill() < target && target < 1.0f) {
            setFill(std::min(target, fill() + 0.04f));
            co_await engine::NextFrame();
        }
        setFill(target);
        co_await engine::WaitForSeconds(0.2f);
    }
    // Whether a level was gained is handed on, because the level-up panel has to wait until the
    // goods are shown.
    engine::Routine goods = GoodsList(isLevelUp);
    co_await goods;
}

void UIManager::ShowGoodsSlot(size_t& next, const std::function<void(AcquireGoodsSlot&)>& init) {
    // More rewards than slots: the rest are not shown.
    while (next < acquireGoodsSlots.size() && !acquireGoodsSlots[next]) ++next;
    // next is the caller's cursor: it moves past empty entries and the slot just used, so
    // successive calls fill successive slots.
    if (next >= acquireGoodsSlots.size()) return;
    AcquireGoodsSlot& slot = *acquireGoodsSlots[next++];
    // The slot is filled while still inactive, so the contents are in place when it appears; the
    // trigger follows once it is active.
    init(slot);
    slot.gameObject()->SetActive(true);
    if (slot.animator) slot.animator->SetTrigger("On1");
}

engine::Routine UIManager::GoodsList(bool isLevelUp) {
    GameManager* game = Game();
    const GameMode mode = GameModeManager::CurrentMode();
    if (mode == GameMode::Survival || mode == GameMode::Dungeon) {
        // A side-story run shows no goods and no event tokens; only the skin it earned, when it earned one.
        SetShown(eventGoodsSlot, false);
        const auto* side = dynamic_cast<const SideStoryMode*>(game);
        // -1 stands for "no skin", and also covers a game object that is not a side story.
        const int32_t skin = side ? side->ResultRewardSkin() : -1;
        if (skin >= 0) {
            size_t first = 0;
            ShowGoodsSlot(first, [skin](AcquireGoodsSlot& s) { s.InitSlot_SubStorySkin(skin); });
            co_await engine::WaitForSeconds(uiDelay);
        }
        SetShown(exitButton, true);
        isResultShown = true;
        co_return;
    }
    const PlayerInfo* player = PlayerInfo::instance;
    const bool earlyTutorial = player && player->Record().tutorial_index <= 4;
    // Flag 16 set means the extra 20 percent of gold does not apply.
    const bool noPass = ServerFlag(16);
    size_t next = 0;
    if (game) {
        // An empty seed decides that the bonus is worked out here; otherwise the stored amount is
        // shown as it is, so the bonus is not counted twice.
        if (game->randomSeed_Server.empty()) {
            // The result request has not applied the gold bonus yet: the panel shows it applied.
            const int64_t g =
                (PlayerStatus::instance ? PlayerStatus::instance->goldIncrease : 100) + (noPass ? 0 : 20);
            // The product is formed in 64 bits and limited before it is narrowed. With an increase
            // of 110 and the extra 20, 1500 gold shows as 130 * 1500 / 100 = 1950.
            caclUserGold = static_cast<int32_t>(
                std::clamp<int64_t>(g * game->GetTempAcquiredGoods(9) / 100, 0, INT32_MAX));
        } else {
            caclUserGold = game->GetTempAcquiredGoods(9);
        }
        if (caclUserGold > 0) {
            const int32_t gold = caclUserGold;
            ShowGoodsSlot(next,
                          [this, gold](AcquireGoodsSlot& s) { s.InitSlotNormal(14, gold, goldSprite); });
            co_await engine::WaitForSeconds(uiDelay);
        }
        if (game->GetTempAcquiredGoods(10) > 0) {
            // The tutorial's 200 replaces the real amount, but the slot appears only if the run
            // gained some experience.
            const int32_t exp = earlyTutorial ? 200 : game->GetTempAcquiredGoods(10);
            ShowGoodsSlot(next, [this, exp](AcquireGoodsSlot& s) { s.InitSlotNormal(15, exp, expSprite); });
            co_await engine::WaitForSeconds(uiDelay);
        }
        if (!noPass) SetShown(goldUpGO, true);
        // Kinds 0 to 8 are the remaining goods; 9 and 10 were shown above as gold and experience.
        for (int32_t kind = 0; kind <= 8; ++kind) {
            const int32_t count = game->GetTempAcquiredGoods(kind);
            if (count < 1) continue;
            ShowGoodsSlot(next, [kind, count](AcquireGoodsSlot& s) {
                s.InitSlotNormal(kind, count, AtlasManager::Find(5, kind));
            });
            co_await engine::WaitForSeconds(uiDelay);
        }
        // Copied, because the loop pauses between items and a change to the game's list meanwhile
        // would break the iteration.
        const std::vector<int32_t> items = game->acquiredItemIdx;
        for (const int32_t item : items) {
            ShowGoodsSlot(next,
                          [item](AcquireGoodsSlot& s) { s.InitSlotItem(item, AtlasManager::Find(2, item)); });
            co_await engine::WaitForSeconds(uiDelay);
        }
        // The special event's tokens.
        if (!ServerFlag(26)) {
            int32_t tokens =
                ResultEventTokens(static_cast<int32_t>(GameModeManager::CurrentMode()), resultRooms);
            // Cut to what is left of 100: 24 new tokens with 90 already held show as 10, and a
            // count already past 100 shows none.
            if (tokens + tempSnowCount > 100) tokens = std::max(0, 100 - tempSnowCount);
            const bool shown = tokens > 0 && !earlyTutorial;
            // Set in both cases, so a token slot that was left visible goes away when there is
            // nothing to show.
            SetShown(eventGoodsSlot, shown);
            if (shown) {
                if (eventGoodsSlotText)
                    eventGoodsSlotText->text = engine::Concat({"x", std::to_string(tokens)});
                if (eventGoodsSlotImage) eventGoodsSlotImage->sprite = EventTokenSprite;
            }
        }
    }
    // Opened after the goods, so it does not cover the slots while they appear.
    if (isLevelUp && userLevelUpPanel) userLevelUpPanel->OpenAfterTime(0.0f);
    co_await engine::NextFrame();
    // The way out and the "shown" flag come last, when the whole sequence has been played.
    SetShown(exitButton, true);
    isResultShown = true;
}

/*
 * Connects the stage scene to the code below it, which cannot reach the stage directly. Awake
 * claims the single instance and registers callbacks on shared hooks, through which other code
 * reads the mode, the chapter and the mode manager, reports ad results and starts play. The
 * callbacks look up gameManager when they are called, so they follow whichever manager is set at
 * that moment. OnDestroy takes every hook back, and the arrival hook chooses between the opening
 * story and the start of play.
 */
#include "game/stage/game_mode_manager.h"

#include "engine/core/game_object.h"
#include "engine/core/instance_slot.h"
#include "engine/core/object.h"
#include "engine/storage/player_prefs.h"
#include "game/account/ads/ads_manager.h"
#include "game/account/record/player_info.h"
#include "game/backend_api/ads_reward_grant.h"
#include "game/foundation/scenes/scene_flow_hooks.h"
#include "game/foundation/scenes/scene_music.h"
#include "game/foundation/scenes/scenes_manager.h"
#include "game/foundation/scenes/stage_mode_hooks.h"
#include "game/stage/battle_hud.h"
#include "game/stage/ui_manager.h"

GameModeManager* GameModeManager::instance = nullptr;

void GameModeManager::Awake() {
    // A holder that fails to claim the instance registers nothing, so the hooks keep pointing at
    // the first one.
    if (!engine::ClaimInstance(instance, this)) return;
    BattleStage::current.Set(this, [this]() -> BattleStage* { return gameManager.get(); });
    BattleStage::statSnapshot.Set(this, [this] { return originalPlayerInfo.get(); });
    battle_hud::Install(this);
    StageModeHooks::gameMode.Set(this, [this]() -> std::optional<GameMode> { return gameMode; });
    // An empty result tells the reader that no manager is set, which a plain 0 could not, since 0
    // is a real chapter.
    StageModeHooks::chapterIdx.Set(this, [this]() -> std::optional<int32_t> {
        if (!gameManager) return std::nullopt;
        return gameManager->chapterIdx;
    });
    StageModeHooks::modeManager.Set(this, [this]() -> engine::Behaviour* { return gameManager.get(); });
    SceneFlowHooks::stageArrival.Set(this, [this] { ChapterStageArrival(); });
    AdsManager::reviveAdStarts.Set(this, [this] {
        if (gameManager) gameManager->gameState = GameState::Start;
    });
    AdsManager::reviveAdClosed.Set(this, [this] {
        if (gameManager) gameManager->Ads_End_Game();
    });
    AdsRewardHooks::reviveRun.Set(this, [this] {
        if (!gameManager) return;
        gameManager->isAdsEnd = false;
        gameManager->gameState = GameState::Start;
    });
    // The answer may find no manager or no box, and is then dropped.
    AdsRewardHooks::rubyBoxAnswer.Set(this, [this](bool ok) {
        RouletteBox* box = gameManager ? gameManager->rubyRoulette.get() : nullptr;
        if (!box) return;
        if (ok) {
            box->StartRubyRoulette();
        } else {
            box->TouchCloseButton();
            box->OnErrorPanel();
        }
    });
    SceneFlowHooks::beginPlay.Set(this, [this] {
        if (!gameManager) return;
        // The state is Ready before the hero is spawned, so code run by the spawn already sees it.
        gameManager->gameState = GameState::Ready;
        gameManager->SpawnPlayer();
    });
}

// The callbacks capture a bare this, so each hook set in Awake needs its Clear here; one left
// behind would call into a destroyed object.
void GameModeManager::OnDestroy() {
    engine::ReleaseInstance(instance, this);
    BattleStage::current.Clear(this);
    BattleStage::statSnapshot.Clear(this);
    battle_hud::Uninstall(this);
    StageModeHooks::gameMode.Clear(this);
    StageModeHooks::chapterIdx.Clear(this);
    StageModeHooks::modeManager.Clear(this);
    SceneFlowHooks::stageArrival.Clear(this);
    SceneFlowHooks::beginPlay.Clear(this);
    AdsManager::reviveAdStarts.Clear(this);
    AdsManager::reviveAdClosed.Clear(this);
    AdsRewardHooks::reviveRun.Clear(this);
    AdsRewardHooks::rubyBoxAnswer.Clear(this);
}

void GameModeManager::ChapterStageArrival() {
    GameManager* game = gameManager.get();
    const int32_t chapter = game ? game->chapterIdx : 0;
    SceneMusic::ChangeBGMClip(ScenesManager::kChapterMusic, chapter);
    PlayerInfo* player = PlayerInfo::instance;
    ScenesManager* scenes = ScenesManager::instance;
    const bool fromLobby = scenes && scenes->preSceneIdx == ScenesManager::kLobby;
    // The story needs a record standing exactly at the start of this chapter. For chapter 2,
    // chapter_clear / 100 must be 2 and chapter_clear at most 200, so only 200 passes, and
    // LocalStoryIdx must be below 2 * 2 + 1 = 5.
    const bool openingStory = game && player && fromLobby && game->currentStage == 0 &&
                              player->Record().chapter_clear <= chapter * 100 &&
                              chapter == player->Record().chapter_clear / 100 &&
                              engine::PlayerPrefs::GetInt("LocalStoryIdx", 0) < chapter * 2 + 1;
    // Without a UI manager a due story falls through to InitInGame, so play can still begin.
    if (openingStory && UIManager::instance) {
        UIManager::instance->OnStoryPanel(0);
    } else if (scenes) {
        scenes->InitInGame();
    }
}

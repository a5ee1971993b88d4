/*
 * Loads a boss room's cut-scene, drives its timeline through the speed of the root playable, and
 * hands over to a story player at the markers. Markers arrive at FinalStageInfo, which relays them
 * to the manager that Bind connected it to. The manager sets the speed to 0 and runs the hook of
 * the matching story, and the timeline stays held until StartTimeLine sets the speed back to 1.
 * StoryNpcController works apart from this and shows or hides the story figures.
 */
#include "game/stage/objects/final_stage_manager.h"

#include "engine/core/resources.h"
#include "engine/core/transform.h"
#include "game/account/record/player_info.h"
#include "game/battle_core/stage_info.h"
#include "game/foundation/scenes/scenes_manager.h"
#include "game/stage/game_mode_manager.h"

namespace {
GameManager* StageManager() {
    return GameModeManager::instance ? GameModeManager::instance->gameManager.get() : nullptr;
}

// Hero index 0 counts as Rodi. Without a PlayerInfo the answer is false, so the Rodi figure is
// kept.
bool HeroIsRodi() {
    return PlayerInfo::instance && PlayerInfo::instance->Record().currentHeroIdx == 0;
}

void Resume(BossClearStory story) {
    // The first call picks the slot, the second runs it.
    FinalStageManager::ReStartBossClearStory(story)();
}

// Holds a cut-scene's own timeline.
void Hold(engine::PlayableDirector* director) {
    if (!director) return;
    engine::Playable root = director->playableGraph().GetRootPlayable(0);
    if (root.IsValid()) root.SetSpeed(0.0);
}
}  // namespace

// Returns the slot itself, so a story player can set the same hook that Resume runs. Chapter, and
// a value outside the enum, end at the last return.
Hook<void()>& FinalStageManager::ReStartBossClearStory(BossClearStory story) {
    switch (story) {
        case BossClearStory::Replay:
            return ReStartReplayBossClearStory;
        case BossClearStory::Dungeon:
            return ReStartDungeonBossClearStory;
        case BossClearStory::Survival:
            return ReStartSurvivalBossClearStory;
        case BossClearStory::Chapter:
            break;
    }
    return ReStartChapterBossClearStory;
}

void FinalStageManager::HideRodiForHero0() {
    if (HeroIsRodi() && timeLineRodi) timeLineRodi->SetActive(false);
}

// The path counts only while no cut-scene is held; after that, a call just shows the held one
// again. A prefab that fails to load leaves everything as it was.
void FinalStageManager::LoadCutScene(const std::string& path) {
    if (!loadedCutScene) {
        const engine::Prefab* prefab = engine::Resources::LoadPrefab(path);
        if (!prefab) return;
        GameManager* stage = StageManager();
        // The cut-scene is placed under the current room, or under this manager when no stage is
        // running.
        engine::Transform* room =
            stage && stage->currentStageInfo ? stage->currentStageInfo->transform() : transform();
        engine::GameObject* made = engine::Instantiate(*prefab, room);
        if (auto* info = made->GetComponent<FinalStageInfo>()) {
            info->finalStageManager = this;
            Bind(*info);
        } else {
            // An object without FinalStageInfo is still kept, so it is not created twice, but it
            // brings no director, camera or Rodi figure to bind.
            loadedCutScene = made;
        }
    }
    if (loadedCutScene) loadedCutScene->SetActive(true);
    // Has to follow Bind, which sets timeLineRodi to the figure of the new cut-scene.
    HideRodiForHero0();
}

void FinalStageManager::Bind(FinalStageInfo& info) {
    loadedCutScene = info.gameObject();
    playableDirector = info.myPlayableDirector;
    timeLineCam = info.myTimeLineCam;
    timeLineRodi = info.myTimeLineRodi;
}

void FinalStageManager::InitClear() {
    const GameManager* stage = StageManager();
    // Chapter 3 loads "ChapterStory/Clear/3"; without a stage the number is 0.
    LoadCutScene("ChapterStory/Clear/" + std::to_string(stage ? stage->chapterIdx : 0));
}

void FinalStageManager::InitAppear() {
    // Loads nothing: it works on the timeLineRodi already set.
    HideRodiForHero0();
}

void FinalStageManager::InitMiddle_Dungeon() {
    LoadCutScene("Dungeon/Story/Dungeon_Boss");
}

void FinalStageManager::InitAppear_Dungeon() {
    LoadCutScene("Dungeon/Story/Dungeon_Boss_Appear");
}

void FinalStageManager::SetSpeed(double speed) {
    if (!playableDirector) return;
    engine::Playable root = playableDirector->playableGraph().GetRootPlayable(0);
    // Without a valid root there is no timeline to drive, and the call does nothing.
    if (root.IsValid()) root.SetSpeed(speed);
}

void FinalStageManager::StartTimeLine() {
    SetSpeed(1.0);
}

void FinalStageManager::PauseTimeLine() {
    SetSpeed(0.0);
}

void FinalStageManager::PauseAndOnInputPanel() {
    // The hold comes before the hook: a story that calls StartTimeLine straight from its hook
    // would otherwise be stopped again.
    SetSpeed(0.0);
    const bool inStage =
        ScenesManager::instance && ScenesManager::instance->sceneIdx == ScenesManager::kStage;
    Resume(inStage ? BossClearStory::Chapter : BossClearStory::Replay);
}

void FinalStageManager::PauseAndOnInputPanel_Dungeon() {
    SetSpeed(0.0);
    Resume(BossClearStory::Dungeon);
}

void FinalStageManager::PauseAndOnInputPanel_Survival() {
    SetSpeed(0.0);
    Resume(BossClearStory::Survival);
}

void FinalStageInfo::Init() {
    const GameManager* stage = StageManager();
    FinalStageManager* manager =
        stage && stage->currentStageInfo
            ? stage->currentStageInfo->gameObject()->GetComponent<FinalStageManager>()
            : nullptr;
    // A null manager is passed on as well; the markers then only hold this cut-scene's own
    // director.
    InitReplay(manager);
}

void FinalStageInfo::InitReplay(FinalStageManager* manager) {
    finalStageManager = manager;
    if (manager) manager->Bind(*this);
}

void FinalStageInfo::StartTimeLine() {
    if (finalStageManager) finalStageManager->StartTimeLine();
}

// A cut-scene no room bound (one shown on its own, as the castle's replay may) holds at its markers and
// hands nothing over: no story waits on it, and it would otherwise loop through its markers for ever.
void FinalStageInfo::PauseTimeLine() {
    if (finalStageManager) {
        finalStageManager->PauseTimeLine();
    } else {
        Hold(myPlayableDirector.get());
    }
}

void FinalStageInfo::PauseAndOnInputPanel() {
    if (finalStageManager) {
        finalStageManager->PauseAndOnInputPanel();
    } else {
        Hold(myPlayableDirector.get());
    }
}

void StoryNpcController::OnNpc() {
    gameObject()->SetActive(true);
    if (HeroIsRodi()) {
        if (npcRodi) npcRodi->SetActive(false);
        return;
    }
    if (npcRodi) npcRodi->SetActive(true);
    if (npcTarnhall) npcTarnhall->SetActive(true);
}

void StoryNpcController::OffNpc() {
    // A group that is already hidden is left alone, and no delay is started for it.
    if (!gameObject()->activeInHierarchy()) return;
    if (npcRodi) npcRodi->SetActive(false);
    if (npcTarnhall) npcTarnhall->SetActive(false);
    StartCoroutine(OffSequence());
}

engine::Routine StoryNpcController::OffSequence() {
    co_await engine::WaitForSeconds(2.0f);
    // The coroutine belongs to this same object, so switching the object off is its last step.
    gameObject()->SetActive(false);
}

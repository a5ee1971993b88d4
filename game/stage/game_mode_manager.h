#pragma once

#include "engine/core/behaviour.h"
#include "engine/core/ref.h"
#include "game/stage/game_manager.h"
#include "game/stage/game_mode.h"

class DungeonGameManager;
class EventGameManager;
class OriginalPlayerInfo;
class PvpGameManager;
class RaidGameManager;
class SurvivalGameManager;
class TopGameManager;
class TopPathGameManager;

// The stage scene's mode holder: the running mode, its mode manager and the battle stat snapshot. Absent
// outside stage scenes.
class GameModeManager : public engine::Behaviour {
public:
    static GameModeManager* instance;

    engine::Ref<GameManager> gameManager;  // the current mode manager
    // The same object seen as its subclass, where that mode runs.
    engine::Ref<EventGameManager> eventGameManager;
    engine::Ref<TopGameManager> topGameManager;
    engine::Ref<RaidGameManager> raidGameManager;
    engine::Ref<TopPathGameManager> topPathGameManager;
    engine::Ref<DungeonGameManager> dungeonGameManager;
    engine::Ref<OriginalPlayerInfo> originalPlayerInfo;
    engine::Ref<PvpGameManager> pvpGameManager;
    engine::Ref<SurvivalGameManager> survivalGameManager;
    GameMode gameMode = GameMode::Normal;

    // The running mode, Normal when no stage scene is loaded.
    static GameMode CurrentMode() { return instance ? instance->gameMode : GameMode::Normal; }

protected:
    void Awake() override;
    void OnDestroy() override;

private:
    // The scene flow's arrival in a chapter stage: the chapter's music, then the opening story of a
    // chapter entered from the lobby for the first time, else the start of play.
    void ChapterStageArrival();
};

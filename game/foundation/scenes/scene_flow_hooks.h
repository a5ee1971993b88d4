#pragma once

#include <cstdint>

#include "game/foundation/hooks/hook.h"

// A saved run the resume popup restarts: the stored mode (0 the chapter run), the chapter position the
// run resumes at (chapter * 100 + room * 20) and the stored difficulty of the mode or chapter.
struct ResumedRun {
    int32_t gameMode = 0;
    int32_t eventDifficulty = 0;
    int32_t chapterIdx = 0;
    int32_t chapterDifficulty = 0;
};

// The scene flow's arrival actions and resume, carried out by the screens and modes of the scene
// arrived in. Each owner sets its hook when it is created and clears it when it is destroyed; an
// arrival whose owner is absent only plays its music.
struct SceneFlowHooks {
    // Lobby: the tutorial, story and resume-popup rules of an arrival (the lobby root).
    inline static Hook<void()> lobbyArrival;
    // Chapter stage: the music of the chapter and the opening story or the start of play (the mode
    // holder). Without it the chapter 0 music plays and play begins.
    inline static Hook<void()> stageArrival;
    // Tutorial scene: its fade (the tutorial scene manager).
    inline static Hook<void()> tutorialArrival;
    // Tutorial stage: its canvas and first input panel (the tutorial stage manager).
    inline static Hook<void()> tutorialStageArrival;
    // Castle: opens the side story of the given index (the castle panels).
    inline static Hook<void(int32_t subStoryIdx)> castleSubStory;
    // Dungeon and survival stages: their first side-story panel (the stage interface).
    inline static Hook<void()> dungeonArrival;
    inline static Hook<void()> survivalArrival;
    // The start of play in a stage: the level bar (the stage interface), then the mode manager's ready
    // state and hero spawn (the mode holder).
    inline static Hook<void()> playerLevelUI;
    inline static Hook<void()> beginPlay;
    // Writes a saved run's choice into the player record before the stage loads; false (or unset)
    // when there is no record, and the saved run is discarded instead.
    inline static Hook<bool(const ResumedRun& run)> resumeRun;
};

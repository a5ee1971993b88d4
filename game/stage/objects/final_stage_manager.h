#pragma once

#include <cstdint>
#include <string>

#include "engine/animation/playable_director.h"
#include "engine/core/behaviour.h"
#include "engine/core/game_object.h"
#include "engine/core/ref.h"
#include "engine/rendering/camera.h"
#include "game/foundation/hooks/hook.h"

class FinalStageInfo;

// Which story player resumes the boss-clear dialogue when a cut-scene's timeline pauses at its marker.
enum class BossClearStory : int32_t { Chapter = 0, Replay = 1, Dungeon = 2, Survival = 3 };

// The boss room's cut-scene driver: loads the clear (and the side stories' boss) cut-scenes once per room
// as children of the room, binds them, and plays, holds and resumes their timeline.
class FinalStageManager : public engine::Behaviour {
public:
    engine::Ref<engine::PlayableDirector> playableDirector;
    engine::Ref<engine::GameObject> loadedCutScene;
    engine::Ref<engine::Camera> timeLineCam;
    engine::Ref<engine::GameObject> timeLineRodi;

    // Resumes the dialogue at its boss-clear part, one slot per story player, each set by its player
    // while it lives. Unset: the timeline only holds.
    // The chapter stage's story (the stage scene's story player).
    static inline Hook<void()> ReStartChapterBossClearStory;
    // The castle's story replay (the replay panel).
    static inline Hook<void()> ReStartReplayBossClearStory;
    // The dungeon's side story (its story player).
    static inline Hook<void()> ReStartDungeonBossClearStory;
    // The survival mode's side story (its story player).
    static inline Hook<void()> ReStartSurvivalBossClearStory;
    // The slot of a story kind.
    static Hook<void()>& ReStartBossClearStory(BossClearStory story);

    void InitClear();
    void InitAppear();
    void InitMiddle_Dungeon();
    void InitAppear_Dungeon();
    void StartTimeLine();
    void PauseTimeLine();
    // Holds the timeline and hands over to the story: the chapter stage's player in the stage scene, the
    // castle's replay panel elsewhere.
    void PauseAndOnInputPanel();
    void PauseAndOnInputPanel_Dungeon();
    void PauseAndOnInputPanel_Survival();
    void StartGimmick() {}

    // Binding by a loaded cut-scene.
    void Bind(FinalStageInfo& info);

private:
    void LoadCutScene(const std::string& path);
    void HideRodiForHero0();
    void SetSpeed(double speed);
};

// On each cut-scene object: binds it to the room's manager and relays the timeline's markers.
class FinalStageInfo : public engine::Behaviour {
public:
    engine::Ref<FinalStageManager> finalStageManager;
    engine::Ref<engine::PlayableDirector> myPlayableDirector;
    engine::Ref<engine::Camera> myTimeLineCam;
    engine::Ref<engine::GameObject> myTimeLineRodi;

    // Binds to the manager on the current room's object.
    void Init();
    // Binds to a given manager (the castle's story replay).
    void InitReplay(FinalStageManager* manager);
    void StartTimeLine();
    void PauseTimeLine();
    void PauseAndOnInputPanel();
};

// The story figures of a chapter stage (Rodi and the castle ruler) shown while a chapter story is told.
class StoryNpcController : public engine::Behaviour {
public:
    engine::Ref<engine::GameObject> npcRodi;
    engine::Ref<engine::GameObject> npcTarnhall;

    void OnNpc();
    // Only while shown: the figures go at once and the group 2 s later.
    void OffNpc();

private:
    engine::Routine OffSequence();
};

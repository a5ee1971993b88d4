#pragma once

#include "engine/core/behaviour.h"
#include "engine/core/game_object.h"
#include "engine/core/ref.h"
#include "engine/rendering/camera.h"

// What the story player needs of a boss room's cut-scene driver: it can resume the cut-scene's timeline,
// and when the timeline pauses itself it calls StoryManager::ReStartBossClearStory. The stage's
// cut-scene driver derives from it.
class StoryCutSceneDriver : public engine::Behaviour {
public:
    // The camera of the cut-scene (the surprise marker is placed through it); may be absent.
    engine::Ref<engine::Camera> timeLineCam;

    // Resumes the cut-scene's timeline.
    virtual void StartTimeLine() { ++startTimeLineCount; }
    // Prepares an appearance or stage-start cut-scene to play.
    virtual void InitAppear() { ++initAppearCount; }

    // Binds a boss-cleared cut-scene replayed in the castle to this driver.
    virtual void InitReplay(engine::GameObject* cutScene) {
        (void)cutScene;
        ++initReplayCount;
    }

    int32_t startTimeLineCount = 0;
    int32_t initAppearCount = 0;
    int32_t initReplayCount = 0;
};

#pragma once

#include "engine/core/ref.h"
#include "game/stage/objects/final_stage_manager.h"
#include "game/story/story_cut_scene.h"

// The story player's handle on a chapter's opening or boss-appearance cut-scene: resuming and preparing
// go to the cut-scene's own FinalStageManager, which holds its timeline and, at the timeline's pause
// signal, hands back to the story player of the scene it plays in (the stage's or the castle replay's).
class ChapterCutSceneDriver : public StoryCutSceneDriver {
public:
    engine::Ref<FinalStageManager> manager;

    void StartTimeLine() override;
    void InitAppear() override;
};

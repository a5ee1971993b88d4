#pragma once

#include <memory>
#include <string>

#include "engine/animation/animator_controller.h"
#include "engine/animation/timeline_asset.h"
#include "engine/core/game_object.h"
#include "game/stage/game_manager.h"
#include "game/stage/objects/final_stage_manager.h"

namespace content::stage {

// Registers the chapter run's templates: the spawn manager with its spawn grid and obstacles, the blank
// room, the boss rooms of every chapter and stage with their chapter-clear cut-scenes, the stand-in enemies
// of every chapter, the heroes and the pick-ups.
void RegisterStageTemplates();

// A story cut-scene's timeline: it holds at its start, and each pass that the story lets go plays one
// shot and hands back to the story with the signal `handBack` ("PauseAndOnInputPanel" for the chapter
// stories, "PauseAndOnInputPanel_Dungeon" for the dungeon's).
std::shared_ptr<const engine::TimelineAsset> ShotTimeline(const std::string& name,
                                                          const char* handBack = "PauseAndOnInputPanel");

// Puts on `root` what every story cut-scene carries: its timeline (looping, in real time, so a slowed
// game never stretches the dialogue's waits for it), its camera and its own Rodi figure. Returns the
// cut-scene's FinalStageInfo, not yet bound to a manager.
FinalStageInfo* BuildCutScene(engine::GameObject& root,
                              std::shared_ptr<const engine::TimelineAsset> timeline);

// The gate leaves' and arrows' controller: "Closed" and "Open", triggers "Clear" and "Reset".
std::shared_ptr<const engine::AnimatorController> GateController();

// The enemy numbers that have a stand-in template ("Stage/Enemy/" + id).
inline constexpr int32_t kEnemyCount = 48;
// Enemy layer, the layer of room walls (tagged "Wall") and that of low cover (tagged "Obstacle"). Sight
// lines, warning lines, knockback and bouncing shots cast their rays against 9 and 19 and read the tag to
// decide whether to reflect.
inline constexpr int32_t kEnemyLayer = 8;
inline constexpr int32_t kWallLayer = 9;
inline constexpr int32_t kObstacleLayer = 19;
inline constexpr const char* kWallTag = "Wall";
inline constexpr const char* kObstacleTag = "Obstacle";

// Puts `object` on the wall layer with the wall tag, or on the obstacle layer with the obstacle tag.
inline void MarkAsWall(engine::GameObject& object) {
    object.layer = kWallLayer;
    object.tag = kWallTag;
}
inline void MarkAsObstacle(engine::GameObject& object) {
    object.layer = kObstacleLayer;
    object.tag = kObstacleTag;
}

}  // namespace content::stage

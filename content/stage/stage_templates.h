#pragma once

#include <memory>

#include "engine/animation/animator_controller.h"
#include "game/stage/game_manager.h"

namespace content::stage {

// Registers the chapter run's templates: the spawn manager with its spawn grid and obstacles, the blank
// room, the boss rooms of every chapter and stage, the stand-in enemies of every chapter, the heroes and
// the pick-ups.
void RegisterStageTemplates();

// The gate leaves' and arrows' controller: "Closed" and "Open", triggers "Clear" and "Reset".
std::shared_ptr<const engine::AnimatorController> GateController();

// The enemy numbers that have a stand-in template ("Stage/Enemy/" + id).
inline constexpr int32_t kEnemyCount = 48;
// Enemy layer and the layer of room walls (the bouncing shot's ray looks at 8, 9 and 19).
inline constexpr int32_t kEnemyLayer = 8;
inline constexpr int32_t kWallLayer = 9;

}  // namespace content::stage

#pragma once

#include "engine/core/transform.h"

class GameManager;

namespace content::stage {

// The battle scene's overlay under `canvas`: the floating texts with their colours, the hit-combo
// counter, the edge markers of off-screen enemies and the hero's portrait pop-up (given to `game`).
void BuildBattleOverlay(GameManager* game, engine::Transform* canvas);

// Registers the floating texts' templates ("Stage/DamageText", "Stage/HeadShotText",
// "Stage/NormalText"), the chapter-4 snowfall ("Stage/Ch4SnowTrap", "Stage/SnowBall") and the
// portrait pop-up's closing event.
void RegisterBattleOverlayTemplates();

}  // namespace content::stage

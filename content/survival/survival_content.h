#pragma once

#include "engine/core/transform.h"

class SurvivalGameManager;

// The survival side story's content: the horde enemy, its pick-ups and dash trails, the boss arena with
// its boss and projectiles, the story panels and the boss-cleared cut-scene.
namespace content::survival {

void RegisterSurvivalTemplates();
// Wires the survival stage's manager to its templates and builds its HUD pieces (the run clock, the wave
// banner, the fade panel) under `canvas`. Call before the manager is made live.
void WireSurvivalRun(SurvivalGameManager& game, engine::Transform* canvas);

}  // namespace content::survival

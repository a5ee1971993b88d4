#pragma once

#include "engine/core/transform.h"

class GameManager;
class UIManager;

namespace content::stage {

// The in-stage interface of a stage scene under `canvas`: the level bar, the currency counter, the boss
// bar, the revive offer, the result panel with its reward slots, the leave, resend and retry controls,
// the pause, exit confirmation and explanation panels. `game` (when the scene has one) gets its revive
// and result controls wired.
void BuildStageInterface(UIManager& ui, GameManager* game, engine::Transform* canvas);

// The height, in canvas units of the 1920-unit-high screen, of the interface's strip across the top of
// the screen (the pause button, the run's gold, the level and its experience bar): a stage's camera
// draws the room below it, so that nothing of the room stands under it.
float HudTopStripHeight();

// Registers "UI/EnemyHpBar", the pooled enemy bar, and "Ban/Ban Exit Panel".
void RegisterStageInterfaceTemplates();

}  // namespace content::stage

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

// Registers "UI/EnemyHpBar", the pooled enemy bar, and "Ban/Ban Exit Panel".
void RegisterStageInterfaceTemplates();

}  // namespace content::stage

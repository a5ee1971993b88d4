#pragma once

#include "game/battle_core/hit.h"

// The HUD's side of the battle's events: the floating numbers, the combo, the boss bars, the hero's voice
// line and the camera's shakes. The stage scene's mode holder installs it and removes it; each event goes
// to the HUD pieces the scene has at the moment it happens.
namespace battle_hud {

void Install(const void* owner);
void Uninstall(const void* owner);

// One enemy hit on the HUD: the combo counts it, its number floats, and a boss's bar follows its hit points.
void ShowEnemyHit(const Hit& hit);

}  // namespace battle_hud

#pragma once

#include "engine/core/transform.h"

class GameManager;
class SkillManager;
class UIManager;

namespace content::stage {

// The level-up skill choice under `canvas`: its three offers, each with its description bubble and the
// button that shows it, the level-up heading, the reroll button (chapter and event scenes only: the
// reroll is theirs alone) and, on the `hud`, the flash that names a taken skill.
void BuildSkillSelectPanel(UIManager& ui, GameManager* game, engine::Transform* canvas,
                           engine::Transform* hud);

// Hands the choice's buttons and bubbles to the scene's skill manager, which puts the offers on them.
void WireSkillSelectPanel(const UIManager& ui, SkillManager& skills);

// The mode panels under `canvas`: the tower path map and the raid's skill panel, damage list and time
// bar.
void BuildModePanels(UIManager& ui, engine::Transform* canvas, engine::Transform* hud);
// The raid's panels alone (a scene that builds its interface before its mode holder is awake).
void BuildRaidPanels(UIManager& ui, engine::Transform* canvas, engine::Transform* hud);
// The tower path map's panel over the whole screen, hidden: the section's boss floor at its top, the hero's
// HP, ultimate charges and points along its foot (the paths' nodes are the tower's content).
void BuildTopPathPanel(UIManager& ui, engine::Transform* canvas);

// Registers the animation handler of the choice's opening.
void RegisterModePanelTemplates();

}  // namespace content::stage

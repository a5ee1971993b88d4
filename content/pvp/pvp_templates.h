#pragma once

#include <cstdint>
#include <memory>

namespace engine {
class AnimatorController;
class GameObject;
class Transform;
struct Vector2;
}  // namespace engine

namespace content::pvp {

// The four weapon animation sets of the battle manager: 0 melee, 1 and 2 the two bows, 3 magic.
const std::shared_ptr<const engine::AnimatorController>& PvpWeaponController(int32_t index);

// The result panel's animation: the triggers "Win", "Lose" and "Draw", whose clips start the rating
// count.
const std::shared_ptr<const engine::AnimatorController>& PvpResultController();

// The buff offer panel's appearance (trigger "On"), in real time since the second offer stops the game
// clock: its clip plays the offer sound and then lets the slots be chosen.
const std::shared_ptr<const engine::AnimatorController>& PvpBuffPanelController();

// Star mark `index` (0 to 2) of a hero's star count: a gold star drawn as a glyph in a `size` square at
// `at` under `parent`, so that the marks a slot shows read as the hero's stars without star art.
engine::GameObject* StarMark(engine::Transform* parent, int32_t index, engine::Vector2 at, float size);

// The PvP battle's unit template ("PVP/EmptyHero"), the hero models ("PVP_Hero/<hero>" and
// "PVP_Hero/<hero>_<skin order>"), the health bar, the effects, and the handlers of the units' clip
// events and of the intro cut-scene's signals.
void RegisterPvpTemplates();

}  // namespace content::pvp

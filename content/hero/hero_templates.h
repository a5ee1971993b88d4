#pragma once

#include <cstdint>
#include <memory>

namespace engine {
class AnimatorController;
class GameObject;
class Transform;
}  // namespace engine

class JoyStick;
class InfoSlotManager;
class PlayerHpBar;
class SkillManager;

// The battle hero's content: the hero templates of every hero, the animation controllers of the six
// weapon types with their clip lengths and events, the weapon models and ultimate objects they load,
// and the battle sticks of the stage interface.
namespace content::hero {

// Clip lengths of the attack, dash, jump-attack and ultimate animations (seconds at speed 1).
inline constexpr float kAttackClipLength = 0.8f;
inline constexpr float kDashClipLength = 0.3f;
inline constexpr float kJumpAttackClipLength = 0.7f;
inline constexpr float kUltimateClipLength = 1.2f;
inline constexpr float kDeathClipLength = 1.0f;

// The hero's layer, the layer of its shots and that of the enemies' shots.
inline constexpr int32_t kHeroLayer = 11;
inline constexpr int32_t kHeroShotLayer = 13;
inline constexpr int32_t kEnemyShotLayer = 12;

// The animation controller of weapon type 1 to 6 (null for any other); every hero template carries
// all six.
std::shared_ptr<const engine::AnimatorController> HeroController(int32_t weaponType);

// Registers "Stage/HeroPrefab/0" to "Stage/HeroPrefab/21", the weapon models and the ultimate objects.
void RegisterHeroTemplates();
// Registers the shots, the attack effects and the sword swing of the weapon models.
void RegisterHeroProjectileTemplates();
// Registers the random skills' objects: the wind cutter, fire bolt, ice nova, judgment swords and the
// skills' effects.
void RegisterSkillObjectTemplates();
// The stage scene's skill manager with its two orbiting rings, showing its icons in the interface's
// status row (its own hidden row when there is none).
SkillManager* BuildSkillManager(InfoSlotManager* statusRow = nullptr);
// The passive parts of hero heroIdx's template (effect objects, auras, extra templates), and the
// templates of the passive and active objects the heroes load by path.
void AddHeroPassiveParts(engine::GameObject& root, int32_t heroIdx);
void RegisterHeroPassiveTemplates();
// The parts of the worn skin on hero heroIdx's template (the skin's effect object and templates), and
// the templates of the skin objects the heroes load by path.
void AddHeroSkinParts(engine::GameObject& root, int32_t heroIdx);
void RegisterHeroSkinTemplates();
// Registers the controller's animation-event handlers.
void RegisterHeroAnimationEvents();

// The parts of a hero's health bar on `holder` (the frame, the background, the trailing and front bars,
// the shield and ultimate strips and the number): the bar a hero template carries over its head, and the
// stage scene's own bar on its health canvas.
PlayerHpBar* BuildPlayerHpBar(engine::GameObject& holder);

// The move stick (and the two-hand panel with the ultimate stick and the dash button) under the stage
// interface's canvas.
JoyStick* BuildBattleSticks(engine::Transform* canvas);

}  // namespace content::hero

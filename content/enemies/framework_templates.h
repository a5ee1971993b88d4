#pragma once

#include <memory>

#include "engine/animation/animator_controller.h"

namespace content::enemies {

// The enemy framework's own template, "Enemies/FrameworkMelee": a melee enemy with a navigation agent, a
// body, a contact volume, a swing volume and a model whose attack clip sends "Attack" and "EndAttack".
// It also registers the gold goblin, kGoldGoblinPath: an encounter enemy (hits spill gold, it never
// attacks) with a navigation agent, a body and the same model controller.
void RegisterFrameworkTemplates();

inline constexpr const char* kGoldGoblinPath = "Stage/Enemy/GoldGoblin";

// The model's controller: "Idle", "Move", "Attack" and "Die" states driven by the bools "Idle", "Move",
// "Attack", "Jump" and the trigger "Die"; the attack plays at "AttackSpeed". Without the end event the
// attack clip sends only "Attack" (an enemy must still end its attack).
std::shared_ptr<const engine::AnimatorController> FrameworkEnemyAnimator(bool withEndEvent = true);

// Length of the attack clip and the times of its events, in seconds.
inline constexpr float kAttackClipLength = 0.8f;
inline constexpr float kAttackEventTime = 0.3f;
inline constexpr float kEndAttackEventTime = 0.7f;

}  // namespace content::enemies

#pragma once

#include <memory>
#include <string>

#include "engine/animation/animator_controller.h"

namespace content::enemies {

// The animation timelines of the chapter 7 enemies and bosses, by member name ("ZombieCommoner",
// "FattyZombie", "ZombieKingBoss", ...): "Idle" and "Move" driven by their bools, "Die" by its trigger, the
// minions' "Attack" clip by its bool and the bosses' clips by their triggers, with the events that call
// the controllers' handlers by name. Every attack clip ends with the event its attack waits for; a summon
// clip calls for no more enemies than the boss has markers, a laser clip for no more beams than emitters.
std::shared_ptr<const engine::AnimatorController> Chapter7Animator(const std::string& member);

// How many times the zombie king's summon clip calls "SummonEnemy" and the bone dragon's laser clip
// "LaserAttack": the templates give the bosses as many markers and emitters.
inline constexpr int32_t kChapter7SummonCalls = 3;
inline constexpr int32_t kChapter7LaserCalls = 3;

// Registers the handlers that the clips call, by method name: each member's controller registers its own.
void RegisterChapter7AnimationEvents();

}  // namespace content::enemies

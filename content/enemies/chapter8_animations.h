#pragma once

#include <memory>
#include <string>

#include "engine/animation/animator_controller.h"

namespace content::enemies {

// The animation timelines of the chapter 8 enemies, by member name ("Cyclops", "OrcWarrior", "DemonBomb",
// ...): "Idle" and "Move" driven by their bools, "Die" by its trigger, the minions' "Attack" clip by its
// bool and the other clips by their triggers, with the events that call the controllers' handlers by name.
// Every attack clip ends with the event its attack waits for.
std::shared_ptr<const engine::AnimatorController> Chapter8Animator(const std::string& member);

// How many times the micro demon's fire clip calls "BulletAttack".
inline constexpr int32_t kMicroDemonVolleys = 3;

// Registers the handlers that the clips call, by method name: each member's controller registers its own.
void RegisterChapter8AnimationEvents();

}  // namespace content::enemies

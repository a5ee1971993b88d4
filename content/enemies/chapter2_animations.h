#pragma once

#include <memory>
#include <string>

#include "engine/animation/animator_controller.h"

namespace content::enemies {

// The animation timelines of the chapter 2 enemies and bosses, by member name ("SwordMan", "Catapult",
// "KnightBoss", ...): "Idle" and "Move" driven by their bools, "Die" by its trigger, and each member's
// clips, entered by a bool of their own name ("Attack") or by a trigger, with the events that call its
// handlers by name. Every attack clip sends the event its attack sequence waits for.
std::shared_ptr<const engine::AnimatorController> Chapter2Animator(const std::string& member);

// Registers the handlers that the clips call, by method name: each member's controller registers its own.
void RegisterChapter2AnimationEvents();

}  // namespace content::enemies

#pragma once

#include <memory>
#include <string>

#include "engine/animation/animator_controller.h"

namespace content::enemies {

// The animation timelines of the chapter 6 enemies and bosses, by member name ("Cerveros", "CuteDevil",
// "BalrogBoss", ...): the common "Idle", "Move", "Jump" and "Die" states and each member's own clips,
// whose events call the controllers' handlers by name. Every attack clip ends with its end handler.
std::shared_ptr<const engine::AnimatorController> Chapter6Animator(const std::string& member);

// Registers the handlers the chapter 6 clips call by name: each member's controller registers its own.
void RegisterChapter6AnimationEvents();

}  // namespace content::enemies

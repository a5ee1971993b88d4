#pragma once

#include <memory>
#include <string>

#include "engine/animation/animator_controller.h"

namespace content::enemies {

// The animation timelines of the chapter 1 enemies and bosses, by member name ("GoblinMelee", "Sting",
// "DryadBoss", ...): the common "Idle", "Move", "Attack", "Jump" and "Die" states driven by the bools
// "Idle", "Move", "Attack", "Jump" and the trigger "Die", and each member's own clips with the events that
// call its handlers by name. Every attack clip ends with its end event, so each attack sequence finishes.
std::shared_ptr<const engine::AnimatorController> Chapter1Animator(const std::string& member);

// Registers the handlers that the clips call, by method name: each member's controller registers its own.
void RegisterChapter1AnimationEvents();

}  // namespace content::enemies

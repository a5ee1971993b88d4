#pragma once

#include <memory>
#include <string>

#include "engine/animation/animator_controller.h"

namespace content::enemies {

// The animation timelines of the chapter 4 enemies and bosses, by member name ("BearWarrior",
// "IceGolem", "LichBoss", ...): the common "Idle", "Move", "Jump" and "Die" states and each member's own
// clips, whose events call the controllers' handlers by name. Every attack clip ends with its end
// handler.
std::shared_ptr<const engine::AnimatorController> Chapter4Animator(const std::string& member);

// Registers the handlers the chapter 4 clips call by name: each member's controller registers its own.
void RegisterChapter4AnimationEvents();

}  // namespace content::enemies

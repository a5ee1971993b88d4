#pragma once

#include <memory>
#include <string>

#include "engine/animation/animator_controller.h"

namespace content::enemies {

// The animation timelines of the chapter 3 enemies and bosses, by member name ("SkeletonSwordman",
// "Bloom", "BlossomBoss", ...): the common "Idle", "Move", "Attack", "Jump" and "Die" states and each
// member's own clips. The clips raise the relay's "Attack", "Attack2" and "EndAttack" events, which reach
// the controllers through their subscriptions; every attack clip ends with "EndAttack" where its
// controller waits for it.
std::shared_ptr<const engine::AnimatorController> Chapter3Animator(const std::string& member);

}  // namespace content::enemies

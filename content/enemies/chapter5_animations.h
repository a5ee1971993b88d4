#pragma once

#include <memory>
#include <string>

#include "engine/animation/animator_controller.h"

namespace content::enemies {

// The animation timelines of the chapter 5 enemies and bosses, by member name ("Cannon", "DwarfDrunk",
// "DwarfGunBoss", ...). Minions have the common "Idle", "Move", "Attack", "Jump" and "Die" states; the
// bosses play one clip per trigger ("Attack", "Attack1", "Dash", ...) from any state and go back to
// "Idle". The clips' events call the controllers' handlers by name; every attack clip ends with its end
// event, and a clip that starts a spray, a dash or a leap also ends it.
std::shared_ptr<const engine::AnimatorController> Chapter5Animator(const std::string& member);

// The gear walls' controller: one looping clip whose speed is the float "Dir".
std::shared_ptr<const engine::AnimatorController> GearWallAnimator();

// Registers the handlers that the clips call, by method name: each member's controller registers its own.
void RegisterChapter5AnimationEvents();

}  // namespace content::enemies

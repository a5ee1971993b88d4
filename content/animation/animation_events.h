#pragma once

namespace content::animation {

// Registers the handlers that animation events, legacy clips and cut-scene signals call by name, for
// every component class that has some. Called at start-up with the rest of the content, so that no
// handler depends on a static initialiser that a static link may leave out.
void RegisterAnimationEvents();

}  // namespace content::animation

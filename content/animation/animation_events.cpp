#include "content/animation/animation_events.h"

#include "engine/animation/animation_event_registry.h"
#include "game/foundation/components/time_line_test.h"

namespace content::animation {

void RegisterAnimationEvents() {
    // The boss cut scene's signal: opens the boss appearance story and holds the cut scene.
    engine::AnimationEvents::Register<TimeLineTest>("AAAAAAAAAAAAAAAAAAAAA",
                                                    &TimeLineTest::AAAAAAAAAAAAAAAAAAAAA);
}

}  // namespace content::animation

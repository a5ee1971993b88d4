/*
 * Opens story part 1 first, then pauses the director if one is set.
 */
#include "game/foundation/components/time_line_test.h"

#include "game/foundation/components/stage_interface_hooks.h"

void TimeLineTest::AAAAAAAAAAAAAAAAAAAAA() {
    StageInterfaceHooks::openStoryPanel(1);
    if (engine::PlayableDirector* director = playableDirector.get()) director->Pause();
}

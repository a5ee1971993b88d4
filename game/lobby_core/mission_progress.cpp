/*
 * Passes each re-check on to a hook slot: daily through MissionScreenHooks, weekly through
 * RefreshHooks and achievements through RecordScreenHooks, taking and returning nothing.
 */
#include "game/lobby_core/mission_progress.h"

#include "game/account/record/record_screen_hooks.h"
#include "game/backend_api/refresh_hooks.h"
#include "game/lobby_core/screen_hooks.h"

namespace mission_progress {

void RecheckDaily() {
    MissionScreenHooks::canRewardDailyMission();
}

void RecheckWeekly() {
    RefreshHooks::canRewardWeeklyMission();
}

void RecheckAchieve() {
    RecordScreenHooks::canRewardAchieve();
}

}  // namespace mission_progress

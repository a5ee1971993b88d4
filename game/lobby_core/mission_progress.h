#pragma once

// The mission screen's re-checks that the growth pages, the shop and the events ask for after they count
// a mission's progress in the record: each does nothing without the mission screen.
namespace mission_progress {

void RecheckDaily();
void RecheckWeekly();
void RecheckAchieve();

}  // namespace mission_progress

#pragma once

#include <array>
#include <cstdint>
#include <vector>

class PlayerStatus;

// The hero's values of a resumed run, read back from the mid-run save (outside input: clamped into what a
// run can hold). Nothing is read in a mode that never saves.
namespace hero_run_save {

void LoadDevilCount(PlayerStatus& status);
// Level, experience and HP, and the run's one-time chances; the experience bar shows the level's need.
void LoadPlayerStatus(PlayerStatus& status, const std::array<int32_t, 13>& requiredExp);
// The random skills taken, in order (ids outside the skill range are dropped).
std::vector<int32_t> LoadAcquiredSkills();

}  // namespace hero_run_save

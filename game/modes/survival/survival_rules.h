#pragma once

#include <array>
#include <cstdint>
#include <string>
#include <vector>

#include "engine/math/vector3.h"

// The numbers of the survival run as pure functions: the horde's stats by level, the hero's experience
// table, the run clock, the spawn area and the wave schedule.
namespace survival_rules {

// The horde level rises at each of these counted seconds; the last one also ends the spawn loop.
inline constexpr std::array<int32_t, 5> kWaveSeconds{60, 120, 180, 240, 300};
inline constexpr int32_t kLastLevel = 5;
// The hero's last level: its requirement is never met.
inline constexpr int32_t kMaxHeroLevel = 21;

// Damage and base health of a horde enemy by level (only 0 to 5 are reached).
inline constexpr std::array<int32_t, 10> kEnemyDamage{500, 600, 700, 800, 900, 1000, 1000, 1100, 1100, 1200};
inline constexpr std::array<int32_t, 10> kEnemyHp{6000,  8000,  11000, 15000, 20000,
                                                  25000, 10000, 11000, 11000, 12000};
// Experience for the next hero level, by the hero's current level 0 to 21.
inline constexpr std::array<int32_t, 22> kRequiredExpSurvival{
    0,    300,  500,  700,  900,  1100, 1300, 1500, 1700, 1900, 2100,
    2300, 2500, 2700, 3000, 3300, 3600, 4000, 4000, 4000, 4000, 1111111111};

// The entry of a level table, the last entry for a level past its end and the first below 0.
int32_t AtLevel(const int32_t* table, size_t size, int32_t level);
int32_t EnemyDamage(int32_t level);
int32_t EnemyHp(int32_t level);
int32_t RequiredExp(int32_t heroLevel);

// The run clock: minutes modulo 60 and seconds, each two digits, joined by " : ".
std::string ClockText(int32_t seconds);

// The side story's tokens: the run pays one for every `kTokenSeconds` counted seconds the hero holds out,
// 30 over the whole clock. (Nothing else in the run earns one, and without a source the side story's
// milestones of 100 to 1000 tokens could never be reached; a steady pay for time survived is one a
// player sees on the clock, and it stays well inside what the backend accepts for the time since the
// run's start.)
inline constexpr int32_t kTokenSeconds = 10;
// The tokens earned at counted second `seconds` (1 on each tenth second, else 0).
int32_t TokensEarnedAt(int32_t seconds);

// The level reached at counted second `seconds` (0 when the second is no wave mark).
int32_t LevelReachedAt(int32_t seconds);

// The spawn point `distance` along `direction` from the hero, pulled into the field (x and z within
// -30 to 30) on the floor.
engine::Vector3 SpawnPoint(const engine::Vector3& hero, const engine::Vector3& direction, float distance);

// Whether a charger asked for stays a charger: outside a wave always; in a wave only while the living
// charger count differs from the level.
bool KeepsCharger(int32_t type1Cnt, int32_t gameLevel, bool isWave);

// The wave of a level as groups of enemy types; a 0.5 s wait follows every group but the last.
std::vector<std::vector<int32_t>> WaveGroups(int32_t level);

}  // namespace survival_rules

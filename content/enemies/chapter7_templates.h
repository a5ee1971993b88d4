#pragma once

#include <cstdint>

namespace content::enemies {

// The numbers the stage places the chapter 7 enemies by ("Stage/Enemy/" + id).
inline constexpr int32_t kZombieCommonerId = 37;
inline constexpr int32_t kFattyZombieId = 38;
inline constexpr int32_t kGhoulScavengerId = 39;
inline constexpr int32_t kZombieMurdererId = 41;
inline constexpr int32_t kNormalGghoulId = 42;
inline constexpr int32_t kGhoulDogId = 137;
inline constexpr int32_t kZombieSnapperId = 138;

// The rows of the chapter 7 bosses in the boss table.
inline constexpr int32_t kBigHandGhoulBossId = 131;
inline constexpr int32_t kBornDragonBossId = 132;
inline constexpr int32_t kFesteringGhoulBossId = 133;
inline constexpr int32_t kSkeletalHoundBossId = 134;
inline constexpr int32_t kZombieKingBossId = 135;

// Registers the chapter 7 roster: the enemies the stage places by their numbers ("Stage/Enemy/" + id) and
// the boss rooms of the chapter's stages ("Stage/Ch7/Boss1" to "Boss5") with their bosses.
void RegisterChapter7Templates();

}  // namespace content::enemies

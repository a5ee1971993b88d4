#pragma once

#include <cstdint>

namespace content::enemies {

// Registers the chapter 6 roster: the enemies the stage places by their numbers ("Stage/Enemy/" + id) and
// the boss rooms of the chapter's stages ("Stage/Ch6/Boss1" to "Boss5") whose bosses are built.
void RegisterChapter6Templates();

// Enemy numbers of the chapter 6 kinds.
inline constexpr int32_t kCerverosId = 31;
inline constexpr int32_t kCuteDevilId = 32;
inline constexpr int32_t kFireMonId = 33;
inline constexpr int32_t kLavaGolemId = 34;
inline constexpr int32_t kRockHurlerId = 35;
inline constexpr int32_t kSalamanderId = 36;
inline constexpr int32_t kExplosiveBugId = 151;

// Boss numbers (rows of the boss table) of the five stages.
inline constexpr int32_t kBalrogBossId = 126;
inline constexpr int32_t kCerberosBossId = 127;
inline constexpr int32_t kFireMonBossId = 128;
inline constexpr int32_t kIprisBossId = 129;
inline constexpr int32_t kLavaGolemBossId = 130;

}  // namespace content::enemies

#pragma once

#include <cstdint>

namespace content::enemies {

// Registers the chapter 3 roster: the enemies the stage places by their numbers ("Stage/Enemy/" + id) and
// the boss rooms of the chapter's stages ("Stage/Ch3/Boss1" to "Boss5") whose bosses are built.
void RegisterChapter3Templates();

// Enemy numbers of the chapter 3 kinds.
inline constexpr int32_t kSkeletonSwordmanId = 13;
inline constexpr int32_t kSpiderId = 14;
inline constexpr int32_t kSkeletonArcherId = 15;
inline constexpr int32_t kGhostId = 16;
inline constexpr int32_t kSkeletonMageId = 17;
inline constexpr int32_t kSuicidebombId = 18;
inline constexpr int32_t kBloomId = 107;
inline constexpr int32_t kGhostMageId = 108;
inline constexpr int32_t kSkeleton_MageId = 109;

// Boss numbers (rows of the boss table) of the five stages.
inline constexpr int32_t kBlossomBossId = 111;
inline constexpr int32_t kSkeletonGruntBossId = 112;
inline constexpr int32_t kSkeletonKingBossId = 113;
inline constexpr int32_t kSkeletonMageBossId = 114;
inline constexpr int32_t kSuicideBombBossId = 115;

}  // namespace content::enemies

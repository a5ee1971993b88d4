#pragma once

#include <cstdint>

namespace content::enemies {

// Registers the chapter 1 roster: the enemies the stage places by their numbers ("Stage/Enemy/" + id), the
// boss rooms of the chapter's five stages ("Stage/Ch1/Boss1" to "Boss5") with their bosses, the roster's
// own projectiles and effects, and the handlers the roster's clips call.
void RegisterChapter1Templates();

// Enemy numbers of the chapter 1 kinds.
inline constexpr int32_t kGoblinMeleeId = 1;
inline constexpr int32_t kSlimeId = 2;  // a split tree
inline constexpr int32_t kGoblinArcherId = 3;
inline constexpr int32_t kBatId = 4;
inline constexpr int32_t kStingId = 5;
inline constexpr int32_t kTreantId = 6;
inline constexpr int32_t kGoblinStoneId = 101;
inline constexpr int32_t kGoblinMagicId = 102;
inline constexpr int32_t kBombRemainArcherId = 103;
inline constexpr int32_t kSproutId = 104;

// Boss numbers (rows of the boss table) of the five stages.
inline constexpr int32_t kArcherBossId = 101;
inline constexpr int32_t kBatBossId = 102;
inline constexpr int32_t kDryadBossId = 103;
inline constexpr int32_t kGoblinMagicBossId = 104;
inline constexpr int32_t kSplitBossId = 105;

}  // namespace content::enemies

#pragma once

#include <cstdint>

namespace content::enemies {

// The numbers the stage places the chapter 8 enemies by ("Stage/Enemy/" + id).
inline constexpr int32_t kCyclopsId = 43;
inline constexpr int32_t kOrcWarriorId = 44;
inline constexpr int32_t kDemonBombId = 45;
inline constexpr int32_t kDemonFattyId = 46;
inline constexpr int32_t kDemonGruntId = 47;
inline constexpr int32_t kDemonImpId = 48;
inline constexpr int32_t kStoneGolemId = 143;
inline constexpr int32_t kMicroDemonId = 144;

// The rows of the chapter 8 bosses in the boss table, one for each stage's boss room in order.
inline constexpr int32_t kCyclopsBossId = 136;
inline constexpr int32_t kDemonBossId = 137;
inline constexpr int32_t kHatGhoulBossId = 138;
inline constexpr int32_t kLichKingBossId = 139;
inline constexpr int32_t kOrcWarriorBossId = 140;

// Registers the chapter 8 roster: the enemies the stage places by their numbers ("Stage/Enemy/" + id) and
// the boss rooms of the chapter's stages ("Stage/Ch8/Boss1" to "Boss5") whose bosses are built.
void RegisterChapter8Templates();

}  // namespace content::enemies

#pragma once

#include <cstdint>

namespace content::enemies {

// Registers the chapter 4 roster: the enemies the stage places by their numbers ("Stage/Enemy/" + id) and
// the boss rooms of the chapter's stages ("Stage/Ch4/Boss1" to "Boss5") whose bosses are built.
void RegisterChapter4Templates();

// Enemy numbers of the chapter 4 kinds.
inline constexpr int32_t kBearWarriorId = 19;
inline constexpr int32_t kIceGolemId = 20;
inline constexpr int32_t kIceGoblinArcherId = 21;
inline constexpr int32_t kIceBunnyId = 22;
inline constexpr int32_t kIceGoblinMagicId = 23;
inline constexpr int32_t kIceWolfId = 24;
inline constexpr int32_t kSnowMonsterId = 110;
inline constexpr int32_t kIceGhostId = 111;

// Boss numbers (rows of the boss table) of the five stages.
inline constexpr int32_t kBearWarriorBossId = 116;
inline constexpr int32_t kIceGolemBossId = 117;
inline constexpr int32_t kIceWizardBossId = 118;
inline constexpr int32_t kLichBossId = 119;
inline constexpr int32_t kSnowMonsterBossId = 120;

}  // namespace content::enemies

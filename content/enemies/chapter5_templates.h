#pragma once

#include <cstdint>

namespace content::enemies {

// Registers the chapter 5 roster: the enemies the stage places by their numbers ("Stage/Enemy/" + id),
// the gear walls ("Stage/Ch5/GearWall0" to "GearWall3") and the boss rooms of the chapter's stages
// ("Stage/Ch5/Boss1" to "Boss5") whose bosses are built, each room with its gear walls.
void RegisterChapter5Templates();

// Enemy numbers of the chapter 5 kinds.
inline constexpr int32_t kDwarfDrunkId = 25;
inline constexpr int32_t kDwarfHammerId = 26;
inline constexpr int32_t kDwarfScoutId = 27;
inline constexpr int32_t kMechaMiniId = 28;
inline constexpr int32_t kDwarfExplorerId = 29;
inline constexpr int32_t kFalconId = 30;
inline constexpr int32_t kCannonId = 150;

// Boss numbers (rows of the boss table) of the five stages.
inline constexpr int32_t kDwarfGunBossId = 121;
inline constexpr int32_t kDwarfKingBossId = 122;
inline constexpr int32_t kDwarfMechaBossId = 123;
inline constexpr int32_t kDwarfShipBossId = 124;
inline constexpr int32_t kMechaGolemBossId = 125;

}  // namespace content::enemies

#pragma once

#include <cstdint>

namespace content::enemies {

// Registers the tiger raid's arena and boss: "Raid/Stage/Raid_Stage_1" (the arena with its nine floor
// tiles, diagonal charge points, walls tagged "Wall", the lightning pillar and an electric obstacle, and
// the tiger standing at (0, 0, 15)), the tiger's projectiles ("Raid/Tiger/ReflectBullet", "TraceBullet",
// "AfterimageBullet", "ExplosionEffect", "ElecBullet"), its animator and the handlers its clips call.
void RegisterRaidTigerTemplates();

// The tiger's row of the boss table.
inline constexpr int32_t kTigerBossId = 901;

}  // namespace content::enemies

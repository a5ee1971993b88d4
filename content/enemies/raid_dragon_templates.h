#pragma once

#include <cstdint>

namespace content::enemies {

// Registers the dragon raid's arena and boss: "Raid/Stage/Raid_Stage_0" (the arena with its walls, the
// orbs' floor, the sword lanes, the two big-breath volumes and the dragon standing at (0, 0, 15) facing the
// hero), the dragon's projectiles ("Raid/Dragon/MeteorBullet", "ExpandBullet", "ReturnBullet",
// "ReturnBulletChild", "SwordBullet", "WindBullet", "CircleGuidedBullet", "MeteorUltimate" with its nine
// marble slots), the straight and curved shots that chapter bosses also fire
// ("Enemy/Bullet/DragonBossBullet", "Enemy/Bullet/DragonBossCurveBullet"), its animator and the handlers its
// clips call.
void RegisterRaidDragonTemplates();

// The dragon's row of the boss table.
inline constexpr int32_t kDragonBossId = 900;

}  // namespace content::enemies

#pragma once

#include <cstdint>
#include <functional>

#include "content/enemies/roster_parts.h"

class DragonBossController;
class Trap;

namespace content::enemies {

// Registers the dragon raid's arena and boss: "Raid/Stage/Raid_Stage_0" (the arena with its walls, the
// orbs' floor, the sword lanes, the two big-breath volumes and the dragon standing at (0, 0, 15) facing the
// hero), the dragon's projectiles ("Raid/Dragon/MeteorBullet", "ExpandBullet", "ReturnBullet",
// "ReturnBulletChild", "SwordBullet", "WindBullet", "CircleGuidedBullet", "MeteorUltimate" with its nine
// marble slots), the straight and curved shots that chapter bosses also fire
// ("Enemy/Bullet/DragonBossBullet", "Enemy/Bullet/DragonBossCurveBullet"), its animator and the handlers its
// clips call.
void RegisterRaidDragonTemplates();

// What sets a dragon apart from the raid's: its status, its controller wired to the body, the trap of each
// breath volume, the template of its meteor ultimate and its HP.
struct DragonVariant {
    std::function<EnemyStatus*(engine::GameObject& root)> addStatus;
    std::function<DragonBossController*(engine::GameObject& root, const parts::Body& body)> addController;
    std::function<Trap*(engine::GameObject& volume)> addTrap;
    const char* ultimatePath = "";
    int32_t hp = 0;
};
// Builds a dragon arena on `root` as "Raid/Stage/Raid_Stage_0" is built, with the variant's dragon.
void BuildDragonArena(engine::GameObject& root, const DragonVariant& variant);

// The dragon's row of the boss table.
inline constexpr int32_t kDragonBossId = 900;

}  // namespace content::enemies

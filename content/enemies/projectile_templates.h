#pragma once

#include <cstdint>

namespace content::enemies {

// Registers the enemy projectile templates under "Enemy/Bullet/<kind>" and their blast and burning effects
// under "Enemy/Effect/<kind>".
void RegisterProjectileTemplates();

// The layer of enemy projectiles.
inline constexpr int32_t kEnemyBulletLayer = 12;

}  // namespace content::enemies

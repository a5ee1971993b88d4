#pragma once

#include <cstdint>

namespace content::enemies {

// Registers the enemy projectile templates under "Enemy/Bullet/<kind>" and their blast and burning effects
// under "Enemy/Effect/<kind>", and keeps the projectile layer from touching enemies and other projectiles.
void RegisterProjectileTemplates();

// The layer of enemy projectiles, and the enemies' layer they do not touch.
inline constexpr int32_t kEnemyBulletLayer = 12;
inline constexpr int32_t kEnemyLayer = 8;

}  // namespace content::enemies

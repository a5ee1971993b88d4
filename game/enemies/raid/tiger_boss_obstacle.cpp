/*
 * Fires one bullet from a point 1.5 units from the obstacle towards the hero and 1 unit up,
 * carrying the damage the caller passes in.
 */
#include "game/enemies/raid/tiger_boss_obstacle.h"

#include "engine/core/game_object.h"
#include "engine/core/transform.h"
#include "game/enemies/framework/roster_services.h"
#include "game/enemies/framework/temp_bullet.h"

void TigerBossObstacle::ElecAttack(int32_t dmg) {
    damage = dmg;
    const engine::Vector3 p = transform()->position();
    const engine::Vector3 origin(p.x, 0.0f, p.z);
    engine::Vector3 hero;
    if (!roster::HeroPosition(hero)) return;
    const engine::Vector3 to = hero - origin;
    // A zero offset has no direction, so a hero on the obstacle's ground point draws no shot.
    if (to.magnitude() < 0.00001f) return;
    const engine::Vector3 dir = to.normalized();
    engine::GameObject* made =
        roster::Spawn(elecBullet, origin + dir * 1.5f + engine::Vector3(0.0f, 1.0f, 0.0f));
    TempBullet* bullet = made ? made->GetComponent<TempBullet>() : nullptr;
    if (!bullet) return;
    made->SetActive(true);
    bullet->UpdateDir(dir);
    bullet->damage = damage;
    bullet->enemyType = 1;
    bullet->SetSpeed(3.0f);
}

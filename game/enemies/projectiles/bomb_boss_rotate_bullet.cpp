/*
 * Aims a bullet at the hero once at the start, then lets its first contact with the hero or a wall
 * decide how it ends. The hero takes damage after a short warning, while a wall gets a prefab
 * placed from a fixed table. The contacted flag admits one such contact, and both paths stop the
 * bullet and destroy it 1.5 seconds later.
 */
#include "game/enemies/projectiles/bomb_boss_rotate_bullet.h"

#include <string_view>

#include "engine/core/game_object.h"
#include "engine/core/object.h"
#include "engine/core/resources.h"
#include "engine/core/transform.h"
#include "engine/math/quaternion.h"
#include "engine/physics/collider.h"
#include "game/battle_core/battle_stage.h"
#include "game/battle_core/stage_info.h"

using namespace enemy_projectile;

namespace {
// One row per room side: the exact name of the wall object, the spawn point, and whether the
// prefab turns 90 degrees about the vertical axis.
struct WallBombPlace {
    std::string_view wall;
    engine::Vector3 position;
    bool turned;
};
constexpr WallBombPlace kWallBombPlaces[] = {
    {"Down Wall", {0.0f, 0.1f, 0.0f}, false},
    {"Up Wall", {0.0f, 0.1f, 18.0f}, false},
    {"Right Wall", {5.45f, 0.1f, 9.0f}, true},
    {"Left Wall", {-5.45f, 0.1f, 9.0f}, true},
};
// The tower modes' rooms lie this much further along z.
constexpr float kTowerRoomOffset = 400.0f;
}  // namespace

void BombBossRotateBullet::Start() {
    engine::Vector3 hero;
    if (HeroPosition(hero)) UpdateDir(hero - transform()->position());
    TempBullet::Start();
}

engine::Routine BombBossRotateBullet::HitHero() {
    PlayWarningCircle();
    // The contact alone decides the hit: the position is not checked again, so moving away during
    // the wait does not avoid it.
    co_await engine::WaitForSeconds{0.35f};
    PlayEnemyAttack(7);
    HurtHero(enemyType, damage, 1);
    StopBullet();
    engine::Destroy(gameObject(), 1.5f);
}

void BombBossRotateBullet::OnTriggerEnter(engine::Collider& other) {
    if (contacted) return;
    if (other.CompareTag("Player")) {
        contacted = true;
        StartCoroutine(HitHero());
        return;
    }
    if (!other.CompareTag("Wall")) return;
    contacted = true;
    PlayWarningCircle();
    const GameMode mode = BattleStage::Mode();
    const bool tower = mode == GameMode::Event_Top || mode == GameMode::Event_Top_Path;
    for (const WallBombPlace& place : kWallBombPlaces) {
        // A wall whose name is not in the table, or an unset prefab, leaves nothing behind, but
        // the bullet still ends below.
        if (other.gameObject()->name != place.wall || !wallBomb) continue;
        engine::Vector3 at = place.position;
        // In a tower room the "Up Wall" point moves from z 18 to 418.
        if (tower) at.z += kTowerRoomOffset;
        const BattleStage* game = StageManager();
        const StageInfo* room = game ? game->currentStageInfo.get() : nullptr;
        // With no current room the prefab is created without a parent.
        engine::Transform* parent = room ? room->transform() : nullptr;
        const engine::Quaternion turn =
            place.turned ? engine::Quaternion::Euler(0.0f, 90.0f, 0.0f) : engine::Quaternion::identity;
        engine::Instantiate(*wallBomb, at, turn, parent);
        break;
    }
    StopBullet();
    engine::Destroy(gameObject(), 1.5f);
}

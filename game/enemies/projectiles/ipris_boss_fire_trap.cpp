/*
 * Builds the ring by placing a pillar ahead of a pivot, waiting, and turning the pivot before the
 * next one. Init starts this sequence, and FixedUpdate cuts it short when the stage moves on.
 */
#include "game/enemies/projectiles/ipris_boss_fire_trap.h"

#include "engine/core/object.h"
#include "engine/core/resources.h"
#include "engine/core/transform.h"
#include "engine/math/quaternion.h"
#include "game/enemies/framework/enemy_attack_collider.h"
#include "game/enemies/framework/temp_bullet.h"

using namespace enemy_projectile;

// The three values are stored before the coroutine starts because Ring hands them to each pillar's
// collider. A second call would start a second ring.
void IprisBossFireTrap::Init(int32_t dmg, int32_t kind, int32_t attackKind) {
    damage = dmg;
    enemyType = kind;
    enemyAttackType = attackKind;
    StartCoroutine(Ring());
}

engine::Routine IprisBossFireTrap::Ring() {
    PlayEnemyAttack(23);
    engine::Transform* pivot = pivotTransform ? pivotTransform.get() : transform();
    for (int32_t i = 0; i < 12; ++i) {
        if (firePillar) {
            engine::GameObject* pillar = engine::Instantiate(*firePillar, transform());
            // Pillar i stands i x 30 degrees from the pivot's first facing, so the last is at 330.
            // At 0.035 s each, the ring takes about 0.42 s to complete.
            pillar->transform()->SetPosition(pivot->position() + pivot->forward() * 5.0f);
            if (EnemyAttackCollider* hit = pillar->GetComponentInChildren<EnemyAttackCollider>(true))
                hit->Init(damage, enemyType, enemyAttackType);
            tempEnemyAttackCollider = pillar;
        }
        co_await engine::WaitForSeconds{spwanDelay};
        pivot->Rotate(rotateVec3, engine::Space::Self);
    }
    co_await engine::WaitForSeconds{8.0f};
    engine::Destroy(gameObject());
}

void IprisBossFireTrap::FixedUpdate() {
    if (StageMovesToNextRoom()) engine::Destroy(gameObject());
}

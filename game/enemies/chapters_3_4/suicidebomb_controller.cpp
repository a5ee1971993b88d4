/*
 * Turns each combat decision into a run at the hero and puts the real attack after death, when a
 * bomb is spawned and set off on the spot.
 */
#include "game/enemies/chapters_3_4/suicidebomb_controller.h"

#include "engine/core/game_object.h"
#include "engine/core/transform.h"
#include "engine/rendering/renderer.h"
#include "game/battle_core/stage_info.h"
#include "game/enemies/framework/roster_services.h"
#include "game/enemies/projectiles/bomb.h"

void SuicidebombController::Attack() {
    MoveToPlayer();
}

void SuicidebombController::InAttackRangeCanNotAttack() {
    MoveToPlayer();
}

void SuicidebombController::OutAttackRange() {
    MoveToPlayer();
}

void SuicidebombController::MoveState() {
    MoveToPlayer();
}

void SuicidebombController::DeadEnemyAfterAni() {
    if (!enemyStatus) return;
    roster::PlayAttackSound(*enemyStatus);
    const engine::Vector3 at = enemyStatus->transform()->position() + engine::Vector3(0.0f, 0.5f, 0.0f);
    if (engine::GameObject* made = roster::SpawnInRoom(bullet, at)) {
        if (Bomb* bomb = made->GetComponent<Bomb>()) {
            // Damage, kind and range are filled in before Explosion() is called, so the blast goes
            // off with this enemy's values.
            bomb->damage = enemyStatus->damage;
            bomb->enemyType = enemyStatus->enemyType;
            bomb->SetExplosionRange(2.0f);
            bomb->SetType(type);
            bomb->Explosion();
        }
    }
    // The first mesh is hidden even when no bomb could be made; other meshes are left as they are.
    if (!enemyStatus->myMeshes.empty() && enemyStatus->myMeshes[0])
        enemyStatus->myMeshes[0]->SetEnabled(false);
}

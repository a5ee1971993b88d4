/*
 * Moves the ball along its own forward axis each physics step until a contact calls Finish;
 * UpdateDir steers it by turning the object. Once isUsed is cleared, later contacts do nothing.
 */
#include "game/hero/player_guided_magic_ball.h"

#include <algorithm>

#include "engine/core/game_object.h"
#include "engine/core/time.h"
#include "engine/core/transform.h"
#include "engine/math/quaternion.h"
#include "engine/physics/collider.h"
#include "engine/physics/collision.h"
#include "game/battle_core/battle_enemy.h"

void PlayerGuidedMagicBall::UpdateDir(const engine::Vector3& _dir) {
    dir = _dir;
    // A near-zero direction has no facing, so the last rotation, and with it the flight line,
    // stays.
    if (dir.sqrMagnitude() >= 1e-10f) transform()->SetRotation(engine::Quaternion::LookRotation(dir));
}

void PlayerGuidedMagicBall::FixedUpdate() {
    if (!isUsed) return;
    engine::Transform* at = transform();
    engine::Vector3 next = at->position() + at->forward() * (speed * 10.0f * engine::Time::fixedDeltaTime());
    // Only the height is held: a ball aimed downwards goes on in x and z, skimming at 0.3.
    next.y = std::max(next.y, 0.3f);
    at->SetPosition(next);
}

void PlayerGuidedMagicBall::OnTriggerEnter(engine::Collider& other) {
    if (!isUsed) return;
    const std::string& tag = other.gameObject()->tag;
    if (tag == "Enemy") {
        if (BattleEnemy* enemy = hero_shot::EnemyOf(other))
            enemy->Damaged(engine::Vector3::zero, 0.5f, damage, 4, 0, criticalShot, 0.0f);
        Finish();
    } else if (tag == "Wall") {
        Finish();
    }
}

void PlayerGuidedMagicBall::OnCollisionEnter(const engine::Collision& collision) {
    if (isUsed && collision.gameObject && collision.gameObject->tag == "Obstacle") Finish();
}

void PlayerGuidedMagicBall::Finish() {
    isUsed = false;
    gameObject()->SetActive(false);
}

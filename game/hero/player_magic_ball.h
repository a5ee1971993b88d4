#pragma once

#include <cstdint>
#include <vector>

#include "engine/core/coroutine.h"
#include "engine/core/game_object.h"
#include "engine/core/ref.h"
#include "engine/math/vector3.h"
#include "game/hero/player_projectile.h"

namespace engine {
class Collider;
class Collision;
class SphereCollider;
}  // namespace engine

class PlayerMagicBallRemain;

// What the magic ball and its split share: the arc from the shot point to `desPos` (a firing angle and
// a gravity give the launch speed; the shot steps along it once per frame in its own frame) and the
// visuals of flight, explosion and lingering area.
class PlayerArcProjectile : public PlayerProjectile {
public:
    std::vector<engine::Ref<BattleEnemy>> enemyList;
    engine::Vector3 calcEnemyPos;
    engine::Vector3 calcMyPos;
    float firingAngle = 80.0f;  // degrees
    float gravity = 200.0f;
    engine::Ref<engine::GameObject> eff_bullet;
    engine::Ref<engine::GameObject> eff_trail;
    engine::Ref<engine::GameObject> eff_hit;
    engine::Ref<engine::GameObject> eff_hit_remain;
    bool isStopBullet = false;
    float returnDelay = 0.75f;  // 1.1 s for the wand, chosen when the shot is made
    engine::Ref<PlayerMagicBallRemain> ballRemain;
    engine::Ref<engine::Collider> myCollider;
    float target_Distance = 0.0f;
    float projectile_Velocity = 0.0f;
    float Vx = 0.0f;
    float Vy = 0.0f;
    float flightDuration = 0.0f;

    // Ends the flight: the explosion visual, the area hurt, the lingering area; `ended` when the arc ran
    // its course without a contact.
    virtual void Explosion(bool ended) = 0;

protected:
    void Awake() override;
    // Starts the arc towards desPos.
    void StartFlight();
    // The arc ran its course (or its time cap) without a contact.
    virtual void FlightEnded() = 0;
    // Shows the explosion at the shot, raised by `raise` when the arc ended in the air.
    void ShowExplosion(bool ended, float raise);
    // Places and starts the lingering area of the wand.
    void StartRemain();

    engine::CoroutineHandle flight_;
    engine::CoroutineHandle return_;

private:
    engine::Routine Flight();
};

// The magic ball of the wand and the staff. It arcs to the aimed point; touching an enemy it hurts it
// (factor 1) and explodes, touching anything else it explodes; the explosion hurts the other enemies
// around at half the damage, leaves the wand's lingering area and, with random skill 67, throws two
// splits.
class PlayerMagicBall : public PlayerArcProjectile {
public:
    bool canDamaged = true;
    bool isDamaged = false;  // the ball hurt at least one enemy
    float isDamagedDelay = 0.05f;
    int32_t magicBallIdx = -1;

    // Starts the arc towards a point; the shot id counts for heroes 14 and 19.
    void Shoot(const engine::Vector3& point, int32_t idx);
    void Explosion(bool ended) override;
    void ResetWeapon() override;

protected:
    void OnTriggerEnter(engine::Collider& other) override;
    void OnCollisionEnter(const engine::Collision& collision) override;
    void FlightEnded() override;

private:
    // A wall, cover or enemy shield stops the ball; a shield takes the explosion's damage.
    void OnBlocked(bool shield);
    engine::Routine ReturnSequence();
};

#pragma once

#include "engine/core/coroutine.h"
#include "engine/core/game_object.h"
#include "engine/core/ref.h"
#include "game/hero/player_projectile.h"

namespace engine {
class Collider;
class Collision;
}  // namespace engine

// The tutorial staff's ball: it arcs from where it was cast to its destination (`desPos`), hurts the
// first enemy it touches, bursts on any other trigger, on a wall, an obstacle or an enemy's shield, or
// where it is when its flight time runs out, and is free again a while after its burst. Between its burst
// and its return it ignores every contact.
class TutorialMagicBall : public PlayerProjectile {
public:
    float firingAngle = 60.0f;  // degrees
    float gravity = 100.0f;
    // The ball may still burst (false from its burst until it is cast again).
    bool canDamaged = true;
    bool isStopBullet = false;
    engine::Ref<engine::GameObject> eff_bullet;
    engine::Ref<engine::GameObject> eff_trail;
    engine::Ref<engine::GameObject> eff_hit;
    float returnDelay = 0.75f;

    // Ready to be cast again: no forced critical, not stopped, may burst.
    void ResetWeapon() override;
    // Starts the arc towards `desPos` from where the ball stands.
    void StartFlight();

protected:
    void OnTriggerEnter(engine::Collider& other) override;
    void OnCollisionEnter(const engine::Collision& collision) override;

private:
    engine::Routine Flight();
    engine::Routine ReturnAfterDelay();
    // A solid contact with a wall, an obstacle or an enemy's shield.
    void OnSolidContact(const engine::GameObject& other);
    void Burst();

    engine::CoroutineHandle flight_;
    engine::CoroutineHandle return_;
};

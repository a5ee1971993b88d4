#pragma once

#include "engine/core/coroutine.h"
#include "engine/math/vector3.h"
#include "game/hero/player_magic_ball.h"

// One of the two small balls an exploding magic ball throws with random skill 67: a short, steep arc
// to a point 1.5 units away that explodes where it lands, hurting enemies around at half the damage.
class PlayerMagicBallSplit : public PlayerArcProjectile {
public:
    void Shoot(const engine::Vector3& point);
    void Explosion(bool ended) override;
    void ResetWeapon() override;

protected:
    void FlightEnded() override;

private:
    engine::Routine ReturnSequence();
};

/*
 * Passes a particle collision on as a fixed hit, if a hero exists.
 */
#include "game/stage/effects/particle_test.h"

#include "game/hero/player_status.h"

void Particle_Test::OnParticleCollision(engine::GameObject& other) {
    (void)other;
    if (PlayerStatus* hero = PlayerStatus::instance) hero->Damaged(1, 100, 1, true, false, false);
}

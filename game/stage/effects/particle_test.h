#pragma once

#include "engine/core/behaviour.h"
#include "engine/core/ref.h"
#include "engine/rendering/particle_system.h"

// Developer tool for trying particle hits on the hero: every particle collision of its system sends a
// fixed hit of 100 to the hero, whatever the particle touched. Not placed in any scene of the normal run.
class Particle_Test : public engine::Behaviour, public engine::ParticleSystemMessages {
public:
    engine::Ref<engine::ParticleSystem> ps;

    void OnParticleCollision(engine::GameObject& other) override;
};

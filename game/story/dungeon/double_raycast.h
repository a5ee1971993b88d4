#pragma once

#include "engine/core/behaviour.h"
#include "engine/core/ref.h"

namespace engine {
class Camera;
class ParticleSystem;
}  // namespace engine

// The touch effect of the dungeon's screen: where the player lifts the finger, a burst of particles
// plays, at depth 1 in front of the effect's camera. A tap pressed and lifted within one frame plays
// nothing.
class DoubleRaycast : public engine::Behaviour {
public:
    engine::Ref<engine::Camera> effectCamera;
    engine::Ref<engine::ParticleSystem> touchEffect;

protected:
    void Update() override;
};

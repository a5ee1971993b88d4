#pragma once

#include <array>
#include <cstdint>

#include "engine/core/behaviour.h"
#include "engine/core/coroutine.h"
#include "engine/core/game_object.h"
#include "engine/core/ref.h"
#include "engine/math/vector3.h"

namespace engine {
class AudioSource;
}

// Five ice bursts set off one after another with growing radii; the hero can be caught by more than one.
class IceExplosionBullet : public engine::Behaviour {
public:
    static constexpr std::array<float, 5> kRadii{1.0f, 1.3f, 1.7f, 2.3f, 2.7f};

    std::array<engine::Ref<engine::GameObject>, 5> effects;  // the bursts, in firing order
    float explosionDelay = 0.04f;
    int32_t damage = 0;
    engine::Vector3 dir;
    engine::Ref<engine::AudioSource> audio_source;

    void SetDir(const engine::Vector3& d);

protected:
    void Start() override;

private:
    engine::Routine Bursts();
};

#pragma once

#include <cstdint>
#include <memory>

#include "engine/core/ref.h"
#include "game/enemies/framework/temp_bullet.h"

namespace engine {
class AudioClip;
class AudioSource;
class Collision;
}  // namespace engine

// A straight bullet that bounces off walls four times, faster after each bounce, and vanishes at the fifth
// wall or at the hero. Its template carries a solid collider; trigger contacts do nothing.
class BearBossReflectBullet : public TempBullet {
public:
    int32_t reflectCount = 4;
    engine::Ref<engine::AudioSource> reflect_Source;
    std::shared_ptr<engine::AudioClip> reflect_Clip;

    void OnTriggerEnter(engine::Collider& other) override {}
    void OnCollisionEnter(const engine::Collision& collision) override;

private:
    void PlayBounce();
};

#pragma once

#include <array>
#include <cstdint>

#include "engine/math/vector3.h"
#include "game/enemies/framework/temp_bullet.h"

namespace engine {
class Collision;
}

// A child of the splitting bullet: it bounces like a mirror off the walls and cover it meets, twice, and
// finishes at the next one or at the hero, showing its hit and going a second later. Trigger volumes never
// stop it: its template carries a solid collider.
class SplitChildReflectBullet : public TempBullet {
public:
    int32_t reflectCount = 2;
    std::array<engine::Vector3, 2> reflectDir;  // stored, but the bounce mirrors off the surface instead

    void SetReflectCount(int32_t c) { reflectCount = c; }
    void SetReflectDir(const engine::Vector3& dir1, const engine::Vector3& dir2);

    void OnTriggerEnter(engine::Collider&) override {}
    void OnCollisionEnter(const engine::Collision& collision) override;

private:
    void Finish();
    bool finished_ = false;
};

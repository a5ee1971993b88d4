#pragma once

#include <array>
#include <cstdint>

#include "engine/math/vector3.h"
#include "game/enemies/framework/temp_bullet.h"

namespace engine {
class Collision;
}

// A straight bullet that bounces off walls and cover along the directions its firing enemy's aiming line
// worked out in advance, so it follows the path the line showed; it vanishes at the wall after its last
// bounce and at the hero. Trigger volumes never stop it: its template carries a solid collider.
class ReflectBullet : public TempBullet {
public:
    int32_t reflectCount = 2;                   // bounces left
    std::array<engine::Vector3, 2> reflectDir;  // used from the last entry down

    void SetReflectCount(int32_t c) { reflectCount = c; }
    // With 1 bounce, dir1 is its direction; with 2, dir1 is taken at the first and dir2 at the second;
    // other counts store nothing.
    void SetReflectDir(const engine::Vector3& dir1, const engine::Vector3& dir2);

    void OnTriggerEnter(engine::Collider&) override {}
    void OnCollisionEnter(const engine::Collision& collision) override;

private:
    bool removed_ = false;
};

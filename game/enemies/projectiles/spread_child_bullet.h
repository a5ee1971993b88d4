#pragma once

#include "engine/core/coroutine.h"
#include "engine/core/ref.h"
#include "game/enemies/framework/temp_bullet.h"

namespace engine {
class SphereCollider;
}

// A child of the spreading bullet: its collider (off in the template) comes on only after two frames, so
// that it is not stopped by the wall it was born at. Otherwise a straight bullet.
class SpreadChildBullet : public TempBullet {
public:
    engine::Ref<engine::SphereCollider> myCollider;

protected:
    void Start() override;

private:
    engine::Routine ColliderOn();
};

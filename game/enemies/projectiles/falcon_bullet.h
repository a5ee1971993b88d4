#pragma once

#include <cstdint>

#include "engine/core/behaviour.h"
#include "engine/core/game_object.h"
#include "engine/core/ref.h"
#include "engine/math/vector3.h"

namespace engine {
class Prefab;
}

class TempBullet;

// A fixed emitter left by a diving falcon: a short burst of straight bullets along the dive.
class FalconBullet : public engine::Behaviour {
public:
    const engine::Prefab* bullet = nullptr;
    engine::Ref<engine::GameObject> hitEffect;
    engine::Ref<engine::GameObject> bulletEffect;
    int32_t damage = 0;
    float calcTime = 0.0f;
    int32_t maxAttackCount = 0;
    float attackTime = 0.0f;
    int32_t attackCount = 0;
    engine::Ref<TempBullet> tempBullet;
    bool isEnd = false;

    void Init(int32_t dmg, int32_t max, const engine::Vector3& d);

protected:
    void FixedUpdate() override;

private:
    void End(float delay);
};

#pragma once

#include "engine/core/coroutine.h"
#include "engine/core/ref.h"
#include "game/enemies/framework/temp_bullet.h"

namespace engine {
class CapsuleCollider;
}

// A gust: its volume comes on 0.05 s after it appears and it lasts 4.4 s more. It hurts the hero (as a
// boss's unclassified hit) on entry and on every physics step he stays inside, flies on through him and
// halts at a wall, where it keeps blowing until its time is up.
class WindBullet : public TempBullet {
public:
    engine::Ref<engine::CapsuleCollider> myCollider;

    void OnTriggerEnter(engine::Collider& other) override;
    void OnTriggerStay(engine::Collider& other) override;

protected:
    void Start() override;

private:
    engine::Routine Blow();
};

// The gusts' shared contact rules: the hero is hurt on entry and while he stays, a wall halts the gust.
namespace gust {
void Enter(TempBullet& gust, engine::Collider& other);
void Stay(TempBullet& gust, engine::Collider& other);
}  // namespace gust

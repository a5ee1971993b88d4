#pragma once

#include "engine/core/coroutine.h"
#include "engine/core/ref.h"
#include "game/enemies/framework/temp_bullet.h"

namespace engine {
class CapsuleCollider;
}

// A gust that waits 0.5 to 0.8 s where it appeared, flies 4.5 s and then fades for a second (or vanishes
// at once without a hit visual). Its contacts are the gust's: the hero hurt on entry and while inside, a
// wall halting it.
class StopWindBullet : public TempBullet {
public:
    engine::Ref<engine::CapsuleCollider> myCollider;  // not used by its own rules

    void OnTriggerEnter(engine::Collider& other) override;
    void OnTriggerStay(engine::Collider& other) override;

protected:
    void Start() override;

private:
    engine::Routine Blow();
};

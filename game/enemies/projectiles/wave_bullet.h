#pragma once

#include "engine/core/coroutine.h"
#include "engine/math/vector3.h"
#include "game/enemies/framework/temp_bullet.h"

// A ground wave that keeps growing while it travels (by scaleVec every delayTime seconds, until its x scale
// reaches 7) and ends at its first contact other than the floor volume.
class WaveBullet : public TempBullet {
public:
    engine::Vector3 scaleVec{0.015f, 0.015f, 0.015f};
    float delayTime = 0.015f;

    // Growth steps in one frame at most, however long the frame was.
    static constexpr int32_t kMaxStepsPerFrame = 1000;

    void OnTriggerEnter(engine::Collider& other) override;

protected:
    void Start() override;

private:
    engine::Routine Grow();
};

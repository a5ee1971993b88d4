#pragma once

#include <cstdint>

#include "engine/core/coroutine.h"
#include "game/enemies/framework/temp_bullet.h"

// A zig-zag bullet: it swings from one side of its aim line to the other by dir1's angle each way.
class DirChangeBullet : public TempBullet {
public:
    engine::Vector3 dir1{0.0f, 40.0f, 0.0f};  // euler angles in degrees
    float dirChangeDelay = 0.25f;
    float dirChangeDelay2 = 0.5f;
    float dirChangeTime = 0.0f;
    int32_t dirType = 0;
    int32_t destroyType = 0;  // 0 stops at anything, 1 only at the hero (and lives 5 s), other: no contacts

    // Called right after creation: the swing angle, and with time > 0 the first turn waits time / 2 and
    // every later one time.
    void SetDirAngle(float angle, float time);

    void OnTriggerEnter(engine::Collider& other) override;

protected:
    void Start() override;
    void FixedUpdate() override;

private:
    engine::Routine ZigZag();
    void Hit();
};

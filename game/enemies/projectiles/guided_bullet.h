#pragma once

#include "engine/core/coroutine.h"
#include "game/enemies/framework/temp_bullet.h"

// A straight bullet that bends towards the hero over its first second of flight, then flies straight on.
class GuidedBullet : public TempBullet {
public:
    float traceDelay = 0.1f;
    float a = 0.1f;

protected:
    void Start() override;

private:
    engine::Routine Trace();
};

#pragma once

#include <cstdint>
#include <vector>

#include "engine/core/coroutine.h"
#include "engine/core/ref.h"
#include "game/enemies/framework/temp_bullet.h"

// A boss's seed pod: it rises, stops, hangs its seeds high over the hero and random points near it, then
// lets them fall as straight bullets.
class BlossomSeed : public TempBullet {
public:
    std::vector<engine::Ref<TempBullet>> seedArr;
    engine::Vector3 calcVec3;
    int32_t enemytype = 0;  // 1: quicker, with a warning sound, and the seeds slow the hero

protected:
    void Start() override;

private:
    engine::Routine Sow();
};

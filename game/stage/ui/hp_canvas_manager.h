#pragma once

#include <cstdint>
#include <vector>

#include "engine/core/behaviour.h"
#include "engine/core/ref.h"
#include "game/stage/ui/hp_bar.h"

class EnemyStatus;
class StageInfo;

// The enemies' health bars: a pool that only grows; the first free bar in list order is handed out.
class HpCanvasManager : public engine::Behaviour {
public:
    std::vector<engine::Ref<HpBar>> hpBars;

    // A bar for every enemy listed in the room.
    void SetEnemyHpBar(StageInfo& stage);
    // A bar for one enemy (a summoned one).
    void SetEnemyHpBar(EnemyStatus& enemy);
    // Every bar back to the pool.
    void ResetAllHpBar();
    int32_t UsedCount() const;
};

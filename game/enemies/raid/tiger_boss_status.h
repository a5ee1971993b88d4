#pragma once

#include <cstdint>

#include "engine/core/ref.h"
#include "game/enemies/raid/raid_boss_status.h"

class TigerBossController;

// The tiger's status: a raid boss's counting, where a hit counts 1.3 times on a stunned boss and lowers a
// running rage.
class TigerBossStatus : public RaidBossStatus {
public:
    engine::Ref<TigerBossController> tigerBossController;

protected:
    bool UltimateRunning() const override;
    bool InPassiveArea() const override;
    int64_t Counted(int64_t value) const override;
    void AfterCounted(int32_t attackCode, int32_t attackType) override;
};

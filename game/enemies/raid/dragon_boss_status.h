#pragma once

#include "engine/core/ref.h"
#include "game/enemies/raid/raid_boss_status.h"

class DragonBossController;

// The raid dragon's status: a raid boss's counting, with no hits taken while its meteor ultimate runs.
class DragonBossStatus : public RaidBossStatus {
public:
    engine::Ref<DragonBossController> dragonBossController;

protected:
    bool UltimateRunning() const override;
    bool InPassiveArea() const override;
};

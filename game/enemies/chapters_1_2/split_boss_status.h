#pragma once

#include <cstdint>

#include "engine/core/ref.h"
#include "game/enemies/framework/enemy_status.h"

class Split;

// The status of a split boss piece: nodes 0 to 6 split into two smaller pieces when they die (without
// rewards or clear test); the eight smallest pieces die the ordinary way.
class SplitBossStatus : public EnemyStatus {
public:
    int32_t idx = 0;
    engine::Ref<Split> splitManager;

    engine::Routine DeadCoroutine() override;

protected:
    void Start() override;
};

#pragma once

#include <cstdint>

#include "engine/core/ref.h"
#include "game/enemies/framework/enemy_status.h"

class Split;

// The status of a splitting node of a slime tree: its death gives no rewards and makes no clear test; it
// hands the fight to its two children instead.
class SlimeSplitStatus : public EnemyStatus {
public:
    int32_t idx = 0;  // the node's number in the tree
    engine::Ref<Split> splitManager;

    engine::Routine DeadCoroutine() override;
};

#pragma once

#include "engine/core/behaviour.h"
#include "engine/core/ref.h"
#include "game/enemies/framework/enemy_status.h"

// The base of every enemy's controller: it finds its status on its object. Each enemy kind derives from it
// with its patterns as timed sequences.
class EnemyController : public engine::Behaviour {
public:
    engine::Ref<EnemyStatus> status;

protected:
    void Awake() override { status = GetComponent<EnemyStatus>(); }
};

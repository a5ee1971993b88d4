#pragma once

#include <cstdint>
#include <vector>

#include "engine/core/behaviour.h"
#include "engine/core/ref.h"
#include "engine/math/vector3.h"

class BattleEnemy;

// The swing hit test of the melee weapon model. The controller enables it from a swing's event to its
// end event; while enabled it hurts every enemy in front of the hero within reach, each at most once per
// swing (with random skill 69 every enemy within reach, whatever its bearing, at a lower factor).
class PlayerSword : public engine::Behaviour {
public:
    std::vector<engine::Ref<BattleEnemy>> enemyList;
    engine::Vector3 calcPos;
    engine::Vector3 calcEnemyPos;
    std::vector<int32_t> checkIdx;
    float a = 0.0f;
    bool flag = false;

    // One pass over the room's enemies.
    void Check();

protected:
    void OnEnable() override;
    void Update() override;
};

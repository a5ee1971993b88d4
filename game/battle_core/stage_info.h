#pragma once

#include <cstdint>
#include <vector>

#include "engine/core/behaviour.h"
#include "engine/core/game_object.h"
#include "engine/core/ref.h"

class BattleEnemy;

// One room of a run: its creation number, its enemies in placement order (split enemies as parent then
// two children, summoned enemies appended) and how many of them still live.
class StageInfo : public engine::Behaviour {
public:
    int32_t stageIdx = 0;
    float levelFactor = 1.0f;
    std::vector<engine::Ref<BattleEnemy>> enemyList;
    int32_t livingEnemyCount = 0;
    int32_t size = 1;  // arena slot: 1 generated rooms, 0 the angel room
    engine::Ref<engine::GameObject> monsterParent;

    // Lists an enemy of the room (once) and points it at the room; true when it was new.
    bool AddEnemy(BattleEnemy* enemy);
    // An enemy of the room died: the living count falls by one, never below 0. An enemy counts once.
    void OnEnemyDeath(BattleEnemy& enemy);
    // Whether any listed enemy is still alive.
    bool HasLivingEnemy() const;
};

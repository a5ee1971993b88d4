#pragma once

#include <cstdint>
#include <vector>

#include "engine/core/behaviour.h"
#include "engine/core/coroutine.h"
#include "engine/core/game_object.h"
#include "engine/core/ref.h"

class DragonBossController;
class DragonBossMarble;

// The dragon's meteor ultimate: a warning covers the arena and three marbles lie on the floor; the hero has
// 5 s to pick all three up, which earns the shield that absorbs the strike at 5.5 s (the dragon's damage
// plus 30 percent of the hero's maximum HP). The object ends the dragon's ultimate and removes itself at
// 8.4 s.
class DragonBossMeteorUltimate : public engine::Behaviour {
public:
    static constexpr int32_t kMarbles = 3;
    static constexpr int32_t kSlots = 9;
    static constexpr float kWindow = 5.0f;

    int32_t damage = 0;
    engine::Ref<engine::GameObject> warningMark;
    engine::Ref<engine::GameObject> meteroEffect;
    int32_t marbleCount = kMarbles;
    std::vector<engine::Ref<DragonBossMarble>> marbles;
    int32_t tempNum = 0;
    engine::Ref<DragonBossController> dragonBoss;
    float soundDelay = 0.15f;
    int32_t strikes = 0;  // strikes made (one)

    // The strike's damage: the dragon's damage plus 30 percent of the hero's maximum HP, truncated and held
    // within the int range.
    static int32_t StrikeDamage(int32_t damage, int32_t heroMaxHp);

    void StartGimmick(DragonBossController* dragon, int32_t _damage);
    void GetMarble();

private:
    void PlaceMarbles();
    engine::Routine TimelineCoroutine();
    engine::CoroutineHandle timeline_;
};

#pragma once

#include <cstdint>

#include "engine/core/behaviour.h"
#include "engine/core/coroutine.h"
#include "engine/core/game_object.h"
#include "engine/core/ref.h"

// One meteor of a dragon: a ground marker warns the hero, the meteor falls, and at its impact it hurts the
// hero once if the hero stands within kReach units of the impact point (measured at height 0.03); then it
// removes itself. Where and how many meteors fall is the caller's business.
class MeteorBullet : public engine::Behaviour {
public:
    static constexpr float kReach = 3.2f;
    static constexpr float kGroundHeight = 0.03f;

    float attackDelay = 0.5f;
    int32_t damage = 0;
    int32_t cnt = 0;  // the caller's meteor count; the strike does not use it
    engine::Ref<engine::GameObject> warningMark;
    engine::Ref<engine::GameObject> bulletEffect;
    int32_t currentDifficulty = 0;
    int32_t strikes = 0;  // impacts made (one at most)

    // The warning time of a difficulty: 0.3 s for 3, 0.5 s for 2, 0.75 s for 1, none for any other value.
    static float WarningTime(int32_t difficulty);
    // Whether a hero at `hero` stands in the reach of an impact at `impact`.
    static bool InReach(const engine::Vector3& impact, const engine::Vector3& hero);

    void InitBullet(int32_t dmg, int32_t _cnt, int32_t diff);

private:
    engine::Routine StrikeCoroutine();
    engine::CoroutineHandle strike_;
};

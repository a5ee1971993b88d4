#pragma once

#include <cstdint>

#include "engine/core/behaviour.h"
#include "engine/core/coroutine.h"
#include "engine/core/game_object.h"
#include "engine/core/ref.h"

class TempBullet;

// An ice spear that falls on the hero's spot after a short warning and slows him when it hits.
class IceSpearBullet : public engine::Behaviour {
public:
    engine::Ref<engine::GameObject> warningMark;
    engine::Ref<TempBullet> tempBullet;  // the spear
    int32_t damage = 0;

    void Init(int32_t dmg) { damage = dmg; }

protected:
    void Start() override;

private:
    engine::Routine Fall();
};

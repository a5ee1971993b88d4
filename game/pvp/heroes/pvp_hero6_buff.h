#pragma once

#include "engine/core/behaviour.h"
#include "engine/core/coroutine.h"
#include "engine/core/ref.h"

namespace engine {
class GameObject;
}

// The burst hero 6 leaves where it died when its side chose its hero buff: 2 s later every living enemy
// unit within about 3.16 (squared distance below 10) is frozen for 1 s; the burst is removed 2 s after.
class PvpHeroBuff6 : public engine::Behaviour {
public:
    static constexpr float kDelay = 2.0f;
    static constexpr float kSqrRange = 10.0f;
    static constexpr float kRemoveAfter = 2.0f;

    bool isMyHero = true;
    engine::Ref<engine::GameObject> explosionEffect;

    void Init(bool isMine);

private:
    engine::Routine Burst();
};

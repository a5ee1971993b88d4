#pragma once

#include "engine/core/behaviour.h"
#include "engine/core/coroutine.h"
#include "engine/core/game_object.h"
#include "engine/core/ref.h"

class DragonBossMeteorUltimate;
namespace engine {
class Collider;
}

// A marble of the dragon's meteor ultimate: while placed, the hero picks it up by touching it.
class DragonBossMarble : public engine::Behaviour {
public:
    bool isActive = false;
    engine::Ref<engine::GameObject> marbleEffect;
    engine::Ref<engine::GameObject> getEffect;
    engine::Ref<DragonBossMeteorUltimate> dragonBossMeteorUltimate;

    // Placed: marked active and shown.
    void Place();
    // Taken off the floor, picked up or not.
    void Hide();

    void OnTriggerEnter(engine::Collider& other) override;

private:
    engine::Routine HideLaterCoroutine();
};

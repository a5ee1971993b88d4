#pragma once

#include <cstdint>

#include "engine/core/behaviour.h"
#include "engine/core/ref.h"

class TutorialJoystick;
class TutorialPlayerController;

// A trigger of the tutorial stage: 0 a room's exit, 1 the position marker that lets the hero attack,
// 2 the talk point of the angel's room.
class TutorialTrigger : public engine::Behaviour {
public:
    static constexpr int32_t kRoomExit = 0;
    static constexpr int32_t kPositionMarker = 1;
    static constexpr int32_t kTalkPoint = 2;

    int32_t type = kRoomExit;
    engine::Ref<TutorialPlayerController> tutorialPlayerController;
    engine::Ref<TutorialJoystick> tutorialJoystick;

    void OnTriggerEnter(engine::Collider& other) override;

protected:
    void Start() override;
};

#include "game/enemies/framework/enemy_status.h"

// The enemy of a tutorial room: it dies without drops or stage counters and opens its room's gates.
class TutorialEnemyStatus : public EnemyStatus {
public:
    engine::Routine DeadCoroutine() override;
    // The smoke left where the enemy died (may be absent).
    const engine::Prefab* deathSmokePrefab = nullptr;
};

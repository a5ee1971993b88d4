#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "engine/core/behaviour.h"
#include "engine/core/coroutine.h"
#include "engine/core/ref.h"
#include "engine/core/resources.h"
#include "engine/math/vector3.h"
#include "engine/physics/collider.h"
#include "engine/physics/rigidbody.h"
#include "engine/rendering/trail_renderer.h"
#include "engine/ui/text.h"

class EncountEnemyStatus;

// One coin of the encounter gold room: pops up, falls back, then spins on the floor until the hero
// touches it; its gold goes to the run. It never flies to the hero.
class EncountGold : public engine::Behaviour {
public:
    engine::Ref<engine::TrailRenderer> trail;
    engine::Ref<engine::Collider> enterCollider;
    engine::Ref<engine::Collider> wallCollider;
    engine::Ref<engine::Rigidbody> myRigidbody;
    engine::Vector3 rotateVec{0.0f, 1.0f, 0.0f};
    engine::Vector3 animVec{0.0f, 0.1f, 0.0f};
    float speed = 0.0f;
    engine::Vector3 calcVec3;
    float delay = 0.1f;
    bool endAni = false;
    int32_t userGold = 0;
    int32_t userExp = 0;
    int32_t inGameExp = 0;

    void PlayDropAnim();

protected:
    void Update() override;
    void OnTriggerEnter(engine::Collider& other) override;

private:
    engine::Routine DropAnim();
    engine::CoroutineHandle drop_;
};

// The encounter gold room's coin shower: every 1 to 2.5 s one to three coins drop at random spots.
class EncountStageManager : public engine::Behaviour {
public:
    engine::Ref<EncountGold> tempGold;
    const engine::Prefab* goldPrefab = nullptr;
    float tempTime = 0.0f;
    float pivotTime = 0.35f;
    int32_t spawnCnt = 1;
    std::vector<engine::Ref<EncountGold>> dropGoldList;
    std::vector<engine::Ref<EncountEnemyStatus>> encountEnemyStatuses;

    // Ends the room: the encounter enemies' timers end, every coin is hidden and the shower stops.
    void End();

protected:
    void Update() override;

private:
    void DropGold();
};

// The room's 30-second countdown on the HUD, "ss : mmm".
class EncountStageTimer : public engine::Behaviour {
public:
    engine::Ref<engine::Text> timerText;
    float currentTime = 30.0f;
    bool inStartTimer = false;

    void SetIsStartTimer(bool flag) { inStartTimer = flag; }
    // Stops at 0.
    void EndTime();
    // The shown text of a time left.
    static std::string Format(float seconds);

protected:
    void Update() override;

private:
    void EndEncounterEnemies();
};

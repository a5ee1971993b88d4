#pragma once

#include "engine/core/behaviour.h"
#include "engine/core/game_object.h"
#include "engine/core/ref.h"
#include "engine/core/resources.h"
#include "engine/math/vector3.h"

// A moving spawner that drops effect craters along its path: it restarts from its pivot every
// `repeatingTime` seconds, moves along its forward slowing by `drug` each frame, and drops a crater each
// time it has covered `spawnRate` during the first `spawnDuration` seconds of a run.
class FrontSpawner : public engine::Behaviour {
public:
    engine::Ref<engine::GameObject> pivot;
    float speed = 15.0f;
    float drug = 1.0f;
    float repeatingTime = 1.0f;
    const engine::Prefab* craterPrefab = nullptr;
    float spawnRate = 1.0f;
    float spawnDuration = 1.0f;
    float positionOffset = 0.0f;
    bool changeScale = false;
    float randomTimer = 0.0f;
    float startSpeed = 0.0f;
    float spawnDur = 0.0f;
    engine::Vector3 stepPosition;

    void Restart();

protected:
    void Start() override;
    void Update() override;

private:
    void SpawnCrater();
};

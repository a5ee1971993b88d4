#pragma once

#include <cstdint>

#include "engine/core/coroutine.h"
#include "engine/core/ref.h"
#include "engine/core/resources.h"
#include "engine/math/vector3.h"
#include "game/enemies/framework/enemy_controller.h"

class TempBullet;
class TrailMaker;

// The bat boss: after a telegraph trail it dashes at the hero once (sending out a wave where it hits the
// wall), or in a series of two or three dashes, or sends a wave without dashing; between attacks it
// flutters about in short flights. Dash speeds and wave counts follow the chapter difficulty.
class BatBossController : public EnemyController {
public:
    // The speed of a dash: 30 in normal difficulty; in hell 40 for the single dash and 20 in a series.
    static float DashSpeed(int32_t difficulty, int32_t attackChoice) {
        if (difficulty == 0) return 30.0f;
        return attackChoice == 1 ? 40.0f : 20.0f;
    }
    // The waves of a wave attack: one at 0.5 in normal difficulty, three at 0.7 (0 and +-30 degrees) in hell.
    static int32_t WaveCount(int32_t difficulty) { return difficulty == 0 ? 1 : 3; }
    static float WaveSpeed(int32_t difficulty) { return difficulty == 0 ? 0.5f : 0.7f; }

    int32_t dashCount = 0;
    int32_t randomNum = 0;  // 0 series dash, 1 single dash ending in a wave, 2 wave only
    engine::Vector3 dashDir;
    float dashSpeed = 25.0f;
    float dashTime = 0.0f;
    engine::Vector3 randomMoveDir;
    float randomMoveTime = 1.0f;
    const engine::Prefab* trailMaker = nullptr;
    engine::Ref<TrailMaker> trail;
    const engine::Prefab* waveTemplate = nullptr;
    engine::Ref<TempBullet> waveBullet;

    void Attack() override;
    engine::Routine WaitCoroutine() override;
    void DeadEnemy() override;
    void OnCollisionEnter(const engine::Collision& collision) override;
    void WaveAttack();

protected:
    void Start() override;
    void Update() override;
    void FixedUpdate() override;

private:
    engine::Routine DashCoroutine();
    engine::Routine RandomMoveCoroutine();
    void Dash();
    bool Moving() const;
    void DestroyTrail();
    void MakeWave(const engine::Vector3& dir, float speed);
};

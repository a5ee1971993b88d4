#pragma once

#include <cstdint>
#include <vector>

#include "engine/core/behaviour.h"
#include "engine/core/coroutine.h"
#include "engine/core/ref.h"

namespace engine {
class BoxCollider;
class Collider;
class GameObject;
class Renderer;
}  // namespace engine

class EnemyStatus;

// The bomb boss's time bomb: after its fuse a single blast (its box areas live for 0.15 s) or three rings
// of radius 3, 4 and 5 one second apart. The blast hurts the hero and kills every ordinary enemy it
// catches; a boss of any kind (a roaming boss, a piece of a split boss) is spared.
class SuicideBombBossBomb : public engine::Behaviour {
public:
    int32_t type = 0;  // 2 ring blast, anything else a single blast
    float explosionTime = 5.0f;
    int32_t enemyType = 0;
    int32_t damage = 0;
    int32_t enemyAttackType = -1;
    std::vector<engine::Ref<engine::BoxCollider>> colliders;
    engine::Ref<engine::GameObject> effect;
    std::vector<engine::Ref<engine::GameObject>> explsionEffct;
    std::vector<engine::Ref<engine::Renderer>> myMeshes;
    engine::Ref<EnemyStatus> tempEnemy;

    void InitBossBomb(float time, int32_t enemyType_, int32_t damage_, int32_t enemyAttackType_);
    // Whether the blast kills this enemy: every enemy but a boss (enemyType 0 only).
    static bool Kills(const EnemyStatus& enemy);

    void OnTriggerEnter(engine::Collider& other) override;

protected:
    void Start() override;
    void FixedUpdate() override;
    engine::Routine SingleBlast();
    engine::Routine RingBlast();
    // What the blast does to one collider it meets.
    void Catch(engine::Collider& other);
    bool live_ = false;
};

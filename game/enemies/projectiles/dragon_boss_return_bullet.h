#pragma once

#include <cstdint>
#include <vector>

#include "engine/core/behaviour.h"
#include "engine/core/game_object.h"
#include "engine/core/ref.h"
#include "engine/core/resources.h"
#include "engine/math/vector3.h"

class DragonBossReturnBulletChild;
namespace engine {
class Collider;
class Rigidbody;
}  // namespace engine

// The dragons' return bullet: drifts along its facing at 3 units per second through the hero, scatters four
// children once between 0.5 and 1.5 s after launch and calls them back 3.5 s later. It goes after 15 s or at
// the move to the next room.
class DragonBossReturnBullet : public engine::Behaviour {
public:
    static constexpr int32_t kChildren = 4;
    static constexpr float kRecallAfter = 3.5f;

    engine::Vector3 dir;
    int32_t damage = 0;
    int32_t enemyType = 0;
    int32_t attackType = 1;
    engine::Ref<engine::Rigidbody> myRigidbody;
    float speed = 1.0f;
    bool isStop = false;
    engine::Ref<engine::GameObject> shadow;
    engine::Vector3 shadowPos;
    float calcTime = 0.0f;
    float destoryTime = 15.0f;
    bool canSpawnChild = true;
    bool isReturnChild = false;
    const engine::Prefab* childBulletPrefab = nullptr;
    engine::Ref<DragonBossReturnBulletChild> tempChildBullet;
    std::vector<engine::Ref<DragonBossReturnBulletChild>> childBullets;
    float spawnTime = 1.0f;

    // The direction of a child from its drawn (x, z): normalized, or straight back when it is zero.
    static engine::Vector3 ChildDirection(float x, float z);

    void Init(const engine::Vector3& _dir, int32_t dmg);

    void OnTriggerEnter(engine::Collider& other) override;

protected:
    void FixedUpdate() override;

private:
    void SpawnChildren();
};

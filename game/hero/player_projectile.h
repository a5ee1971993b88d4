#pragma once

#include <cstdint>
#include <vector>

#include "engine/core/behaviour.h"
#include "engine/core/ref.h"
#include "engine/math/vector3.h"

namespace engine {
class Collider;
class GameObject;
class Rigidbody;
}  // namespace engine

class BattleEnemy;
class BattleStage;

// What the hero's shots read of the run: the random skills taken, the weapon and hero, the room's
// enemies. Each answers the neutral value when the hero, the record or the stage is absent.
namespace hero_shot {

// Times random skill `id` was taken in this run (0 without a hero or outside 0..79).
int32_t SkillLevel(int32_t id);
int32_t WeaponType();
int32_t CurrentHero();
int32_t CurrentSkin();
BattleStage* Stage();
// The current room's enemy list, or null outside a room.
std::vector<engine::Ref<BattleEnemy>>* RoomEnemies();
// The current room's living count (0 without a room).
int32_t LivingEnemies();
// The enemy that owns a touched collider: its status on the collider's object or above it.
BattleEnemy* EnemyOf(engine::Collider& other);
// True when a point lies outside the play area (x or z beyond 1000 either way).
bool OutOfBounds(const engine::Vector3& at);
// The unit vector from `from` to `to` on the ground plane (zero when they stand on one point).
engine::Vector3 FlatDirection(const engine::Vector3& from, const engine::Vector3& to);
float FlatDistance(const engine::Vector3& a, const engine::Vector3& b);
void SetShown(const engine::Ref<engine::GameObject>& part, bool shown);

// Every hero projectile ends within this many seconds of flight whatever it meets, so that none is
// left flying (and its pool slot busy) when its path never reaches a wall or an enemy.
inline constexpr float kMaxFlightTime = 10.0f;

}  // namespace hero_shot

// The base of the hero's pooled shots: the arrow, the magic ball and its split. A shot is taken from
// its pool (`isUsed`), given a direction, a speed and its damage, and hidden and marked free again when
// it is done; shots are never destroyed during a run.
class PlayerProjectile : public engine::Behaviour {
public:
    bool isUsed = false;
    engine::Vector3 dir;
    int32_t damage = 0;
    int32_t enemyType = 0;
    bool criticalShot = false;  // every hit of this shot is critical
    engine::Ref<engine::Rigidbody> myRigidbody;
    float speed = 1.0f;  // units per second
    bool isStop = false;
    engine::Ref<BattleEnemy> target;
    engine::Vector3 desPos;

    // The flight direction on the ground plane; the shot turns to look along it.
    virtual void UpdateDir(const engine::Vector3& _dir);
    void SetSpeed(float _speed) { speed = _speed; }
    // Back to the just-fired state.
    virtual void ResetWeapon() {}

protected:
    void Awake() override;
    void Start() override;
    void ZeroVelocity();
};

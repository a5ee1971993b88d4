#pragma once

#include <cstdint>
#include <vector>

#include "engine/core/behaviour.h"
#include "engine/core/coroutine.h"
#include "engine/core/ref.h"
#include "engine/core/resources.h"
#include "game/enemies/framework/enemy_controller.h"

namespace engine {
class Collider;
}

class TempBullet;
class WarningLine;

// The ice chapter's brawlers and wandering shooters. Their clips call the handlers below by name; an
// attack whose end event is `kEndLimit` seconds late ends by itself.
namespace ice {
inline constexpr float kEndLimit = 5.0f;
}

// A close-range brawler: chases until within attackRange - 0.5 with a clear line, then strikes 3.5 units
// straight ahead along a ray that only the hero's layer stops.
class BearWarriorController : public EnemyController {
public:
    // Binds the handlers that its clips' events call by name (content calls it at start-up).
    static void RegisterAnimationEvents();
    engine::Routine AttackCoroutine() override;
    void InAttackRangeCanNotAttack() override;
    void OutAttackRange() override;
    void MoveState() override;
    // Clip handlers.
    void MeleeAttack();
    void EndAttackAnim();

protected:
    engine::Routine EndAttackCoroutine();
    engine::Routine EndWatch();
    bool ended_ = true;
};

// The ice golem: chases like the bear warrior and pounds with its fist (2 units of reach for type 0, 2.5
// for type 1), the second blow re-aimed; type 1 also fires a fan of three shots 30 degrees apart.
class IceGolemController : public EnemyController {
public:
    // Binds the handlers that its clips' events call by name (content calls it at start-up).
    static void RegisterAnimationEvents();
    engine::Ref<engine::Transform> fistPos;
    int32_t attackCount = 0;
    const engine::Prefab* attackEffect = nullptr;
    engine::Ref<engine::GameObject> tempEffect;
    int32_t type = 0;
    const engine::Prefab* bulletPrefab = nullptr;
    engine::Ref<TempBullet> tempBullet;
    engine::Vector3 rotateVec1{0.0f, 30.0f, 0.0f};
    engine::Vector3 rotateVec2{0.0f, -60.0f, 0.0f};

    // The fist's reach of a golem type.
    static float FistReach(int32_t type);

    engine::Routine AttackCoroutine() override;
    void EnemyAnimatorControl() override;
    void InAttackRangeCanNotAttack() override;
    void OutAttackRange() override;
    void MoveState() override;
    // Clip handlers.
    void MeleeAttack();
    void LongRangeAttack();
    void EndAttackAnim();

protected:
    engine::Routine EndAttackCoroutine();
    engine::Routine EndWatch();
    bool ended_ = true;
};

// The ice goblin archer: wanders; in range aims 0.7 s with the hero followed, shows one warning line per
// spawn point for 0.3 s and at the clip's release shoots one arrow from each point.
class IceGoblinArcherController : public EnemyController {
public:
    // Binds the handlers that its clips' events call by name (content calls it at start-up).
    static void RegisterAnimationEvents();
    std::vector<engine::Ref<engine::Transform>> spawnGameObjects;
    const engine::Prefab* bullet = nullptr;
    std::vector<engine::Ref<WarningLine>> warnningLines;
    bool aiming = false;
    bool endAttackAni = false;
    bool canDrawLine = false;
    float aimingTime = 0.7f;
    float drawLineTime = 0.3f;
    int32_t type = 0;
    engine::Ref<TempBullet> tempBullet;

    engine::Routine AttackCoroutine() override;
    void Attack() override;
    void MoveState() override;
    void DeadEnemy() override;

protected:
    void Update() override;
};

// The ice goblin mage: wanders and lobs three bombs at and around the hero; any type but 0 leads with a
// bomb that leaves a burning remain.
class IceGoblinMagicController : public EnemyController {
public:
    // Binds the handlers that its clips' events call by name (content calls it at start-up).
    static void RegisterAnimationEvents();
    engine::Ref<engine::Transform> spawnGameObject;
    const engine::Prefab* bullet = nullptr;
    const engine::Prefab* bulletRemain = nullptr;
    engine::Vector3 desPos;
    bool endAttackAni = false;
    int32_t type = 0;

    engine::Routine AttackCoroutine() override;
    void Attack() override;
    void MoveState() override;
    void DeadEnemy() override;

protected:
    void Start() override;
};

// The snow monster: wanders and throws snowballs, one per throw for type 1, a fan of three 30 degrees
// apart for the others, each 1.2 times the template's size.
class SnowMonsterController : public EnemyController {
public:
    // Binds the handlers that its clips' events call by name (content calls it at start-up).
    static void RegisterAnimationEvents();
    std::vector<engine::Ref<engine::Transform>> spawnGameObjectArr;
    const engine::Prefab* bullet = nullptr;
    bool endAttackAni = false;
    int32_t type = 0;
    int32_t attackCount = 0;
    engine::Vector3 rotateVec1{0.0f, 30.0f, 0.0f};
    engine::Vector3 rotateVec2{0.0f, -60.0f, 0.0f};

    engine::Routine AttackCoroutine() override;
    void Attack() override;
    void MoveState() override;
    // Clip handler: the throw clip's end.
    void EndAttack();
};

// The ice bullet spawner the ice wizard plants: a warning for 0.5 s, then seven slowing shots at the hero
// with pauses of 1 to 3 s, a 1-s fade, and it removes itself. Touching it hurts the hero by 500 plus 5 %
// of its maximum HP, except at the first touch of a jump attack.
class IceBulletSpawnTrap : public engine::Behaviour {
public:
    int32_t basicDamage = 500;
    int32_t damage = 0;
    float proportionalDamage = 0.05f;
    const engine::Prefab* bulletPrefab = nullptr;
    engine::Ref<TempBullet> tempBullet;
    float ranTime = 0.0f;
    engine::Ref<engine::GameObject> myParticle;
    engine::Ref<engine::GameObject> myEffect;
    engine::Ref<engine::GameObject> warningMark;
    engine::Ref<engine::Collider> myCollider;
    int32_t shotsFired = 0;

    static constexpr int32_t kVolleys = 7;
    // The damage of a touch for a hero of `maxHp`.
    static int32_t TouchDamage(int32_t basicDamage, float proportionalDamage, int32_t maxHp);

    void SetDamage(int32_t value) { damage = value; }
    void OnTriggerEnter(engine::Collider& other) override;
    void OnTriggerStay(engine::Collider& other) override;

protected:
    void Start() override;
    engine::Routine SpwanBulletCoroutine();
    void Touch(engine::Collider& other, bool spareJumpAttack);
};

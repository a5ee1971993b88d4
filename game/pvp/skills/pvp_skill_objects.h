#pragma once

#include <cstdint>
#include <vector>

#include "engine/core/behaviour.h"
#include "engine/core/coroutine.h"
#include "engine/core/ref.h"
#include "engine/math/vector3.h"

namespace engine {
class Collider;
class GameObject;
class Rigidbody;
}  // namespace engine

// The fire bolt of battle skill 9: unarmed for 0.5 s, then it flies down the lane at 20 and bursts at
// the first enemy unit, wall or enemy castle it meets, hurting every enemy unit within 2. It is removed
// 1.5 s after the burst.
class PvpFireBolt : public engine::Behaviour {
public:
    static constexpr float kSpeed = 20.0f;
    static constexpr float kArmDelay = 0.5f;
    static constexpr float kBlastRadius = 2.0f;
    static constexpr float kRemoveAfter = 1.5f;

    bool endDelay = false;
    bool isUsed = false;
    bool isStop = false;
    engine::Ref<engine::GameObject> skillEffect, hitEffect;
    int32_t damage = 0;
    engine::Vector3 moveDir{0.0f, 0.0f, 1.0f};
    float speed = kSpeed;
    engine::Ref<engine::Rigidbody> myBody;
    engine::Ref<engine::Collider> myCollider;
    bool isMine = true;
    bool canDamaged = true;
    float calcTime = 0.0f;

    void InitBullet(bool isMine, int32_t damage);
    void Explosion();
    void OnTriggerEnter(engine::Collider& other) override;

protected:
    void FixedUpdate() override;

private:
    engine::Routine StartDelay();
};

// The wind cutter of battle skill 8: it waits 1 s, then sweeps down the lane at 40, hurting every enemy
// unit it passes, and is removed 3 s after its release.
class PvpWindCutter : public engine::Behaviour {
public:
    static constexpr float kSpeed = 40.0f;
    static constexpr float kWait = 1.0f;
    static constexpr float kLife = 3.0f;

    bool isMyBullet = true;
    int32_t damage = 0;
    engine::Ref<engine::Rigidbody> myBody;
    engine::Ref<engine::Collider> myCollider;
    float speed = 1.0f;
    bool isStop = true;
    float caclTime = 0.0f;

    void InitBullet(bool isMine, int32_t damage);
    void OnTriggerEnter(engine::Collider& other) override;

protected:
    void FixedUpdate() override;
};

class PvpSlashManager;

// One piece of a slash wave: it flies along its own forward at 30 and hurts every enemy unit it passes.
class PvpSlash : public engine::Behaviour {
public:
    static constexpr float kSpeed = 30.0f;

    engine::Ref<PvpSlashManager> slashManager;
    engine::Ref<engine::Rigidbody> myBody;
    bool ishit = false;
    engine::Ref<engine::GameObject> bulletEffect;
    bool canMove = true;
    engine::Ref<engine::Collider> myCollider;
    bool isMine = true;
    int32_t damage = 0;
    int32_t heroIdx = 0;

    void Init(bool isMine, int32_t damage, int32_t heroIdx);
    void ResetBullet();
    void OnTriggerEnter(engine::Collider& other) override;

protected:
    void FixedUpdate() override;
};

// The slash wave a melee unit with battle skill 13 releases with each strike: its pieces fly out for
// 1.3 s, then the wave hides until the next strike. Each unit owns one and reuses it.
class PvpSlashManager : public engine::Behaviour {
public:
    static constexpr float kReturnDelay = 1.3f;

    std::vector<engine::Ref<PvpSlash>> slashs;
    bool isUsed = false;
    float returnDelay = kReturnDelay;

    // Releases the wave from where the unit placed it; nothing while a wave is out.
    void SlashAttack(bool isMine, int32_t damage, int32_t heroIdx);

private:
    engine::Routine ReturnDelay();
};

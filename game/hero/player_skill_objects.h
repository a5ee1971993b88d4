#pragma once

#include <cstdint>
#include <map>
#include <vector>

#include "engine/core/behaviour.h"
#include "engine/core/coroutine.h"
#include "engine/core/ref.h"
#include "engine/math/vector3.h"

namespace engine {
class Collider;
class GameObject;
class Prefab;
}  // namespace engine

// The timed skill casts of random skills 62 and 63: a blade (or bolt) launched along a direction, its
// hit volume armed after a short delay.
class PlayerWindCutter : public engine::Behaviour {
public:
    bool endDelay = false;
    bool isUsed = false;
    bool isStop = false;
    int32_t damage = 0;
    engine::Vector3 moveDir;
    float speed = 25.0f;
    float startDelay = 0.5f;
    float calcTime = 0.0f;
    engine::Ref<engine::Collider> myCollider;
    void Init(const engine::Vector3& direction, int32_t dmg);

protected:
    void Awake() override;
    void FixedUpdate() override;
    void OnTriggerEnter(engine::Collider& other) override;

private:
    engine::Routine Launch();
    engine::CoroutineHandle launch_;
};

class PlayerFireBolt : public engine::Behaviour {
public:
    bool endDelay = false;
    bool isUsed = false;
    bool isStop = false;
    int32_t damage = 0;
    engine::Vector3 moveDir;
    float speed = 20.0f;
    float startDelay = 0.5f;
    float calcTime = 0.0f;
    float explosionRadius = 3.0f;
    engine::Ref<engine::Collider> myCollider;
    engine::Ref<engine::GameObject> skillEffect;
    engine::Ref<engine::GameObject> hitEffect;
    void Init(const engine::Vector3& direction, int32_t dmg);

protected:
    void Awake() override;
    void FixedUpdate() override;
    void OnTriggerEnter(engine::Collider& other) override;

private:
    engine::Routine Launch();
    engine::Routine HideAfterHit();
    void Explode();
    engine::CoroutineHandle launch_;
};

// Random skill 64: three rings of frost widening from where it is set off.
class PlayerIceNova : public engine::Behaviour {
public:
    int32_t damage = 0;
    engine::Vector3 calcVec;
    float effectDelay = 0.05f;
    float effectDelay2 = 1.0f;
    std::map<int32_t, bool> damagedEnemyIdx;
    void Init(const engine::Vector3& position, int32_t dmg);

private:
    engine::Routine Nova();
    // Hurts the not yet hit enemies with a squared distance in [low, high).
    void Ring(float low, float high);
    engine::CoroutineHandle nova_;
};

// Random skill 71: swords dropped on targets, pooled.
class PlayerSwordJudgment : public engine::Behaviour {
public:
    bool isUsed = false;
    float damageDealy = 0.5f;
    float returnDelay = 2.0f;
    void Drop(const engine::Vector3& position);

private:
    engine::Routine Fall();
};

class PlayerSwordJudgmentManager : public engine::Behaviour {
public:
    std::vector<engine::Ref<PlayerSwordJudgment>> swordList;
    const engine::Prefab* swordPrefab = nullptr;
    void DropSword(const engine::Vector3& position);
};

#pragma once

#include <cstdint>

#include "engine/core/behaviour.h"
#include "engine/core/ref.h"
#include "engine/math/vector3.h"

namespace engine {
class Collider;
class Rigidbody;
}  // namespace engine
class PvpHeroStatus;

// An archer unit's arrow. The battle manager pools them; the unit's attack takes one, places and aims
// it and sets its fields; from then on it flies straight along the ground until a hit rule returns it:
// the enemy castle (only when aimed at it), an enemy unit (with the ricochet and pierce of battle skills
// 16 and 17), or a "Wall" of the field.
class PvpHeroArrow : public engine::Behaviour {
public:
    bool isUsed = false;
    int32_t heroIdx = 0;
    bool isMyArrow = true;
    engine::Vector3 dir;
    int32_t damage = 0;
    int32_t criRate = 0;
    int32_t criDamage = 0;
    bool criticalShot = false;
    bool isOnlyCastle = false;
    engine::Ref<engine::Rigidbody> myBody;
    float speed = 1.0f;
    bool isStop = false;
    int32_t elementalType = 0;
    bool isOnSkill26 = false;
    int32_t enemyReflectCount = 2;
    bool isOnSkill27 = false;
    int32_t penetrateCount = 0;
    engine::Ref<PvpHeroStatus> tempHero;
    engine::Ref<PvpHeroStatus> refelctHero;
    engine::Vector3 targetPos;

    // The flight direction, flattened to the ground; the arrow faces it.
    void UpdateDir(const engine::Vector3& direction);
    void InitArrow(int32_t heroIdx, bool isMine, int32_t damage, bool isOnlyCastle, int32_t criRate,
                   int32_t criDamage, int32_t elementalType, float speed);
    void SetArrowSkill(bool ricochet, bool pierce);
    // The damage factor of the next hit: 0.7 to the power of the ricochets used and units pierced.
    float CalcAlpha() const;
    void ReturnArrow();

    void OnTriggerEnter(engine::Collider& other) override;

protected:
    void Awake() override;
    void Start() override;
    void FixedUpdate() override;

private:
    // The squared distance below which the hit unit and the ricochet unit count as touching, and the
    // lowest count of ricochets left that still rebounds: the opponent's arrows rebound once more.
    float TouchDistance() const { return isMyArrow ? 1.5f : 4.0f; }
    int32_t ReflectFloor() const { return isMyArrow ? 1 : 0; }
    void HitUnit(PvpHeroStatus& unit);
    void Strike(PvpHeroStatus& unit);
};

#pragma once

#include <cstdint>
#include <vector>

#include "engine/core/behaviour.h"
#include "engine/core/coroutine.h"
#include "engine/core/ref.h"
#include "engine/math/color.h"
#include "engine/math/vector3.h"
#include "game/hero/player_magic_ball.h"

namespace engine {
class Collider;
class GameObject;
class ParticleSystem;
class Prefab;
class Rigidbody;
class TrailRenderer;
}  // namespace engine

class BattleEnemy;

// One bomb of skin 21: laid at the hero's feet, it explodes 2 s later and is gone after 4 s, or at once
// when the room changes.
class HeroSkin21PassiveBullet : public engine::Behaviour {
public:
    bool isUsed = false;
    engine::Ref<engine::GameObject> bulletEffect;
    engine::Ref<engine::GameObject> explosionEffect;
    int32_t damage = 0;
    float calcTime = 0.0f;
    bool canExplosion = true;
    void Init(int32_t dmg);
    void ExplosionAttack();
    void ReturnBullet();

protected:
    void Update() override;
};

// Skin 21's bomb layer: a growing pool of bombs.
class HeroSkin21Passive : public engine::Behaviour {
public:
    const engine::Prefab* bulletPrefab = nullptr;
    std::vector<engine::Ref<HeroSkin21PassiveBullet>> myBullets;
    void InitBullet(const engine::Vector3& position);
};

// One pick-up of skin 16 (type 0 heal, 1 attack, 2 speed): it rises, drifts and falls near a strike of
// hero 16's active, then waits on the ground until the hero touches it. A room change removes it.
class HeroSkin16Passive : public engine::Behaviour {
public:
    int32_t passiveType = 0;
    engine::Ref<engine::GameObject> passiveEffect;
    engine::Ref<engine::GameObject> destroyEffect;
    engine::Ref<engine::GameObject> shadow;
    engine::Ref<engine::TrailRenderer> trail;
    engine::Vector3 rotateVec{0.0f, 1.0f, 0.0f};
    engine::Vector3 animVec{0.0f, 0.1f, 0.0f};
    float speed = 0.0f;
    engine::Vector3 calcVec3;
    bool endAni = false;  // landed: it may be picked up
    bool isUsed = false;  // picked up
    void PlayDropItemAnim(int32_t type);

protected:
    void Update() override;
    void OnTriggerEnter(engine::Collider& other) override;

private:
    engine::Routine DropFlight();
    engine::Routine DestroyLater();
};

class HeroSkin17Passive;

// One bomb of a skin-17 cluster: a steep arc to its point, exploding where it lands.
class HeroSkin17PassiveBullet : public PlayerArcProjectile {
public:
    engine::Ref<HeroSkin17Passive> parent;
    bool canDamaged = true;
    void Shoot(const engine::Vector3& point);
    void Explosion(bool ended) override;
    void ResetWeapon() override;

protected:
    void Awake() override;
    void FlightEnded() override;

private:
    engine::Routine ReturnSequence();
};

// Skin 17's cluster of one to three bombs thrown around a jump attack's landing (hero 10).
class HeroSkin17Passive : public engine::Behaviour {
public:
    bool isUsed = false;
    std::vector<engine::Ref<HeroSkin17PassiveBullet>> myBullets;
    int32_t childCnt = 0;  // bombs still out
    engine::Vector3 tempPos;
    engine::Vector3 tempDir;
    void ShootBullet();
    void ReturnBullet();
};

// Skin 22's marking layer (hero 13): every 7 s each living enemy of the room is marked with chance
// 20 %, at most five a pass.
class HeroSkin22Passive : public engine::Behaviour {
public:
    int32_t effectIdx = 0;
    std::vector<engine::Ref<BattleEnemy>> enemyList;
    int32_t activeCnt = 0;
    float calcTime = 0.0f;
    bool isDelay = false;
    engine::Vector3 calcVec;
    void OnPassiveTargetStage();

protected:
    void LateUpdate() override;
};

// One shot of a skin-23 turret: flies straight and ends on the first enemy or wall it touches.
class HeroSkin23PassiveBullet : public engine::Behaviour {
public:
    engine::Ref<engine::Rigidbody> myRigidbody;
    engine::Ref<engine::GameObject> bulletEffect;
    engine::Ref<engine::GameObject> hitEffect;
    bool isStop = true;
    engine::Ref<BattleEnemy> tempEnemy;
    float flightTime = 0.0f;  // ends a shot that never meets a wall
    void Init(const engine::Vector3& direction);
    void DestroyBullet();

protected:
    void FixedUpdate() override;
    void OnTriggerEnter(engine::Collider& other) override;

private:
    engine::Routine Release();
};

// One turret of skin 23 (hero 19): placed near the hero, it fires at a random living enemy every second
// for 10 s.
class HeroSkin23Passive : public engine::Behaviour {
public:
    bool isUsed = false;
    engine::Ref<engine::GameObject> hatObj;
    float fireDelay = 1.0f;
    float tempDelay = 1.0f;
    engine::Ref<engine::GameObject> fireEffect;
    float calcFloat = 10.0f;
    int32_t randNum = 0;
    const engine::Prefab* bulletPrefab = nullptr;
    engine::Vector3 shootDir;
    engine::Vector3 calcVec;
    engine::CoroutineHandle container;
    void OnSkinPassive();
    void OffSkinPassive();

private:
    engine::Routine Fire();
};

// Skin 23's turret pool; a room change turns every turret off.
class HeroSkin23PassiveManager : public engine::Behaviour {
public:
    const engine::Prefab* passivePrefab = nullptr;
    std::vector<engine::Ref<HeroSkin23Passive>> passiveList;
    void StartPassive();
    void OffHeroSkinPassive();

protected:
    void Update() override;
};

// One blade of skin 24: hurts each enemy that enters it.
class HeroSkin24PassiveBullet : public engine::Behaviour {
protected:
    void OnTriggerEnter(engine::Collider& other) override;
};

// Skin 24's blades (hero 15): they circle the hero 10 s, rest 5 s, and again, while the hero lives.
class HeroSkin24Passive : public engine::Behaviour {
public:
    engine::Ref<engine::GameObject> effect;
    const engine::Prefab* bulletPivotPrefab = nullptr;
    engine::Ref<engine::GameObject> bulletPivot;
    int32_t damageCnt = 0;
    float calcTime = 0.0f;
    bool isOn = true;
    engine::Ref<engine::GameObject> bulletEffect;
    void OffBullet();

protected:
    void OnEnable() override;
    void FixedUpdate() override;
};

// Skin 25's aura (hero 12): bright while at least one enemy is inside, dim when empty.
class HeroSkin25Passive : public engine::Behaviour {
public:
    engine::Ref<engine::ParticleSystem> passiveRange;
    engine::Color tempColor;
    bool isOnPassive = true;
    int32_t cnt = 0;
    engine::Ref<engine::GameObject> onEffect;
    void EnterArea();
    void ExitArea();
    void CheckPassive();
};

#pragma once

#include <cstdint>
#include <memory>

#include "engine/core/behaviour.h"
#include "engine/core/game_object.h"
#include "engine/core/ref.h"
#include "engine/math/vector3.h"

namespace engine {
class AudioClip;
class AudioSource;
class Collider;
class Rigidbody;
class TrailRenderer;
}  // namespace engine

class BattleStage;

// The services every enemy projectile reaches: the stage manager's speed factor and state, the hero's
// damage intake and the bullet sounds. Each does nothing (or answers the neutral value) when the stage
// manager, the hero or the sound service is absent.
namespace enemy_projectile {

// The current stage manager, or null outside a stage scene.
BattleStage* StageManager();
// The mode's enemy speed factor, 1 without a stage manager.
float StageSpeed();
// True while the stage moves on to the next room: projectiles remove themselves then.
bool StageMovesToNextRoom();
// One call of the hero's damage intake with isSimple true and isPercent false.
void HurtHero(int32_t enemyType, int32_t damage, int32_t attackType, bool isSlow = false);
// The hero's position, or null-equivalent (false) when there is no hero.
bool HeroPosition(engine::Vector3& position);
void PlayBulletDestroy(int32_t soundType);
void PlayEnemyAttack(int32_t n);
void PlayEnemyMove(int32_t n);
void PlayWarningCircle();
bool EffectsMuted();
// Shows or hides an optional part.
void SetShown(const engine::Ref<engine::GameObject>& part, bool shown);

// The ends that every enemy projectile has on top of its own rules, so that none lives on in a mode whose
// room never changes (the state MoveNextStage never comes there) or flies off through a gap: a projectile
// is removed once it has existed kMaxLifetime seconds, or once it is more than kMaxTravel units from where
// it started (on the ground plane), or below kMinHeight or above kMaxHeight.
class ProjectileLimits {
public:
    static constexpr float kMaxLifetime = 30.0f;
    static constexpr float kMaxTravel = 100.0f;
    static constexpr float kMinHeight = -20.0f;
    static constexpr float kMaxHeight = 400.0f;

    // Counts dt of age (the first call also records the start point) and tells whether the projectile,
    // now at `position`, has passed a limit.
    bool Passed(const engine::Vector3& position, float dt);
    float age() const { return age_; }

private:
    bool started_ = false;
    engine::Vector3 origin_;
    float age_ = 0.0f;
};

}  // namespace enemy_projectile

// The straight-flying enemy bullet and the base of most enemy bullets. A creator makes it from its template
// at the muzzle, calls UpdateDir, SetSpeed, optionally SetChangeSpeedBullet, sets damage and enemyType,
// optionally SetIsSlow, and lets it fly: it moves every physics step, hurts the hero at a contact, stops and
// vanishes at its first contact with anything and removes itself.
class TempBullet : public engine::Behaviour {
public:
    int32_t type = 0;  // after a contact: 0 stays 1 s for its hit effect, other values go at once
    int32_t soundType = 99;
    bool isOnlyPlayer = false;  // the bullet has a lifetime of destoryTime seconds
    bool isSlowBullet = false;
    engine::Vector3 dir;
    int32_t damage = 0;
    int32_t enemyType = 0;
    int32_t attackType = 1;
    engine::Ref<engine::Rigidbody> myRigidbody;
    engine::Ref<engine::Collider> bulletCollider;
    float speed = 1.0f;  // the bullet covers speed x 10 units per second
    bool isStop = false;
    engine::Ref<engine::GameObject> shadow;
    engine::Vector3 shadowPos;
    engine::Ref<engine::GameObject> bulletEffect;
    engine::Ref<engine::GameObject> hitEffect;
    engine::Ref<engine::TrailRenderer> myTrailRenderer;
    engine::Ref<engine::AudioSource> hit_audio;
    std::shared_ptr<engine::AudioClip> hit_clip;
    bool isChangeSpeedBullet = false;
    int32_t changeSpeedCnt = 0;
    int32_t changeSpeedCurrentCnt = 0;
    float speedDelta = 0.075f;
    float calcTime = 0.0f;
    float destoryTime = 7.0f;

    // Stores (x, 0, z) as the flight direction and turns the bullet to face it.
    void UpdateDir(float x, float y, float z);
    void UpdateDir(const engine::Vector3& d) { UpdateDir(d.x, d.y, d.z); }
    // speed = value x the stage's speed factor.
    void SetSpeed(float value);
    void SetIsSlow() { isSlowBullet = true; }
    void SetChangeSpeedBullet(int32_t cnt, float value);

    void OnTriggerEnter(engine::Collider& other) override;

protected:
    // First frame: faces dir when one was given.
    void Start() override;
    // Flight, change of speed, lifetime and the room change.
    void FixedUpdate() override;

    // One physics step of straight flight along the facing, with the shadow following.
    void Fly(float dt);
    // The ends of every bullet: the safety limits, and the room change. Removes the bullet and answers
    // true when one applies.
    bool RemovedByLimits(float dt);
    // Hides the bullet where it is: trail, trigger volume and shadow off, isStop set, bulletEffect hidden.
    void StopBullet();
    // Removes the bullet at once (type other than 0) or 1 s later (type 0).
    void RemoveAfterContact();
    // Turns the object to face d when d is not the zero vector.
    void Face(const engine::Vector3& d);

    enemy_projectile::ProjectileLimits limits;
    bool contacted = false;  // the first contact was handled; the bullet ignores later ones
};

#pragma once

#include <cstdint>

#include "engine/core/behaviour.h"
#include "engine/core/game_object.h"
#include "engine/core/ref.h"
#include "engine/math/vector3.h"
#include "game/enemies/projectiles/dragon_projectile.h"

namespace engine {
class Collider;
class Rigidbody;
class TrailRenderer;
}  // namespace engine

// The dragons' orb: flies like the straight bullet, stops at its first contact with anything but the hero,
// grows there to 1.5 and lies on the field until it is detonated (it then hurts the hero within its mark's
// radius 1 s later), until the hero touches it (once), or until the move to the next room.
class DragonBossExpandBullet : public engine::Behaviour {
public:
    static constexpr float kMaxScale = 1.5f;
    static constexpr float kLiftHeight = 1.5f;
    static constexpr float kFuse = 1.0f;

    int32_t soundType = 99;
    bool isSlowBullet = false;
    engine::Vector3 dir;
    int32_t damage = 0;
    int32_t enemyType = 1;
    int32_t attackType = 1;
    engine::Ref<engine::Rigidbody> myRigidbody;
    engine::Ref<engine::Collider> bulletCollider;
    float speed = 1.0f;
    bool isStop = false;
    engine::Ref<engine::GameObject> shadow;
    engine::Vector3 shadowPos;
    engine::Ref<engine::GameObject> bulletEffect;
    engine::Ref<engine::GameObject> hitEffect;
    engine::Ref<engine::TrailRenderer> myTrailRenderer;
    bool canExpand = true;
    engine::Ref<engine::GameObject> warningMark;
    float calcTime = 0.0f;
    bool isExplosion = false;
    float explosionDis = 2.5f;
    bool isExpand = false;  // growing where it stopped

    // The mark of a detonation by difficulty: its scale and the radius it hurts within.
    struct Blast {
        float scale;
        float radius;
    };
    static Blast BlastOf(int32_t difficulty);

    // Damage, direction and speed code (1 gives 1, 2 gives 1.5, any other 2).
    void InitBullet(int32_t dmg, const engine::Vector3& _dir, float _speed);
    // Lights the fuse: the mark shows flat on the ground; 1 s later the orb hurts within its radius and goes.
    void Explosion(int32_t difficulty);
    // Whether the orb has done its hit (on the hero or by its detonation) and is on its way out.
    bool Spent() const { return spent_; }

    void OnTriggerEnter(engine::Collider& other) override;

protected:
    void FixedUpdate() override;

private:
    // The end of an orb that has hit: hit effect (at the hero for a touch), parts off, sound, gone in 1 s.
    void Spend(bool onHero);
    dragon_projectile::ArenaBounds bounds_;
    bool spent_ = false;
};

/*
 * Sets up a sword's lane and warning line in Init, then lets FixedUpdate release it when
 * attackDelay has passed. The sword starts with isStop true, and canAttack makes the release
 * happen once. Init reads the current position, so the object must be placed before the call.
 */
#include "game/enemies/projectiles/dragon_boss_sword_bullet.h"

#include "engine/core/object.h"
#include "engine/core/random.h"
#include "engine/core/time.h"
#include "engine/core/transform.h"
#include "engine/physics/collider.h"
#include "game/enemies/framework/temp_bullet.h"
#include "game/enemies/framework/trail_maker.h"
#include "game/enemies/projectiles/dragon_projectile.h"
#include "game/hero/player_status.h"

void DragonBossSwordBullet::Init(int32_t type, int32_t dmg, bool hasDir) {
    engine::Transform* t = transform();
    engine::Vector3 at = t->position();
    if (type == 0) {
        dir = engine::Vector3(1.0f, 0.0f, 0.0f);
        desPos = engine::Vector3(kLaneEnd, at.y, at.z);
    } else {
        dir = engine::Vector3(-1.0f, 0.0f, 0.0f);
        // Keeps at equal to the new position, since the aim and desPos below start from it.
        at = engine::Vector3(kLaneEnd, at.y, at.z);
        t->SetPosition(at);
        desPos = engine::Vector3(-kLaneEnd, at.y, at.z);
    }
    engine::Vector3 hero;
    if (hasDir && enemy_projectile::HeroPosition(hero)) {
        const engine::Vector3 to = dragon_projectile::Unit(hero - at);
        // A hero at the very same spot gives no direction, so the lane's heading stays.
        if (to.sqrMagnitude() > 0.0f) {
            dir = to;
            // From (10, 1, 0) to a hero at (4, 1, 8), dir is (-0.6, 0, 0.8) and desPos (-8, 1,
            // 24).
            desPos = at + dir * 30.0f;
        }
    }
    dragon_projectile::Face(*this, dir);
    damage = dmg;
    if (TrailMaker* line = warningLine.get()) {
        line->gameObject()->SetActive(true);
        // Needs the Face call above, as it passes the new forward.
        line->InitTrail(t->forward(), desPos, 0);
    }
    attackDelay = engine::Random::Range(0.75f, 2.0f);
}

void DragonBossSwordBullet::FixedUpdate() {
    const float dt = engine::Time::fixedDeltaTime();
    calcTime += dt;
    if (!canAttack && calcTime > attackDelay) {
        canAttack = true;
        if (TrailMaker* line = warningLine.get()) line->gameObject()->SetActive(false);
        isStop = false;
        dragon_projectile::PlayBulletSound(soundType);
    }
    if (!isStop) {
        dragon_projectile::Move(*this, myRigidbody, transform()->forward() * (speed * 45.0f * dt));
        dragon_projectile::FollowShadow(shadow, transform()->position(), shadowPos);
    }
    // The clock includes the wait: by default a 2 s delay leaves 1 s of flight, about 45 units.
    if (calcTime > destoryTime || enemy_projectile::StageMovesToNextRoom()) engine::Destroy(gameObject());
}

void DragonBossSwordBullet::OnTriggerEnter(engine::Collider& other) {
    if (!other.CompareTag("Player")) return;
    if (PlayerStatus* hero = PlayerStatus::instance) hero->Damaged(1, damage, 1, true, false, false);
}

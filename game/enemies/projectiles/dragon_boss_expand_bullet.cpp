/*
 * Runs an orb through flight, rest, fuse and end, with flags that FixedUpdate reads at each
 * physics step. A contact with something other than the hero stops the orb and may start its
 * growth; a call to Explosion starts the fuse, whether the orb is moving or not. A touch of the
 * hero and the end of the fuse both go through Spend, after which spent_ blocks further hits and
 * fuses. The move to the next room is checked before that flag and removes the orb in any state.
 */
#include "game/enemies/projectiles/dragon_boss_expand_bullet.h"

#include "engine/core/object.h"
#include "engine/core/time.h"
#include "engine/core/transform.h"
#include "engine/physics/collider.h"
#include "engine/rendering/trail_renderer.h"
#include "game/enemies/framework/temp_bullet.h"
#include "game/enemies/projectiles/dragon_boss_bullet.h"
#include "game/hero/player_status.h"

// Any difficulty other than 1 or 2 gets the largest blast.
DragonBossExpandBullet::Blast DragonBossExpandBullet::BlastOf(int32_t difficulty) {
    if (difficulty == 1) return {1.0f, 2.0f};
    if (difficulty == 2) return {1.5f, 3.0f};
    return {2.0f, 4.0f};
}

void DragonBossExpandBullet::InitBullet(int32_t dmg, const engine::Vector3& _dir, float _speed) {
    dir = _dir;
    damage = dmg;
    // _speed is a code compared exactly, not a factor: passing 1.5 gives 2.0. With a unit
    // direction the results fly at 10, 15 and 20 units per second.
    if (_speed == 1.0f)
        speed = 1.0f;
    else if (_speed == 2.0f)
        speed = 1.5f;
    else
        speed = 2.0f;
    dragon_projectile::Face(*this, dir);
}

void DragonBossExpandBullet::Explosion(int32_t difficulty) {
    if (spent_) return;
    const Blast blast = BlastOf(difficulty);
    isExplosion = true;
    // A second call before the blast restarts the fuse from zero.
    calcTime = 0.0f;
    explosionDis = blast.radius;
    if (engine::GameObject* mark = warningMark.get()) {
        const engine::Vector3 at = transform()->position();
        engine::Transform* t = mark->transform();
        // Detached first, so that the orb's flight and growth no longer move or stretch the mark;
        // under an orb grown to 1.5, a scale of 2 would show as 3.
        t->SetParent(nullptr);
        t->SetPosition(engine::Vector3(at.x, 0.05f, at.z));
        t->SetEulerAngles(engine::Vector3(90.0f, 0.0f, 0.0f));
        t->SetLocalScale(engine::Vector3(blast.scale, blast.scale, blast.scale));
        mark->SetActive(true);
        // The mark now stands on its own: it goes with the orb.
        engine::Destroy(mark, kFuse + 1.0f);
    }
}

void DragonBossExpandBullet::Spend(bool onHero) {
    spent_ = true;
    isExpand = false;
    if (engine::GameObject* effect = hitEffect.get()) {
        effect->SetActive(true);
        engine::Transform* t = effect->transform();
        const PlayerStatus* hero = PlayerStatus::instance;
        if (onHero && hero)
            t->SetPosition(hero->transform()->position() + engine::Vector3(0, 1, 0));
        else
            t->SetPosition(t->position() + engine::Vector3(0, 1, 0));
    }
    if (engine::TrailRenderer* trail = myTrailRenderer.get()) trail->SetEnabled(false);
    if (engine::Collider* c = bulletCollider.get()) c->SetEnabled(false);
    enemy_projectile::SetShown(shadow, false);
    enemy_projectile::SetShown(bulletEffect, false);
    dragon_projectile::PlayBulletSound(soundType);
    engine::Destroy(gameObject(), 1.0f);
}

void DragonBossExpandBullet::FixedUpdate() {
    const float dt = engine::Time::fixedDeltaTime();
    if (enemy_projectile::StageMovesToNextRoom()) {
        // A lit mark is no longer a child of the orb, so destroying the orb would leave it behind.
        if (engine::GameObject* mark = warningMark.get(); mark && isExplosion) engine::Destroy(mark);
        engine::Destroy(gameObject());
        return;
    }
    if (spent_) return;
    if (!isStop) {
        // Moves along dir itself, not the facing, so the length of dir also scales the speed.
        dragon_projectile::Move(*this, myRigidbody, dir * (speed * 10.0f * dt));
        dragon_projectile::FollowShadow(shadow, transform()->position(), shadowPos);
        // Checked only in flight; an orb at rest is not removed this way.
        if (bounds_.Left(transform()->position())) {
            engine::Destroy(gameObject());
            return;
        }
    } else if (isExpand) {
        // Grows by 1 per second on every axis up to 1.5.
        engine::Transform* t = transform();
        const engine::Vector3 grown = t->localScale() + engine::Vector3(dt, dt, dt);
        // Only x is tested, then all three axes are set to the limit, so the last step cannot
        // overshoot. From scale 1 the growth takes about half a second.
        if (grown.x > kMaxScale) {
            t->SetLocalScale(engine::Vector3(kMaxScale, kMaxScale, kMaxScale));
            isExpand = false;
        } else {
            t->SetLocalScale(grown);
        }
    }
    if (isExplosion) {
        calcTime += dt;
        if (calcTime > kFuse) {
            isExplosion = false;
            engine::Vector3 markAt = transform()->position();
            markAt.y = 0.05f;
            if (engine::GameObject* mark = warningMark.get()) {
                // The blast is centred on the mark, which stayed where the fuse was lit while the
                // orb may have flown on. The orb's own ground position serves only when the mark
                // is gone.
                markAt = mark->transform()->position();
                mark->SetActive(false);
            }
            PlayerStatus* hero = PlayerStatus::instance;
            // At difficulty 2 a hero 2.9 units from the mark is hurt and one at 3.1 is not.
            if (hero && engine::Vector3::Distance(hero->transform()->position(), markAt) <= explosionDis)
                hero->Damaged(enemyType, damage, attackType, true, isSlowBullet, false);
            Spend(false);
        }
    }
}

void DragonBossExpandBullet::OnTriggerEnter(engine::Collider& other) {
    if (spent_) return;
    if (other.CompareTag("Player")) {
        if (PlayerStatus* hero = PlayerStatus::instance)
            hero->Damaged(enemyType, damage, attackType, true, isSlowBullet, false);
        isStop = true;
        // Cancels a burning fuse, so the touch is not followed by a blast as well.
        isExplosion = false;
        enemy_projectile::SetShown(warningMark, false);
        Spend(true);
        return;
    }
    // Later contacts must not restart the growth or move the orb again.
    if (isStop) return;
    isStop = true;
    if (canExpand) isExpand = true;
    engine::Transform* t = transform();
    const engine::Vector3 at = t->position();
    // Raises a low orb to the lift height; one already higher keeps its place.
    if (at.y < kLiftHeight) t->SetPosition(engine::Vector3(at.x, kLiftHeight, at.z));
}

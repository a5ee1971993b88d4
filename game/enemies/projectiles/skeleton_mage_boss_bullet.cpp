/*
 * Makes a flying TempBullet fire as it goes: Start launches a coroutine that shoots each volley
 * from wherever the orb is at that moment, while the contact handler hurts the hero and ends the
 * orb at a wall. Both volley methods go through Shoot, which copies the orb's damage values to the
 * small bullets, so InitBullet has to run before the first volley.
 */
#include "game/enemies/projectiles/skeleton_mage_boss_bullet.h"

#include "engine/core/object.h"
#include "engine/core/resources.h"
#include "engine/core/transform.h"
#include "engine/math/quaternion.h"
#include "engine/physics/collider.h"

using namespace enemy_projectile;

void SkeletonMageBossBullet::Start() {
    TempBullet::Start();
    // Copied once: a later change of spawnDelayValue has no effect, while one of spawnDelay counts
    // from the next wait.
    spawnDelay = spawnDelayValue;
    StartCoroutine(Fire());
}

engine::Routine SkeletonMageBossBullet::Fire() {
    co_await engine::WaitForSeconds{0.5f};
    AxisVolley();
    co_await engine::NextFrame{};
    DiagonalVolley();
    isFirst = false;
    PlayEnemyAttack(22);
    // Until the orb is removed (at a wall, at the room change or by its safety limits).
    for (;;) {
        co_await engine::WaitForSeconds{spawnDelay};
        // count is still 0 on the first pass, so after the opening pair the order is axes,
        // diagonals, axes.
        if (count % 2 == 1)
            DiagonalVolley();
        else
            AxisVolley();
        ++count;
        PlayEnemyAttack(22);
    }
}

void SkeletonMageBossBullet::Shoot(const engine::Vector3& at, const engine::Vector3& d) {
    if (!bullet) return;
    engine::GameObject* made = engine::Instantiate(*bullet, at, engine::Quaternion::identity);
    TempBullet* shot = made->GetComponent<TempBullet>();
    if (!shot) return;
    shot->UpdateDir(d);
    shot->damage = damage;
    shot->enemyType = enemyType;
    shot->attackType = attackType;
    made->transform()->SetLocalScale(bulletScale);
    shot->SetSpeed(0.7f);
    tempBullet = shot;
}

void SkeletonMageBossBullet::AxisVolley() {
    const engine::Vector3 at = transform()->position();
    for (const engine::Vector3& d : attackDir) Shoot(at, d);
}

void SkeletonMageBossBullet::DiagonalVolley() {
    const engine::Vector3 at = transform()->position();
    engine::Transform* pivot = spawnPos.get();
    if (pivot) pivot->SetRotation(engine::Quaternion::LookRotation(engine::Vector3::forward));
    for (const engine::Vector3& d : attackDir) {
        // Turns the axis by rotateVec: with a yaw of 45 degrees (0,0,1) becomes about
        // (0.71,0,0.71), and (1,0,0) becomes (0.71,0,-0.71).
        const engine::Quaternion aim =
            engine::Quaternion::LookRotation(d) * engine::Quaternion::Euler(rotateVec);
        if (pivot) pivot->SetRotation(aim);
        const engine::Vector3 facing = aim * engine::Vector3::forward;
        // Diagonal bullets start one unit out from the orb, those of the axis volley at its
        // centre. The aim does not depend on the pivot, so a missing one changes nothing here.
        Shoot(at + facing, facing);
    }
}

void SkeletonMageBossBullet::OnTriggerEnter(engine::Collider& other) {
    if (other.CompareTag("Player")) {
        // No flag guards this branch: the orb flies on and hurts again at a new entry.
        HurtHero(enemyType, damage, attackType);
    } else if (other.CompareTag("Wall") && !ended_) {
        ended_ = true;
        SetShown(hitEffect, true);
        if (engine::Collider* c = bulletCollider.get()) c->SetEnabled(false);
        SetShown(shadow, false);
        isStop = true;
        SetShown(bulletEffect, false);
        if (soundType != 999) PlayBulletDestroy(soundType);
        engine::Destroy(gameObject(), 1.0f);
    }
}

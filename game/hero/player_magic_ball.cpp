/*
 * Throws a ball in an arc, explodes it and returns it for reuse. Shoot picks the arc and starts
 * Flight, which moves the ball once per frame; a contact or FlightEnded then calls Explosion,
 * which hurts the area and starts ReturnSequence. A contact ends Flight through isStopBullet, and
 * canDamaged keeps one ball from hurting the area twice. ResetWeapon must run before the next
 * Shoot, since it restores both flags and the collider.
 */
#include "game/hero/player_magic_ball.h"

#include <cmath>

#include "engine/core/game_object.h"
#include "engine/core/time.h"
#include "engine/core/transform.h"
#include "engine/math/mathf.h"
#include "engine/math/quaternion.h"
#include "engine/physics/collider.h"
#include "engine/physics/collision.h"
#include "game/battle_core/battle_enemy.h"
#include "game/hero/player_controller.h"
#include "game/hero/player_magic_ball_remain.h"
#include "game/hero/player_status.h"

using hero_shot::SetShown;
using State = CharacterStatus::CharacterState;

namespace {

struct ArcSetting {
    float firingAngle;
    float gravity;
    float aimHeight;
};

// The arc by the level of random skill 55: flatter and faster with each level.
constexpr ArcSetting kArcBySkill55[] = {{60.0f, 200.0f, 0.5f}, {50.0f, 250.0f, 1.0f}, {40.0f, 300.0f, 1.5f}};

}  // namespace

// ---- the shared arc ----

void PlayerArcProjectile::Awake() {
    PlayerProjectile::Awake();
    if (!myCollider) myCollider = GetComponent<engine::Collider>();
    returnDelay = hero_shot::WeaponType() == 5 ? 1.1f : 0.75f;
}

void PlayerArcProjectile::StartFlight() {
    StopCoroutine(flight_);
    flight_ = StartCoroutine(Flight());
}

engine::Routine PlayerArcProjectile::Flight() {
    // 1, 2.
    SetShown(eff_hit, false);
    SetShown(eff_bullet, true);
    target_Distance = engine::Vector3::Distance(transform()->position(), desPos);
    const float angle = firingAngle * engine::Mathf::Deg2Rad;
    // Follows from range = speed squared * sin(2 * angle) / gravity, so the field holds the square
    // of the launch speed. Distance 10 at 60 degrees and gravity 200 gives about 2309: a speed of
    // 48.1, Vx 24.0, Vy 41.6 and a flight of 0.42 s.
    projectile_Velocity = target_Distance * gravity / std::sin(2.0f * angle);
    Vx = std::sqrt(projectile_Velocity) * std::cos(angle);
    Vy = std::sqrt(projectile_Velocity) * std::sin(angle);
    // At distance 0 this is 0 / 0, not a number, and the loop below is skipped.
    flightDuration = target_Distance / Vx;
    // Translate below works in the ball's own frame, so this facing decides where the arc goes.
    if ((desPos - transform()->position()).sqrMagnitude() >= 1e-10f) transform()->LookAt(desPos);
    // 3. An arc that cannot be flown (no distance, an angle without a solution) ends where it is; any
    // arc ends within the flight cap and at the edge of the play area.
    const bool flyable = std::isfinite(flightDuration) && std::isfinite(Vy);
    float t = 0.0f;
    while (flyable && t < flightDuration && t < hero_shot::kMaxFlightTime) {
        // The contact that set the flag calls Explosion itself, so going on to FlightEnded would
        // explode the ball twice.
        if (isStopBullet) co_return;
        const float dt = engine::Time::deltaTime();
        // The rise slows by gravity * t and turns into a fall halfway, at about 0.21 s in the
        // example above.
        transform()->Translate(engine::Vector3(0.0f, (Vy - gravity * t) * dt, Vx * dt));
        ZeroVelocity();
        t += dt;
        if (hero_shot::OutOfBounds(transform()->position())) break;
        co_await engine::NextFrame();
    }
    // 4.
    if (isStopBullet) co_return;
    FlightEnded();
}

void PlayerArcProjectile::ShowExplosion(bool ended, float raise) {
    // No more contacts while the explosion shows; ResetWeapon switches the collider on again.
    if (myCollider) myCollider->SetEnabled(false);
    transform()->SetLocalRotation(engine::Quaternion::identity);
    SetShown(eff_bullet, false);
    if (engine::GameObject* hit = eff_hit.get()) {
        if (const PlayerStatus* hero = PlayerStatus::instance)
            hit->transform()->SetLocalScale(hero->explosionEffectScale);
        hit->transform()->SetPosition(transform()->position() +
                                      engine::Vector3(0.0f, ended ? raise : 0.0f, 0.0f));
        hit->SetActive(true);
    }
    ZeroVelocity();
}

void PlayerArcProjectile::StartRemain() {
    if (hero_shot::WeaponType() != 5) return;
    if (engine::GameObject* remain = eff_hit_remain.get()) {
        const engine::Vector3 at = transform()->position();
        // The area lies near the ground, at 0.1, however high the ball burst.
        remain->transform()->SetPosition(engine::Vector3(at.x, 0.1f, at.z));
        remain->SetActive(true);
        if (ballRemain) ballRemain->Init(damage);
    }
}

// ---- the magic ball ----

void PlayerMagicBall::Shoot(const engine::Vector3& point, int32_t idx) {
    desPos = point;
    magicBallIdx = idx;
    const int32_t level = hero_shot::SkillLevel(55);
    // A level outside the table keeps the current angle, gravity and aim height. Inside it the
    // point's own height is replaced: at level 0 a point at height 3 is aimed at 0.5.
    if (level >= 0 && level <= 2) {
        const ArcSetting& arc = kArcBySkill55[level];
        firingAngle = arc.firingAngle;
        gravity = arc.gravity;
        desPos.y = arc.aimHeight;
    }
    StartFlight();
}

void PlayerMagicBall::FlightEnded() {
    // With no enemy hit directly, the explosion has no one to leave out.
    target = nullptr;
    Explosion(true);
}

void PlayerMagicBall::OnTriggerEnter(engine::Collider& other) {
    if (!canDamaged || isStopBullet || !isUsed) return;
    if (other.CompareTag("Enemy")) {
        BattleEnemy* enemy = hero_shot::EnemyOf(other);
        // Remembered so that Explosion passes over the enemy that already took the full hit.
        target = enemy;
        if (enemy) {
            enemy->Damaged(hero_shot::FlatDirection(transform()->position(), enemy->transform()->position()),
                           1.0f, damage, 0, 0, criticalShot, 0.0f);
            isDamaged = true;
            if (hero_shot::WeaponType() == 5) enemy->StartMagicBallRemainCoroutine();
        }
        isStopBullet = true;
        Explosion(false);
        return;
    }
    // The ball's body is a trigger volume here, so walls, cover and shields arrive as trigger contacts;
    // they stop it as a collision with them does.
    if (other.CompareTag("Wall") || other.CompareTag("Obstacle") || other.CompareTag("EnemyShield")) {
        OnBlocked(other.CompareTag("EnemyShield"));
        return;
    }
    target = nullptr;
    isStopBullet = true;
    Explosion(false);
}

void PlayerMagicBall::OnCollisionEnter(const engine::Collision& collision) {
    if (!canDamaged || isStopBullet || !isUsed || !collision.gameObject) return;
    const engine::GameObject& other = *collision.gameObject;
    if (other.CompareTag("Wall") || other.CompareTag("Obstacle") || other.CompareTag("EnemyShield"))
        OnBlocked(other.CompareTag("EnemyShield"));
}

void PlayerMagicBall::OnBlocked(bool shield) {
    target = nullptr;
    isStopBullet = true;
    // Cleared before Explosion, so the area damage is skipped; the visual, the lingering area and
    // the splits can still follow.
    if (shield) canDamaged = false;
    Explosion(false);
}

void PlayerMagicBall::Explosion(bool ended) {
    // 1, 2.
    ShowExplosion(ended, 2.0f);
    StopCoroutine(return_);
    // Started before the area is hurt, yet it waits isDamagedDelay before reading isDamaged, so
    // hits from the loop below count as well.
    return_ = StartCoroutine(ReturnSequence());
    // 3. The area around, without the enemy hit directly.
    const bool wand = hero_shot::WeaponType() == 5;
    if (canDamaged) {
        canDamaged = false;
        const PlayerStatus* hero = PlayerStatus::instance;
        const float range = hero ? hero->magicExplosionRange : 0.0f;
        // A copy, so that the loop does not depend on the room's list staying unchanged while
        // enemies take damage.
        if (std::vector<engine::Ref<BattleEnemy>>* list = hero_shot::RoomEnemies()) enemyList = *list;
        calcMyPos = transform()->position();
        for (const engine::Ref<BattleEnemy>& ref : enemyList) {
            BattleEnemy* enemy = ref.get();
            if (!enemy || !enemy->gameObject()->activeInHierarchy() || !enemy->living ||
                enemy == target.get() || enemy->state == State::Jump)
                continue;
            calcEnemyPos = enemy->transform()->position();
            // The edge is outside: with range 3 an enemy at exactly 3 is spared. Without a hero
            // the range is 0 and nobody is hurt.
            if (hero_shot::FlatDistance(calcMyPos, calcEnemyPos) >= range) continue;
            enemy->Damaged(hero_shot::FlatDirection(calcMyPos, calcEnemyPos), 0.5f, damage, 5, 0,
                           criticalShot, 0.0f);
            isDamaged = true;
            if (wand) enemy->StartMagicBallRemainCoroutine();
        }
        enemyList.clear();
    }
    // 4, 5.
    StartRemain();
    if (hero_shot::SkillLevel(67) >= 1) {
        if (const PlayerStatus* hero = PlayerStatus::instance; hero && hero->controller)
            hero->controller->ShootPlayerMagicBallSplit(transform()->position());
    }
}

engine::Routine PlayerMagicBall::ReturnSequence() {
    co_await engine::WaitForSeconds(isDamagedDelay);
    if (isDamaged) {
        isDamaged = false;
        if (PlayerStatus* hero = PlayerStatus::instance) {
            // The id must be passed on before ResetWeapon sets it to -1.
            if (hero_shot::CurrentHero() == 19) hero->UpdateHeroActive19(magicBallIdx);
            if (hero_shot::CurrentHero() == 14) hero->UpdateHeroActive14(magicBallIdx);
        }
    }
    co_await engine::WaitForSeconds(returnDelay);
    // The state is restored before isUsed is cleared, so a ball found free is ready to shoot.
    ResetWeapon();
    isUsed = false;
    gameObject()->SetActive(false);
}

void PlayerMagicBall::ResetWeapon() {
    target = nullptr;
    magicBallIdx = -1;
    isDamaged = false;
    criticalShot = false;
    isStopBullet = false;
    canDamaged = true;
    dir = engine::Vector3::zero;
    desPos = engine::Vector3::zero;
    if (myCollider) myCollider->SetEnabled(true);
    ZeroVelocity();
    SetShown(eff_hit_remain, false);
}

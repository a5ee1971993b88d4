/*
 * Flies a mage's ball along an arc, bursts it and puts it back for reuse. InitMagicBall stores the
 * shot and starts Flight; either the end of the flight or a trigger contact leads to Explosion,
 * which deals the area damage, wakes the lingering area and starts ReturnDelay to reset and hide
 * the ball. canDamaged is the gate shared by these paths: it is cleared by the first burst and set
 * again only by ResetWeapon, so a shot deals its area damage once. SetIsSplitBall has to be called
 * before InitMagicBall, which picks the arc by that flag. The lingering area is a separate trigger
 * that keeps its own copy of the damage and side.
 */
#include "game/pvp/units/pvp_hero_magic_ball.h"

#include <cmath>

#include "engine/core/game_object.h"
#include "engine/core/random.h"
#include "engine/core/time.h"
#include "engine/core/transform.h"
#include "engine/physics/collider.h"
#include "engine/physics/rigidbody.h"
#include "game/pvp/battle/pvp_game_manager.h"
#include "game/pvp/battle/pvp_player_info.h"
#include "game/pvp/units/pvp_hero_status.h"

namespace {

// Degrees to radians, as std::sin and std::cos take radians.
constexpr float kDegree = 0.017453292f;

void Shown(const engine::Ref<engine::GameObject>& object, bool shown) {
    if (object) object->SetActive(shown);
}

// The tag names the side being hit, so a ball of the player's own side looks for PvpPlayer1.
const char* EnemyTag(bool isMine) {
    return isMine ? "PvpPlayer1" : "PvpPlayer0";
}

}  // namespace

// ---- the lingering area --------------------------------------------------------------------------------

void PvpHeroMagicBallRemain::Init(bool mine, int32_t dmg, int32_t hero) {
    // The clock restarts with each burst because the same area object is used again by the ball's
    // later shots.
    isMine = mine;
    damage = dmg;
    heroIdx = hero;
    currentTime = 0.0f;
}

void PvpHeroMagicBallRemain::Update() {
    currentTime += engine::Time::deltaTime();
}

// Null means the collider is not to be hurt: it has another tag, or the tagged object carries no
// status.
PvpHeroStatus* PvpHeroMagicBallRemain::Enemy(engine::Collider& other) const {
    if (!other.gameObject()->CompareTag(EnemyTag(isMine))) return nullptr;
    return other.gameObject()->GetComponent<PvpHeroStatus>();
}

// Entering costs half the damage, with no critical chance and no element.
void PvpHeroMagicBallRemain::OnTriggerEnter(engine::Collider& other) {
    if (PvpHeroStatus* unit = Enemy(other))
        unit->Damaged(heroIdx, 0.5f, PvpHeroStatus::kMagicSplash, damage, 0, 0, 0);
}

void PvpHeroMagicBallRemain::OnTriggerStay(engine::Collider& other) {
    // For the first 0.5 s only the entry hit counts. After that, standing in the area costs 0.35
    // of the damage per accepted hit, so 100 damage gives 35 before the unit's own modifiers.
    if (currentTime < 0.5f) return;
    if (PvpHeroStatus* unit = Enemy(other))
        unit->Damaged(heroIdx, 0.35f, PvpHeroStatus::kMagicSplash, damage, 0, 0, 0);
}

// ---- the ball ------------------------------------------------------------------------------------------

void PvpHeroMagicBall::Awake() {
    // References already set on the template are kept; only empty ones are looked up.
    if (!myBody) myBody = gameObject()->GetComponent<engine::Rigidbody>();
    if (!myCollider) myCollider = gameObject()->GetComponent<engine::Collider>();
}

// Flight moves the ball through its transform, so any velocity the physics body picks up would add
// a second movement.
void PvpHeroMagicBall::HoldStill() {
    if (myBody) myBody->velocity = engine::Vector3::zero;
}

// Height is dropped so the ball stays level, and a zero direction keeps the present facing, as it
// has no forward to turn to.
void PvpHeroMagicBall::UpdateDir(const engine::Vector3& direction) {
    dir = engine::Vector3(direction.x, 0.0f, direction.z);
    if (dir.sqrMagnitude() > 0.0f) transform()->SetForward(dir);
}

// Expects the ball to be active and already at its launch point, because Flight measures the
// distance from the current position.
void PvpHeroMagicBall::InitMagicBall(int32_t hero, bool isMine, PvpHeroStatus* aim, int32_t dmg,
                                     bool onlyCastle, int32_t rate, int32_t criticalDamage,
                                     const engine::Vector3& landing, float explosionRange, int32_t element) {
    target = aim;
    heroIdx = hero;
    isMyMagicBall = isMine;
    desPos = landing;
    damage = dmg;
    criRate = rate;
    criDamge = criticalDamage;
    isOnlyCastle = onlyCastle;
    elementalType = element;
    // Kept squared, so the burst can compare squared distances without a root: a range of 3 is
    // stored as 9.
    explosionDis = explosionRange * explosionRange;
    // Split balls go almost straight up with a slightly random arc, while normal ones fly flat and
    // fast. Both branches replace the height of the landing point given by the caller; the 0.5
    // passed for a split ball becomes 0.15.
    if (isSplitBall) {
        gravity = engine::Random::Range(155.0f, 160.0f);
        firingAngle = engine::Random::Range(82.0f, 84.0f);
        desPos.y = 0.15f;
    } else {
        gravity = 300.0f;
        firingAngle = 40.0f;
        desPos.y = 1.5f;
    }
    StartCoroutine(Flight());
}

engine::Routine PvpHeroMagicBall::Flight() {
    Shown(eff_hit, false);
    Shown(eff_bullet, true);
    const engine::Vector3 from = transform()->position();
    target_Distance = (desPos - from).magnitude();
    const float angle = firingAngle * kDegree;
    // From the range formula of a throw, this is the speed squared, d * g / sin(2a), and the roots
    // are taken below. For a distance of 6 with gravity 300 and 40 degrees it is about 1828, so
    // the speed is 42.8, Vx 32.8, Vy 27.5 and the flight lasts about 0.18 s.
    projectile_Velocity = target_Distance / (std::sin(2.0f * angle) / gravity);
    Vx = std::sqrt(projectile_Velocity) * std::cos(angle);
    Vy = std::sqrt(projectile_Velocity) * std::sin(angle);
    // A ball that starts on its landing point has no speed; the zero duration makes it burst on
    // the first pass of the loop.
    flightDuration = Vx > 0.0f ? target_Distance / Vx : 0.0f;
    // Turns the ball's forward axis to the landing point, which is why Vx is applied along z in
    // the loop. It replaces the facing set by UpdateDir.
    if (target_Distance > 0.0f) transform()->LookAt(desPos);
    float t = 0.0f;
    while (true) {
        if (t >= flightDuration) {
            Explosion(true);
            co_return;
        }
        // A trigger contact has already run Explosion, so the flight only has to end.
        if (isStopBullet) co_return;
        const float step = engine::Time::deltaTime();
        transform()->Translate(engine::Vector3(0.0f, (Vy - gravity * t) * step, Vx * step));
        HoldStill();
        t += step;
        co_await engine::NextFrame{};
    }
}

void PvpHeroMagicBall::OnTriggerEnter(engine::Collider& other) {
    // Split balls ignore contacts and burst only on landing. The other two flags shut out a ball
    // that has already burst and one that is lying in the pool.
    if (isSplitBall || !canDamaged || !isUsed) return;
    engine::GameObject* object = other.gameObject();
    if (isOnlyCastle && object->CompareTag("PvpCastle")) {
        PvpGameManager* manager = PvpGameManager::Current();
        if (PvpPlayerInfo* enemy = manager ? manager->OtherSide(isMyMagicBall) : nullptr)
            enemy->AddCastleHp(heroIdx, damage);
        isStopBullet = true;
        // Cleared before Explosion on purpose: the burst is shown and the return is started, but
        // the area damage, the lingering area and the split are skipped.
        canDamaged = false;
        Explosion(true);
    } else if (object->CompareTag(EnemyTag(isMyMagicBall))) {
        // canDamaged stays set here, unlike in the castle case, so Explosion goes on to the area
        // damage.
        isStopBullet = true;
        Explosion(true);
    }
}

void PvpHeroMagicBall::Explosion(bool) {
    // Switched off first so that the burst ball causes no more contacts; ResetWeapon switches it
    // on again.
    if (myCollider) myCollider->SetEnabled(false);
    transform()->SetRotation(engine::Quaternion::identity);
    Shown(eff_bullet, false);
    if (eff_hit) {
        eff_hit->transform()->SetLocalPosition(isSplitBall ? engine::Vector3(0.0f, 1.0f, 0.0f)
                                                           : engine::Vector3::zero);
        eff_hit->SetActive(true);
    }
    HoldStill();
    // Started before the canDamaged test, so a ball that deals no area damage still goes back to
    // its pool.
    StartCoroutine(ReturnDelay());
    if (!canDamaged) return;
    canDamaged = false;
    const engine::Vector3 at = transform()->position();
    // The radius is measured from just above the ground below the burst, not from the ball's
    // height, so a burst in the air does not shrink the area.
    calcVec = engine::Vector3(at.x, 0.2f, at.z);
    PvpGameManager* manager = PvpGameManager::Current();
    PvpPlayerInfo* enemy = manager ? manager->OtherSide(isMyMagicBall) : nullptr;
    summonedHero.clear();
    if (enemy) {
        // The units are listed before the first hit, so the damage loop does not depend on what
        // the hits do to the side's own list. Empty slots are dropped by IsReachable.
        for (int32_t i = 0; i < enemy->HeroCount(); ++i) summonedHero.emplace_back(enemy->Hero(i));
    }
    for (const auto& ref : summonedHero) {
        PvpHeroStatus* unit = ref.get();
        if (!PvpHeroStatus::IsReachable(unit)) continue;
        if ((unit->transform()->position() - calcVec).sqrMagnitude() > explosionDis) continue;
        // The unit aimed at takes the full hit with the element; others take half and no element.
        // A split ball has no target, so everything it reaches takes the half hit.
        if (unit == target.get()) {
            unit->Damaged(heroIdx, 1.0f, PvpHeroStatus::kMagic, damage, criRate, criDamge, elementalType);
        } else {
            unit->Damaged(heroIdx, 0.5f, PvpHeroStatus::kMagicSplash, damage, criRate, criDamge, 0);
        }
    }
    if (eff_hit_remain) {
        eff_hit_remain->transform()->SetPosition(engine::Vector3(at.x, 0.1f, at.z));
        eff_hit_remain->SetActive(true);
    }
    if (ballRemain) ballRemain->Init(isMyMagicBall, damage, heroIdx);
    if (isSplit && !isOnlyCastle) {
        // Cleared before the new balls are launched. They never get this flag, so a split does not
        // split again.
        isSplit = false;
        ShootPlayerMagicBallSplit();
    }
}

void PvpHeroMagicBall::ShootPlayerMagicBallSplit() {
    PvpGameManager* manager = PvpGameManager::Current();
    if (!manager) return;
    const engine::Vector3 at = transform()->position();
    for (int32_t i = 0; i < 2; ++i) {
        // x is drawn before z: the order of a call's arguments is left to the compiler.
        const float x = engine::Random::Range(-1.0f, 1.0f);
        const float z = engine::Random::Range(-1.0f, 1.0f);
        engine::Vector3 way(x, 0.0f, z);
        // A draw too close to zero has no direction; that ball comes down where it started.
        way = way.magnitude() < 0.00001f ? engine::Vector3::zero : way.normalized();
        PvpHeroMagicBall* ball = type == 1 ? manager->GetMagicBall_14() : manager->GetMagicBall();
        // When the pool gives nothing the split stops, which may leave one ball instead of two.
        if (!ball) return;
        // The order matters: position and activation come before InitMagicBall because Flight
        // reads the position and runs on the active object, and the split flag comes before it
        // because it chooses the arc.
        ball->transform()->SetPosition(engine::Vector3(at.x, 0.5f, at.z));
        ball->gameObject()->SetActive(true);
        ball->UpdateDir(way);
        ball->SetIsSplitBall();
        ball->InitMagicBall(heroIdx, isMyMagicBall, nullptr, damage, false, criRate, criDamge,
                            engine::Vector3(at.x + 1.5f * way.x, 0.5f, at.z + 1.5f * way.z), 3.0f, 0);
    }
}

engine::Routine PvpHeroMagicBall::ReturnDelay() {
    // This wait is also how long the lingering area lasts, since ResetWeapon hides it.
    co_await engine::WaitForSeconds(1.5f);
    ResetWeapon();
    // The ball is marked free only after its state is reset, so whoever takes it next finds it
    // ready.
    isUsed = false;
    gameObject()->SetActive(false);
}

// Brings back the state a new shot expects. Leftover split flags would give the next shot the
// wrong arc or an unwanted split. eff_hit is not touched here, as the next Flight hides it.
void PvpHeroMagicBall::ResetWeapon() {
    criticalShot = false;
    isStopBullet = false;
    canDamaged = true;
    dir = engine::Vector3::zero;
    desPos = engine::Vector3::zero;
    if (myCollider) myCollider->SetEnabled(true);
    HoldStill();
    isSplit = false;
    isSplitBall = false;
    Shown(eff_hit_remain, false);
}

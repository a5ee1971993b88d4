/*
 * Drives what the hero skins put into a room: bombs, pick-ups, marks, turrets, blades and an aura.
 * Bombs and turrets are reused: a start method sets isUsed and shows the object, a timer or
 * coroutine runs it, and a return method clears isUsed and hides it. Pick-ups and turret shots are
 * destroyed once spent. The stage and enemy list come through hero_shot and the hero through
 * PlayerStatus::instance, and the code checks for each being absent.
 */
#include "game/hero/hero_skin_objects.h"

#include <algorithm>
#include <string>

#include "engine/core/game_object.h"
#include "engine/core/object.h"
#include "engine/core/random.h"
#include "engine/core/resources.h"
#include "engine/core/time.h"
#include "engine/core/transform.h"
#include "engine/math/mathf.h"
#include "engine/math/quaternion.h"
#include "engine/physics/collider.h"
#include "engine/physics/rigidbody.h"
#include "engine/rendering/particle_system.h"
#include "engine/rendering/trail_renderer.h"
#include "game/battle_core/battle_enemy.h"
#include "game/battle_core/battle_stage.h"
#include "game/battle_core/stage_info.h"
#include "game/foundation/sound/sound_manager.h"
#include "game/hero/object_pool.h"
#include "game/hero/player_projectile.h"
#include "game/hero/player_status.h"

namespace {

using State = CharacterStatus::CharacterState;

bool Eligible(const BattleEnemy* e) {
    return e && e->living && e->gameObject()->activeInHierarchy();
}

bool RoomChanges() {
    const BattleStage* stage = hero_shot::Stage();
    return stage && stage->gameState == GameState::MoveNextStage;
}

// With no stage both this and RoomChanges answer false, so turrets hold their fire but nothing is
// cleared away.
bool RoomRuns() {
    const BattleStage* stage = hero_shot::Stage();
    return stage && stage->gameState == GameState::Start;
}

int32_t HeroDamage() {
    return PlayerStatus::instance ? PlayerStatus::instance->Damage : 0;
}

using hero_pool::TakeFree;

}  // namespace

// The hero's damage is copied into the bomb as it is laid, so a later change of damage does not
// reach bombs already on the floor. Without a bomb from the pool nothing happens.
void HeroSkin21Passive::InitBullet(const engine::Vector3& position) {
    HeroSkin21PassiveBullet* bomb = TakeFree(myBullets, bulletPrefab, transform());
    if (!bomb) return;
    bomb->transform()->SetPosition(position);
    bomb->Init(PlayerStatus::instance ? PlayerStatus::instance->Damage : 0);
}

// Resets all that the previous use left behind: the clock, the one-time explosion flag and the two
// effects.
void HeroSkin21PassiveBullet::Init(int32_t dmg) {
    isUsed = true;
    damage = dmg;
    calcTime = 0.0f;
    canExplosion = true;
    if (bulletEffect) bulletEffect->SetActive(true);
    if (explosionEffect) explosionEffect->SetActive(false);
    gameObject()->SetActive(true);
}

void HeroSkin21PassiveBullet::Update() {
    if (!isUsed) return;
    const BattleStage* stage = hero_shot::Stage();
    if (stage && stage->gameState == GameState::MoveNextStage) {
        ReturnBullet();
        return;
    }
    calcTime += engine::Time::deltaTime();
    // The clock stays above 2 s for the rest of the bomb's life, so canExplosion is what keeps the
    // blast from repeating every frame.
    if (calcTime > 2.0f && canExplosion) {
        canExplosion = false;
        ExplosionAttack();
    }
    if (calcTime > 4.0f) ReturnBullet();
}

void HeroSkin21PassiveBullet::ExplosionAttack() {
    if (std::vector<engine::Ref<BattleEnemy>>* list = hero_shot::RoomEnemies()) {
        // The loop walks a copy, since a hit may change the room's own list and invalidate its
        // iterators.
        const std::vector<engine::Ref<BattleEnemy>> room = *list;
        const engine::Vector3 at = transform()->position();
        for (const engine::Ref<BattleEnemy>& ref : room) {
            BattleEnemy* e = ref.get();
            if (!e || !e->living || !e->gameObject()->activeInHierarchy()) continue;
            if (e->state == CharacterStatus::CharacterState::Jump) continue;
            const engine::Vector3 p = e->transform()->position();
            // The enemy's height is taken as 0, so a bomb lying above the floor loses some reach.
            // For a width of 1 the limit is 10.25, about 3.2 units from a bomb at height 0.
            const engine::Vector3 d(p.x - at.x, -at.y, p.z - at.z);
            // A squared distance held against the width plus 9.25, as the game compares them.
            if (d.sqrMagnitude() < e->width + 9.25f)
                e->Damaged(engine::Vector3::zero, 1.0f, damage, 4, 0, false, 0.0f);
        }
    }
    // Only the effects are swapped here. isUsed stays set until ReturnBullet at 4 s, which leaves
    // the explosion effect about 2 s on screen.
    if (bulletEffect) bulletEffect->SetActive(false);
    if (explosionEffect) explosionEffect->SetActive(true);
}

void HeroSkin21PassiveBullet::ReturnBullet() {
    isUsed = false;
    if (explosionEffect) explosionEffect->SetActive(false);
    gameObject()->SetActive(false);
}

// ---- skin 16: the pick-ups ----

void HeroSkin16Passive::PlayDropItemAnim(int32_t type) {
    passiveType = type;
    transform()->Rotate(engine::Vector3(0.0f, engine::Random::Range(0.0f, 360.0f), 0.0f));
    StartCoroutine(DropFlight());
}

// Moves the pick-up by hand, one step a frame, and opens it for collection only at the very end
// through endAni. Speed is a scale for the small step vectors: at 280 and the default animVec of
// 0.1 it rises 28 units a second, reaching height 7 from the floor in about a quarter of a second.
engine::Routine HeroSkin16Passive::DropFlight() {
    // 1.
    speed = engine::Random::Range(250.0f, 300.0f);
    // A draw too short to normalize becomes zero, and the pick-up then falls straight down.
    engine::Vector3 drift = engine::Random::RangeXZ(-0.5f, 0.5f, 0.0f, -0.5f, 0.5f);
    drift = drift.sqrMagnitude() < 1e-10f ? engine::Vector3::zero : drift.normalized();
    // 2. Rise to height 7.
    while (transform()->position().y < 7.0f) {
        transform()->SetPosition(transform()->position() + animVec * (speed * engine::Time::deltaTime()));
        co_await engine::NextFrame();
    }
    // 3. One frame of drift at the top.
    transform()->SetPosition(transform()->position() + drift * (0.05f * speed * engine::Time::deltaTime()));
    co_await engine::NextFrame();
    // 4. Fall while drifting.
    while (transform()->position().y > 0.1f) {
        // The fall is ten times as fast as the sideways drift: at speed 280 it drops 28 units a
        // second and slides 2.8.
        calcVec3 = engine::Vector3(drift.x * 0.01f, -0.1f, drift.z * 0.01f);
        transform()->SetPosition(transform()->position() + calcVec3 * (speed * engine::Time::deltaTime()));
        co_await engine::NextFrame();
    }
    // 5. Landed.
    if (trail) trail->emitting = false;
    co_await engine::NextFrame();
    const engine::Vector3 at = transform()->position();
    // The last falling step can end below the floor, so the height is set outright while x and z
    // stay.
    transform()->SetPosition(engine::Vector3(at.x, 0.05f, at.z));
    co_await engine::WaitForSeconds(0.1f);
    endAni = true;
}

void HeroSkin16Passive::Update() {
    if (RoomChanges()) {
        engine::Destroy(gameObject());
        return;
    }
    transform()->Rotate(rotateVec);
}

// Touches before landing are ignored, and isUsed stops a second bonus during the second in which
// the object lives on to show its destroy effect.
void HeroSkin16Passive::OnTriggerEnter(engine::Collider& other) {
    if (!endAni || isUsed || other.gameObject()->tag != "Player") return;
    isUsed = true;
    hero_shot::SetShown(passiveEffect, false);
    hero_shot::SetShown(shadow, false);
    hero_shot::SetShown(destroyEffect, true);
    if (PlayerStatus::instance) PlayerStatus::instance->HeroSkin16(passiveType);
    if (SoundManager::instance) SoundManager::instance->PlayHeroSkin16Passive();
    StartCoroutine(DestroyLater());
}

engine::Routine HeroSkin16Passive::DestroyLater() {
    co_await engine::WaitForSeconds(1.0f);
    engine::Destroy(gameObject());
}

// ---- skin 17: the bomb cluster ----

void HeroSkin17Passive::ShootBullet() {
    isUsed = true;
    gameObject()->SetActive(true);
    const int32_t available = static_cast<int32_t>(myBullets.size());
    // The draw gives 1 to 3, cut to the number of bombs held so that the index below stays inside
    // the list.
    childCnt = std::min(engine::Random::Range(1, 4), available);
    const engine::Vector3 at = transform()->position();
    for (int32_t i = 0; i < childCnt; ++i) {
        HeroSkin17PassiveBullet* bomb = myBullets[static_cast<size_t>(i)].get();
        tempPos = engine::Vector3(at.x, 0.5f, at.z);
        tempDir = engine::Random::RangeXZ(-1.0f, 1.0f, 0.0f, -1.0f, 1.0f);
        tempDir = tempDir.sqrMagnitude() < 1e-10f ? engine::Vector3::zero : tempDir.normalized();
        const float reach = engine::Random::Range(2.5f, 4.0f);
        if (!bomb) {
            --childCnt;  // a lost bomb is not waited for
            continue;
        }
        // Position, direction and damage are set before Shoot, because Shoot already starts the
        // flight.
        bomb->transform()->SetPosition(tempPos);
        bomb->UpdateDir(tempDir);
        bomb->damage = HeroDamage();
        // The direction has length 1 or 0, so the bomb lands 2.5 to 4 units away or on the spot.
        // From x 0 and z 0 with direction (1, 0, 0) and reach 3, Shoot aims at (3, 0.15, 0).
        bomb->Shoot(tempPos + tempDir * reach);
        bomb->gameObject()->SetActive(true);
    }
    // No bomb was thrown, so none will report back. A count of one lets ReturnBullet bring it to
    // zero and close the cluster in the usual way.
    if (childCnt <= 0) {
        childCnt = 1;
        ReturnBullet();
    }
}

// Called once by each bomb when it is done. With three bombs out the count goes 2, 1, 0, and only
// the last call frees and hides the cluster.
void HeroSkin17Passive::ReturnBullet() {
    if (--childCnt > 0) return;
    childCnt = 0;
    isUsed = false;
    for (const engine::Ref<HeroSkin17PassiveBullet>& bomb : myBullets) {
        if (bomb) bomb->gameObject()->SetActive(false);
    }
    gameObject()->SetActive(false);
}

// The delay is set after the base Awake, so 1 s holds whatever the base sets up.
void HeroSkin17PassiveBullet::Awake() {
    PlayerArcProjectile::Awake();
    returnDelay = 1.0f;
}

// Only x and z of the given point are used; the landing height is fixed at 0.15.
void HeroSkin17PassiveBullet::Shoot(const engine::Vector3& point) {
    isUsed = true;
    gameObject()->SetActive(true);
    desPos = engine::Vector3(point.x, 0.15f, point.z);
    gravity = engine::Random::Range(150.0f, 160.0f);
    firingAngle = 80.0f;
    StartFlight();
}

void HeroSkin17PassiveBullet::FlightEnded() {
    if (myCollider) myCollider->SetEnabled(false);
    Explosion(true);
}

// Deals the area damage once, then leaves the hit effect showing for returnDelay before the bomb
// reports back. Jumping enemies are spared.
void HeroSkin17PassiveBullet::Explosion(bool ended) {
    if (myCollider) myCollider->SetEnabled(false);
    transform()->SetLocalRotation(engine::Quaternion::identity);
    hero_shot::SetShown(eff_bullet, false);
    if (engine::GameObject* hit = eff_hit.get()) {
        hit->SetActive(true);
        if (ended) hit->transform()->SetLocalPosition(engine::Vector3(0.0f, 1.0f, 0.0f));
    }
    ZeroVelocity();
    // Hits may change the room's list, so the loop uses a copy. It is emptied after the blast and
    // holds no enemies between uses.
    if (std::vector<engine::Ref<BattleEnemy>>* list = hero_shot::RoomEnemies()) enemyList = *list;
    calcMyPos = transform()->position();
    for (const engine::Ref<BattleEnemy>& ref : enemyList) {
        BattleEnemy* e = ref.get();
        if (!Eligible(e) || e->state == State::Jump) continue;
        calcEnemyPos = e->transform()->position();
        // An enemy of width 1 is hit when closer than 2.75 units; at exactly 2.75 it is missed.
        if (hero_shot::FlatDistance(calcMyPos, calcEnemyPos) >= e->width + 1.5f + 0.25f) continue;
        e->Damaged(engine::Vector3::zero, 0.5f, damage, 4, 0, false, 0.0f);
    }
    enemyList.clear();
    if (SoundManager::instance) SoundManager::instance->PlayHeroSkin17Passive();
    // A return still pending is stopped first; otherwise the same bomb would report twice and the
    // cluster could close while others are flying.
    StopCoroutine(return_);
    return_ = StartCoroutine(ReturnSequence());
}

engine::Routine HeroSkin17PassiveBullet::ReturnSequence() {
    co_await engine::WaitForSeconds(returnDelay);
    // For the last bomb of the cluster this call already hides it, through the parent. For earlier
    // bombs the lines below do so.
    ResetWeapon();
    isUsed = false;
    gameObject()->SetActive(false);
}

// Undoes the flight's state, including the collider that Explosion switched off, before telling
// the parent, which may hide this bomb at once.
void HeroSkin17PassiveBullet::ResetWeapon() {
    criticalShot = false;
    dir = engine::Vector3::zero;
    desPos = engine::Vector3::zero;
    if (myCollider) myCollider->SetEnabled(true);
    ZeroVelocity();
    if (parent) parent->ReturnBullet();
}

// ---- skin 22: the marks ----

void HeroSkin22Passive::LateUpdate() {
    calcTime += engine::Time::deltaTime();
    if (calcTime > 7.0f) OnPassiveTargetStage();
}

// Starts the 7 s wait afresh even when called from outside or when the room has no living enemy,
// so an empty pass is not retried on the next frame.
void HeroSkin22Passive::OnPassiveTargetStage() {
    calcTime = 0.0f;
    isDelay = false;
    std::vector<engine::Ref<BattleEnemy>>* list = hero_shot::RoomEnemies();
    if (!list || hero_shot::LivingEnemies() <= 0) return;
    enemyList = *list;
    activeCnt = 0;
    for (const engine::Ref<BattleEnemy>& ref : enemyList) {
        // The check comes before each enemy, so the fifth mark ends the pass. Enemies early in the
        // list get the first chance at the five marks.
        if (activeCnt > 4) break;
        BattleEnemy* e = ref.get();
        if (!Eligible(e)) continue;
        if (engine::Random::Range(0.0f, 100.0f) < 20.0f) {
            e->OnHeroSkin22();
            ++activeCnt;
        }
    }
    enemyList.clear();
}

// ---- skin 23: the turrets ----

void HeroSkin23PassiveManager::StartPassive() {
    if (HeroSkin23Passive* turret = TakeFree(passiveList, passivePrefab, transform()))
        turret->OnSkinPassive();
}

// Runs on every frame of the room change, but isUsed lets each turret be switched off only once.
void HeroSkin23PassiveManager::Update() {
    if (!RoomChanges()) return;
    for (const engine::Ref<HeroSkin23Passive>& turret : passiveList) {
        if (turret && turret->isUsed) turret->OffSkinPassive();
    }
}

// Turrets are stopped one by one before the manager is hidden, so none keeps a running coroutine
// or a set isUsed for the next time.
void HeroSkin23PassiveManager::OffHeroSkinPassive() {
    for (const engine::Ref<HeroSkin23Passive>& turret : passiveList) {
        if (turret && turret->isUsed) turret->OffSkinPassive();
    }
    gameObject()->SetActive(false);
}

void HeroSkin23Passive::OnSkinPassive() {
    isUsed = true;
    gameObject()->SetActive(true);
    const PlayerStatus* hero = PlayerStatus::instance;
    const engine::Vector3 at = hero ? hero->transform()->position() : engine::Vector3::zero;
    // The clamp keeps the turret within 6 units of the centre line: a hero at x 5 with an offset
    // of 2 gives 7, which becomes 6. The z offset has no such bound.
    const float x = std::clamp(at.x + engine::Random::Range(-2.0f, 2.0f), -6.0f, 6.0f);
    const float z = at.z + engine::Random::Range(-3.0f, 3.0f);
    transform()->SetPosition(engine::Vector3(x, at.y, z));
    // A loop left from an earlier use is stopped first, or two would fire from one turret and
    // share calcFloat.
    StopCoroutine(container);
    container = StartCoroutine(Fire());
}

// Runs a fixed number of rounds and then frees the turret. tempDelay sets how many rounds there
// are and fireDelay how long each lasts: 10 less 1 a round gives ten rounds, and a fireDelay of
// 0.5 alone would still give ten, over 5 s. Rounds without a target count too.
engine::Routine HeroSkin23Passive::Fire() {
    // 1.
    calcFloat = 10.0f;
    // 2.
    while (calcFloat > 0.0f) {
        std::vector<engine::Ref<BattleEnemy>>* list = hero_shot::RoomEnemies();
        if (RoomRuns() && list && !list->empty() && hero_shot::LivingEnemies() > 0) {
            // Up to 100 draws for a living, active enemy; the last drawn one otherwise.
            BattleEnemy* chosen = nullptr;
            for (int32_t draw = 0; draw < 100; ++draw) {
                // The upper bound is left out of the draw, so the index stays below the size; the
                // test for an empty list above makes the range valid.
                randNum = engine::Random::Range(0, static_cast<int32_t>(list->size()));
                chosen = (*list)[static_cast<size_t>(randNum)].get();
                if (Eligible(chosen)) break;
            }
            if (chosen) {
                calcVec = chosen->transform()->position() - transform()->position();
                const float length = calcVec.magnitude();
                // The length includes height but the y part is dropped, so the result can be
                // shorter than 1. That does not slow the shot, which uses it only as a heading: an
                // offset of (3, 0, 4) gives (0.6, 0, 0.8).
                shootDir = length < 0.00001f ? engine::Vector3::zero
                                             : engine::Vector3(calcVec.x / length, 0.0f, calcVec.z / length);
                if (bulletPrefab) {
                    engine::GameObject* shot = engine::Instantiate(
                        *bulletPrefab, transform()->position() + engine::Vector3(0.0f, 2.5f, 0.0f),
                        engine::Quaternion::identity);
                    if (HeroSkin23PassiveBullet* bullet =
                            shot ? shot->GetComponent<HeroSkin23PassiveBullet>() : nullptr)
                        bullet->Init(shootDir);
                }
                hero_shot::SetShown(fireEffect, true);
            }
        }
        calcFloat -= tempDelay;
        // The fire effect stays visible through this wait and is hidden before the next round.
        co_await engine::WaitForSeconds(fireDelay);
        hero_shot::SetShown(fireEffect, false);
    }
    // 3.
    isUsed = false;
    // The coroutine is finishing by itself, so its handle is merely dropped; OffSkinPassive,
    // called from outside, has to stop it first.
    container.reset();
    gameObject()->SetActive(false);
}

void HeroSkin23Passive::OffSkinPassive() {
    StopCoroutine(container);
    container.reset();
    isUsed = false;
    gameObject()->SetActive(false);
}

// A zero direction gives no heading to look along, so the shot then keeps the rotation it was
// spawned with.
void HeroSkin23PassiveBullet::Init(const engine::Vector3& direction) {
    if (direction.sqrMagnitude() >= 1e-10f)
        transform()->SetRotation(engine::Quaternion::LookRotation(direction));
    flightTime = 0.0f;
    StartCoroutine(Release());
}

// isStop starts out true, so the shot neither moves nor reacts to touches for its first 0.2 s.
engine::Routine HeroSkin23PassiveBullet::Release() {
    co_await engine::WaitForSeconds(0.2f);
    isStop = false;
}

void HeroSkin23PassiveBullet::FixedUpdate() {
    if (isStop) return;
    const float step = engine::Time::fixedDeltaTime();
    // The speed is 30 units a second along the shot's own forward, so a step of 0.02 s moves it
    // 0.6 units.
    transform()->SetPosition(transform()->position() + transform()->forward() * (30.0f * step));
    // The position is set by hand, and clearing the velocity keeps pushes from collisions from
    // adding to it.
    if (myRigidbody) myRigidbody->velocity = engine::Vector3::zero;
    // A shot that never meets a wall still ends.
    flightTime += step;
    if (flightTime > hero_shot::kMaxFlightTime || hero_shot::OutOfBounds(transform()->position()))
        DestroyBullet();
}

// The isStop test also covers the time after the first hit, so one shot hurts at most one enemy.
// Damage is read from the hero at the moment of impact, not at firing.
void HeroSkin23PassiveBullet::OnTriggerEnter(engine::Collider& other) {
    if (isStop) return;
    const std::string& tag = other.gameObject()->tag;
    if (tag == "Enemy") {
        BattleEnemy* e = hero_shot::EnemyOf(other);
        if (!e) return;
        tempEnemy = e;
        e->Damaged(engine::Vector3::zero, 0.3f, HeroDamage(), 4, 0, false, 0.0f);
        DestroyBullet();
    } else if (tag == "Wall") {
        DestroyBullet();
    }
}

// isStop is set at once to end movement and further hits, while the object lives one more second
// to show the hit effect.
void HeroSkin23PassiveBullet::DestroyBullet() {
    isStop = true;
    hero_shot::SetShown(bulletEffect, false);
    hero_shot::SetShown(hitEffect, true);
    engine::Destroy(gameObject(), 1.0f);
}

// ---- skin 24: the blades ----

void HeroSkin24Passive::OnEnable() {
    if (bulletPivot || !bulletPivotPrefab) return;
    bulletPivot =
        engine::Instantiate(*bulletPivotPrefab, engine::Vector3::zero, engine::Quaternion::identity);
    if (bulletPivot) bulletPivot->SetActive(isOn);
}

// Switches between the two phases with one clock that restarts at each switch. The clock stands
// still while the hero is dead, but the pivot goes on following; with no hero at all nothing runs.
void HeroSkin24Passive::FixedUpdate() {
    const PlayerStatus* hero = PlayerStatus::instance;
    if (!hero) return;
    if (hero->living) calcTime += engine::Time::fixedDeltaTime();
    engine::GameObject* pivot = bulletPivot.get();
    if (isOn && calcTime >= 10.0f) {
        isOn = false;
        calcTime = 0.0f;
        if (pivot) pivot->SetActive(false);
        hero_shot::SetShown(effect, false);
        // The rest effect is left 3 units ahead of the pivot, at the place and facing it has
        // before this step moves it.
        if (engine::GameObject* rest = bulletEffect.get()) {
            if (pivot)
                rest->transform()->SetPosition(pivot->transform()->position() +
                                               pivot->transform()->forward() * 3.0f);
            rest->SetActive(true);
        }
    } else if (!isOn && calcTime >= 5.0f) {
        isOn = true;
        calcTime = 0.0f;
        if (pivot) pivot->SetActive(true);
        hero_shot::SetShown(effect, true);
        hero_shot::SetShown(bulletEffect, false);
    }
    // This also runs while the blades are hidden, so they reappear around the hero and not where
    // they vanished.
    if (pivot)
        pivot->transform()->SetPosition(hero->transform()->position() + engine::Vector3(0.0f, 1.0f, 0.0f));
}

void HeroSkin24Passive::OffBullet() {
    if (bulletPivot) bulletPivot->SetActive(false);
    gameObject()->SetActive(false);
}

// The hit comes on entry only: an enemy that stays inside is not hurt again until it leaves and
// comes back. The blade itself is not used up.
void HeroSkin24PassiveBullet::OnTriggerEnter(engine::Collider& other) {
    if (other.gameObject()->tag != "Enemy") return;
    BattleEnemy* e = hero_shot::EnemyOf(other);
    if (!e) return;
    e->Damaged(engine::Vector3::zero, 1.0f, HeroDamage(), 4, 0, false, 0.0f);
}

// ---- skin 25: the aura ----

void HeroSkin25Passive::EnterArea() {
    ++cnt;
    CheckPassive();
}

void HeroSkin25Passive::ExitArea() {
    --cnt;
    CheckPassive();
}

// Only counts 0 and 1 lie next to the change between empty and occupied, so others are skipped.
// Entering goes 0 to 1 and lights the aura, 1 to 2 does nothing, 2 to 1 lights it again without
// visible change, and 1 to 0 dims it.
void HeroSkin25Passive::CheckPassive() {
    if (cnt != 0 && cnt != 1) return;
    isOnPassive = cnt == 1;
    if (engine::ParticleSystem* range = passiveRange.get()) {
        // The current colour is read first so that only its alpha changes and the tint is kept.
        tempColor = range->mainSettings().startColor.color;
        tempColor.a = isOnPassive ? 1.0f : 0.25f;
        range->main()->startColor = engine::MinMaxGradient(tempColor);
    }
    hero_shot::SetShown(onEffect, isOnPassive);
}

/*
 * Runs the passive and active attacks of several heroes: each manager picks a position or target,
 * takes a free object from its pool and starts it, and that object moves, deals damage through
 * BattleEnemy::Damaged and switches itself off after a delay. Hero 18's volley differs in that its
 * manager owns a fixed set of bullets and retires them together. The pooled shots set isUsed when
 * they start and clear it only when they are done, and a failed take from a pool simply skips the
 * shot. Damage comes from PlayerStatus, and two stars of the hero raise the damage factor or the
 * missile count.
 */
#include "game/hero/hero_passive_objects.h"
#include "game/hero/hero_skin_objects.h"

#include <algorithm>
#include <cmath>

#include "engine/core/game_object.h"
#include "engine/core/random.h"
#include "engine/core/resources.h"
#include "engine/core/time.h"
#include "engine/core/transform.h"
#include "engine/math/quaternion.h"
#include "engine/physics/collider.h"
#include "engine/physics/physics.h"
#include "engine/physics/rigidbody.h"
#include "game/account/record/player_info.h"
#include "game/battle_core/battle_enemy.h"
#include "game/battle_core/battle_stage.h"
#include "game/battle_core/effect_timers.h"
#include "game/battle_core/stage_info.h"
#include "game/foundation/sound/sound_manager.h"
#include "game/hero/object_pool.h"
#include "game/hero/player_controller.h"
#include "game/hero/player_projectile.h"
#include "game/hero/player_status.h"

namespace {

using State = CharacterStatus::CharacterState;

// Selects layer 8 alone, so the sphere queries below skip colliders on other layers.
constexpr int32_t kEnemyLayerMask = 1 << 8;

int32_t HeroDamage() {
    return PlayerStatus::instance ? PlayerStatus::instance->Damage : 0;
}

bool TwoStarsOf(int32_t heroIdx) {
    const PlayerInfo* record = PlayerInfo::instance;
    const userHeroInfo* hero = record ? record->Hero(heroIdx) : nullptr;
    return hero && hero->heroStar >= 2;
}

// Without a stage this reads as Loading, which keeps hero 19's passive and active from firing.
GameState StageState() {
    const BattleStage* stage = hero_shot::Stage();
    return stage ? stage->gameState : GameState::Loading;
}

// A room list may hold empty references, dead enemies and inactive objects; each of them is ruled
// out as a target here.
bool Eligible(const BattleEnemy* e) {
    return e && e->living && e->gameObject()->activeInHierarchy();
}

using hero_pool::TakeFree;

}  // namespace

// ---- hero 13 ----

void LichPassive::OnEffect(const engine::Vector3& position, bool isBoss) {
    // The height is fixed at 1 whatever the enemy's own height, so only x and z of the given
    // position matter.
    const engine::Vector3 at(position.x, 1.0f, position.z);
    EffectTimer* effect = nullptr;
    if (isBoss) {
        // Bosses share the single bossEffect, so a second call reuses and moves it, while other
        // enemies each take an effect from the pool.
        effect = bossEffect.get();
    } else {
        effect = TakeFree(effects, effectPrefab, transform());
    }
    if (!effect) return;
    effect->transform()->SetPosition(at);
    effect->OnEffect();
}

// ---- hero 18 ----

void Hero18PassiveBullet::ResetBullet() {
    canMove = true;
    if (myCollider) myCollider->SetEnabled(true);
    if (bulletEffect) {
        // Switched off before on, so that an effect still active from the previous volley is
        // activated afresh.
        bulletEffect->SetActive(false);
        bulletEffect->SetActive(true);
    }
    if (hitEffect) hitEffect->SetActive(false);
}

void Hero18PassiveBullet::FixedUpdate() {
    if (!canMove) return;
    transform()->SetPosition(transform()->position() +
                             transform()->forward() * (23.0f * engine::Time::fixedDeltaTime()));
}

void Hero18PassiveBullet::OnTriggerEnter(engine::Collider& other) {
    // An enemy does not stop the bullet: its collider stays on and it flies through to hit others
    // behind. Only a wall ends the flight.
    if (other.gameObject()->CompareTag("Enemy")) {
        if (BattleEnemy* e = hero_shot::EnemyOf(other))
            e->Damaged(transform()->forward(), TwoStarsOf(18) ? 0.5f : 0.3f, HeroDamage(), 4, 0, false, 0.0f);
    } else if (other.gameObject()->CompareTag("Wall")) {
        canMove = false;
        // With the collider off, the stopped bullet no longer deals damage while its hit effect
        // plays. The object itself stays active until Hero18Passive::Return.
        if (myCollider) myCollider->SetEnabled(false);
        if (hitEffect) hitEffect->SetActive(true);
        if (SoundManager::instance) SoundManager::instance->PlayEnemyBulletDestroy(4);
    }
}

void Hero18Passive::ShootBullet() {
    isUsed = true;
    gameObject()->SetActive(true);
    // Runs to the shorter of the two lists, so a bullet without a start position is not fired.
    for (size_t i = 0; i < myBullets.size() && i < startPositions.size(); ++i) {
        Hero18PassiveBullet* bullet = myBullets[i].get();
        if (!bullet) continue;
        bullet->gameObject()->SetActive(true);
        // Position and rotation are local to the parent, so the start positions turn with it;
        // identity makes each bullet face the way its parent does.
        bullet->transform()->SetLocalPosition(startPositions[i]);
        bullet->transform()->SetLocalRotation(engine::Quaternion::identity);
        bullet->ResetBullet();
    }
    StartCoroutine(Return());
}

engine::Routine Hero18Passive::Return() {
    co_await engine::WaitForSeconds(returnDelay);
    isUsed = false;
    for (const engine::Ref<Hero18PassiveBullet>& bullet : myBullets) {
        if (bullet) bullet->gameObject()->SetActive(false);
    }
    gameObject()->SetActive(false);
}

// Sets the scale outright, so calling it again leaves the bullets at 1.5 instead of growing them.
void Hero18Passive::SetUpgrade() {
    for (const engine::Ref<Hero18PassiveBullet>& bullet : myBullets) {
        if (bullet) bullet->transform()->SetLocalScale(engine::Vector3(1.5f, 1.5f, 1.5f));
    }
}

// ---- hero 19 ----

void Hero19Passive::Update() {
    if (StageState() != GameState::Start) return;
    // The timer keeps running while no enemy lives, so after a quiet spell of over 3 seconds the
    // first living enemy is shot at in the next update.
    calcTime += engine::Time::deltaTime();
    if (calcTime > 3.0f && hero_shot::LivingEnemies() > 0) {
        // Reset before the shot, because ShootBullet may set the timer to 2 when it finds no
        // target. In the other order that value would be lost and the retry would take 3 seconds
        // instead of about 1.
        calcTime = 0.0f;
        ShootBullet(false);
    }
}

void Hero19Passive::ShootBullet(bool isActive) {
    targetIdx = -1;
    std::vector<engine::Ref<BattleEnemy>>* list = hero_shot::RoomEnemies();
    BattleEnemy* target = nullptr;
    if (list && !list->empty()) {
        // A lone survivor is searched for in order, since random draws could miss it: with one
        // eligible entry in ten, 30 draws fail about 4 times in 100.
        if (hero_shot::LivingEnemies() == 1) {
            for (size_t i = 0; i < list->size(); ++i) {
                if (Eligible((*list)[i].get())) {
                    target = (*list)[i].get();
                    targetIdx = static_cast<int32_t>(i);
                    break;
                }
            }
            // The active's missiles spare a lone enemy three times in ten.
            if (target && isActive && !(engine::Random::Range(0.0f, 100.0f) < 70.0f)) {
                // The timer is shared with the passive, so a missile withheld during the active
                // also moves the passive's next shot to about a second away.
                calcTime = 2.0f;
                return;
            }
        } else {
            // The number of draws is bounded, so a list with few eligible entries cannot hold up
            // the frame. If all 30 fail, the shot is dropped and the timer set for an early retry.
            for (int32_t tries = 0; tries < 30; ++tries) {
                const int32_t k = engine::Random::Range(0, static_cast<int32_t>(list->size()));
                if (Eligible((*list)[static_cast<size_t>(k)].get())) {
                    target = (*list)[static_cast<size_t>(k)].get();
                    targetIdx = k;
                    break;
                }
            }
        }
    }
    if (!target) {
        calcTime = 2.0f;
        return;
    }
    Hero19PassiveBullet* bullet = TakeFree(bullets, bulletPrefab, transform());
    if (!bullet) return;
    const engine::Vector3 at = target->transform()->position();
    // The aim point is a snapshot at height 0.5; the missile does not follow a target that moves
    // on.
    calcPos = engine::Vector3(at.x, 0.5f, at.z);
    const engine::Vector3 hero =
        PlayerStatus::instance ? PlayerStatus::instance->transform()->position() : engine::Vector3::zero;
    // The position must be set before Init, which reads it as the start of the flight path and
    // derives the flight time from it.
    bullet->transform()->SetPosition(hero + engine::Vector3(0.0f, 4.0f, 0.0f));
    bullet->Init(calcPos, HeroDamage());
}

void Hero19Passive::StartHeroActive19() {
    // Stops a volley still running, so that two never overlap and double the missile rate.
    StopCoroutine(active_);
    active_ = StartCoroutine(ActiveVolley());
}

engine::Routine Hero19Passive::ActiveVolley() {
    if (SoundManager::instance) SoundManager::instance->PlayHero19ActiveStart();
    // The upper bound of the integer Range is exclusive, as its use for list indices shows: a step
    // fires 1 or 2 missiles, or 1 to 3 at two stars.
    maxCnt = TwoStarsOf(19) ? 4 : 3;
    // A step without a running stage or living enemies is still used up, so the volley lasts 50
    // delays however the fight goes. Below two stars it asks for at most 100 missiles.
    for (int32_t step = 0; step < 50; ++step) {
        if (StageState() == GameState::Start && hero_shot::LivingEnemies() > 0) {
            const int32_t n = engine::Random::Range(1, maxCnt);
            for (int32_t k = 0; k < n; ++k) ShootBullet(true);
        }
        co_await engine::WaitForSeconds(activeDelay);
    }
}

void Hero19PassiveBullet::Init(const engine::Vector3& endPoint, int32_t dmg) {
    isUsed = true;
    damage = dmg;
    if (bulletEffect) bulletEffect->SetActive(true);
    if (hitEffect) hitEffect->SetActive(false);
    isStop = false;
    exploded_ = false;
    m_timerCurrent = 0.0f;
    // The flight path: out to one side, then in from the other side above the aim point.
    const engine::Vector3 start = transform()->position();
    m_speed = engine::Random::Range(1.3f, 1.5f);
    // Flight time grows with distance within limits: 10 units give 0.5, which a speed of 1.3 to
    // 1.5 runs through in about 0.33 to 0.38 seconds. The lower limit also keeps the divisor in
    // Update above zero.
    m_timerMax = std::clamp(0.05f * engine::Vector3::Distance(start, endPoint), 0.3f, 1.0f);
    const bool left = engine::Random::Range(0, 2) == 1;
    const engine::Vector3 right(1.0f, 0.0f, 0.0f), up(0.0f, 1.0f, 0.0f), forward(0.0f, 0.0f, 1.0f);
    // The signs of a and c are opposite, which makes the curve cross over. With left set, the
    // first control point lies 2.5 to 5 units towards negative x of the start and the second 2.5
    // to 5 towards positive x of the aim point.
    const float a = left ? engine::Random::Range(-1.0f, -0.5f) : engine::Random::Range(0.5f, 1.0f);
    const float b = engine::Random::Range(-0.15f, 1.0f);
    const float c = left ? engine::Random::Range(0.5f, 1.0f) : engine::Random::Range(-1.0f, -0.5f);
    const float d = engine::Random::Range(0.3f, 1.0f);
    const float e = engine::Random::Range(0.5f, 1.0f);
    const float f = engine::Random::Range(-1.0f, 1.0f);
    const float g = engine::Random::Range(-1.0f, 1.0f);
    m_points[0] = start;
    m_points[1] = start + right * (5.0f * a) + up * (2.0f * b);
    m_points[2] = endPoint + right * (5.0f * c) + up * (5.0f * d) + forward * (5.0f * e);
    // The end point is scattered by up to 1 unit in x and z, so several missiles at one enemy do
    // not all land on the same spot.
    m_points[3] = endPoint + engine::Vector3(f, 0.0f, g);
    gameObject()->SetActive(true);
}

// A cubic Bezier curve: u = 0 gives the first point, u = 1 the last, and the two middle points
// only pull the path towards them. Clamping keeps an overshooting timer at the end point.
engine::Vector3 Hero19PassiveBullet::PathPoint(float u) const {
    const float t = std::clamp(u, 0.0f, 1.0f);
    const float s = 1.0f - t;
    return m_points[0] * (s * s * s) + m_points[1] * (3.0f * s * s * t) + m_points[2] * (3.0f * s * t * t) +
           m_points[3] * (t * t * t);
}

void Hero19PassiveBullet::Update() {
    if (!isUsed) return;
    // Leaving the room retires the missile at once, without explosion or damage, and Return also
    // cancels a pending ReturnLater.
    if (StageState() == GameState::MoveNextStage) {
        Return();
        return;
    }
    // Reached one update after the timer passes its maximum, so the missile is placed at the end
    // of its path before it explodes. This covers a flight that touched no enemy.
    if (m_timerCurrent > m_timerMax) {
        if (!exploded_) Explosion();
        return;
    }
    if (isStop) return;
    m_timerCurrent += engine::Time::deltaTime() * m_speed;
    transform()->SetPosition(PathPoint(m_timerMax > 0.0f ? m_timerCurrent / m_timerMax : 1.0f));
}

void Hero19PassiveBullet::OnTriggerEnter(engine::Collider& other) {
    if (!isUsed || isStop || exploded_) return;
    if (other.gameObject()->CompareTag("Enemy")) Explosion();
}

void Hero19PassiveBullet::Explosion() {
    // Both flags are set before anything else, so neither a further trigger nor Update can explode
    // the same missile twice.
    exploded_ = true;
    isStop = true;
    if (bulletEffect) bulletEffect->SetActive(false);
    if (hitEffect) hitEffect->SetActive(true);
    const std::vector<engine::Collider*> around =
        engine::Physics::OverlapSphere(transform()->position(), 1.5f, kEnemyLayerMask);
    for (engine::Collider* c : around) {
        if (!c || !c->gameObject()->CompareTag("Enemy")) continue;
        if (BattleEnemy* e = hero_shot::EnemyOf(*c))
            e->Damaged(engine::Vector3::zero, 0.5f, damage, 4, 0, false, 0.0f);
    }
    if (SoundManager::instance) SoundManager::instance->PlayHero19PassiveDestroy();
    StartCoroutine(ReturnLater());
}

engine::Routine Hero19PassiveBullet::ReturnLater() {
    co_await engine::WaitForSeconds(returnDelay);
    Return();
}

void Hero19PassiveBullet::Return() {
    StopAllCoroutines();
    isUsed = false;
    isStop = true;
    gameObject()->SetActive(false);
}

// ---- hero 21 ----

void Hero21Passive::Fire(const engine::Vector3& position, const engine::Vector3& forward) {
    Hero21PassiveBullet* shot = TakeFree(bulletList, bulletPrefab, transform());
    if (!shot) return;
    shot->transform()->SetPosition(position);
    // A direction shorter than 0.00001 has no usable heading, so the shot keeps the rotation it
    // had.
    if (forward.sqrMagnitude() >= 1e-10f)
        shot->transform()->SetRotation(engine::Quaternion::LookRotation(forward));
    shot->Shoot();
}

// Each skill adds its own shots to the front one: with none of the four it fires 1 shot, with all
// of them 1 + 2 + 2 + 2 = 7.
void Hero21Passive::ShootPassiveBullet() {
    PlayerController* pc = playerController.get();
    if (!pc) return;
    // A missing spawn point reads as null and only its own shot is skipped, so a short spawnPos
    // list is allowed.
    const auto point = [pc](size_t i) -> engine::Transform* {
        return i < pc->spawnPos.size() ? pc->spawnPos[i].get() : nullptr;
    };
    auto fireFrom = [this](engine::Transform* at) {
        if (at) Fire(at->position(), at->forward());
    };
    if (hero_shot::SkillLevel(44) > 0) fireFrom(point(5));
    if (hero_shot::SkillLevel(45) > 0) {
        fireFrom(point(1));
        fireFrom(point(2));
    }
    if (hero_shot::SkillLevel(46) > 0) {
        fireFrom(point(3));
        fireFrom(point(4));
    }
    engine::Transform* front = point(0);
    if (!front) return;
    if (hero_shot::SkillLevel(47) > 0) {
        engine::Transform* side = point(3);
        // The two front shots start 0.15 to either side of the front point, 0.3 apart, and fly
        // parallel because both take the front's forward.
        const engine::Vector3 offset = side ? side->forward() * 0.15f : front->right() * 0.15f;
        Fire(front->position() + offset, front->forward());
        Fire(front->position() - offset, front->forward());
    } else {
        fireFrom(front);
    }
}

void Hero21PassiveBullet::Shoot() {
    isUsed = true;
    gameObject()->SetActive(true);
    StartCoroutine(Sweep());
}

engine::Routine Hero21PassiveBullet::Sweep() {
    co_await engine::WaitForSeconds(damageDelay);
    // The hit is one sweep of a 0.25-radius sphere over 50 units, made after damageDelay from the
    // shot's pose at that moment. Nothing is tested later, so an enemy walking into the line
    // during attackDelay is not hit.
    const std::vector<engine::RaycastHit> hits = engine::Physics::SphereCastAll(
        transform()->position(), 0.25f, transform()->forward(), 50.0f, kEnemyLayerMask);
    const float factor = TwoStarsOf(21) ? 0.75f : 0.5f;
    for (const engine::RaycastHit& hit : hits) {
        if (!hit.collider) continue;
        BattleEnemy* e = hero_shot::EnemyOf(*hit.collider);
        if (Eligible(e)) e->Damaged(engine::Vector3::zero, factor, HeroDamage(), 4, 0, false, 0.0f);
    }
    co_await engine::WaitForSeconds(attackDelay);
    isUsed = false;
    gameObject()->SetActive(false);
}

// ---- hero 14's effect hook ----

void HeroPassiveAniEvent::CanOffHeroEffect14() {
    // The hook acts on the one shared PlayerStatus, so it must do nothing while another hero is
    // played.
    if (hero_shot::CurrentHero() != 14) return;
    if (PlayerStatus* hero = PlayerStatus::instance) hero->SetHeroEffect(0, false);
}

// ---- hero 16's active ----

void Hero16ActiveManager::Awake() {
    if (hero_shot::CurrentHero() == 16 && hero_shot::CurrentSkin() == 16) {
        for (size_t k = 0; k < heroSkin16Effects.size(); ++k)
            heroSkin16Effects[k] =
                engine::Resources::LoadPrefab("SkillEffect/HeroSkin16_" + std::to_string(k));
    }
}

void Hero16ActiveManager::FireBullet(const engine::Vector3& point) {
    // The strike sits at a fixed height of 0.04 whatever the height of the given point.
    calcVec = engine::Vector3(point.x, 0.04f, point.z);
    Hero16Active* strike = TakeFree(hero16Actives, bulletPrefab, transform());
    if (strike) strike->Init(calcVec);
    // The drop is rolled at 10 in 100 for each call and does not depend on whether the pool
    // supplied a strike.
    if (hero_shot::CurrentHero() == 16 && hero_shot::CurrentSkin() == 16 &&
        engine::Random::Range(0.0f, 100.0f) < 10.0f)
        StartCoroutine(SkinDrop(calcVec));
}

engine::Routine Hero16ActiveManager::SkinDrop(engine::Vector3 point) {
    co_await engine::WaitForSeconds(0.3f);
    // Gives 0, 1 or 2, used both as the index of the prefab and as the drop's type, so the two
    // must stay in the same order.
    const int32_t type = engine::Random::Range(0, 3);
    const engine::Prefab* prefab = heroSkin16Effects[static_cast<size_t>(type)];
    if (!prefab) co_return;
    engine::GameObject* made = engine::Instantiate(*prefab, point, engine::Quaternion::identity);
    if (HeroSkin16Passive* drop = made ? made->GetComponent<HeroSkin16Passive>() : nullptr)
        drop->PlayDropItemAnim(type);
}

void Hero16Active::Init(const engine::Vector3& point) {
    isUsed = true;
    enemyPos = point;
    transform()->SetPosition(point);
    gameObject()->SetActive(true);
    if (SoundManager::instance) SoundManager::instance->PlayHero16Active();
    StartCoroutine(Strike());
}

engine::Routine Hero16Active::Strike() {
    co_await engine::WaitForSeconds(damageDelay);
    const float factor = TwoStarsOf(16) ? 1.0f : 0.8f;
    if (std::vector<engine::Ref<BattleEnemy>>* list = hero_shot::RoomEnemies()) {
        // Works on a copy, so the loop stays valid if Damaged changes the room's list.
        const std::vector<engine::Ref<BattleEnemy>> room = *list;
        for (const engine::Ref<BattleEnemy>& ref : room) {
            BattleEnemy* e = ref.get();
            if (!Eligible(e) || e->state == State::Jump) continue;
            const engine::Vector3 at = e->transform()->position();
            // The enemy's own height is left out, so the 3-unit reach is measured practically
            // along the ground. Enemies in the Jump state are passed over above.
            const engine::Vector3 flat(at.x - enemyPos.x, -enemyPos.y, at.z - enemyPos.z);
            if (flat.magnitude() > 3.0f) continue;
            e->Damaged(engine::Vector3::zero, factor, HeroDamage(), 4, 0, false, 0.0f);
        }
    }
    co_await engine::WaitForSeconds(returnDelay);
    isUsed = false;
    gameObject()->SetActive(false);
}

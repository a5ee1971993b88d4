/*
 * Runs the area and flying attacks of the ultimates. An area object starts a coroutine when
 * enabled, hits through HitArea and then deactivates itself; the flying one moves in Update and
 * hits on trigger contact. Base damage comes from ultimate_damage::Damage and the multiplier from
 * Factor, both of which read the shared hero status. The current hero's index and stars widen the
 * areas and, for the rain and the volley, change the critical rules.
 */
#include "game/hero/player_ultimates.h"

#include <algorithm>
#include <limits>
#include <vector>

#include "engine/core/game_object.h"
#include "engine/core/time.h"
#include "engine/core/transform.h"
#include "engine/physics/box_collider.h"
#include "game/account/record/player_info.h"
#include "game/battle_core/battle_enemy.h"
#include "game/battle_core/battle_stage.h"
#include "game/foundation/sound/sound_manager.h"
#include "game/hero/player_controller.h"
#include "game/hero/player_projectile.h"
#include "game/hero/player_status.h"

namespace {

using State = CharacterStatus::CharacterState;

int32_t Hero() {
    return PlayerInfo::instance ? PlayerInfo::instance->Record().currentHeroIdx : 0;
}

bool FiveStars() {
    const PlayerInfo* record = PlayerInfo::instance;
    const userHeroInfo* hero = record ? record->Hero(record->Record().currentHeroIdx) : nullptr;
    return hero && hero->heroStar >= 5;
}

// Returns a copy, so a hit that changes the stage's own list can't upset the loop in HitArea. No
// stage gives an empty list.
std::vector<engine::Ref<BattleEnemy>> RoomEnemies() {
    BattleStage* stage = BattleStage::Current();
    std::vector<engine::Ref<BattleEnemy>>* list = stage ? stage->GetCurrentStageEnemyList() : nullptr;
    return list ? *list : std::vector<engine::Ref<BattleEnemy>>{};
}

float Factor(float multiplier) {
    const PlayerStatus* hero = PlayerStatus::instance;
    return (hero ? hero->UltimateDamageFactor : 1.0f) * multiplier;
}

// The arrow rain's and the volley's critical rules: hero 11 at five stars adds 50 to the critical
// chance, hero 16 at five stars makes every hit critical (the first that matches decides).
void CriticalRule(bool& critical, float& bonus) {
    critical = false;
    bonus = 0.0f;
    if (!FiveStars()) return;
    if (Hero() == 11)
        bonus = 50.0f;
    else if (Hero() == 16)
        critical = true;
}

// Every eligible enemy of the room within radius of `at`, hit by `hit`.
template <typename Hit>
void HitArea(const engine::Vector3& at, float radius, Hit&& hit) {
    for (const engine::Ref<BattleEnemy>& e : RoomEnemies()) {
        if (e && ultimate_damage::InArea(*e, at, radius)) hit(*e);
    }
}

}  // namespace

int32_t ultimate_damage::Damage() {
    const PlayerStatus* hero = PlayerStatus::instance;
    if (!hero) return 0;
    // Summed in 64 bits and clamped, so a large sum stops at the int32 limit and a negative one at
    // 0. With 300 flat, an attack of 101 and a bonus of 20 the result is 300 + 50 + 20 = 370.
    const int64_t sum = static_cast<int64_t>(hero->UltimageDamage) + hero->Damage / 2 +
                        PlayerController::UltimateWeaponBonus();
    return static_cast<int32_t>(std::clamp<int64_t>(sum, 0, std::numeric_limits<int32_t>::max()));
}

bool ultimate_damage::InArea(const BattleEnemy& enemy, const engine::Vector3& at, float radius) {
    if (!enemy.gameObject()->activeInHierarchy() || !enemy.living || enemy.state == State::Jump) return false;
    const engine::Vector3 p = enemy.transform()->position();
    // Only the enemy's height is dropped; at is used as given, so it has to lie at y 0 for a true
    // ground distance.
    return (engine::Vector3(p.x, 0.0f, p.z) - at).magnitude() <= radius;
}

// ---- the arrow rain ----

float BowUltimate::Radius() {
    return FiveStars() && Hero() == 21 ? 4.5f : 3.25f;
}

void BowUltimate::OnEnable() {
    // Stops a rain still held in container, so that a repeated enable does not run two at once.
    StopCoroutine(container);
    container = StartCoroutine(Rain());
}

void BowUltimate::OnDisable() {
    StopCoroutine(container);
}

engine::Routine BowUltimate::Rain() {
    // 1.
    const int32_t damage = ultimate_damage::Damage();
    // Damage and the critical rule are fixed here for the whole rain, while the radius and Factor
    // are read again for each volley.
    bool critical = false;
    float bonus = 0.0f;
    CriticalRule(critical, bonus);
    // 2, 3. Ten volleys, the first at once.
    for (int32_t count = 1; count <= 10; ++count) {
        HitArea(transform()->position(), Radius(), [&](BattleEnemy& e) {
            e.Damaged(engine::Vector3::zero, Factor(0.5f), damage, 7, 0, critical, bonus);
        });
        // This wait also follows the tenth volley: with the default delay hits fall from 0 to 2.25
        // s, and after the two waits below the object hides at 3 s.
        co_await engine::WaitForSeconds(attackDelay);
    }
    // 4.
    co_await engine::WaitForSeconds(attackDelay);
    co_await engine::WaitForSeconds(attackDelay);
    gameObject()->SetActive(false);
}

// ---- the flying volley ----

void CrossbowUltimate::Awake() {
    if (!myCollider) myCollider = GetComponent<engine::BoxCollider>();
    calcTime = 0.0f;
}

void CrossbowUltimate::SetSize(float size) {
    if (myCollider) myCollider->size = engine::Vector3(size, 1.5f, 0.5f);
}

void CrossbowUltimate::Update() {
    const float dt = engine::Time::deltaTime();
    // At 24.5 units per second for 1.5 s the volley covers about 36.75 units.
    transform()->SetPosition(transform()->position() + transform()->forward() * 24.5f * dt);
    calcTime += dt;
    if (calcTime > 1.5f) {
        // Awake does not run again when the object is shown again, so the timer is cleared here
        // for the next flight.
        calcTime = 0.0f;
        gameObject()->SetActive(false);
    }
}

void CrossbowUltimate::OnTriggerEnter(engine::Collider& other) {
    if (!other.CompareTag("Enemy")) return;
    BattleEnemy* enemy = hero_shot::EnemyOf(other);
    if (!enemy) return;
    bool critical = false;
    float bonus = 0.0f;
    CriticalRule(critical, bonus);
    // Damage is worked out at each contact, not at launch, so a stat change in flight counts.
    enemy->Damaged(engine::Vector3::zero, Factor(6.0f), ultimate_damage::Damage(), 7, 0, critical, bonus);
}

// ---- the ice nova ----

float WandUltimate::Radius() {
    if (FiveStars() && Hero() == 12) return 5.1f;
    if (FiveStars() && (Hero() == 17 || Hero() == 19)) return 5.5f;
    return 3.71f;
}

void WandUltimate::OnEnable() {
    StopCoroutine(container);
    container = StartCoroutine(Nova());
}

void WandUltimate::OnDisable() {
    StopCoroutine(container);
}

engine::Routine WandUltimate::Nova() {
    // 1, 2.
    co_await engine::WaitForSeconds(startDelay);
    // Read after the start delay, so stat changes during that wait still count.
    const int32_t damage = ultimate_damage::Damage();
    // 3, 4. Three pulses, each always critical, each first breaking a freeze already running.
    for (int32_t count = 1;; ++count) {
        if (SoundManager::instance) SoundManager::instance->PlayUltimate(4);
        HitArea(transform()->position(), Radius(), [&](BattleEnemy& e) {
            e.SkillDamaged(engine::Vector3::zero, Factor(1.0f), damage, 2, 2, true);
        });
        // Leaves before another wait: with the default delays pulses come at 0.5, 1.9 and 3.3 s,
        // and endDelay hides the object at 5 s.
        if (count == 3) break;
        co_await engine::WaitForSeconds(attackDelay);
    }
    co_await engine::WaitForSeconds(endDelay);
    gameObject()->SetActive(false);
}

// ---- the meteor ----

float MeteorUltimate::Radius() {
    if (FiveStars() && Hero() == 12) return 4.5f;
    if (FiveStars() && (Hero() == 17 || Hero() == 19)) return 4.85f;
    return 3.2f;
}

void MeteorUltimate::OnEnable() {
    StartCoroutine(Meteor());
}

engine::Routine MeteorUltimate::Meteor() {
    // 1.
    const int32_t damage = ultimate_damage::Damage();
    if (SoundManager::instance) SoundManager::instance->PlayUltimate(5);
    // The same delay is used four times: by default the blast comes at 0.5 s and the object hides
    // at 2 s. Damage is fixed before this wait, but Factor is read at the blast.
    co_await engine::WaitForSeconds(attackDelay);
    // 2.
    HitArea(transform()->position(), Radius(), [&](BattleEnemy& e) {
        e.Damaged(engine::Vector3::zero, Factor(6.0f), damage, 7, 0, false, 0.0f);
    });
    // 3.
    for (int32_t k = 0; k < 3; ++k) co_await engine::WaitForSeconds(attackDelay);
    gameObject()->SetActive(false);
}

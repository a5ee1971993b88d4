/*
 * Computes trap damage, sends it on trigger contact and animates the capsule of a fire jet. Start
 * settles the damage for the current mode and schedules the end of the timed types; both trigger
 * callbacks then go through Hurt. StartFire, EndFire and EndBlossomBossFire share fire_, and each
 * stops the running coroutine before starting its own, so growing and shrinking do not work on the
 * capsule at the same time.
 */
#include "game/stage/objects/trap.h"

#include <cstdint>
#include <limits>

#include "engine/core/game_object.h"
#include "engine/core/object.h"
#include "engine/core/time.h"
#include "game/foundation/sound/sound_manager.h"
#include "game/hero/player_status.h"
#include "game/stage/game_mode_manager.h"
#include "game/stage/objects/hazard_contact.h"

namespace {
GameManager* StageManager() {
    return GameModeManager::instance ? GameModeManager::instance->gameManager.get() : nullptr;
}
// Moves a point along the capsule's axis (0 x, 1 y, 2 z): the jet's forward.
engine::Vector3 AlongAxis(engine::Vector3 p, int32_t axis, float by) {
    if (axis == 0)
        p.x += by;
    else if (axis == 1)
        p.y += by;
    else
        p.z += by;
    return p;
}
}  // namespace

int32_t Trap::DamageOf(int32_t basic, float proportional, int32_t heroMaxHp) {
    // The share loses its fraction before the sum: basic 100 with 0.05 of 1050 HP is 100 + 52 =
    // 152.
    const int64_t share = static_cast<int64_t>(proportional * static_cast<float>(heroMaxHp));
    const int64_t sum = static_cast<int64_t>(basic) + share;
    if (sum > std::numeric_limits<int32_t>::max()) return std::numeric_limits<int32_t>::max();
    // The lower limit is zero, so a negative basic part cannot produce negative damage.
    if (sum < 0) return 0;
    return static_cast<int32_t>(sum);
}

int32_t Trap::ModeBasicDamage(int32_t basic, bool keepInRaid) {
    if (keepInRaid && GameModeManager::CurrentMode() == GameMode::Raid) return basic;
    GameManager* stage = StageManager();
    if (!stage) return basic;
    // Doubling happens in 64 bits so that a large summon damage is capped instead of overflowing.
    const int64_t doubled = 2 * static_cast<int64_t>(stage->GetSummonEnemyDamage());
    return static_cast<int32_t>(
        doubled > std::numeric_limits<int32_t>::max() ? std::numeric_limits<int32_t>::max() : doubled);
}

void Trap::Start() {
    // Outside the raid the percentage share is dropped and, when a stage manager exists, the basic
    // part is replaced. A damage value set before Start runs is therefore overwritten there, while
    // one set afterwards stays.
    if (GameModeManager::CurrentMode() != GameMode::Raid) {
        basicDamage = ModeBasicDamage(basicDamage, true);
        proportionalDamage = 0.0f;
    }
    if (type == 3) {
        // The 1.5 seconds must outlast DelayedStrike, which needs about 0.8 to open and close its
        // hit window.
        engine::Destroy(gameObject(), 1.5f);
        StartCoroutine(DelayedStrike());
    } else if (type == 2) {
        engine::Destroy(gameObject(), 1.0f);
    }
}

engine::Routine Trap::DelayedStrike() {
    co_await engine::WaitForSeconds(0.5f);
    if (boxCollider) boxCollider->SetEnabled(true);
    if (SoundManager::instance) SoundManager::instance->PlayEnemyAttack(41);
    co_await engine::WaitForSeconds(0.3f);
    if (boxCollider) boxCollider->SetEnabled(false);
}

void Trap::Hurt(engine::Collider& other, bool onEntry) {
    PlayerStatus* hero = hazard_contact::HeroOf(other);
    if (!hero) return;
    // The jump attack only excuses the entry; the stay callback passes false, so a hero still
    // inside is hurt on that call.
    if (onEntry && hazard_contact::InJumpAttack(*hero)) return;
    hero->Damaged(2, TrapDamage(hero->MaxHp()), 3, true, false, false);
}

void Trap::OnTriggerEnter(engine::Collider& other) {
    Hurt(other, true);
}

void Trap::OnTriggerStay(engine::Collider& other) {
    Hurt(other, false);
}

void Trap::StartFire(bool isBoss, int32_t damage) {
    if (isBoss) basicDamage = damage;
    if (!collider) return;
    // Growth has to begin from an empty capsule at the origin, even if an earlier jet was cut off
    // half way.
    collider->center = engine::Vector3::zero;
    collider->height = 0.0f;
    collider->SetEnabled(true);
    StopCoroutine(fire_);
    fire_ = StartCoroutine(Grow());
}

engine::Routine Trap::Grow() {
    while (collider && collider->height.get() < colliderHeightV) {
        const float step = fireColliderSpeed * engine::Time::deltaTime();
        collider->height = collider->height.get() + step;
        // Moving the centre by half the added height keeps the rear end still. A jet spanning 0 to
        // 2 has centre 1; a step of 1 makes height 3 and centre 1.5, spanning 0 to 3.
        collider->center = AlongAxis(collider->center.get(), collider->direction.get(), step * 0.5f);
        co_await engine::NextFrame();
    }
}

void Trap::EndFire() {
    StopCoroutine(fire_);
    fire_ = StartCoroutine(Shrink(0.8f));
}

void Trap::EndBlossomBossFire() {
    StopCoroutine(fire_);
    fire_ = StartCoroutine(Shrink(0.5f));
}

engine::Routine Trap::Shrink(float until) {
    while (collider && collider->height.get() > until) {
        const float step = fireColliderSpeed * engine::Time::deltaTime();
        collider->height = collider->height.get() - step;
        // The centre still moves forward while the height falls, so here the front end holds:
        // height 6 at centre 3 becomes height 5 at centre 3.5, spanning 1 to 6.
        collider->center = AlongAxis(collider->center.get(), collider->direction.get(), step * 0.5f);
        co_await engine::NextFrame();
    }
    if (collider) collider->SetEnabled(false);
}

/*
 * Moves pick-ups through a drop and then a flight to the hero, and applies what each kind gives on
 * contact. PlayDropItemAnim runs DropAnim, which raises endAnim once the item has landed. Update
 * watches the game state: on Clear it sets canMove and cuts short a drop still in progress. Flight
 * needs both canMove and endAnim; until then the item spins. The trigger handlers at the end pay
 * out and then hide or destroy the item.
 */
#include "game/enemies/framework/drop_item.h"

#include <algorithm>

#include "engine/core/game_object.h"
#include "engine/core/random.h"
#include "engine/core/time.h"
#include "engine/core/transform.h"
#include "engine/physics/collision.h"
#include "game/battle_core/battle_events.h"
#include "game/battle_core/battle_stage.h"
#include "game/enemies/framework/exp_ball.h"
#include "game/foundation/sound/sound_manager.h"
#include "game/hero/player_status.h"

namespace {
constexpr float kFlightSpeed = 45.0f;

engine::Vector3 Flat(engine::Vector3 v) {
    return engine::Vector3(v.x, 0.0f, v.z);
}
}  // namespace

void DropItem::Start() {
    manager_ = Manager();
}

BattleStage* DropItem::Manager() const {
    // The battle found in Start is preferred; the current one is looked up when none was stored or
    // it is gone.
    if (manager_) return manager_.get();
    return BattleStage::Current();
}

void DropItem::PlayDropItemAnim() {
    endAnim = false;
    if (wallCollider) wallCollider->SetEnabled(true);
    // Ends an earlier drop first, since two running at once would both move the item.
    StopCoroutine(container);
    container = StartCoroutine(DropAnim());
}

// Leaves the item as a finished drop would, apart from its position: wall collider off, velocity
// zero and endAnim raised, so that flight can begin in the same Update.
void DropItem::StopDropAnim() {
    StopCoroutine(container);
    container.reset();
    if (wallCollider) wallCollider->SetEnabled(false);
    if (rigidbody) rigidbody->velocity = engine::Vector3::zero;
    endAnim = true;
}

engine::Routine DropItem::DropAnim() {
    // Multiplied by the 0.1 of the vertical vectors, this gives 25 to 30 units a second both up
    // and down.
    speed = engine::Random::Range(250.0f, 300.0f);
    engine::Vector3 horizontal = engine::Random::RangeXZ(-0.5f, 0.5f, 0.0f, -0.5f, 0.5f);
    // A draw too close to zero has no usable direction, so the item then falls straight down.
    dir = horizontal.magnitude() < 0.00001f ? engine::Vector3::zero : horizontal.normalized() * 0.05f;
    // Rise.
    while (transform()->position().y < 5.0f) {
        transform()->SetPosition(transform()->position() + animVec * (speed * engine::Time::deltaTime()));
        co_await engine::NextFrame{};
    }
    // Drift for one frame.
    transform()->SetPosition(transform()->position() + engine::Vector3(0.05f * dir.x, 0.0f, 0.05f * dir.z) *
                                                           (speed * engine::Time::deltaTime()));
    co_await engine::NextFrame{};
    // Fall.
    const engine::Vector3 fall(0.01f * dir.x, -0.1f, 0.01f * dir.z);
    while (transform()->position().y > 0.1f) {
        transform()->SetPosition(transform()->position() + fall * (speed * engine::Time::deltaTime()));
        co_await engine::NextFrame{};
    }
    // Landing.
    if (trail) trail->SetEnabled(false);
    co_await engine::NextFrame{};
    const engine::Vector3 p = transform()->position();
    transform()->SetPosition(engine::Vector3(p.x, 0.05f, p.z));
    if (trail) trail->SetEnabled(true);
    if (wallCollider) wallCollider->SetEnabled(false);
    if (rigidbody) rigidbody->velocity = engine::Vector3::zero;
    co_await engine::WaitForSeconds(delay);
    endAnim = true;
}

void DropItem::Update() {
    BattleStage* game = Manager();
    if (game && game->gameState == GameState::Clear) {
        canMove = true;
        // Without this an item still in the air would have to land and wait before it could fly.
        if (!endAnim) StopDropAnim();
        if (enterCollider && !enterCollider->enabled()) enterCollider->SetEnabled(true);
    }
    if (canMove && endAnim) {
        PlayerStatus* hero = PlayerStatus::instance;
        if (!hero) return;
        engine::Vector3 offset = hero->transform()->position() - transform()->position();
        // The height is dropped after normalizing, so an item well above or below the hero closes
        // in more slowly than 45 units a second.
        const engine::Vector3 direction =
            offset.magnitude() < 0.00001f ? engine::Vector3::zero : Flat(offset.normalized());
        const engine::Vector3 next =
            transform()->position() + direction * (kFlightSpeed * engine::Time::deltaTime());
        if (!rigidbody) {
            transform()->SetPosition(engine::Vector3(next.x, 0.05f, next.z));
        } else {
            rigidbody->MovePosition(engine::Vector3(next.x, 0.0f, next.z));
            // Cancels leftover physical motion, which would otherwise add to the steered step.
            rigidbody->velocity = engine::Vector3::zero;
        }
        return;
    }
    // Applied once per Update without the frame time, so the spin rate follows the frame rate.
    transform()->SetLocalEulerAngles(transform()->localEulerAngles() + rotateVec);
}

// ---- the three kinds ----

void ExpBall::OnTriggerEnter(engine::Collider& other) {
    if (!other.CompareTag("Player")) return;
    if (SoundManager::instance) SoundManager::instance->PlayAcquireGold();
    BattleStage* game = Manager();
    if (!game) {
        if (enterCollider) enterCollider->SetEnabled(false);
    } else {
        if (PlayerStatus* hero = PlayerStatus::instance) {
            hero->currentExp += inGameExp;
            game->AcquireUserGoldAndExp(userGold, userExp);
            BattleEvents::runCurrency();
            BattleEvents::expBar(hero->currentExp, hero->requireExp);
            if (hero->currentExp >= hero->requireExp) {
                // The surplus is kept: 95 of 100 plus 10 makes 105, and 5 remain after the level.
                // The cost is taken off before PlayerLevelUp, so it is the old requirement that is
                // paid.
                hero->currentExp -= hero->requireExp;
                game->PlayerLevelUp();
            }
        }
        if (enterCollider) enterCollider->SetEnabled(false);
        isUsed = false;
        canMove = false;
    }
    gameObject()->SetActive(false);
}

void ExpBall::OnCollisionEnter(const engine::Collision& collision) {
    if (!rigidbody) return;
    const engine::Vector3 v = rigidbody->velocity;
    // Compares squares to avoid a root: above 5 units a second the speed is cut to 5 and the
    // direction kept.
    if (v.sqrMagnitude() > 25.0f) rigidbody->velocity = v.normalized() * 5.0f;
}

void HealingBall::OnTriggerEnter(engine::Collider& other) {
    PlayerStatus* hero = PlayerStatus::instance;
    if (hero && other.gameObject() == hero->gameObject() && hero->living) {
        // The five percent share is cut to a whole number, so 450 maximum health adds 22 to the
        // fixed bonus.
        hero->IncreasePlayerCurrentHp(hero->HealingHeartIncrease +
                                      static_cast<int32_t>(hero->MaxHp() * 0.05f));
        if (SoundManager::instance) SoundManager::instance->PlayPotion();
    }
    gameObject()->SetActive(false);
    isUsed = false;
    canMove = false;
}

void DropItemBox::OnTriggerEnter(engine::Collider& other) {
    if (!other.CompareTag("Player")) return;
    if (BattleStage* game = Manager()) game->StartItemAcquireEffect(type, idx, value);
    engine::Destroy(gameObject());
}

/*
 * Runs a timed gold room: a spawner drops coins at random intervals, each coin pops up and falls
 * in a coroutine, and touching a landed coin pays it into the run. DropGold switches the coin's
 * enterCollider off before PlayDropAnim, and DropAnim switches it back on at landing, so the
 * pick-up trigger is off in the air. The countdown ends the current stage's encounter enemies when
 * it runs out, while EncountStageManager::End ends the spawner's own enemy list, hides the coins
 * and disables the spawner.
 */
#include "game/stage/objects/encount_stage.h"

#include <cmath>
#include <cstdio>
#include <string>

#include "engine/core/game_object.h"
#include "engine/core/random.h"
#include "engine/core/time.h"
#include "engine/core/transform.h"
#include "game/enemies/framework/encount_enemy_status.h"
#include "game/foundation/sound/sound_manager.h"
#include "game/stage/game_mode_manager.h"
#include "game/battle_core/stage_info.h"
#include "game/stage/ui_manager.h"

namespace {
GameManager* StageManager() {
    return GameModeManager::instance ? GameModeManager::instance->gameManager.get() : nullptr;
}
}  // namespace

void EncountGold::PlayDropAnim() {
    // The earlier run is stopped first, so two coroutines do not move the same coin.
    StopCoroutine(drop_);
    drop_ = StartCoroutine(DropAnim());
}

engine::Routine EncountGold::DropAnim() {
    // A multiplier on the small step vectors below: with the default animVec, 250 to 300 gives a
    // rise of 25 to 30 units a second.
    speed = engine::Random::Range(250.0f, 300.0f);
    const engine::Vector3 horizontal = engine::Random::RangeXZ(-0.5f, 0.5f, 0.0f, -0.5f, 0.5f);
    // A draw this close to zero has no usable direction, so the coin then falls straight down.
    const engine::Vector3 dir =
        horizontal.magnitude() < 0.00001f ? engine::Vector3::zero : horizontal.normalized() * 0.05f;
    while (transform()->position().y < 5.0f) {
        transform()->SetPosition(transform()->position() + animVec * (speed * engine::Time::deltaTime()));
        co_await engine::NextFrame();
    }
    transform()->SetPosition(transform()->position() + engine::Vector3(0.05f * dir.x, 0.0f, 0.05f * dir.z) *
                                                           (speed * engine::Time::deltaTime()));
    co_await engine::NextFrame();
    // dir is at most 0.05 long, so at speed 300 the coin falls 30 units a second and drifts
    // sideways by at most 0.15.
    const engine::Vector3 fall(0.01f * dir.x, -0.1f, 0.01f * dir.z);
    while (transform()->position().y > 0.1f) {
        transform()->SetPosition(transform()->position() + fall * (speed * engine::Time::deltaTime()));
        co_await engine::NextFrame();
    }
    // The last fall step can end below the floor. The trail is off while the height is set to
    // 0.05, so that correction draws no streak.
    if (trail) trail->SetEnabled(false);
    co_await engine::NextFrame();
    const engine::Vector3 p = transform()->position();
    transform()->SetPosition(engine::Vector3(p.x, 0.05f, p.z));
    if (trail) trail->SetEnabled(true);
    if (wallCollider) wallCollider->SetEnabled(false);
    if (myRigidbody) myRigidbody->velocity = engine::Vector3::zero;
    // Landed: the coin can be picked up.
    if (enterCollider) enterCollider->SetEnabled(true);
    co_await engine::WaitForSeconds(delay);
    endAni = true;
}

void EncountGold::Update() {
    if (endAni) transform()->Rotate(rotateVec);
}

void EncountGold::OnTriggerEnter(engine::Collider& other) {
    if (!other.CompareTag("Player")) return;
    if (SoundManager::instance) SoundManager::instance->PlayAcquireGold();
    if (GameManager* stage = StageManager()) {
        stage->AcquireUserGoldAndExp(userGold, userExp);
        if (UIManager::instance) UIManager::instance->UpdateAcquiredUserGoldText();
    }
    // Trigger and object both go off, so one coin pays once.
    if (enterCollider) enterCollider->SetEnabled(false);
    gameObject()->SetActive(false);
}

void EncountStageManager::Update() {
    tempTime += engine::Time::deltaTime();
    if (!(tempTime > pivotTime)) return;
    tempTime = 0.0f;
    pivotTime = engine::Random::Range(1.0f, 2.5f);
    // The upper bound is exclusive for integers: 1, 2 or 3 coins.
    spawnCnt = engine::Random::Range(1, 4);
    for (int32_t i = 0; i < spawnCnt; ++i) DropGold();
}

void EncountStageManager::DropGold() {
    if (SoundManager::instance) SoundManager::instance->PlayDropGold();
    if (!goldPrefab) return;
    engine::GameObject* go = engine::Instantiate(*goldPrefab, transform());
    go->transform()->SetLocalPosition(engine::Random::RangeXZ(-5.0f, 5.0f, 0.0f, -8.0f, 8.0f));
    EncountGold* gold = go->GetComponent<EncountGold>();
    if (!gold) return;
    tempGold = gold;
    dropGoldList.emplace_back(gold);
    // The offset is -1, 0 or 1, so a coin is worth 99, 100 or 101.
    gold->userGold = 100 + engine::Random::Range(-1, 2);
    gold->userExp = 0;
    if (gold->enterCollider) gold->enterCollider->SetEnabled(false);
    gold->PlayDropAnim();
}

void EncountStageManager::End() {
    for (const auto& enemy : encountEnemyStatuses) {
        if (enemy) enemy->EndTime();
    }
    for (const auto& gold : dropGoldList) {
        if (gold) gold->gameObject()->SetActive(false);
    }
    SetEnabled(false);
}

std::string EncountStageTimer::Format(float seconds) {
    if (seconds < 0.0f) seconds = 0.0f;
    // Both parts are cut, not rounded: 7.25 gives "07 : 250". Whole seconds wrap at 60, so 75
    // would show as 15.
    const int32_t whole = static_cast<int32_t>(seconds);
    const int32_t thousandths = static_cast<int32_t>((seconds - static_cast<float>(whole)) * 1000.0f);
    char text[32];
    std::snprintf(text, sizeof text, "%02d : %03d", whole % 60, thousandths);
    return text;
}

void EncountStageTimer::EndEncounterEnemies() {
    const GameManager* stage = StageManager();
    if (!stage || !stage->currentStageInfo) return;
    for (const auto& enemy : stage->currentStageInfo->enemyList) {
        if (!enemy || !enemy->isEncountEnemy) continue;
        // The flag alone does not prove the type, so the cast is checked before EndTime is called.
        if (auto* encounter = dynamic_cast<EncountEnemyStatus*>(enemy.get())) encounter->EndTime();
    }
}

void EncountStageTimer::Update() {
    if (!inStartTimer) return;
    currentTime -= engine::Time::deltaTime();
    if (currentTime <= 0.0f) {
        // EncountStageRoom reads a stopped timer at or below 0 as run out, so the time and the
        // flag change together.
        currentTime = 0.0f;
        inStartTimer = false;
        EndEncounterEnemies();
        // The stage manager's end-of-encounter hook does nothing in any mode, so it is not called.
    }
    if (timerText) timerText->text = Format(currentTime);
}

// Unlike running out in Update, this leaves the enemies alone; EncountStageRoom ends them through
// its gold spawner.
void EncountStageTimer::EndTime() {
    inStartTimer = false;
    currentTime = 0.0f;
    if (timerText) timerText->text = Format(currentTime);
}

#include "game/modes/tower/top_lightning_trap.h"

#include <algorithm>
#include <cstdint>

#include "engine/core/random.h"
#include "engine/core/time.h"
#include "engine/core/transform.h"
#include "game/foundation/sound/sound_manager.h"
#include "game/hero/player_status.h"
#include "game/stage/game_manager.h"
#include "game/stage/game_mode_manager.h"
#include "game/stage/ui_manager.h"

int32_t TopLightningTrap::StrikeDamage(int32_t maxHp) {
    return static_cast<int32_t>(
        std::min<int64_t>(static_cast<int64_t>(static_cast<float>(maxHp) * 0.05f) + 100, INT32_MAX));
}

void TopLightningTrap::Start() {
    spawnTime = static_cast<float>(engine::Random::Range(5, 15));
}

void TopLightningTrap::LateUpdate() {
    const GameManager* game =
        GameModeManager::instance ? GameModeManager::instance->gameManager.get() : nullptr;
    if (!game || game->gameState != GameState::Start) return;
    time += engine::Time::deltaTime();
    const UIManager* ui = UIManager::instance;
    if (!ui || ui->OnUIPanel || ui->isOnPausePanel || time <= spawnTime) return;
    time = 0.0f;
    spawnTime = static_cast<float>(engine::Random::Range(5, 15));
    StopCoroutine(strike_);
    strike_ = StartCoroutine(Strike());
}

engine::Routine TopLightningTrap::Strike() {
    PlayerStatus* hero = PlayerStatus::instance;
    if (!hero) co_return;
    const engine::Vector3 at = hero->transform()->position();
    const engine::Vector3 mark(at.x, 0.04f, at.z);
    if (warningMark) {
        warningMark->transform()->SetPosition(mark);
        warningMark->SetActive(true);
    }
    if (lightningEffect) {
        lightningEffect->transform()->SetPosition(mark);
        lightningEffect->SetActive(false);
    }
    co_await engine::WaitForSeconds(warningDelay);
    if (warningMark) warningMark->SetActive(false);
    if (lightningEffect) lightningEffect->SetActive(true);
    co_await engine::WaitForSeconds(damageDelay);
    if (SoundManager::instance) SoundManager::instance->PlayEnemyAttack(15);
    hero = PlayerStatus::instance;
    if (!hero) co_return;
    calcDis = engine::Vector3::Distance(hero->transform()->position(), mark);
    if (calcDis < kStrikeRange) hero->Damaged(2, StrikeDamage(hero->MaxHp()), 3, true, false, false);
    // The bolt's flash plays out and goes.
    co_await engine::WaitForSeconds(kBoltShown);
    if (lightningEffect) lightningEffect->SetActive(false);
}

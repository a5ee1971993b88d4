#include "game/enemies/framework/enemy_status.h"

#include "engine/core/game_object.h"
#include "engine/core/random.h"
#include "engine/core/transform.h"
#include "game/enemies/framework/split.h"
#include "game/stage/game_mode_manager.h"
#include "game/stage/run/stage_info.h"
#include "game/stage/ui/hp_bar.h"
#include "game/stage/ui_manager.h"

namespace {
GameManager* Game() {
    GameModeManager* modes = GameModeManager::instance;
    return modes ? modes->gameManager.get() : nullptr;
}
}  // namespace

void EnemyStatus::Damaged(const engine::Vector3& _dir, float _a, int32_t _dmg, int32_t _playerAttackType,
                          int32_t _elemental, bool _isCri, float _criFactor) {
    if (!living) return;
    if (UIManager* ui = UIManager::instance; ui && (ui->OnUIPanel || ui->isOnPausePanel)) return;
    const int64_t left = static_cast<int64_t>(currentHp) - (_dmg > 0 ? _dmg : 0);
    currentHp = left < 0 ? 0 : static_cast<int32_t>(left);
    if (myHpBar)
        myHpBar->UpdateHpBar(maxHp > 0 ? static_cast<float>(currentHp) / static_cast<float>(maxHp) : 0.0f,
                             false);
    if (currentHp <= 0) Die();
}

void EnemyStatus::SetElite() {
    if (isElite) return;
    isElite = true;
    hasShield = true;
    transform()->SetLocalScale(transform()->localScale() * 1.2f);
    hitWidth += 0.1f;
    elementalDef = engine::Random::Range(0, 100) < 50 ? 0 : engine::Random::Range(1, 5);
    GameManager* game = Game();
    if (game && game->eliteEffect) engine::Instantiate(*game->eliteEffect, transform());
}

void EnemyStatus::SetHpBar(HpBar* bar, int32_t idx) {
    myHpBar = bar;
    hpBarIdx = idx;
    if (hasShield && bar) {
        maxShield = maxHp;
        currentShield = maxHp;
        bar->OnShield(elementalDef);
    }
}

void EnemyStatus::DropHeart() {
    GameManager* game = Game();
    if (!game) return;
    const engine::Vector3 at = transform()->position();
    if (enemyType != 0) {
        game->DropHeart(at);
        game->DropHeart(at);
        return;
    }
    if (engine::Random::Range(0, 100) < game->healingBallDropRate) game->DropHeart(at);
}

void EnemyStatus::Die() {
    if (!living) return;
    living = false;
    currentHp = 0;
    if (stageInfo) stageInfo->OnEnemyDeath(*this);
    GameManager* game = Game();
    const engine::Vector3 at = transform()->position();
    if (Split* split = GetComponentInParent<Split>(); split && split->parent.get() == this)
        split->SplitChildren();
    if (game) {
        if (!isSummoned) game->DropExp(at, enemyType != 0, CarriesDrops());
        if (CarriesDrops()) {
            game->DropItem(at);
            DropHeart();
            ++game->killEnemyCount;
        }
    }
    OnDeath();
    gameObject()->SetActive(false);
    if (game) game->IsClearStage();
}

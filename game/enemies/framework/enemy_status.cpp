#include "game/enemies/framework/enemy_status.h"

#include <algorithm>
#include <climits>

#include "engine/core/game_object.h"
#include "engine/core/random.h"
#include "engine/core/transform.h"
#include "game/account/record/player_info.h"
#include "game/enemies/framework/enemy_controller.h"
#include "game/enemies/framework/split.h"
#include "game/hero/player_status.h"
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

namespace {
// A damage figure kept in 64 bits while it is computed, then saturated into the int range.
int32_t Saturate(double value) {
    if (!(value == value)) return 0;
    if (value >= static_cast<double>(INT32_MAX)) return INT32_MAX;
    if (value <= static_cast<double>(INT32_MIN)) return INT32_MIN;
    return static_cast<int32_t>(value);  // truncation towards zero
}
int32_t Saturate(int64_t value) {
    return static_cast<int32_t>(std::clamp<int64_t>(value, INT32_MIN, INT32_MAX));
}
}  // namespace

float EnemyStatus::CalcAddtionalDamage(int32_t attackType) const {
    if (attackType == 2 || attackType == 3) return 0.0f;
    const PlayerStatus* hero = PlayerStatus::instance;
    if (!hero) return 0.0f;
    if (enemyType != 0) return hero->BossAddtionalDamage;
    float bonus = hero->NomalTypeAddtionalDamage;
    if (enemyAttackType == 1)
        bonus += hero->RanageTypeAddtionalDamage;
    else if (enemyAttackType == 0)
        bonus += hero->MeleeTypeAddtionalDamage;
    return bonus;
}

bool EnemyStatus::isCritical(int32_t attackType, float criFactor) {
    if (attackType == 2 || attackType == 3 || attackType == 6) return false;
    const PlayerStatus* hero = PlayerStatus::instance;
    randomNum = engine::Random::Range(0.0f, 100.0f);
    return randomNum <= criFactor + (hero ? hero->CriticalRate : 0.0f);
}

void EnemyStatus::Damaged(const engine::Vector3& _dir, float _a, int32_t _dmg, int32_t _playerAttackType,
                          int32_t _elemental, bool _isCri, float _criFactor) {
    const int32_t code = _playerAttackType;
    // Refusals: nothing at all happens to a jumping or dead enemy, under a panel or after the hero's death.
    if (state == CharacterState::Jump || !living) return;
    if (UIManager* ui = UIManager::instance; ui && (ui->OnUIPanel || ui->isOnPausePanel)) return;
    PlayerStatus* hero = PlayerStatus::instance;
    if (hero && !hero->living) return;

    // Head shot: a normal enemy without a standing shield, by a basic or jump attack, on its first hit.
    if (enemyType == 0 && !hasShield && (code == 0 || code == 1) && canHeadShot && hero &&
        hero->HeadShotRate >= 1) {
        randomNum = engine::Random::Range(0.0f, 100.0f);
        if (randomNum < static_cast<float>(hero->HeadShotRate)) {
            currentHp = 0;
            Die();
            return;
        }
    }
    canHeadShot = false;

    float a = _a;
    if (code == 2 && hero) {
        switch (_elemental) {
            case 1:
                a *= hero->FireAddtionalDamage;
                break;
            case 2:
                a *= hero->IceAddtionalDamage;
                break;
            case 3:
                a *= hero->PoisonAddtionalDamage;
                break;
            case 4:
                a *= hero->ElecAddtionalDamage;
                break;
            default:
                break;
        }
    }
    if (code == 1) {
        if (hero) a *= hero->jumpAttackDamageFactor;
    } else if (code != 2 && code != 3 && hero && PlayerInfo::instance &&
               PlayerInfo::instance->playerAttackType == 3) {
        a *= hero->magicAttackDamageFactor;
    }

    int64_t num = static_cast<int64_t>(Saturate(static_cast<double>(a) * static_cast<double>(_dmg))) +
                  Saturate(static_cast<double>(CalcAddtionalDamage(code)));

    // Critical: the product with the critical percentage is taken in integers first.
    if (isCritical(code, _criFactor) || _isCri) {
        const int64_t criticalDamage = hero ? hero->CriticalDamage : 100;
        num = Saturate(num) * criticalDamage / 100;
    }

    // Spread of -5 to +5 percent; every hit deals at least 1.
    const int32_t r = engine::Random::Range(-5, 6);
    calcNum = Saturate((1.0 + 0.01 * r) * static_cast<double>(Saturate(num)));
    if (calcNum < 1) calcNum = 1;

    // An elite's standing shield takes the whole hit; the excess of a breaking hit is lost.
    if (isElite && hasShield) {
        const int64_t left = static_cast<int64_t>(currentShield) - calcNum;
        if (left <= 0) {
            currentShield = 0;
            hasShield = false;
        } else {
            currentShield = static_cast<int32_t>(left);
        }
    } else {
        const int64_t left = static_cast<int64_t>(currentHp) - calcNum;
        currentHp = left < 0 ? 0 : static_cast<int32_t>(left);
    }

    // Hit-point display: bosses move the stage's bars, a normal enemy its own.
    if (enemyType == 1) {
        if (UIManager* ui = UIManager::instance) ui->UpdateBossHpBar(currentHp);
    } else if (enemyType == 2) {
        if (GameManager* game = Game()) game->UpdateSplitBossHpBar();
    } else if (myHpBar) {
        if (isElite && hasShield)
            myHpBar->UpdateHpBar(
                maxShield > 0 ? static_cast<float>(currentShield) / static_cast<float>(maxShield) : 0.0f,
                true);
        else
            myHpBar->UpdateHpBar(maxHp > 0 ? static_cast<float>(currentHp) / static_cast<float>(maxHp) : 0.0f,
                                 false);
    }

    if (enemyController) enemyController->Knockback(_dir, code);

    if (currentHp < 1) Die();
}

void EnemyStatus::SetElite() {
    if (isElite) return;
    isElite = true;
    hasShield = true;
    transform()->SetLocalScale(transform()->localScale() * 1.2f);
    width += 0.1f;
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

/*
 * Turns hits on this enemy into gold instead of lost health. Damaged adds points by attack type to
 * two counters: damagedCnt pays out a gold drop for every 6 points, and maxDamagedCnt holds the
 * total that ends the encounter. A timer started in Start ends it as well, whichever comes first.
 * Both ways go through EndTime, which sets the health to zero and calls DeadEnemy.
 */
#include "game/enemies/framework/encount_enemy_status.h"

#include "engine/core/game_object.h"
#include "engine/core/random.h"
#include "engine/core/transform.h"
#include "game/account/record/player_info.h"
#include "game/battle_core/battle_events.h"
#include "game/battle_core/battle_stage.h"
#include "game/battle_core/hp_bar.h"
#include "game/battle_core/stage_info.h"
#include "game/enemies/framework/enemy_controller.h"
#include "game/enemies/framework/exp_ball.h"
#include "game/foundation/sound/sound_manager.h"
#include "game/hero/player_status.h"

namespace {
BattleStage* Game() {
    return BattleStage::Current();
}
}  // namespace

void EncountEnemyStatus::Start() {
    if (myHpBar) myHpBar->gameObject()->SetActive(false);
    timer = StartCoroutine(TimerCoroutine());
}

engine::Routine EncountEnemyStatus::TimerCoroutine() {
    co_await engine::WaitForSeconds{20.0f};
    EndTime();
}

void EncountEnemyStatus::EndTime() {
    // When hits end the encounter early, the timer must not end it a second time.
    StopCoroutine(timer);
    currentHp = 0;
    DeadEnemy();
}

void EncountEnemyStatus::Damaged(const engine::Vector3& _dir, float _a, int32_t _dmg,
                                 int32_t _playerAttackType, int32_t _elemental, bool _isCri,
                                 float _criFactor) {
    (void)_dir;
    (void)_a;
    (void)_dmg;
    (void)_isCri;
    (void)_criFactor;
    const int32_t code = _playerAttackType;
    // Hits during a jump or after death score nothing and make no sound.
    if (state == CharacterState::Jump || !living) return;
    if (BattleEvents::Paused()) return;
    if (const PlayerStatus* hero = PlayerStatus::instance; hero && !hero->living) return;
    // Type 6 counts only while canDamagedBallRemain allows it; each counted hit starts the
    // coroutine for that remaining damage.
    if (code == 6) {
        if (!canDamagedBallRemain) return;
        StartCoroutine(MagicBallRemainCoroutine());
    }
    if (SoundManager* sound = SoundManager::instance) {
        if (_elemental >= 1 && _elemental <= 4)
            sound->PlayElemental(_elemental - 1);
        else if (_elemental == 0)
            sound->PlayEnemyDamaged();
    }
    int32_t points = 1;
    if (code == 1) {
        points = 3;
    } else if (code == 0) {
        const int32_t attackClass =
            PlayerInfo::instance ? PlayerInfo::instance->Record().playerAttackType : 1;
        // Without a player record the class counts as 1, so the hit is worth 1 point.
        points = attackClass == 1 || attackClass == 2 ? 1 : 2;
    }
    damagedCnt += points;
    maxDamagedCnt += points;
    if (damagedCnt > 5) {
        // Points beyond the sixth carry over: 5 plus a hit worth 3 makes 8, which pays one drop
        // and leaves 2. No hit is worth more than 3, so one drop per hit is enough.
        damagedCnt -= 6;
        const engine::Vector3 at = transform()->position();
        DropEncountGold(at.x, at.y, at.z);
        // Counting from zero, drops fall as the total passes 6, 12, 18, 24 and 30, so the fifth
        // drop ends the encounter.
        if (maxDamagedCnt > 29) EndTime();
    }
    HitEffect(code, _elemental);
}

void EncountEnemyStatus::DropEncountGold(float x, float y, float z) {
    if (SoundManager* sound = SoundManager::instance) sound->PlayDropGold();
    BattleStage* game = Game();
    if (!goldPrefab) return;
    // The enemy's own room comes first, then the battle's current one; with neither, the gold has
    // no parent.
    const StageInfo* room = stageInfo ? stageInfo.get() : (game ? game->currentStageInfo.get() : nullptr);
    engine::Transform* parent = room && room->monsterParent ? room->monsterParent->transform() : nullptr;
    const float u = engine::Random::Range(-1.0f, 1.0f);
    const float v = engine::Random::Range(-1.0f, 1.0f);
    engine::GameObject* made = engine::Instantiate(*goldPrefab, engine::Vector3(x + u, y + 0.5f, z + v),
                                                   engine::Quaternion::identity, parent);
    ExpBall* gold = made ? made->GetComponent<ExpBall>() : nullptr;
    if (!gold) return;
    tempGold = gold;
    gold->isUsed = true;
    // Worth 90 from stage 50 on, and 60 before that or without a battle.
    const int32_t value = game && game->currentStage >= 50 ? 90 : 60;
    gold->InitExpBall(value, 0, 0);
    gold->PlayDropItemAnim();
}

engine::Routine EncountEnemyStatus::DeadCoroutine() {
    BattleStage* game = Game();
    StageInfo* room = stageInfo ? stageInfo.get() : (game ? game->currentStageInfo.get() : nullptr);
    // The room hears of the death before the animation and the wait, while the clear check below
    // comes only after them.
    if (room) room->OnEnemyDeath(*this);
    if (enemyController) enemyController->PlayDieAnimation();
    co_await engine::WaitForSeconds{0.5f};
    if (enemyController) enemyController->DeadEnemyAfterAni();
    // Looked up again because the battle may have changed or gone during the half second.
    game = Game();
    if (game) {
        game->expBallCount = 0;
        game->IsClearStage();
    }
    if (deathSmokeEffect) {
        const engine::Vector3 at = transform()->position();
        engine::Instantiate(*deathSmokeEffect, engine::Vector3(at.x, 0.3f, at.z),
                            engine::Quaternion::identity);
    }
    gameObject()->SetActive(false);
}

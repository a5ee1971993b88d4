/*
 * Keeps the current room's enemy list for the battle, picks the next target of a bounced shot and
 * adds gold to the run's goods. The list methods all work through `currentStageInfo` and return
 * early without a room, so callers must handle null or -1. Places in the list are plain indices,
 * good only until the list changes. The virtual methods at the end are neutral defaults: a mode
 * overrides those it needs, and the others do nothing or return 0.
 */
#include "game/battle_core/battle_stage.h"

#include "engine/core/game_object.h"
#include "engine/core/transform.h"
#include "engine/physics/collider.h"
#include "engine/physics/physics.h"
#include "engine/physics/raycast_hit.h"
#include "game/account/record/stat_math.h"
#include "game/battle_core/battle_enemy.h"

void BattleStage::AddMonster(BattleEnemy* _enemy) {
    StageInfo* room = currentStageInfo.get();
    if (!room || !_enemy) return;
    // A refused enemy leaves here, so it neither raises the living count nor reaches the hook. The
    // count is raised before the hook, which therefore sees the new total.
    if (!room->AddEnemy(_enemy)) return;
    if (_enemy->living) ++room->livingEnemyCount;
    OnMonsterAdded(*_enemy);
}

std::vector<engine::Ref<BattleEnemy>>* BattleStage::GetCurrentStageEnemyList() {
    StageInfo* room = currentStageInfo.get();
    if (!room) return nullptr;
    // Every call renumbers the entries; empty slots are skipped but still use up an index, so
    // `enemyListIdx` matches the vector position.
    for (size_t i = 0; i < room->enemyList.size(); ++i) {
        if (room->enemyList[i]) room->enemyList[i]->enemyListIdx = static_cast<int32_t>(i);
    }
    return &room->enemyList;
}

int32_t BattleStage::GetEnemyListIdx(const BattleEnemy* _target) const {
    const StageInfo* room = currentStageInfo.get();
    if (!room || !_target) return -1;
    for (size_t i = 0; i < room->enemyList.size(); ++i) {
        if (room->enemyList[i].get() == _target) return static_cast<int32_t>(i);
    }
    return -1;
}

int32_t BattleStage::GetMinDistanceEnemy(const BattleEnemy* _target) const {
    const StageInfo* room = currentStageInfo.get();
    if (!room || !_target) return -1;
    const engine::Vector3 from = _target->transform()->position();
    auto candidate = [&](const engine::Ref<BattleEnemy>& e) {
        return e && e.get() != _target && e->living && e->gameObject()->activeInHierarchy();
    };
    // The first pass wants a clear line: the first collider the ray meets must be tagged Enemy.
    // Distances stay squared, so with a reach of 49 an enemy 7 units away (49) passes and one 8
    // away (64) does not. On a tie the lower index wins.
    int32_t best = -1;
    float bestDistance = 100000000.0f;
    for (size_t i = 0; i < room->enemyList.size(); ++i) {
        const auto& e = room->enemyList[i];
        if (!candidate(e)) continue;
        const engine::Vector3 offset = e->transform()->position() - from;
        const float distance = offset.sqrMagnitude();
        engine::RaycastHit hit;
        const engine::Vector3 direction = engine::Vector3(offset.x, 0.5f, offset.z).normalized();
        if (engine::Physics::Raycast(from, direction, hit, 100.0f, 0x80300) && hit.collider &&
            hit.collider->CompareTag("Enemy") && distance <= reflectDis && distance < bestDistance) {
            best = static_cast<int32_t>(i);
            bestDistance = distance;
        }
    }
    if (best != -1) return best;
    // No enemy was in sight, so the second pass drops the ray and keeps only the reach test.
    bestDistance = 1000000.0f;
    for (size_t i = 0; i < room->enemyList.size(); ++i) {
        const auto& e = room->enemyList[i];
        if (!candidate(e)) continue;
        const float distance = (e->transform()->position() - from).sqrMagnitude();
        if (distance <= reflectDis && distance < bestDistance) {
            best = static_cast<int32_t>(i);
            bestDistance = distance;
        }
    }
    return best;
}

void BattleStage::AddTempGold(int32_t _value) {
    // The sum is made in 64 bits so it cannot wrap before the clamp: 2147483600 + 100 ends at
    // 2147483647.
    tempAcquiredGoods[9] = stat_math::ClampToInt32(static_cast<int64_t>(tempAcquiredGoods[9]) + _value);
}

void BattleStage::DropExp(const engine::Vector3&, bool, bool) {}
void BattleStage::DropItem(const engine::Vector3&) {}
void BattleStage::DropHeart(const engine::Vector3&) {}
void BattleStage::IsClearStage() {}
int32_t BattleStage::GetSummonEnemyDamage() {
    return 0;
}
int32_t BattleStage::GetSummonEnemyHp() {
    return 0;
}
void BattleStage::UpdateSplitBossHpBar() {}
void BattleStage::AcquireUserGoldAndExp(int32_t, int32_t) {}
void BattleStage::PlayerLevelUp() {}
void BattleStage::StartItemAcquireEffect(int32_t, int32_t, int32_t) {}
void BattleStage::EndGame(bool) {}
void BattleStage::OnRubyResurrectionPanel() {}
void BattleStage::PlayResurrectionEffect() {}
void BattleStage::OnMonsterAdded(BattleEnemy&) {}

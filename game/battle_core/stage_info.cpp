/*
 * Keeps a room's enemy list and its living count. The two are separate: AddEnemy leaves
 * livingEnemyCount alone, and HasLivingEnemy reads the enemies' own flags, not the count.
 */
#include "game/battle_core/stage_info.h"

#include <algorithm>

#include "game/battle_core/battle_enemy.h"

bool StageInfo::AddEnemy(BattleEnemy* enemy) {
    if (!enemy) return false;
    for (const auto& listed : enemyList) {
        if (listed.get() == enemy) return false;
    }
    enemyList.emplace_back(enemy);
    enemy->stageInfo = this;
    return true;
}

void StageInfo::OnEnemyDeath(BattleEnemy& enemy) {
    livingEnemyCount = std::max(0, livingEnemyCount - 1);
}

bool StageInfo::HasLivingEnemy() const {
    // Empty references are skipped, and an empty list gives false.
    return std::any_of(enemyList.begin(), enemyList.end(),
                       [](const engine::Ref<BattleEnemy>& e) { return e && e->living; });
}

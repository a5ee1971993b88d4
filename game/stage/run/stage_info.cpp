/*
 * Keeps a stage's enemy list, with a link back from an added enemy, and tells whether one still
 * lives.
 */
#include "game/stage/run/stage_info.h"

#include <algorithm>

#include "game/enemies/framework/enemy_status.h"

bool StageInfo::AddEnemy(EnemyStatus* enemy) {
    if (!enemy) return false;
    for (const auto& listed : enemyList) {
        if (listed.get() == enemy) return false;
    }
    enemyList.emplace_back(enemy);
    enemy->stageInfo = this;
    return true;
}

void StageInfo::OnEnemyDeath(EnemyStatus& enemy) {
    // Stops at 0, so a death beyond the count cannot make it negative.
    livingEnemyCount = std::max(0, livingEnemyCount - 1);
}

// Reads the enemies' own `living` flags, not `livingEnemyCount`; an empty list gives false.
bool StageInfo::HasLivingEnemy() const {
    return std::any_of(enemyList.begin(), enemyList.end(),
                       [](const engine::Ref<EnemyStatus>& e) { return e && e->living; });
}

/*
 * Answers the raid status's questions from the controller's flags and passes counted hits on to a
 * running rage. Without a controller the questions answer false and no rage is lowered.
 */
#include "game/enemies/raid/tiger_boss_status.h"

#include <cstdint>

#include "game/enemies/raid/tiger_boss_controller.h"
#include "game/enemies/raid/tiger_boss_rules.h"

bool TigerBossStatus::UltimateRunning() const {
    const TigerBossController* boss = tigerBossController.get();
    return boss && !boss->isEndUltimate;
}

bool TigerBossStatus::InPassiveArea() const {
    const TigerBossController* boss = tigerBossController.get();
    return boss && boss->isInPassiveArea;
}

int64_t TigerBossStatus::Counted(int64_t value) const {
    // A stunned boss takes more.
    const TigerBossController* boss = tigerBossController.get();
    // Either stun flag is enough to raise the hit.
    if (!stunned && !(boss && boss->isStun)) return value;
    const double more = static_cast<double>(value) * 1.3;
    // 100 becomes 130; the limit is tested before the cast, so a raised hit fits 32 bits.
    return more >= static_cast<double>(INT32_MAX) ? INT32_MAX : static_cast<int64_t>(more);
}

void TigerBossStatus::AfterCounted(int32_t attackCode, int32_t attackType) {
    // A running rage.
    TigerBossController* boss = tigerBossController.get();
    if (boss && boss->isRange) boss->UpdateRageCnt(tiger_rules::RageDrop(attackCode, attackType));
}

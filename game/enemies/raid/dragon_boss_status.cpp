/*
 * Answers the raid status's questions from the linked dragon; with no dragon both are false, so no
 * ultimate refuses hits.
 */
#include "game/enemies/raid/dragon_boss_status.h"

#include "game/enemies/raid/dragon_boss_controller.h"

bool DragonBossStatus::UltimateRunning() const {
    const DragonBossController* boss = dragonBossController.get();
    return boss && !boss->isEndUltimate;
}

bool DragonBossStatus::InPassiveArea() const {
    const DragonBossController* boss = dragonBossController.get();
    return boss && boss->isInPassiveArea;
}

#include "game/items/mastery_manager.h"

void MasteryManager::CanLevelUpMastery(int32_t masteryType) {
    lastMasteryCheck = masteryType;
}

void MasteryManager::ExitSelectMasteryPanel() {
    ++closeCount;
    if (selectMasteryPanel) selectMasteryPanel->Close();
}

#include "game/items/mastery_manager.h"

void MasteryManager::ExitSelectMasteryPanel() {
    ++closeCount;
    if (selectMasteryPanel) selectMasteryPanel->Close();
}

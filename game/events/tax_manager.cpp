#include "game/events/tax_manager.h"

void TaxManager::End_Success() {
    isCollected = true;
    if (rewardPanel) rewardPanel->SetActive(true);
    if (redHighlight) redHighlight->SetActive(false);
}

void TaxManager::OpenPanel() {
    if (taxPanel) taxPanel->Open();
}

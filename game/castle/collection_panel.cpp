#include "game/castle/collection_panel.h"

void CollectionPanel::CloseMonsterPanel() {
    if (monsterPanel) monsterPanel->Close();
}

void CollectionPanel::CloseEquipmentPanel() {
    if (equipmentPanel) equipmentPanel->Close();
}

void CollectionPanel::CloseCollectionPanel() {
    if (collectionPanel) collectionPanel->Close();
}

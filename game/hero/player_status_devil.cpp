#include "game/account/record/player_info.h"
#include "game/hero/player_status.h"
#include "game/stage/in_game_save_manager.h"

void PlayerStatus::UpdateDevilCount() {
    ++devilCount;
    if (InGameSaveManager::instance) InGameSaveManager::instance->SaveDailCount();
    // Slot 20 is the max HP; its in-run percentage carries the bargains.
    if (PlayerStatusInfo* hp = StatSlot(20)) hp->statusRandomP -= 20;
}

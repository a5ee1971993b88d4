/*
 * Forwards two cut-scene signals to the current battle manager and drops them when there is none.
 */
#include "game/pvp/battle/pvp_time_line.h"

#include "game/pvp/battle/pvp_game_manager.h"

void PvpTimeLine::OnStartUI() {
    if (PvpGameManager* manager = PvpGameManager::Current()) manager->OnStartUI();
}

void PvpTimeLine::EndTimeLine() {
    if (PvpGameManager* manager = PvpGameManager::Current()) manager->EndTimeLine();
}

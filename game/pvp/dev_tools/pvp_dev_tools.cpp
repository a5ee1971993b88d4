/*
 * Acts on the running battle through the current manager; without a battle, or without an opponent
 * record to queue on, a button press does nothing.
 */
#include "game/pvp/dev_tools/pvp_dev_tools.h"

#include "game/pvp/battle/pvp_game_manager.h"
#include "game/pvp/battle/pvp_player_info.h"

void PvpDevTools::TESTDRAW() {
    if (PvpGameManager* manager = PvpGameManager::Current()) manager->EndGame(2);
}

void PvpDevTools::TOUCHENEMYSUMMON(int32_t heroIdx) {
    PvpGameManager* manager = PvpGameManager::Current();
    if (manager && manager->otherPlayerInfo) manager->otherPlayerInfo->summonQueue.push_back(heroIdx);
}

void PvpDevTools::AAAAAAAAAAAAAAA(int32_t heroIdx) {
    TOUCHENEMYSUMMON(heroIdx);
}

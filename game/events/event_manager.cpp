#include "game/events/event_manager.h"

void Event_Manager::ReturnDrawAdsCallback(const std::string& code) {
    lastDrawAdsCode = code;
    isDrawAdsUsed = true;
}

void Event_Manager::ReturnBingoAdsCallback(const std::string& code) {
    lastBingoAdsCode = code;
    if (code == "OK") ++bingoTokens;
}

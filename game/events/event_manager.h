#pragma once

#include <cstdint>
#include <string>

#include "engine/core/behaviour.h"

// The lobby's events screen: the event draw and the bingo, as far as their advertisement answers go.
class Event_Manager : public engine::Behaviour {
public:
    // The answers of the last advertisement draw and bingo advertisement ("" before any).
    std::string lastDrawAdsCode;
    std::string lastBingoAdsCode;
    bool isDrawAdsUsed = false;
    int32_t bingoTokens = 0;

    // "OK" marks the day's advertisement draw as used; any other code marks it used too.
    void ReturnDrawAdsCallback(const std::string& code);
    // "OK" marks the advertisement mission done and adds one bingo token.
    void ReturnBingoAdsCallback(const std::string& code);
};

#pragma once

#include <cstdint>
#include <string>

#include "game/backend_api/records/box_draw_reply.h"
#include "game/foundation/hooks/hook.h"

class ServerFunction;

// The screens an advertisement reward redraws after the backend confirmed it. Each owner sets its hook
// when it is created and clears it when destroyed; a screen that is absent is not redrawn.
struct AdsRewardHooks {
    // The mission screen re-evaluates its daily and weekly red dots.
    inline static Hook<void()> missionCheck;
    // The revive: the run is no longer ending and plays on (the stage's mode holder); the hero stands
    // again, paid for (the hero's stat component).
    inline static Hook<void()> reviveRun;
    inline static Hook<void()> reviveHero;
    // The tax screen shows the collection (the lobby root).
    inline static Hook<void()> taxCollected;
    // A boosted tax claim the backend refused: the tax screen takes claims again (the lobby root).
    inline static Hook<void()> taxFailed;
    // The room's roulette box spins (true) or closes with its error panel (false) (the stage's mode
    // holder).
    inline static Hook<void(bool ok)> rubyBoxAnswer;
    // The shop stamps a box watched by advertisement and shows what it drew (the lobby root).
    inline static Hook<void(int32_t type, const BoxDrawReply& drawn)> shopAdsEnds;
    // The events screen takes the answer of the advertisement draw and bingo (the lobby root).
    inline static Hook<void(const std::string& code)> drawAdsAnswer;
    inline static Hook<void(const std::string& code)> bingoAdsAnswer;
};

// Asks the backend for the reward of an advertisement kind (AdsManager's kinds) and applies its
// answer: the record's counters, the notices and the screens above. Nothing without a service.
void GrantAdsReward(ServerFunction* server, int32_t kind);

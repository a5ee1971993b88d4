#pragma once

#include <cstdint>

#include "engine/core/behaviour.h"

// The captain figure's touch zones and the hero voice channel. Only what the hero page calls is here so
// far, recording the calls; the figure's touch reactions and the voices come with the captain figure.
class LobbyHeroSpineManager : public engine::Behaviour {
public:
    int32_t touchPosType = -1, touchPosHero = -1, touchPosSkin = -1;
    int32_t summonVoiceHero = -1;
    bool summonVoicePlaying = false;

    // The touch zones of the captain: type 0 for a base hero, 1 for a skin.
    void SetHeroTouchPos(int32_t type, int32_t hero, int32_t skin) {
        touchPosType = type;
        touchPosHero = hero;
        touchPosSkin = skin;
    }
    void SetHeroSummonVoice(int32_t hero) { summonVoiceHero = hero; }
    void PlaySummonVoice() { summonVoicePlaying = summonVoiceHero >= 0; }
    void StopSummonVoice() { summonVoicePlaying = false; }
};

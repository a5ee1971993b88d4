#pragma once

#include <cstdint>
#include <string>

// One row of "PVP_Character_Info": a hero's PvP base numbers, keyed by row (= hero index).
struct PvpHeroInfo {
    int32_t heroIdx = 0;
    int32_t heroBaseAtk = 0;    // "Character_Attack"
    int32_t heroBaseHp = 0;     // "Character_Hp"
    int32_t heroMaxMana = 0;    // "Mana_Cost": the active counter's maximum
    int32_t heroStartMana = 0;  // "Mana_Base": its start value
    std::string heroActiveDetail;
};

#pragma once

#include <array>
#include <cstdint>

// The plaza hero profile: what the local player's plaza avatar shows and sends to the other players
// (the 28 ints and 7 floats in field order, then the three equipment arrays).
struct SquareHeroInfo {
    int32_t attack = 0;
    int32_t hp = 0;
    int32_t moveSpeed = 7;
    int32_t evasionRate = 0;
    int32_t criticalRate = 0;
    int32_t criticalDamage = 0;
    int32_t headShotRate = 0;
    int32_t vampireRate = 0;
    int32_t ultimateMaxCnt = 0;
    int32_t ultimateDamage = 0;
    int32_t hpRecovery = 0;
    int32_t potionRecovery = 0;
    int32_t meleeAddAttack = 0;
    int32_t rangeAddAttack = 0;
    int32_t normalAddAttack = 0;
    int32_t bossAddAttack = 0;
    int32_t meleeAddDef = 0;
    int32_t rangeAddDef = 0;
    int32_t normalAddDef = 0;
    int32_t bossAddDef = 0;
    int32_t trapAddDef = 0;
    int32_t itemRate = 0;
    int32_t goldRate = 0;
    int32_t expRate = 0;
    int32_t heroIdx = 0;
    int32_t skinIdx = 0;
    int32_t heroLevel = 0;
    int32_t heroStar = 0;
    std::array<int32_t, 6> equipItemType{};
    std::array<int32_t, 6> equipItemGrade{};
    std::array<int32_t, 6> equipItemLevel{};
    float attackSpeed = 0.0f;
    float ultimateDamageFactor = 0.0f;
    float ultimateCool = 0.0f;
    float fireAttack = 0.0f;
    float iceAttack = 0.0f;
    float poisionAttack = 0.0f;
    float elecAttack = 0.0f;

    bool operator==(const SquareHeroInfo&) const = default;
};

#pragma once

#include <array>
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

// The PvP battle's fixed numbers, kept apart from the scene so that they read as their tables: the tier
// of a rating, the opponent's combat powers by the player's rating band, a hero's base attack and health
// on a side, the star factors, the round gold and the round clock.
namespace pvp_rules {

inline constexpr int32_t kDevilBuffCount = 17;
inline constexpr int32_t kLastRound = 30;
inline constexpr int32_t kCastleHp = 50000;
inline constexpr int32_t kCastleHpBuff16 = 60000;

using DevilBuffs = std::array<int32_t, kDevilBuffCount>;

// The number of the tier bounds 1100 ... 2800 that the rating reaches: 0 to 14.
int32_t TierOf(int32_t rating);

// The combat power of one of the opponent's heroes, by the player's own rating and the hero's grade.
// `combat` is the opponent's stored combat power when the opponent owns the hero, absent otherwise.
int32_t OpponentCombatPower(int32_t rating, int32_t grade, std::optional<int32_t> combat);

// The player's own combat power of a hero: the stored one when it is 1 or more, else 0.
inline int32_t PlayerCombatPower(int32_t heroCombat) {
    return heroCombat >= 1 ? heroCombat : 0;
}

// The opponent's roster as a side record holds it: skin, colour variant and combat power per hero index.
struct OpponentRoster {
    std::vector<int32_t> skins;
    std::vector<int32_t> chromas;
    std::vector<int32_t> combatPowers;
};

// Builds the roster from the reply's parallel arrays (`heroNumbers` count heroes from 1, in increasing
// order). Arrays of unequal length are read only as far as all four reach.
OpponentRoster BuildOpponentRoster(int32_t rating, const std::vector<int32_t>& heroGrades,
                                   const std::vector<int32_t>& heroNumbers, const std::vector<int32_t>& skins,
                                   const std::vector<int32_t>& chromas, const std::vector<int32_t>& combats,
                                   int32_t skinRowCount, int32_t chromaRowCount);

// A hero's base attack or health before buffs: (cp / D + 1) x base, rounded half to even, with D by
// grade (5000, 6000, 7000, 8000 for grades 3 to 6); any other grade gives cp itself.
int32_t ScaledBase(int32_t combatPower, int32_t base, int32_t grade);

// The side's base attack and health of a hero with the devil buffs applied.
int32_t BaseAttack(int32_t combatPower, int32_t base, int32_t grade, int32_t attackType,
                   const DevilBuffs& buffs);
int32_t BaseHp(int32_t combatPower, int32_t base, int32_t grade, int32_t attackType, const DevilBuffs& buffs);

// The star factors of attack (1, 1.4, 1.8) and health (1, 1.5, 2), truncated; absent for another star.
std::optional<int32_t> StarAttack(int32_t value, int32_t star);
std::optional<int32_t> StarHp(int32_t value, int32_t star);

// A single-precision amount converted to an integer toward zero (damage and heal amounts).
int32_t Truncate(float value);

// Gold paid to a side at a round tick.
inline int32_t RoundGold(int32_t level, bool holdsBuff11) {
    return level * 50 + (holdsBuff11 ? 55 : 25);
}

// The castle's full health: 60000 with devil buff 16, else 50000.
inline int32_t CastleMaxHp(bool holdsBuff16) {
    return holdsBuff16 ? kCastleHpBuff16 : kCastleHp;
}

// Whether the clock ticks: 7 s per round up to round 15, 10 s per round up to round 30.
bool IsRoundTick(int32_t currentRound, float currentTime);
// The round timer bar's width (0.142, not 1/7, for the short rounds).
float TimerBarWidth(int32_t currentRound, float currentTime);
// "ROUND 16 / 30".
std::string RoundText(int32_t round);

}  // namespace pvp_rules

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

// ---- the battle economy ----

inline constexpr int32_t kMaxLevel = 5;
inline constexpr int32_t kStartGold = 100;
inline constexpr int32_t kRerollGold = 50;
inline constexpr int32_t kSkillGold = 100;
inline constexpr int32_t kMaxUpgrade = 5;

// The player's six draw tables in percent: a hero of grade 3, 4, 5, 6, or a battle skill.
using DrawTable = std::array<float, 5>;
extern const std::array<DrawTable, 6> kPlayerDrawTables;
// The AI's six draw tables: cumulative thresholds for grades 3, 4, 5, 6 (no battle skills).
using AiDrawTable = std::array<float, 4>;
extern const std::array<AiDrawTable, 6> kAiDrawTables;

// The draw table a side uses: level - 1, or level with devil buff 13 (level 1 to 5).
int32_t DrawTableIndex(int32_t level, bool holdsBuff13);
// The running sums of a table.
DrawTable RunningSums(const DrawTable& table);
// The outcome of a uniform draw r in [0, 100] against the running sums: grade 3 to 6, or 0 for a skill.
int32_t DrawOutcome(const DrawTable& sums, float r);
// A table entry as its label shows it: shortest decimal form and "%".
std::string PercentLabel(float value);

// The price of a hero of `grade` at star count `star` (any other grade: 10000).
int32_t SummonGold(int32_t grade, int32_t star);
// The single price of a grade (50, 70, 100, 150; 0 for another grade): the AI's prices are this and
// twice this for a pair, times the star count.
int32_t GradeGold(int32_t grade);
// The level-up price from `level` to the next: 200, 300, 400, 500.
inline int32_t LevelUpGold(int32_t level) {
    return level * 100 + 100;
}
// The price of raising an attack type to upgrade level `n` (1 to 5): n x 50, or n x 25 with buff 14.
inline int32_t UpgradeGold(int32_t n, bool holdsBuff14) {
    return n * (holdsBuff14 ? 25 : 50);
}

// Whether the clock ticks: 7 s per round up to round 15, 10 s per round up to round 30.
bool IsRoundTick(int32_t currentRound, float currentTime);
// The round timer bar's width (0.142, not 1/7, for the short rounds).
float TimerBarWidth(int32_t currentRound, float currentTime);
// "ROUND 16 / 30".
std::string RoundText(int32_t round);

}  // namespace pvp_rules

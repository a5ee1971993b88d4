/*
 * Turns ratings, grades, buffs and round times into the numbers a PvP battle runs on. The
 * functions keep no state: every result depends on the arguments and two constant tables.
 * BuildOpponentRoster gives each hero a combat power through OpponentCombatPower; BaseAttack and
 * BaseHp then scale a hero's base value by that power before the buffs, and the star functions
 * multiply a value for stars. For draws, DrawTableIndex picks a row, RunningSums accumulates it
 * and DrawOutcome reads it.
 */
#include "game/pvp/battle/pvp_rules.h"

#include <algorithm>
#include <cmath>
#include <cstdio>

#include "engine/math/mathf.h"

namespace pvp_rules {

namespace {

// The bonus of the top rating bands by grade (2400 and above).
int32_t HighBandBonus(int32_t rating, int32_t grade) {
    if (grade == 3 || grade == 4) return 500;
    if (grade == 5 && rating >= 2700) return 1000;
    if (grade == 6 && rating >= 3000) return 1500;
    return 0;
}

}  // namespace

// Each rating band has its own rule. For a grade 3 hero, a stored 5000 gives 0 at rating 1200,
// 2000 at 1500, 4000 at 1800, 5000 at 2200 and 5500 at 2400.
int32_t OpponentCombatPower(int32_t rating, int32_t grade, std::optional<int32_t> combat) {
    // The lowest band ignores ownership. The negative power weakens the hero: at grade 3,
    // ScaledBase gets the factor -1000 / 5000 + 1 = 0.8.
    if (rating < 1000) return -1000;
    if (!combat) return rating < 2400 ? 0 : HighBandBonus(rating, grade);
    const int32_t c = *combat;
    if (rating < 1400) return 0;
    if (rating < 1600) return std::min(c, 2000);
    if (rating < 2000) return std::min(c, 4000);
    if (rating < 2400) return std::max(c, 0);
    // The sum is made in 64 bits and clamped, because a stored power near the 32-bit limit plus a
    // bonus would overflow.
    const int64_t sum = static_cast<int64_t>(c) + HighBandBonus(rating, grade);
    return static_cast<int32_t>(std::clamp<int64_t>(sum, INT32_MIN, INT32_MAX));
}

OpponentRoster BuildOpponentRoster(int32_t rating, const std::vector<int32_t>& heroGrades,
                                   const std::vector<int32_t>& heroNumbers, const std::vector<int32_t>& skins,
                                   const std::vector<int32_t>& chromas, const std::vector<int32_t>& combats,
                                   int32_t skinRowCount, int32_t chromaRowCount) {
    const size_t count = heroGrades.size();
    OpponentRoster roster{std::vector<int32_t>(count, -1), std::vector<int32_t>(count, -1),
                          std::vector<int32_t>(count, 0)};
    const size_t listed = std::min({heroNumbers.size(), skins.size(), chromas.size(), combats.size()});
    size_t j = 0;
    for (size_t k = 0; k < count; ++k) {
        const int32_t grade = heroGrades[k];
        // The two lists are merged in one pass, and j moves only on a match. With heroNumbers {1,
        // 3}, indices 0 and 2 are owned and index 1 is not. A repeated or unordered number would
        // hold j back and leave all later heroes unowned.
        if (j < listed && heroNumbers[j] == static_cast<int32_t>(k) + 1) {
            // A stored 0 (or below) means none; a number beyond the table is none as well.
            roster.skins[k] = (skins[j] >= 1 && skins[j] <= skinRowCount) ? skins[j] - 1 : -1;
            roster.chromas[k] = (chromas[j] >= 1 && chromas[j] <= chromaRowCount) ? chromas[j] - 1 : -1;
            roster.combatPowers[k] = OpponentCombatPower(rating, grade, combats[j]);
            ++j;
        } else {
            roster.combatPowers[k] = OpponentCombatPower(rating, grade, std::nullopt);
        }
    }
    return roster;
}

// Power 2500 with base 1000 at grade 3 gives (2500 / 5000 + 1) x 1000 = 1500.
int32_t ScaledBase(int32_t combatPower, int32_t base, int32_t grade) {
    float divisor = 0.0f;
    switch (grade) {
        case 3:
            divisor = 5000.0f;
            break;
        case 4:
            divisor = 6000.0f;
            break;
        case 5:
            divisor = 7000.0f;
            break;
        case 6:
            divisor = 8000.0f;
            break;
        default:
            return combatPower;
    }
    const float factor = static_cast<float>(combatPower) / divisor + 1.0f;
    const float value = factor * static_cast<float>(base);
    return engine::Mathf::RoundToInt(value);
}

namespace {

int32_t Scale(int32_t value, float factor) {
    const float product = factor * static_cast<float>(value);
    return engine::Mathf::RoundToInt(product);
}

bool Holds(const DevilBuffs& buffs, int32_t id) {
    return id >= 0 && id < kDevilBuffCount && buffs[static_cast<size_t>(id)] > 0;
}

int32_t GradeThreeBuff(int32_t value, int32_t grade, const DevilBuffs& buffs) {
    return (grade == 3 && Holds(buffs, 8)) ? Scale(value, 1.2f) : value;
}

}  // namespace

int32_t BaseAttack(int32_t combatPower, int32_t base, int32_t grade, int32_t attackType,
                   const DevilBuffs& buffs) {
    const int32_t v = GradeThreeBuff(ScaledBase(combatPower, base, grade), grade, buffs);
    // Buff 0 wins over the type buffs, so they never multiply together. The grade 3 buff does
    // stack, with rounding after each step: 1000 becomes 1200 with buff 8, then 1440 with buff 0.
    if (Holds(buffs, 0)) return Scale(v, 1.2f);
    if (attackType >= 1 && attackType <= 3 && Holds(buffs, attackType)) return Scale(v, 1.3f);
    return v;
}

int32_t BaseHp(int32_t combatPower, int32_t base, int32_t grade, int32_t attackType,
               const DevilBuffs& buffs) {
    const int32_t v = GradeThreeBuff(ScaledBase(combatPower, base, grade), grade, buffs);
    if (Holds(buffs, 4)) return Scale(v, 1.2f);
    // Health uses the same order as attack, shifted by four: types 1 to 3 read buffs 5 to 7.
    if (attackType >= 1 && attackType <= 3 && Holds(buffs, attackType + 4)) return Scale(v, 1.3f);
    return v;
}

namespace {

std::optional<int32_t> StarScaled(int32_t value, int32_t star, float factor2, float factor3) {
    float factor = 1.0f;
    if (star == 2) {
        factor = factor2;
    } else if (star == 3) {
        factor = factor3;
    } else if (star != 1) {
        return std::nullopt;
    }
    // Single precision, truncated toward zero: 1000 x 1.4f is 1400, 712 x 1.4f is 996.
    const float product = static_cast<float>(value) * factor;
    return Truncate(product);
}

}  // namespace

std::optional<int32_t> StarAttack(int32_t value, int32_t star) {
    return StarScaled(value, star, 1.4f, 1.8f);
}

std::optional<int32_t> StarHp(int32_t value, int32_t star) {
    return StarScaled(value, star, 1.5f, 2.0f);
}

bool IsRoundTick(int32_t currentRound, float currentTime) {
    // For rounds up to 15 the 7-second test is met first; the second test matters for rounds 16 to
    // 30. After round 30 neither holds, so the clock no longer ticks.
    return (currentRound <= 15 && currentTime >= 7.0f) ||
           (currentRound <= kLastRound && currentTime >= 10.0f);
}

float TimerBarWidth(int32_t currentRound, float currentTime) {
    // At 7 seconds a short round's bar reaches 7 x 0.142 x 1050 = 1043.7; a long round reaches the
    // full 1050 at 10 seconds.
    const float f = currentRound <= 15 ? 0.142f : 0.1f;
    return currentTime * f * 1050.0f;
}

int32_t Truncate(float value) {
    return engine::Mathf::ToInt32(std::trunc(value));
}

std::string RoundText(int32_t round) {
    return "ROUND " + std::to_string(round) + " / 30";
}

// Each row adds up to 100, which DrawOutcome relies on once the row has gone through RunningSums.
const std::array<DrawTable, 6> kPlayerDrawTables{{
    {60.0f, 38.0f, 1.0f, 0.0f, 1.0f},
    {50.0f, 40.0f, 5.0f, 1.0f, 4.0f},
    {30.0f, 45.0f, 15.0f, 5.0f, 5.0f},
    {25.0f, 35.0f, 20.0f, 10.0f, 10.0f},
    {15.0f, 25.0f, 30.0f, 15.0f, 15.0f},
    {10.0f, 15.0f, 35.0f, 20.0f, 20.0f},
}};

// These rows are already cumulative and must not go through RunningSums: row 1 means 50, 40, 5 and
// 5 percent.
const std::array<AiDrawTable, 6> kAiDrawTables{{
    {60.0f, 98.0f, 100.0f, 0.0f},
    {50.0f, 90.0f, 95.0f, 100.0f},
    {30.0f, 75.0f, 90.0f, 100.0f},
    {25.0f, 60.0f, 80.0f, 100.0f},
    {25.0f, 60.0f, 80.0f, 100.0f},
    {25.0f, 60.0f, 80.0f, 100.0f},
}};

int32_t DrawTableIndex(int32_t level, bool holdsBuff13) {
    // Level 5 uses row 4, or row 5 with the buff; the clamp keeps other levels inside the table.
    return std::clamp(holdsBuff13 ? level : level - 1, 0, 5);
}

DrawTable RunningSums(const DrawTable& table) {
    DrawTable sums{};
    float total = 0.0f;
    for (size_t i = 0; i < table.size(); ++i) {
        total += table[i];
        sums[i] = total;
    }
    return sums;
}

// The comparison is strict, so a draw equal to a sum falls to the next outcome: with sums {50, 90,
// 95, 96, 100}, 50 gives grade 4, and 96 up to 100 gives a skill.
int32_t DrawOutcome(const DrawTable& sums, float r) {
    for (int32_t i = 0; i < 4; ++i) {
        if (r < sums[static_cast<size_t>(i)]) return i + 3;
    }
    return 0;
}

std::string PercentLabel(float value) {
    char text[32];
    std::snprintf(text, sizeof text, "%g", static_cast<double>(value));
    return std::string(text) + "%";
}

int32_t GradeGold(int32_t grade) {
    switch (grade) {
        case 3:
            return 50;
        case 4:
            return 70;
        case 5:
            return 100;
        case 6:
            return 150;
        default:
            return 0;
    }
}

int32_t SummonGold(int32_t grade, int32_t star) {
    const int32_t single = GradeGold(grade);
    // The 10000 for an unknown grade is not multiplied by stars; grade 4 at two stars costs 140.
    return single > 0 ? single * star : 10000;
}

}  // namespace pvp_rules

#pragma once

#include <cstdint>

// One stat of a PvP unit: a base and a percentage applied to it. Bonuses and penalties change the
// percentage, so a timed bonus is taken back by adding the opposite amount.
class PvpHeroStatusInfo {
public:
    int32_t baseValue = 0;
    int32_t skillPer = 0;

    void Init(int32_t base, int32_t per) {
        baseValue = base;
        skillPer = per;
    }
    // (percentage x 0.01) x base in single precision, rounded to the nearest integer, halves to even.
    int32_t GetCalcValue() const;
    // The same product, unrounded.
    float GetCalcValueFloat() const;

    void SetBaseValue(int32_t value) { baseValue = value; }
    void AddBaseValue(int32_t value);
    // base := base x factor, truncated toward zero.
    void MultBaseValue(float factor);
    void SetSkillPer(int32_t value) { skillPer = value; }
    void AddSkillPer(int32_t value);
    void Reset() { Init(0, 0); }
};

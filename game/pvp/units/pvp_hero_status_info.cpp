/*
 * Derives a unit stat from its base and percentage; additions to either part saturate, and the
 * product is formed in single precision before rounding.
 */
#include "game/pvp/units/pvp_hero_status_info.h"

#include <algorithm>

#include "engine/math/mathf.h"
#include "game/pvp/battle/pvp_rules.h"

namespace {

// Adds in 64 bits, so INT32_MAX plus 1 stays at INT32_MAX instead of overflowing.
int32_t ClampedSum(int32_t a, int32_t b) {
    return static_cast<int32_t>(std::clamp<int64_t>(static_cast<int64_t>(a) + b, INT32_MIN, INT32_MAX));
}

}  // namespace

float PvpHeroStatusInfo::GetCalcValueFloat() const {
    const float per = static_cast<float>(skillPer) * 0.01f;
    return per * static_cast<float>(baseValue);
}

// Base 5 at 50 % gives 2.5 and returns 2.
int32_t PvpHeroStatusInfo::GetCalcValue() const {
    return engine::Mathf::RoundToInt(GetCalcValueFloat());
}

void PvpHeroStatusInfo::AddBaseValue(int32_t value) {
    baseValue = ClampedSum(baseValue, value);
}

void PvpHeroStatusInfo::MultBaseValue(float factor) {
    baseValue = pvp_rules::Truncate(static_cast<float>(baseValue) * factor);
}

void PvpHeroStatusInfo::AddSkillPer(int32_t value) {
    skillPer = ClampedSum(skillPer, value);
}

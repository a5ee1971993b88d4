/*
 * Computes the survival run's numbers from the arguments and the constant tables alone, so nothing
 * here keeps state between calls. The stat and experience lookups share one clamped table read.
 * The clock functions turn a counted second into display text, a token or a level, and the spawn
 * functions decide where enemies stand, which type is kept and how a wave is grouped.
 */
#include "game/modes/survival/survival_rules.h"

#include <algorithm>
#include <string>

namespace survival_rules {

int32_t AtLevel(const int32_t* table, size_t size, int32_t level) {
    // An empty table must leave here, because the clamp below would get an upper bound of -1,
    // under its lower bound. With ten entries, level 12 reads entry 9.
    if (size == 0) return 0;
    const size_t i = static_cast<size_t>(std::clamp<int64_t>(level, 0, static_cast<int64_t>(size) - 1));
    return table[i];
}

int32_t EnemyDamage(int32_t level) {
    return AtLevel(kEnemyDamage.data(), kEnemyDamage.size(), level);
}

int32_t EnemyHp(int32_t level) {
    return AtLevel(kEnemyHp.data(), kEnemyHp.size(), level);
}

int32_t RequiredExp(int32_t heroLevel) {
    return AtLevel(kRequiredExpSurvival.data(), kRequiredExpSurvival.size(), heroLevel);
}

std::string ClockText(int32_t seconds) {
    const int32_t s = std::max(0, seconds);
    // 3725 seconds are 62 minutes and 5 seconds, which gives "02 : 05".
    const int32_t minutes = (s / 60) % 60;
    const int32_t rest = s % 60;
    // Written digit by digit into a fixed "mm : ss": no temporary strings to join.
    const char text[] = {
        static_cast<char>('0' + minutes / 10), static_cast<char>('0' + minutes % 10), ' ', ':', ' ',
        static_cast<char>('0' + rest / 10),    static_cast<char>('0' + rest % 10)};
    // The length is passed because the array has no terminating zero.
    return std::string(text, sizeof(text));
}

int32_t TokensEarnedAt(int32_t seconds) {
    return seconds > 0 && seconds % kTokenSeconds == 0 ? 1 : 0;
}

int32_t LevelReachedAt(int32_t seconds) {
    for (size_t i = 0; i < kWaveSeconds.size(); ++i) {
        // Only an exact match counts, 180 giving level 3, so a caller that skips a second can miss
        // its mark.
        if (kWaveSeconds[i] == seconds) return static_cast<int32_t>(i) + 1;
    }
    return 0;
}

engine::Vector3 SpawnPoint(const engine::Vector3& hero, const engine::Vector3& direction, float distance) {
    const engine::Vector3 p = hero + direction * distance;
    // Clamping can shorten the distance: from x 25, ten units along +x gives 35, pulled back to
    // 30.
    return engine::Vector3(std::clamp(p.x, -30.0f, 30.0f), 0.0f, std::clamp(p.z, -30.0f, 30.0f));
}

bool KeepsCharger(int32_t type1Cnt, int32_t gameLevel, bool isWave) {
    return !isWave || type1Cnt != gameLevel;
}

std::vector<std::vector<int32_t>> WaveGroups(int32_t level) {
    std::vector<std::vector<int32_t>> groups;
    switch (level) {
        case 1:
            groups.assign(10, {0});
            break;
        case 2:
            groups.assign(10, {0, 0});
            break;
        case 3:
            groups.assign(10, {0, 1});
            break;
        case 4:
            groups.assign(10, {1, 2});
            break;
        case 5: {
            // Types 0, 1, 2 in turn; a wait after the second enemy and then after every third.
            std::vector<int32_t> group;
            for (int32_t i = 0; i < 30; ++i) {
                group.push_back(i % 3);
                if (i % 3 == 1) {
                    groups.push_back(group);
                    group.clear();
                }
            }
            // The loop ends with i = 29, a lone type 2 after ten closed groups, and this adds it
            // as the eleventh.
            if (!group.empty()) groups.push_back(group);
            break;
        }
        default:
            break;
    }
    return groups;
}

}  // namespace survival_rules

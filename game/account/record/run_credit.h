#pragma once

#include <array>
#include <cstdint>
#include <optional>
#include <vector>

// The counter lists of the missions and achievements in the player record.
enum class MissionCounter { Daily = 0, Weekly = 1, Achieve = 2 };

// What a finished run earned, credited to the player record once the backend has accepted the run.
struct RunCredit {
    int64_t gold = 0;
    int32_t exp = 0;
    // Amount per scroll kind 0 to 8 (0 hero, 1 sword ... 8 necklace); a mode that pays no scroll of a
    // kind leaves it 0.
    std::array<int32_t, 9> scrolls{};
    // False for a run that pays no scrolls at all (the tutorial): the scroll list is left as it is.
    bool paysScrolls = true;
    // Design numbers of the items found, in the order found, and the user item index the backend gave
    // the first of them (none: the reply named no index).
    std::vector<int32_t> foundItems;
    std::optional<int32_t> firstItemIndex;
    // The energy balance the run leaves (the tutorial's grant); none: the energy stays.
    std::optional<int32_t> energy;
    // The experience may have raised the level ("LV", the tutorial): the level-up check runs after the
    // experience is in, as the top bar's count-up shows it.
    bool checkLevel = false;
    // One count on entry `index` of a counter list; entries outside the filled list are not counted.
    struct MissionCount {
        MissionCounter list = MissionCounter::Daily;
        int32_t index = 0;
    };
    // The mission and achievement counts of the run, in order.
    std::vector<MissionCount> missions;
    // The chapter progress the run reached on normal or hell difficulty, kept where it is higher.
    std::optional<int32_t> chapterClear;
    std::optional<int32_t> hellClear;
    // The special tokens the run grants and today's count of them after it.
    struct SpecialTokens {
        int32_t granted = 0;
        int32_t dailyAfter = 0;
    };
    std::optional<SpecialTokens> specialTokens;
};

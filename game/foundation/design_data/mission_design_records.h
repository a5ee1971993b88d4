#pragma once

#include <cstdint>
#include <string>
#include <vector>

// Records of the mission, season pass and tax design data. Plain data, filled by DataManager's loaders
// (the season pass steps by the backend's reply).

// "Daily_Info": a daily mission, keyed by mission index (row position).
struct DailyMissionInfo {
    int32_t dailyMissionIdx = 0;
    std::string dailyMissionName;
    int32_t dailyMissionExp = 0;
    int32_t dailyMissionCondition = 0;
};

// A daily mission point reward box: it opens when the day's points reach requireExp.
struct DailyMissionRewardInfo {
    int32_t dailyMissionRewardIdx = 0;
    int32_t requireExp = 0;
};

// "Weekly_Info": a weekly mission, keyed by mission index (row position).
struct WeeklyMissionInfo {
    int32_t weeklyMissionIdx = 0;
    int32_t weeklyMissionCondition = 0;
    std::string weeklyMissionName;
};

// "Achieve_Info": an achievement, keyed by achievement index (row position).
struct AchieveInfo {
    int32_t achieveIdx = 0;
    std::string achieveName;  // a format with one placeholder: the next target
    int32_t achieveReward = 0;
    int32_t achieveUnit = 0;
};

// One season pass step from the backend, keyed by step index k (from 0).
struct SeasonPassInfo {
    int32_t pass_index = 0;  // k + 1
    int32_t pass_type = 0;
    int32_t pass_amount = 0;
};

// "Tax_Chapter_Info": tax income of one progress step, keyed by "Tax_Stage".
struct TaxChapterInfo {
    int32_t taxIdx = 0;
    int32_t taxGold = 0;
    std::vector<int32_t> scrollCounts;  // 9 amounts by scroll kind 0 to 8
};

// "Tax_Hero_Info": a hero's tax contribution, keyed by hero index (row position).
struct TaxHeroInfo {
    int32_t heroIdx = 0;
    int32_t rewardType = 0;            // 99: a gold bonus in percent
    std::vector<int32_t> rewardCount;  // 2 amounts
};

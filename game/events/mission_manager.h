#pragma once

#include "engine/core/behaviour.h"

// The lobby's mission screen (daily, weekly missions and achievements).
class Mission_Manager : public engine::Behaviour {
public:
    static Mission_Manager* instance;

    bool canReward_achieve = false;
    bool canReward_dailyMission = false;
    bool canReward_weeklyMission = false;

    // Re-evaluates whether an achievement reward is due: an achievement whose progress has reached its
    // rewarded progress plus its unit.
    void CanRewardAchieve();
    // Whether a daily (weekly) mission has reached its condition, or a reward step of the daily points
    // is reached and not taken.
    void CanRewardDailyMission();
    void CanRewardWeeklyMission();

protected:
    void Awake() override;
    void OnDestroy() override;
};

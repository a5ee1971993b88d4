#include "game/events/mission_manager.h"

#include <cstdint>

#include "engine/core/game_object.h"
#include "engine/core/instance_slot.h"
#include "engine/core/object.h"
#include "game/account/record/player_info.h"
#include "game/account/record/record_screen_hooks.h"
#include "game/backend_api/ads_reward_grant.h"
#include "game/foundation/design_data/data_manager.h"

Mission_Manager* Mission_Manager::instance = nullptr;

void Mission_Manager::Awake() {
    if (!engine::ClaimInstance(instance, this)) return;
    AdsRewardHooks::missionCheck.Set(this, [this] {
        CanRewardDailyMission();
        CanRewardWeeklyMission();
    });
    RecordScreenHooks::canRewardAchieve.Set(this, [this] { CanRewardAchieve(); });
}

void Mission_Manager::OnDestroy() {
    engine::ReleaseInstance(instance, this);
    AdsRewardHooks::missionCheck.Clear(this);
    RecordScreenHooks::canRewardAchieve.Clear(this);
}

void Mission_Manager::CanRewardAchieve() {
    canReward_achieve = false;
    const PlayerInfo* record = PlayerInfo::instance;
    const DataManager* store = DataManager::instance;
    if (!record || !store) return;
    const size_t count = std::min(record->userAchieveInfo.size(), record->userAchieveRewardInfo.size());
    for (size_t i = 0; i < count; ++i) {
        const auto found = store->achieveInfo.find(static_cast<int32_t>(i));
        if (found == store->achieveInfo.end()) continue;
        const int64_t target =
            static_cast<int64_t>(record->userAchieveRewardInfo[i]) + found->second.achieveUnit;
        if (record->userAchieveInfo[i] >= target) {
            canReward_achieve = true;
            return;
        }
    }
}

void Mission_Manager::CanRewardDailyMission() {
    canReward_dailyMission = false;
    const PlayerInfo* record = PlayerInfo::instance;
    const DataManager* store = DataManager::instance;
    if (!record || !store) return;
    for (size_t i = 0; i < record->userDailyMissionInfo.size(); ++i) {
        const auto found = store->dailyMissionInfo.find(static_cast<int32_t>(i));
        if (found != store->dailyMissionInfo.end() && found->second.dailyMissionCondition > 0 &&
            record->userDailyMissionInfo[i] >= found->second.dailyMissionCondition) {
            canReward_dailyMission = true;
            return;
        }
    }
    for (size_t k = 0; k < record->userDailyMissionRewardInfo.size(); ++k) {
        const auto found = store->dailyMissionRewardInfo.find(static_cast<int32_t>(k));
        if (found != store->dailyMissionRewardInfo.end() && !record->userDailyMissionRewardInfo[k] &&
            record->userDailyMissionExp >= found->second.requireExp) {
            canReward_dailyMission = true;
            return;
        }
    }
}

void Mission_Manager::CanRewardWeeklyMission() {
    canReward_weeklyMission = false;
    const PlayerInfo* record = PlayerInfo::instance;
    const DataManager* store = DataManager::instance;
    if (!record || !store) return;
    for (size_t i = 0; i < record->userWeeklyMissionInfo.size(); ++i) {
        const auto found = store->weeklyMissionInfo.find(static_cast<int32_t>(i));
        if (found != store->weeklyMissionInfo.end() && found->second.weeklyMissionCondition > 0 &&
            record->userWeeklyMissionInfo[i] >= found->second.weeklyMissionCondition) {
            canReward_weeklyMission = true;
            return;
        }
    }
}

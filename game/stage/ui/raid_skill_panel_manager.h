#pragma once

#include <optional>

#include <cstdint>

#include "engine/core/behaviour.h"

// The raid's skill panel logic, on the raid skill panel: it fills the panel with the rows of skill sets
// to choose from; its choice closes the panel through `UIManager::OffRaidSkillPanel`. The raid mode
// gives the panel its rows by overriding `InitSkillPanel`.
class RaidSkillPanelManager : public engine::Behaviour {
public:
    virtual void InitSkillPanel() {}
};

// What the raid panels read of the raid's manager, which implements it; the stage interface finds it on
// the running mode manager.
class RaidStageMode {
public:
    virtual ~RaidStageMode() = default;
    // The damage dealt to the boss so far in the raid, the manager's `TotalDamage`.
    virtual int64_t RaidTotalDamage() const = 0;
    // The damage the raid's hero of turn `turn` (0 to 2) dealt.
    virtual int64_t RaidHeroDamage(int32_t /*turn*/) const { return 0; }
    // What the accepted result paid: raid tokens, rubies in all, and the rubies of those that are the
    // first-ranking bonus.
    struct Paid {
        int64_t tokens = 0;
        int64_t rubies = 0;
        int64_t bonusRubies = 0;
    };
    // What the result paid once the backend took it; none before.
    virtual std::optional<Paid> RaidPaidReward() const { return std::nullopt; }
};

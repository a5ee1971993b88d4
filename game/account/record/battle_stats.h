#pragma once

#include <cstdint>
#include <utility>
#include <vector>

#include "game/account/record/player_status_info.h"

// The battle's own copy of the 50 stat slots of the hero in use. The player record hands it out at a run's
// start (PlayerInfo::BattleSnapshot); the hero keeps it for the run and puts the run's bonuses (offers,
// buffs, passives, mode modifiers) into it, so that the record's slots after a run are the slots before it.
class BattleStats {
public:
    BattleStats() = default;
    explicit BattleStats(std::vector<PlayerStatusInfo> slots) : slots_(std::move(slots)) {}

    // Slot s, or null outside the copy (an empty copy has no slots).
    PlayerStatusInfo* Slot(int32_t index);
    const PlayerStatusInfo* Slot(int32_t index) const;
    int32_t Count() const { return static_cast<int32_t>(slots_.size()); }

    // Percentage sum of slot s, saturating at 32 bits; 0 for a missing slot.
    int32_t SumCalc(int32_t index) const;

    // A slot's flat and percentage sums and the value flat x percentage / 100, each within 32 bits.
    struct Value {
        int32_t flat = 0;
        int32_t percent = 0;
        int32_t value = 0;
    };
    // Slot s with its class slot s + attack type when the type is 1 or more, and 100 + `extraPercent` added
    // to the percentage.
    Value ClassValue(int32_t index, int32_t attackType, int32_t extraPercent) const {
        return ClassValueOf(slots_, index, attackType, extraPercent);
    }
    // The hero's maximum HP of slot 20: the value without the run's parts, then the run's percentage
    // applied on top; at least 1.
    Value InGameMaxHp() const { return InGameMaxHpOf(slots_); }

    // The same sums over any slot array (the record's own slots use them too).
    static Value ClassValueOf(const std::vector<PlayerStatusInfo>& slots, int32_t index, int32_t attackType,
                              int32_t extraPercent);
    static Value InGameMaxHpOf(const std::vector<PlayerStatusInfo>& slots);

private:
    std::vector<PlayerStatusInfo> slots_;
};

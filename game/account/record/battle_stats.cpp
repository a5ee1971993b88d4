/*
 * Turns the parts of a stat slot into totals: flat and percentage sums are built in 64 bits, cut
 * to 32 bits and then multiplied. A missing slot gives zeros, or a value of 1 for the maximum HP.
 */
#include "game/account/record/battle_stats.h"

#include "game/account/record/stat_math.h"

namespace {
constexpr int32_t kMaxHpSlot = 20;

const PlayerStatusInfo* At(const std::vector<PlayerStatusInfo>& slots, int32_t index) {
    if (index < 0 || index >= static_cast<int32_t>(slots.size())) return nullptr;
    return &slots[static_cast<size_t>(index)];
}
}  // namespace

PlayerStatusInfo* BattleStats::Slot(int32_t index) {
    if (index < 0 || index >= Count()) return nullptr;
    return &slots_[static_cast<size_t>(index)];
}

const PlayerStatusInfo* BattleStats::Slot(int32_t index) const {
    if (index < 0 || index >= Count()) return nullptr;
    return &slots_[static_cast<size_t>(index)];
}

int32_t BattleStats::SumCalc(int32_t index) const {
    const PlayerStatusInfo* s = Slot(index);
    return s ? stat_math::ClampToInt32(s->PercentSum()) : 0;
}

BattleStats::Value BattleStats::ClassValueOf(const std::vector<PlayerStatusInfo>& slots, int32_t index,
                                             int32_t attackType, int32_t extraPercent) {
    const PlayerStatusInfo* s = At(slots, index);
    if (!s) return {};
    int64_t flat = s->FlatSum();
    int64_t percent = 100 + s->PercentSum() + extraPercent;
    // A type of 0 or less has no class slot. Index 12 with type 3 takes in slot 15, and the two
    // slots' percentages add up rather than compound.
    if (attackType >= 1) {
        if (const PlayerStatusInfo* c = At(slots, index + attackType)) {
            flat += c->FlatSum();
            percent += c->PercentSum();
        }
    }
    Value v;
    v.flat = stat_math::ClampToInt32(flat);
    v.percent = stat_math::ClampToInt32(percent);
    v.value = stat_math::Percent(v.flat, v.percent);
    return v;
}

BattleStats::Value BattleStats::InGameMaxHpOf(const std::vector<PlayerStatusInfo>& slots) {
    const PlayerStatusInfo* s = At(slots, kMaxHpSlot);
    Value v;
    if (!s) {
        v.value = 1;
        return v;
    }
    const int64_t flat = static_cast<int64_t>(s->statusBasic) + s->statusOption + s->statusItem +
                         s->statusPartner + s->statusAbility + s->statusMastery;
    const int64_t percent =
        100LL + s->statusItemP + s->statusPartnerP + s->statusAbilityP + s->statusMasteryP;
    v.flat = stat_math::ClampToInt32(flat);
    v.percent = stat_math::ClampToInt32(percent);
    const int64_t base = stat_math::Percent(v.flat, v.percent);
    // The run's percentage multiplies the finished base: a flat 1000 with 50 percent gives 1500,
    // and 20 percent from the run makes it 1800, where one common sum would give 1700. A product
    // below 100 would divide to 0 or less, so it becomes 1.
    const int64_t product = base * (100LL + s->statusRandomP);
    v.value = product < 100 ? 1 : stat_math::ClampToInt32(product / 100);
    return v;
}

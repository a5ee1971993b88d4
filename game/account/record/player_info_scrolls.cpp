// The scroll counts of the player record: the login fill and the changes that rewards and spends make.
#include <limits>
#include <map>

#include "game/account/record/player_info.h"

PlayerInfo::ScrollRefusal PlayerInfo::FillScrolls(const std::vector<int32_t>& counts) {
    if (counts.size() != static_cast<size_t>(kScrollKinds)) return ScrollRefusal::NotFilled;
    for (const int32_t count : counts) {
        if (count < 0) return ScrollRefusal::BelowZero;
    }
    record_.userScrollInfo = counts;
    return ScrollRefusal::None;
}

PlayerInfo::ScrollRefusal PlayerInfo::CheckScrollChanges(const std::vector<ScrollChange>& changes) const {
    if (changes.empty()) return ScrollRefusal::None;
    if (record_.userScrollInfo.size() != static_cast<size_t>(kScrollKinds)) return ScrollRefusal::NotFilled;
    // Changes of one kind add up before the range is checked, so that a reward and a spend of the same
    // kind in one step are judged by where the count ends.
    std::map<int32_t, int64_t> after;
    for (const ScrollChange& change : changes) {
        if (change.kind < 0 || change.kind >= kScrollKinds) return ScrollRefusal::UnknownKind;
        auto [at, added] =
            after.try_emplace(change.kind, record_.userScrollInfo[static_cast<size_t>(change.kind)]);
        // Amounts come from replies as 32-bit numbers; a 64-bit one past what a count can ever move is
        // refused here before the sum could overflow.
        if (change.amount > std::numeric_limits<int32_t>::max() ||
            change.amount < -static_cast<int64_t>(std::numeric_limits<int32_t>::max()))
            return change.amount < 0 ? ScrollRefusal::BelowZero : ScrollRefusal::PastRange;
        at->second += change.amount;
        if (at->second < 0) return ScrollRefusal::BelowZero;
        if (at->second > std::numeric_limits<int32_t>::max()) return ScrollRefusal::PastRange;
    }
    return ScrollRefusal::None;
}

PlayerInfo::ScrollRefusal PlayerInfo::ChangeScrolls(const std::vector<ScrollChange>& changes) {
    const ScrollRefusal refusal = CheckScrollChanges(changes);
    if (refusal != ScrollRefusal::None) return refusal;
    for (const ScrollChange& change : changes) {
        int32_t& count = record_.userScrollInfo[static_cast<size_t>(change.kind)];
        count = static_cast<int32_t>(count + change.amount);
    }
    return ScrollRefusal::None;
}

PlayerInfo::ScrollRefusal PlayerInfo::AddScrolls(int32_t kind, int64_t amount) {
    if (amount < 0) return ScrollRefusal::NegativeAmount;
    return ChangeScrolls({{kind, amount}});
}

PlayerInfo::ScrollRefusal PlayerInfo::SpendScrolls(int32_t kind, int64_t amount) {
    if (amount < 0) return ScrollRefusal::NegativeAmount;
    return ChangeScrolls({{kind, -amount}});
}

PlayerInfo::ScrollRefusal PlayerInfo::SetScrollCount(int32_t kind, int32_t count) {
    if (record_.userScrollInfo.size() != static_cast<size_t>(kScrollKinds)) return ScrollRefusal::NotFilled;
    if (kind < 0 || kind >= kScrollKinds) return ScrollRefusal::UnknownKind;
    if (count < 0) return ScrollRefusal::BelowZero;
    record_.userScrollInfo[static_cast<size_t>(kind)] = count;
    return ScrollRefusal::None;
}

int32_t PlayerInfo::ScrollCount(int32_t kind) const {
    if (kind < 0 || static_cast<size_t>(kind) >= record_.userScrollInfo.size()) return 0;
    return record_.userScrollInfo[static_cast<size_t>(kind)];
}

#include "tools/local_backend/chapter_result_bounds.h"

#include <algorithm>
#include <string>

namespace local_backend::chapter_result_bounds {

namespace {

// Whether the found items could all have dropped: each number one a drop can draw and the item table
// knows, and each item found while the list before it was short enough for another drop.
bool ItemsFit(const std::vector<int64_t>& items, const std::map<int32_t, int32_t>& itemTypes) {
    size_t listLength = 0;
    for (size_t i = 0; i < items.size(); ++i) {
        const int64_t item = items[i];
        if (item < kFirstDropItem || item > kLastDropItem) return false;
        if (itemTypes.find(static_cast<int32_t>(item)) == itemTypes.end()) return false;
        if (listLength > kItemListDropLength) return false;
        listLength += (i == 0 ? 0 : 1) + std::to_string(item).size();
    }
    return true;
}

}  // namespace

std::optional<std::array<int64_t, kRunScrollKinds>> Credits(const StageDrops& drops, const Claim& claim,
                                                            const std::map<int32_t, int32_t>& itemTypes) {
    // The run's scrolls by kind, as the result names them: hero scrolls, then the stage's two kinds. A
    // kind named twice (the two kinds alike, or one of them hero scrolls) must carry one count.
    std::array<int64_t, kRunScrollKinds> credits{};
    std::array<bool, kRunScrollKinds> named{};
    const auto name = [&](int32_t kind, int64_t count) {
        if (count < 0) return false;
        if (kind < 0) return count == 0;           // the stage's kinds are unknown: nothing of them
        if (kind >= kRunScrollKinds) return true;  // a kind no drop fills: the count is not the run's
        const size_t k = static_cast<size_t>(kind);
        if (named[k]) return credits[k] == count;
        named[k] = true;
        credits[k] = count;
        return true;
    };
    if (!name(0, claim.scrollHero) || !name(drops.scrollKind1, claim.scroll1) ||
        !name(drops.scrollKind2, claim.scroll2)) {
        return std::nullopt;
    }

    // Scrolls come in whole drops of the stage's amount (doubled in hell); every count fits in 32 bits, so
    // the sums stay far inside 64.
    int64_t scrollDrops = 0;
    const int64_t amount = std::max<int64_t>(0, drops.scrollAmount) * (claim.hell ? 2 : 1);
    for (const int64_t count : credits) {
        if (count == 0) continue;
        if (drops.scrollDrop <= 0 || amount <= 0 || count % amount != 0) return std::nullopt;
        scrollDrops += count / amount;
    }
    if (!claim.items.empty() && drops.itemDrop <= 0) return std::nullopt;
    if (!ItemsFit(claim.items, itemTypes)) return std::nullopt;
    // One box at most per kill.
    if (scrollDrops + static_cast<int64_t>(claim.items.size()) > claim.kills) return std::nullopt;
    return credits;
}

}  // namespace local_backend::chapter_result_bounds

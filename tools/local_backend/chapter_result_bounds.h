#pragma once

// What a chapter run's result may claim beyond its gold and experience: the scrolls and the items, as
// the stage's own drop rules could have given them. Every counted kill rolls once for a box, which holds
// either one item or one scroll drop; a scroll drop adds the stage's scroll amount (twice that in hell)
// to the stage's first scroll kind, its second, or hero scrolls; an item drop draws an item number from
// 1 to 32 and stops once the list of found items reads longer than nine characters. A result that no run
// of the stage could have sent is refused whole, so a forged count never reaches the account.

#include <array>
#include <cstdint>
#include <map>
#include <optional>
#include <vector>

namespace local_backend::chapter_result_bounds {

// Scroll kinds a run's drops can hold: 0 hero, 1 to 8 the item types.
constexpr int32_t kRunScrollKinds = 9;
// The item numbers a run's item drop draws.
constexpr int64_t kFirstDropItem = 1;
constexpr int64_t kLastDropItem = 32;
// An item drops only while the list of found items, joined by ",", is at most this long.
constexpr size_t kItemListDropLength = 9;

// The drop rules of one stage, from its design row. A kind outside 0 to 8 holds nothing a run can find
// (-1: the stage's row is unknown); a chance of 0 drops nothing of that sort.
struct StageDrops {
    int32_t scrollKind1 = -1;
    int32_t scrollKind2 = -1;
    int64_t scrollAmount = 0;
    int64_t scrollDrop = 0;
    int64_t itemDrop = 0;
};

// What a result claims: its difficulty, its kills, the hero scrolls and the counts of the stage's two
// scroll kinds (each as the run holds that kind, so two equal kinds carry the same count), and the
// found item numbers in the order found.
struct Claim {
    bool hell = false;
    int64_t kills = 0;
    int64_t scrollHero = 0;
    int64_t scroll1 = 0;
    int64_t scroll2 = 0;
    std::vector<int64_t> items{};
};

// The scrolls to credit, by kind, each kind once; nullopt when the claim is beyond what the stage's
// drops could give: counts that disagree on one kind, scrolls of a kind the stage does not drop or not in
// whole drops, items the stage does not drop, an item number outside the drop range or missing from
// `itemTypes` (the item table), more items than the list rule lets drop, or more drops than kills.
std::optional<std::array<int64_t, kRunScrollKinds>> Credits(const StageDrops& drops, const Claim& claim,
                                                            const std::map<int32_t, int32_t>& itemTypes);

}  // namespace local_backend::chapter_result_bounds

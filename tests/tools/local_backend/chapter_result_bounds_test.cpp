// What a chapter result's scrolls and items may be, by the stage's drop rules, on rows the content's
// stage table does not hold (kinds that coincide, kinds no drop fills, stages that drop nothing).
#include "tools/local_backend/chapter_result_bounds.h"

#include <array>
#include <cstdint>
#include <map>
#include <utility>
#include <vector>

#include <gtest/gtest.h>

namespace {

using local_backend::chapter_result_bounds::Claim;
using local_backend::chapter_result_bounds::Credits;
using local_backend::chapter_result_bounds::StageDrops;

// Items 1 to 8 exist, of the types 1 to 8.
const std::map<int32_t, int32_t> kItems = {{1, 1}, {2, 2}, {3, 3}, {4, 4}, {5, 5}, {6, 6}, {7, 7}, {8, 8}};

// One table row, used by both tests. The claim is written with designated initialisers, so a row
// names only the fields it is about.
struct Case {
    const char* what;
    StageDrops drops;
    Claim claim;
    bool accepted;
    // The credits by kind when accepted: kind and count pairs; every other kind 0.
    std::vector<std::pair<size_t, int64_t>> credits;
};

// A refused claim gives an empty optional, an accepted one an amount for each of nine kinds. The
// scroll drops are added up and may not exceed the kills, and each count must be a whole multiple
// of the stage's amount.
TEST(ChapterResultBounds, ScrollsAreCreditedOncePerKindAndOnlyInWholeDrops) {
    // Scroll kinds 1 and 4, two scrolls a drop, then the scroll and item drop figures, where 0
    // means no such drop. In the first row 2, 4 and 6 scrolls are 1 + 2 + 3 = 6 drops, which 6
    // kills just cover; the same claim with 5 kills is refused. Hell makes a drop 4 scrolls, so 4
    // and 4 need 2 kills, and a count of 2 is not a whole drop.
    const StageDrops swordArmor{1, 4, 2, 10, 5};
    const Case cases[] = {
        {"each kind once",
         swordArmor,
         {.kills = 6, .scrollHero = 2, .scroll1 = 4, .scroll2 = 6},
         true,
         {{0, 2}, {1, 4}, {4, 6}}},
        {"hell doubles the drop",
         swordArmor,
         {.hell = true, .kills = 2, .scroll1 = 4, .scroll2 = 4},
         true,
         {{1, 4}, {4, 4}}},
        {"hell's drop is whole only at twice the amount",
         swordArmor,
         {.hell = true, .kills = 9, .scroll1 = 2},
         false,
         {}},
        {"one drop more than the kills",
         swordArmor,
         {.kills = 5, .scrollHero = 2, .scroll1 = 4, .scroll2 = 6},
         false,
         {}},
        {"two kinds alike carry one count",
         {3, 3, 1, 10, 5},
         {.kills = 5, .scroll1 = 5, .scroll2 = 5},
         true,
         {{3, 5}}},
        {"two kinds alike with two counts",
         {3, 3, 1, 10, 5},
         {.kills = 9, .scroll1 = 5, .scroll2 = 4},
         false,
         {}},
        {"a hero kind shares the hero count",
         {0, 2, 1, 10, 5},
         {.kills = 9, .scrollHero = 3, .scroll1 = 3},
         true,
         {{0, 3}}},
        {"a hero kind with another count",
         {0, 2, 1, 10, 5},
         {.kills = 9, .scrollHero = 3, .scroll1 = 2},
         false,
         {}},
        {"a kind no drop fills is not the run's",
         {9, 2, 1, 10, 5},
         {.kills = 9, .scroll1 = 500, .scroll2 = 1},
         true,
         {{2, 1}}},
        {"an unknown stage names no kinds", {-1, -1, 1, 10, 5}, {.kills = 9, .scroll1 = 1}, false, {}},
        {"an unknown stage still drops hero scrolls",
         {-1, -1, 1, 10, 5},
         {.kills = 9, .scrollHero = 1},
         true,
         {{0, 1}}},
        {"a stage without scroll drops", {1, 4, 1, 0, 5}, {.kills = 9, .scrollHero = 1}, false, {}},
        {"a stage without a scroll amount", {1, 4, 0, 10, 5}, {.kills = 9, .scroll2 = 1}, false, {}},
        {"the most a count holds",
         swordArmor,
         {.kills = 2147483647, .scrollHero = 2147483646},
         true,
         {{0, 2147483646}}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        const auto credits = Credits(c.drops, c.claim, kItems);
        ASSERT_EQ(credits.has_value(), c.accepted);
        // A refusal that was expected has no credits to compare; an unexpected one has already
        // ended the test at the assertion above.
        if (!credits) continue;
        // Kinds 0 to 8, zeroed first, so a credit to a kind the row does not list fails the
        // comparison as well.
        std::array<int64_t, 9> expected{};
        for (const auto& [kind, count] : c.credits) expected[kind] = count;
        EXPECT_EQ(*credits, expected);
    }
}

// Items share the kills with the scrolls: one hero scroll and two items are three drops, accepted
// with 3 kills and refused with 2. Each item must also be in the item table, and the stage must
// drop items at all.
TEST(ChapterResultBounds, ItemsMustBeDropsOfTheItemTable) {
    const StageDrops drops{1, 4, 1, 10, 5};
    const Case cases[] = {
        {"none", drops, {.kills = 0}, true, {}},
        {"a box a kill", drops, {.kills = 3, .scrollHero = 1, .items = {1, 2}}, true, {{0, 1}}},
        {"an item beyond the kills", drops, {.kills = 2, .scrollHero = 1, .items = {1, 2}}, false, {}},
        {"an item the table lacks", drops, {.kills = 9, .items = {9}}, false, {}},
        {"an item no drop draws", drops, {.kills = 9, .items = {0}}, false, {}},
        {"a stage without item drops", {1, 4, 1, 10, 0}, {.kills = 9, .items = {1}}, false, {}},
        {"six items of one digit", drops, {.kills = 9, .items = {1, 2, 3, 4, 5, 6}}, true, {}},
        {"seven items of one digit", drops, {.kills = 9, .items = {1, 2, 3, 4, 5, 6, 7}}, false, {}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // Only acceptance is compared here, since these rows are about the item rules and not the
        // scroll amounts.
        EXPECT_EQ(Credits(c.drops, c.claim, kItems).has_value(), c.accepted);
    }
    // The list rule reads the numbers as they print: "10,11,12" is eight characters, so a fourth item
    // drops and a fifth does not.
    std::map<int32_t, int32_t> wide;
    // Two-digit item numbers are needed to tell a limit on printed length from a limit on the
    // number of items: six one-digit items pass above, while here five items are already too many.
    for (int32_t item = 1; item <= 32; ++item) wide[item] = 1;
    EXPECT_TRUE(Credits(drops, {.kills = 9, .items = {10, 11, 12, 32}}, wide).has_value());
    // Nine kills cover five items and item 1 is in the table, so the length of the list is the
    // only reason left to refuse. "10,11,12,32" is eleven characters, as long as "1,2,3,4,5,6",
    // after which a seventh item is refused too.
    EXPECT_FALSE(Credits(drops, {.kills = 9, .items = {10, 11, 12, 32, 1}}, wide).has_value());
}

}  // namespace

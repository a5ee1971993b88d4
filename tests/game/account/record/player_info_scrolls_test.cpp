/*
 * Checks the steps that change a player's scroll counts, a list holding one count per kind. A step
 * judges the whole request first and returns a Refusal; any answer but None must leave the list
 * exactly as stored. A list without its full 13 entries counts as not filled, and changes to it
 * are refused until FillScrolls supplies a complete one. The tests write the starting list
 * directly, which allows states the steps would refuse to create, then compare the result through
 * Record() or ScrollCount.
 */
#include <gtest/gtest.h>

#include <cstdint>
#include <functional>
#include <limits>
#include <vector>

#include "tests/game/account/record/record_fixture.h"
#include "tests/support/player_info_test_access.h"

namespace {

using record_test::RecordTest;
using Refusal = PlayerInfo::ScrollRefusal;

constexpr int32_t kMax = std::numeric_limits<int32_t>::max();

class ScrollStepsTest : public RecordTest {};

// Counts 10, 11, ... 22 by kind, so that a change landing on the wrong kind shows.
std::vector<int32_t> Filled() {
    std::vector<int32_t> counts;
    // The length follows kScrollKinds, but the rows below use 12 as the last kind and 13 as the
    // first unknown one, so they must be adjusted if the number of kinds changes.
    for (int32_t k = 0; k < PlayerInfo::kScrollKinds; ++k) counts.push_back(10 + k);
    return counts;
}

// Covers each refusal reason, the values right at the limits, and requests in which only one of
// several changes is bad.
TEST_F(ScrollStepsTest, EachStepCommitsWholeOrRefusesWithoutAChange) {
    struct Case {
        const char* name;
        std::vector<int32_t> before;  // the counts as stored before the step
        std::function<Refusal(PlayerInfo&)> step;
        Refusal refusal;
        // Left empty in rows that expect a refusal, where the list is compared with `before`
        // instead.
        std::vector<int32_t> after;  // the counts after a committed step
    };
    // Takes the list by value and returns the altered copy, so calls can be nested and `filled`
    // stays untouched for the other rows.
    auto with = [](std::vector<int32_t> counts, int32_t kind, int32_t count) {
        counts[static_cast<size_t>(kind)] = count;
        return counts;
    };
    const std::vector<int32_t> filled = Filled();
    // Kind 3 starts at 13, so adding 5 gives 18. Kind 12 holds 22: spending 22 leaves 0, spending
    // 23 would leave -1 and is refused. At the top, kMax - 1 takes one more but not two. The
    // amount 2^40 would become 0 if cut to 32 bits and pass as no change, so PastRange shows that
    // the full 64-bit value is judged.
    const Case cases[] = {
        {"a reward adds", filled, [](PlayerInfo& p) { return p.AddScrolls(3, 5); }, Refusal::None,
         with(filled, 3, 18)},
        {"a spend takes off", filled, [](PlayerInfo& p) { return p.SpendScrolls(12, 22); }, Refusal::None,
         with(filled, 12, 0)},
        {"a spend of more than is held",
         filled,
         [](PlayerInfo& p) { return p.SpendScrolls(12, 23); },
         Refusal::BelowZero,
         {}},
        {"a reward past the 32-bit range",
         with(filled, 0, kMax - 1),
         [](PlayerInfo& p) { return p.AddScrolls(0, 2); },
         Refusal::PastRange,
         {}},
        {"a reward up to the top of the range", with(filled, 0, kMax - 1),
         [](PlayerInfo& p) { return p.AddScrolls(0, 1); }, Refusal::None, with(filled, 0, kMax)},
        {"a 64-bit amount",
         filled,
         [](PlayerInfo& p) { return p.AddScrolls(1, int64_t{1} << 40); },
         Refusal::PastRange,
         {}},
        {"a kind below 0",
         filled,
         [](PlayerInfo& p) { return p.AddScrolls(-1, 1); },
         Refusal::UnknownKind,
         {}},
        {"kind 13", filled, [](PlayerInfo& p) { return p.AddScrolls(13, 1); }, Refusal::UnknownKind, {}},
        {"a negative reward",
         filled,
         [](PlayerInfo& p) { return p.AddScrolls(2, -1); },
         Refusal::NegativeAmount,
         {}},
        {"a negative spend",
         filled,
         [](PlayerInfo& p) { return p.SpendScrolls(2, -1); },
         Refusal::NegativeAmount,
         {}},
        {"a reward before the login fill",
         {},
         [](PlayerInfo& p) { return p.AddScrolls(0, 1); },
         Refusal::NotFilled,
         {}},
        {"a reward on a short list",
         std::vector<int32_t>(12, 1),
         [](PlayerInfo& p) { return p.AddScrolls(0, 1); },
         Refusal::NotFilled,
         {}},
        {"a set before the login fill",
         {},
         [](PlayerInfo& p) { return p.SetScrollCount(4, 1); },
         Refusal::NotFilled,
         {}},
        {"a set", filled, [](PlayerInfo& p) { return p.SetScrollCount(4, 1); }, Refusal::None,
         with(filled, 4, 1)},
        {"a negative set",
         filled,
         [](PlayerInfo& p) { return p.SetScrollCount(4, -1); },
         Refusal::BelowZero,
         {}},
        {"several kinds at once", filled,
         [](PlayerInfo& p) {
             // Negative amounts are spends: 11 + 1 = 12, 12 + 2 = 14 and 22 - 22 = 0.
             return p.ChangeScrolls({{1, 1}, {2, 2}, {12, -22}});
         },
         Refusal::None, with(with(with(filled, 1, 12), 2, 14), 12, 0)},
        {"one kind twice adds up", filled,
         [](PlayerInfo& p) {
             // Both changes count towards the same kind: 15 + 3 + 4 = 22.
             return p.ChangeScrolls({{5, 3}, {5, 4}});
         },
         Refusal::None, with(filled, 5, 22)},
        {"a spend that a reward in the same step covers", filled,
         [](PlayerInfo& p) {
             // Kind 6 holds 16, too few for a spend of 26 alone; with the reward counted, 16 + 10
             // - 26 = 0 fits. The spend must not be judged against the stored count.
             return p.ChangeScrolls({{6, 10}, {6, -26}});
         },
         Refusal::None, with(filled, 6, 0)},
        {"one bad change refuses the others",
         filled,
         [](PlayerInfo& p) {
             // The bad kind comes last, so a step that wrote as it went would already have changed
             // kinds 1 and 2.
             return p.ChangeScrolls({{1, 1}, {2, 1}, {13, 1}});
         },
         Refusal::UnknownKind,
         {}},
        {"one overflowing change refuses the others",
         with(filled, 7, kMax),
         [](PlayerInfo& p) {
             // Kind 7 is already at the top of the range; kind 1 must stay unchanged even though
             // its own change fits.
             return p.ChangeScrolls({{1, 1}, {7, 1}});
         },
         Refusal::PastRange,
         {}},
        {"no change at all", {}, [](PlayerInfo& p) { return p.ChangeScrolls({}); }, Refusal::None, {}},
        {"the login fill", {}, [](PlayerInfo& p) { return p.FillScrolls(Filled()); }, Refusal::None, filled},
        {"a login fill of 12",
         filled,
         [](PlayerInfo& p) { return p.FillScrolls(std::vector<int32_t>(12, 0)); },
         Refusal::NotFilled,
         {}},
        {"a login fill of 14",
         filled,
         [](PlayerInfo& p) { return p.FillScrolls(std::vector<int32_t>(14, 0)); },
         Refusal::NotFilled,
         {}},
        {"a login fill with a negative count",
         filled,
         [with](PlayerInfo& p) { return p.FillScrolls(with(Filled(), 9, -1)); },
         Refusal::BelowZero,
         {}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Written past the steps' own checks, since some rows need a list of 12 entries, which
        // FillScrolls refuses. It also resets the list for each row.
        PlayerInfoTestAccess::Scrolls(*record) = c.before;
        EXPECT_EQ(c.step(*record), c.refusal);
        if (c.refusal == Refusal::None) {
            EXPECT_EQ(record->Record().userScrollInfo, c.after);
        } else {
            // Holds for short and empty lists too: a refusal must not pad them to full length.
            EXPECT_EQ(record->Record().userScrollInfo, c.before) << "a refused step changes nothing";
        }
    }
}

TEST_F(ScrollStepsTest, ACheckChangesNothingAndAgreesWithTheStep) {
    PlayerInfoTestAccess::Scrolls(*record) = Filled();
    // Kind 12 holds 22, so -22 just fits and -23 in the next list falls one short, while kind 0 is
    // fine in both.
    const std::vector<PlayerInfo::ScrollChange> fits = {{0, 5}, {12, -22}};
    const std::vector<PlayerInfo::ScrollChange> misses = {{0, 5}, {12, -23}};
    EXPECT_EQ(record->CheckScrollChanges(fits), Refusal::None);
    EXPECT_EQ(record->CheckScrollChanges(misses), Refusal::BelowZero);
    // Read after both checks and before the real step, so a check that wrote anything would show
    // here.
    EXPECT_EQ(record->Record().userScrollInfo, Filled());
    EXPECT_EQ(record->ChangeScrolls(fits), Refusal::None);
    EXPECT_EQ(record->ScrollCount(0), 15);
    EXPECT_EQ(record->ScrollCount(12), 0);
}

// ScrollCount never fails: a missing list or unknown kind reads as 0. A caller therefore cannot
// tell an unfilled list from an empty stock by this value; the changing steps report NotFilled for
// that.
TEST_F(ScrollStepsTest, ACountReadsZeroOutsideTheKindsAndBeforeTheFill) {
    EXPECT_EQ(record->ScrollCount(0), 0);
    PlayerInfoTestAccess::Scrolls(*record) = Filled();
    EXPECT_EQ(record->ScrollCount(12), 22);
    // 13 is the first index past the list and -1 lies before it, so both ends of the range check
    // are covered.
    EXPECT_EQ(record->ScrollCount(13), 0);
    EXPECT_EQ(record->ScrollCount(-1), 0);
}

}  // namespace

/*
 * Calls the plaza's rule functions directly with plain values and compares what they return; no
 * scene, player or backend is set up. The tests share no state, so they can run in any order. Most
 * of them walk a table of cases chosen at the edges of a range, where a changed comparison would
 * show first. The stat test is the one that chains calls: it packs a record into arrays, unpacks
 * those into a second record and packs that again.
 */
#include "game/social/plaza/plaza_rules.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>

namespace {

using engine::RoomArgs;
using plaza_rules::PlazaCallKind;

// Builds the five arrays of a stat call in the order the rule expects them: integers, floats, then
// three slot arrays of equal length. Stat(28, 7, 6) is the accepted shape, and the refused cases
// below change one length at a time.
RoomArgs Stat(size_t ints, size_t floats, size_t slots) {
    return {std::vector<int32_t>(ints, 1), std::vector<float>(floats, 1.0f), std::vector<int32_t>(slots, 2),
            std::vector<int32_t>(slots, 3), std::vector<int32_t>(slots, 4)};
}

TEST(PlazaRulesTest, CallsAreCheckedByNameTypesLengthsAndRanges) {
    // Both limits are exclusive upper bounds: with 5 a chroma of 4 passes and 5 fails, with 8 an
    // emoji of 7 passes and 8 fails.
    const plaza_rules::PlazaLimits limits{5, 8};
    const float nan = std::numeric_limits<float>::quiet_NaN();
    const float inf = std::numeric_limits<float>::infinity();
    struct Case {
        const char* name;
        RoomArgs args;
        bool accepted;
    };
    // A refusal can come from the argument count, the type, an array length, a value that is not
    // finite, or the name. Types are not converted: set_Seat takes true but not the integer 1.
    // Names must match exactly, so a trailing space is enough to refuse a well-formed stat call.
    const Case cases[] = {
        {"Set_Chroma", {int32_t{4}}, true},
        {"Set_Chroma", {int32_t{5}}, false},
        {"Set_Chroma", {int32_t{-1}}, false},
        {"Set_Chroma", {1.0f}, false},
        {"set_userindex", {int32_t{77}}, true},
        {"set_userindex", {}, false},
        {"set_userindex", {int32_t{1}, int32_t{2}}, false},
        {"set_stat", Stat(28, 7, 6), true},
        {"set_stat", Stat(27, 7, 6), false},
        {"set_stat", Stat(29, 7, 6), false},
        {"set_stat", Stat(28, 6, 6), false},
        {"set_stat", Stat(28, 7, 5), false},
        {"set_stat",
         {std::vector<int32_t>(28, 1), std::vector<float>(7, nan), std::vector<int32_t>(6),
          std::vector<int32_t>(6), std::vector<int32_t>(6)},
         false},
        {"set_stat",
         {std::vector<float>(28), std::vector<float>(7), std::vector<int32_t>(6), std::vector<int32_t>(6),
          std::vector<int32_t>(6)},
         false},
        {"my_pos_resend", {engine::RoomVector{1, 0, -12}}, true},
        {"my_pos_resend", {engine::RoomVector{1, inf, -12}}, false},
        {"my_pos_resend", {engine::RoomVector{nan, 0, 0}}, false},
        {"my_pos_resend", {int32_t{1}}, false},
        {"set_emoji", {int32_t{7}}, true},
        {"set_emoji", {int32_t{8}}, false},
        {"set_Seat", {true}, true},
        {"set_Seat", {int32_t{1}}, false},
        {"input_chat", {std::string("hello")}, true},
        {"input_chat", {int32_t{1}}, false},
        {"SetMaster", {}, false},
        {"set_stat ", Stat(28, 7, 6), false},
    };
    for (const Case& c : cases) {
        std::string why;
        const auto call = plaza_rules::CheckCall(c.name, c.args, limits, &why);
        EXPECT_EQ(call.has_value(), c.accepted) << c.name << " " << why;
        // A refused call must also give a reason; an accepted one is not checked for text.
        if (!c.accepted) {
            EXPECT_FALSE(why.empty()) << c.name;
        }
    }
}

TEST(PlazaRulesTest, AStatRecordRoundTripsThroughTheWire) {
    SquareHeroInfo info;
    info.attack = 120;
    info.heroStar = 4;
    info.skinIdx = -1;
    info.attackSpeed = 1.25f;
    info.elecAttack = 1.5f;
    // The zeros are part of the record: all six slots must come back in place, including the ones
    // holding 0.
    info.equipItemType = {1, 0, 3, 0, 5, 28};
    const std::vector<int32_t> ints = plaza_rules::ret_int_arr(info);
    const std::vector<float> floats = plaza_rules::ret_float_arr(info);
    ASSERT_EQ(ints.size(), 28u);
    ASSERT_EQ(floats.size(), 7u);
    EXPECT_EQ(ints[0], 120);
    EXPECT_EQ(ints[2], 7);
    EXPECT_EQ(ints[25], -1);
    EXPECT_EQ(ints[27], 4);
    // The wire form is a vector, so the slot types are copied into one before unpacking.
    const std::vector<int32_t> types(info.equipItemType.begin(), info.equipItemType.end());
    SquareHeroInfo copy;
    ASSERT_TRUE(plaza_rules::set_other_stat(copy, ints, floats, types, std::vector<int32_t>(6, 2),
                                            std::vector<int32_t>(6, 9)));
    // Packing the copy again compares every packed position at once, so a field written to the
    // wrong index shows up without being named here.
    EXPECT_EQ(plaza_rules::ret_int_arr(copy), ints);
    EXPECT_EQ(plaza_rules::ret_float_arr(copy), floats);
    EXPECT_EQ(copy.equipItemType, info.equipItemType);
    EXPECT_EQ(copy.equipItemLevel[5], 9);
    // A short array changes nothing.
    SquareHeroInfo untouched;
    // The integers passed here carry an attack of 120, yet the record keeps 0: the slot arrays of
    // lengths 2, 0 and 0 have to be refused before the first field is written.
    EXPECT_FALSE(plaza_rules::set_other_stat(untouched, ints, floats, {1, 2}, {}, {}));
    EXPECT_EQ(untouched.attack, 0);
}

TEST(PlazaRulesTest, ProgressNumbersShowChapterAndStage) {
    struct Case {
        int32_t n;
        int32_t chapter, stage;
    };
    // A stage of 0 (a whole chapter) shows as the chapter before, stage 5.
    const Case cases[] = {{61, 1, 3}, {100, 1, 5}, {120, 2, 1}, {20, 1, 1}, {219, 2, 5}, {240, 3, 2}};
    // The expected values fit n / 20 split into fives: 61 gives 3, chapter 1 stage 3; 120 gives 6,
    // chapter 2 stage 1; 219 gives 10, which is a stage of 0 in chapter 3 and so reads 2-5.
    for (const Case& c : cases) {
        const auto p = plaza_rules::DecodePlazaProgress(c.n);
        ASSERT_TRUE(p) << c.n;
        EXPECT_EQ(p->chapter, c.chapter) << c.n;
        EXPECT_EQ(p->stage, c.stage) << c.n;
    }
    // Zero and negative progress give no value at all, so a caller has to test the result before
    // reading it.
    EXPECT_FALSE(plaza_rules::DecodePlazaProgress(0));
    EXPECT_FALSE(plaza_rules::DecodePlazaProgress(-5));
}

TEST(PlazaRulesTest, ItemKindIconsFollowTheItemNumberBands) {
    // The pairs sit at the edges of the bands: 7 and 12 are the ends of sprite 4, and 13 already
    // belongs to sprite 5. The last band is open, so 400 still gives 8.
    const std::pair<int32_t, int32_t> cases[] = {{1, 1},  {2, 1},  {3, 2},  {4, 2},  {6, 3},
                                                 {7, 4},  {12, 4}, {13, 5}, {17, 5}, {18, 6},
                                                 {22, 6}, {23, 7}, {27, 7}, {28, 8}, {400, 8}};
    for (const auto& [item, sprite] : cases) EXPECT_EQ(plaza_rules::ItemKindSprite(item), sprite) << item;
}

TEST(PlazaRulesTest, BannedWordsMaskTheWholeTextAndTypedMarkupIsStripped) {
    const std::vector<std::string> first = {"\n", "badword"}, second = {"worse"};
    // The match ignores case, and the mask is six stars whatever the length of the text, so
    // neither the word nor its length remains.
    EXPECT_EQ(plaza_rules::MaskChat("a BadWord here", first, second), "******");
    EXPECT_EQ(plaza_rules::MaskChat("much WORSE", first, second), "******");
    EXPECT_EQ(plaza_rules::MaskChat("two\nlines", {}, {}), "******");
    EXPECT_EQ(plaza_rules::MaskChat("fine", first, second), "fine");
    // The number is the text's length before the edit. "abc<" has grown from 3 to 4 and ends in a
    // markup character, so that character is dropped.
    EXPECT_EQ(plaza_rules::StripTypedMarkup("abc<", 3), "abc");
    EXPECT_EQ(plaza_rules::StripTypedMarkup("abc/", 3), "abc");
    // Pasted inside, or not grown: kept.
    EXPECT_EQ(plaza_rules::StripTypedMarkup("a<b>c", 0), "a<b>c");
    EXPECT_EQ(plaza_rules::StripTypedMarkup("abc>", 4), "abc>");
}

TEST(PlazaRulesTest, TheCameraPivotStopsAtThePlazasEdgeAndTheRigPitchIsLimited) {
    EXPECT_EQ(plaza_rules::FollowCamPivot(3, -4), (engine::RoomVector{3, 0, -4}));
    // Each axis is held on its own: x within 17 and z within 20 of the centre, so (30, -25)
    // becomes (17, -20). The height is 0.
    EXPECT_EQ(plaza_rules::FollowCamPivot(30, -25), (engine::RoomVector{17, 0, -20}));
    EXPECT_EQ(plaza_rules::FollowCamPivot(-18, 21), (engine::RoomVector{-17, 0, 20}));
    struct Case {
        float x, dy;
        float expected;
    };
    // t = 0.02 * 2 = 0.04: the pitch moves by dy * 0.04, then the limits hold it within 28 of level.
    const Case cases[] = {{10, 100, 14}, {27, 100, 28}, {340, -100, 336}, {333, -100, 332}, {0, 0, 0}};
    for (const Case& c : cases) {
        // Angles are in 0 to 360, so the lower limit of -28 reads as 332: 333 - 4 would be 329 and
        // is held at 332. The yaw has no such limit here and turns against the drag, from 50 to
        // 48.4.
        const engine::RoomVector e = plaza_rules::RotateCamRig({c.x, 50, 5}, 10, c.dy, 0.02f, 2.0f);
        EXPECT_NEAR(e[0], c.expected, 1e-4f) << c.x << " " << c.dy;
        EXPECT_NEAR(e[1], 50 - 4 * 10 * 0.04f, 1e-4f);
        // The rig goes in with a roll of 5 and must come out level.
        EXPECT_EQ(e[2], 0.0f);
    }
}

}  // namespace

/*
 * Checks how a text table becomes the dungeon's eleven layouts and what its cell codes mean. Most
 * tests need no engine: one sound block of seven lines is repeated into a whole table, read as CSV
 * and handed to the parser, with single lines spoiled to provoke each refusal. The code helpers
 * for doors, pictures and rolled kinds are static and are called directly. Only the last test
 * reads the real table, after registering the content.
 */
#include "game/story/dungeon/dungeon_layout.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "content/content.h"
#include "game/foundation/design_data/csv_reader.h"
#include "tests/support/engine_test.h"

namespace {

// A table of eleven copies of one 7-line block, with block `k`'s line `t` replaced when asked.
std::string Table(const std::vector<std::string>& block, int32_t k = -1, int32_t t = -1,
                  const std::string& line = {}) {
    // The header is followed by 11 blocks of 7 lines, 77 in all. With the default `k` of -1 no
    // block matches, so the table comes out unspoiled.
    std::string text = "Row_0,Row_1,Row_2,Row_3,Row_4,Row_5,Row_6\n";
    for (int32_t b = 0; b < DungeonLayouts::kLayoutCount; ++b) {
        for (int32_t i = 0; i < 7; ++i)
            text += (b == k && i == t ? line : block[static_cast<size_t>(i)]) + "\n";
    }
    return text;
}

// Start at the bottom left, a corridor of rolled rooms to the right, the boss above its end.
const std::vector<std::string> kBlock = {
    "-1,-1,-1,-1,-1,-1,-1", "-1,-1,-1,-1,-1,-1,-1", "-1,-1,-1,-1,-1,-1,-1", "-1,-1,-1,-1,-1,-1,-1",
    "-1,-1,-1,-1,-1,-1,-1", "-1,-1,-1,1,-1,-1,-1",  "0,12,12,10,-1,-1,-1",
};

TEST(DungeonLayoutTest, CellsLandOnTheGridCountedFromTheBottomLeft) {
    const DungeonLayouts layouts = DungeonLayouts::FromRows(CSVReader::ReadText(Table(kBlock)));
    ASSERT_TRUE(layouts.ok()) << layouts.error;
    ASSERT_EQ(layouts.layouts.size(), 11u);
    const DungeonLayouts::Cells& cells = layouts.layouts[3];
    EXPECT_EQ(cells[0][0], 0);   // the last line, column 0
    EXPECT_EQ(cells[3][0], 10);  // the last line, column 3
    EXPECT_EQ(cells[3][1], 1);   // the line above it
    EXPECT_EQ(cells[0][6], -1);  // the first line
}

TEST(DungeonLayoutTest, FaultyTablesAreRefusedWithTheirPlace) {
    struct Case {
        const char* what;
        std::string text;
        const char* expected;
    };
    // Each table but the last differs from a sound one in a single line, so the error has one
    // cause. The last is cut at 200 characters, which leaves the header, the first block and a
    // piece of the eighth line.
    const std::vector<Case> cases = {
        // A right door on the last rolled room leads into an empty cell.
        {"door into an empty cell", Table(kBlock, 4, 6, "0,12,12,6,-1,-1,-1"), "door into no room"},
        // A left door off the grid's edge.
        {"door off the grid", Table(kBlock, 0, 6, "16,12,12,10,-1,-1,-1"), "door into no room"},
        {"two start cells", Table(kBlock, 2, 0, "0,-1,-1,-1,-1,-1,-1"), "2 start cells"},
        {"no boss cell", Table(kBlock, 7, 5, "-1,-1,-1,2,-1,-1,-1"), "0 boss cells"},
        {"unknown cell value", Table(kBlock, 1, 2, "-1,-1,-1,18,-1,-1,-1"),
         "column \"Row_3\": must be from -1 to 17"},
        {"text cell", Table(kBlock, 1, 2, "-1,-1,x,-1,-1,-1,-1"), "column \"Row_2\""},
        {"missing column", Table(kBlock, 1, 2, "-1,-1,-1,-1,-1,-1"), "column \"Row_6\": has no cell"},
        {"too few lines", Table(kBlock).substr(0, 200), "expected"},
    };
    for (const Case& c : cases) {
        const DungeonLayouts layouts = DungeonLayouts::FromRows(CSVReader::ReadText(c.text));
        EXPECT_FALSE(layouts.ok()) << c.what;
        // One bad block empties the whole result, including the blocks that were sound.
        EXPECT_TRUE(layouts.layouts.empty()) << c.what;
        EXPECT_NE(layouts.error.find("Dungeon_Map_Info"), std::string::npos)
            << c.what << ": " << layouts.error;
        EXPECT_NE(layouts.error.find(c.expected), std::string::npos) << c.what << ": " << layouts.error;
    }
}

TEST(DungeonLayoutTest, DoorCodesAndShapePicturesAgree) {
    // The picture index must come back as code - 3 for all fifteen codes, so no two codes can
    // share a door set. Fifteen is also the number of ways to open at least one of four doors.
    for (int32_t code = 3; code <= 17; ++code) {
        const std::array<bool, 4> doors = DungeonLayouts::DoorsOfCode(code);
        EXPECT_EQ(DungeonLayouts::ShapeSprite(doors), code - 3) << code;
    }
    const std::array<bool, 4> none{};
    for (int32_t code : {-1, 0, 1, 2, 18}) EXPECT_EQ(DungeonLayouts::DoorsOfCode(code), none) << code;
    EXPECT_EQ(DungeonLayouts::ShapeSprite(none), -1);
    // The flags run right, down, left, up, so code 9 opens down and left.
    EXPECT_EQ(DungeonLayouts::DoorsOfCode(9), (std::array<bool, 4>{false, true, true, false}));
}

TEST(DungeonLayoutTest, RolledKindsFollowTheTwoRolls) {
    struct Case {
        int32_t a, b, kind;
    };
    // The pairs sit on both sides of each limit: `a` below 10 splits at `b` 40 into 6 and 7, and
    // any other `a` splits at 25 and 30 into 5, 4 and 3.
    const Case cases[] = {{0, 0, 6},   {9, 39, 6},  {9, 40, 7},  {0, 99, 7},  {10, 0, 5},
                          {99, 24, 5}, {10, 25, 4}, {50, 29, 4}, {10, 30, 3}, {99, 99, 3}};
    for (const Case& c : cases) EXPECT_EQ(DungeonLayouts::RollKind(c.a, c.b), c.kind) << c.a << "," << c.b;
    // Over all 10000 roll pairs: angel 4 %, devil 6 %, elite 22.5 %, boss room 4.5 %, normal 63 %.
    std::array<int32_t, 8> counts{};
    for (int32_t a = 0; a < 100; ++a)
        for (int32_t b = 0; b < 100; ++b) ++counts[static_cast<size_t>(DungeonLayouts::RollKind(a, b))];
    // The counts are products of the ranges: 10 * 40, 10 * 60, 90 * 25, 90 * 5 and 90 * 70. They
    // add up to 10000, so no pair yields another kind.
    EXPECT_EQ(counts[6], 400);
    EXPECT_EQ(counts[7], 600);
    EXPECT_EQ(counts[5], 2250);
    EXPECT_EQ(counts[4], 450);
    EXPECT_EQ(counts[3], 6300);
}

class ShippedLayoutTest : public test_support::EngineTest {};

TEST_F(ShippedLayoutTest, TheShippedTableHoldsElevenSoundLayouts) {
    content::RegisterContent();
    const DungeonLayouts layouts = DungeonLayouts::Load();
    ASSERT_TRUE(layouts.ok()) << layouts.error;
    EXPECT_EQ(layouts.layouts.size(), 11u);
}

}  // namespace

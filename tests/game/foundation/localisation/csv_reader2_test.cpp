#include "game/foundation/localisation/csv_reader2.h"

#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <vector>

namespace {

using Fields = std::vector<std::string>;

struct LineCase {
    const char* name;
    std::string line;
    Fields expected;
};

class CsvLineCases : public ::testing::TestWithParam<LineCase> {};

TEST_P(CsvLineCases, FieldsAsCaptured) {
    const LineCase& c = GetParam();
    EXPECT_EQ(CSVReader2::SplitCsvLine(c.line), c.expected);
}

INSTANTIATE_TEST_SUITE_P(
    Cases, CsvLineCases,
    ::testing::Values(LineCase{"Plain", "a,b,c", {"a", "b", "c"}},
                      LineCase{"EmptyFirstField", ",a", {"", "a"}},
                      // A comma at the very end of a line adds no empty last field.
                      LineCase{"TrailingComma", "a,", {"a"}},
                      LineCase{"EmptyMiddleField", "a,,b", {"a", "", "b"}},
                      LineCase{"QuotedWithComma", "\"x,y\",z", {"x,y", "z"}},
                      // Pairs of quotation marks stay doubled until the grid replaces them.
                      LineCase{"QuotedWithPairs", "\"say \"\"hi\"\"\",z", {"say \"\"hi\"\"", "z"}},
                      // Two quotation marks alone are not a quoted field (it needs one unit) but a plain one.
                      LineCase{"EmptyQuotedIsPlainPair", ",\"\",", {"", "\"\""}},
                      // An unclosed quotation mark makes a plain field that keeps it.
                      LineCase{"UnclosedQuote", "\"open,b", {"\"open", "b"}},
                      // Text after a closing mark becomes a further field.
                      LineCase{"TextAfterClosingMark", "\"a\"b,c", {"a", "b", "c"}},
                      LineCase{"SpacesKept", " a , b ", {" a ", " b "}},
                      LineCase{"QuoteInsidePlainField", "a\"b,c", {"a\"b", "c"}},
                      LineCase{"EmptyLine", "", {}}, LineCase{"OnlyComma", ",", {""}},
                      LineCase{"MultiByteText", "키,안녕하세요,😀", {"키", "안녕하세요", "😀"}}),
    [](const ::testing::TestParamInfo<LineCase>& info) { return std::string(info.param.name); });

std::vector<std::vector<std::optional<std::string>>> Rows(const CsvGrid& grid) {
    std::vector<std::vector<std::optional<std::string>>> rows(static_cast<size_t>(grid.height()));
    for (int32_t y = 0; y < grid.height(); ++y) {
        for (int32_t x = 0; x < grid.width(); ++x) rows[static_cast<size_t>(y)].push_back(grid.At(x, y));
    }
    return rows;
}

TEST(CsvGridTest, EveryLineEndReadsTheSame) {
    const CsvGrid grid = CSVReader2::SplitCsvGrid("H,T\r\nk1,v1\nk2,v2\rk3,v3\n\rk4,v4");
    ASSERT_EQ(grid.width(), 2);
    // Five lines and the one extra empty row.
    ASSERT_EQ(grid.height(), 6);
    for (int32_t y = 1; y <= 4; ++y) {
        EXPECT_EQ(grid.At(0, y), "k" + std::to_string(y));
        EXPECT_EQ(grid.At(1, y), "v" + std::to_string(y));
    }
    EXPECT_EQ(grid.At(0, 5), std::nullopt);
}

TEST(CsvGridTest, CrLfFollowedByCrHoldsAnEmptyLine) {
    const CsvGrid grid = CSVReader2::SplitCsvGrid("a\r\n\rb");
    ASSERT_EQ(grid.height(), 4);
    EXPECT_EQ(grid.At(0, 0), "a");
    EXPECT_EQ(grid.At(0, 1), std::nullopt);
    EXPECT_EQ(grid.At(0, 2), "b");
}

TEST(CsvGridTest, ReplacesLineBreakMarksThenQuotePairsAndLeavesShortLinesEmpty) {
    const CsvGrid grid = CSVReader2::SplitCsvGrid("k,a@nb,\"say \"\"hi\"\"\"\nshort\n,\"\"\"\"\"\"");
    EXPECT_EQ(grid.width(), 3);
    const auto rows = Rows(grid);
    EXPECT_EQ(rows[0][1], "a\nb");
    EXPECT_EQ(rows[0][2], "say \"hi\"");
    EXPECT_EQ(rows[1][0], "short");
    EXPECT_EQ(rows[1][1], std::nullopt);
    EXPECT_EQ(rows[2][0], "");
    // Six marks: the outer pair encloses four, which are two pairs and so read as two marks.
    EXPECT_EQ(rows[2][1], "\"\"");
}

TEST(CsvGridTest, OutsideTheGridReadsAbsent) {
    const CsvGrid grid = CSVReader2::SplitCsvGrid("a,b");
    EXPECT_EQ(grid.At(-1, 0), std::nullopt);
    EXPECT_EQ(grid.At(2, 0), std::nullopt);
    EXPECT_EQ(grid.At(0, 99), std::nullopt);
    EXPECT_EQ(CSVReader2::SplitCsvGrid("").width(), 0);
    EXPECT_EQ(CSVReader2::SplitCsvGrid("").height(), 2);
}

}  // namespace

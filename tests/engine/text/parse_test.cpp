/*
 * Checks the TryParse functions, which report success and store a value through a reference, and
 * the Or helpers, which return a fallback instead. Tables of accepted texts compare the stored
 * value exactly, and tables of rejected texts also require the output to be reset to zero or
 * false. Outputs in those tables start at a value that differs from the expected one, so a parser
 * that stores nothing cannot pass. Separate tests cover the limits of the wider types, special
 * floating-point words and negative zero.
 */
#include "engine/text/parse.h"

#include <gtest/gtest.h>

#include <cmath>
#include <cstdint>
#include <limits>

namespace engine {
namespace {

TEST(ParseTest, IntAcceptsDecimalDigitsWithSignAndSpaces) {
    // White space is accepted around the number, including tabs and line ends. The last row has no
    // positive counterpart in int32_t, so the sign has to be considered before the range is
    // checked.
    const struct {
        const char* text;
        int32_t expected;
    } cases[] = {
        {"0", 0},
        {"42", 42},
        {" 42 ", 42},
        {"+7", 7},
        {"-7", -7},
        {"\t12\r\n", 12},
        {"007", 7},
        {"-0", 0},
        {"2147483647", 2147483647},
        {"-2147483648", std::numeric_limits<int32_t>::min()},
    };
    for (const auto& c : cases) {
        int32_t value = -99;
        EXPECT_TRUE(TryParseInt(c.text, value)) << c.text;
        EXPECT_EQ(value, c.expected) << c.text;
    }
}

TEST(ParseTest, IntRejectsOtherTextsAndOutOfRangeSettingZero) {
    // Spaces are refused once the number has begun, even between sign and digits. The byte pair in
    // the middle is a decimal digit of another script, showing that only ASCII digits count.
    // 2147483648 and -2147483649 lie one step outside the range on either side.
    const char* texts[] = {"",
                           "   ",
                           "+",
                           "-",
                           "abc",
                           "1,5",
                           "1.0",
                           "1e3",
                           "+-5",
                           "- 5",
                           "5 5",
                           "0x10",
                           "12a",
                           "\xD9\xA1",
                           "2147483648",
                           "-2147483649",
                           "99999999999999999999",
                           "--1"};
    for (const char* text : texts) {
        // A nonzero start proves that failure writes zero rather than leaving the caller's old
        // value in place.
        int32_t value = -99;
        EXPECT_FALSE(TryParseInt(text, value)) << text;
        EXPECT_EQ(value, 0) << text;
    }
}

TEST(ParseTest, Int64CoversItsWholeRange) {
    int64_t value = 0;
    EXPECT_TRUE(TryParseInt64("9223372036854775807", value));
    EXPECT_EQ(value, std::numeric_limits<int64_t>::max());
    EXPECT_TRUE(TryParseInt64(" -9223372036854775808", value));
    EXPECT_EQ(value, std::numeric_limits<int64_t>::min());
    // One above the maximum must be refused, not wrapped round to the minimum.
    EXPECT_FALSE(TryParseInt64("9223372036854775808", value));
    EXPECT_TRUE(TryParseInt64("3000000000", value));
    EXPECT_EQ(value, 3000000000);
}

TEST(ParseTest, FloatAcceptsDecimalAndExponentForms) {
    // Underflow is not a failure: 1e-50 is too small for a float, yet it succeeds with zero,
    // whereas a text that is too large is rejected. Values are compared exactly with the literals,
    // so the parser has to pick the same nearest float.
    const struct {
        const char* text;
        float expected;
    } cases[] = {
        {"1.5", 1.5f},     {".5", 0.5f},    {"1e3", 1000.0f}, {"+2.5", 2.5f},
        {" 3.25 ", 3.25f}, {"1.", 1.0f},    {"1E-2", 0.01f},  {"-0.75", -0.75f},
        {"0.1", 0.1f},     {"007.5", 7.5f}, {"1e-50", 0.0f},  {"3.4028235e38", 3.4028235e38f},
        {"2.5e+1", 25.0f},
    };
    for (const auto& c : cases) {
        float value = -99;
        EXPECT_TRUE(TryParseFloat(c.text, value)) << c.text;
        EXPECT_EQ(value, c.expected) << c.text;
    }
}

TEST(ParseTest, FloatKeepsNegativeZeroAndReadsSpecialWords) {
    float value = 1;
    ASSERT_TRUE(TryParseFloat("-0", value));
    EXPECT_EQ(value, 0.0f);
    // Negative zero compares equal to zero, so only the sign bit can show that the minus was kept.
    EXPECT_TRUE(std::signbit(value));
    ASSERT_TRUE(TryParseFloat("Infinity", value));
    EXPECT_EQ(value, std::numeric_limits<float>::infinity());
    ASSERT_TRUE(TryParseFloat("-infinity", value));
    EXPECT_EQ(value, -std::numeric_limits<float>::infinity());
    ASSERT_TRUE(TryParseFloat(" NaN ", value));
    EXPECT_TRUE(std::isnan(value));
}

TEST(ParseTest, FloatRejectsGroupSeparatorsGarbageAndOverflow) {
    // Several rows, such as inf, nan(1) and 0x1p3, are forms that the C library's strtof accepts,
    // so a plain call to it would not meet these rules. The f suffix of C++ literals is refused
    // too.
    const char* texts[] = {"1,5", "",       "abc",   "1e39", "1e", "e3",  ".",    "--1",   "1.5.2",
                           "inf", "nan(1)", "0x1p3", "1 .5", "+",  "1e+", "1.5f", "1_000", " - 1"};
    for (const char* text : texts) {
        float value = -99;
        EXPECT_FALSE(TryParseFloat(text, value)) << text;
        EXPECT_EQ(value, 0.0f) << text;
    }
}

TEST(ParseTest, DoubleHasItsOwnRange) {
    double value = 0;
    // This same text overflows a float, so success shows that the value does not pass through the
    // narrower type.
    EXPECT_TRUE(TryParseDouble("1e39", value));
    EXPECT_EQ(value, 1e39);
    EXPECT_TRUE(TryParseDouble("0.1", value));
    EXPECT_EQ(value, 0.1);
    EXPECT_FALSE(TryParseDouble("1e309", value));
    EXPECT_TRUE(TryParseDouble("-1e-400", value));
    EXPECT_EQ(value, 0.0);
    EXPECT_TRUE(std::signbit(value));
}

TEST(ParseTest, BoolAcceptsTrueAndFalseInAnyCase) {
    const struct {
        const char* text;
        bool expected;
    } accepted[] = {{"true", true}, {"True", true}, {"TRUE", true}, {" false ", false}, {"\tFalse\n", false}};
    for (const auto& c : accepted) {
        bool value = !c.expected;
        EXPECT_TRUE(TryParseBool(c.text, value)) << c.text;
        EXPECT_EQ(value, c.expected) << c.text;
    }
    for (const char* text : {"yes", "1", "0", "", "tru", "true false", "truee"}) {
        // Starts as true so that a failed parse is seen to store false.
        bool value = true;
        EXPECT_FALSE(TryParseBool(text, value)) << text;
        EXPECT_FALSE(value) << text;
    }
}

// The fallback depends on whether parsing succeeded, not on the value: "0" gives 0 rather than -1,
// and "false" gives false although the fallback is true.
TEST(ParseTest, OrHelpersFallBackOnlyOnFailure) {
    EXPECT_EQ(ParseIntOr("12", -1), 12);
    EXPECT_EQ(ParseIntOr("x", -1), -1);
    EXPECT_EQ(ParseIntOr("0", -1), 0);
    EXPECT_EQ(ParseInt64Or("5000000000", 0), 5000000000);
    EXPECT_EQ(ParseInt64Or("", 9), 9);
    EXPECT_EQ(ParseFloatOr("2.5", 0), 2.5f);
    EXPECT_EQ(ParseFloatOr("2,5", 1.0f), 1.0f);
    EXPECT_EQ(ParseDoubleOr("0.25", 0), 0.25);
    EXPECT_EQ(ParseDoubleOr("?", 3.0), 3.0);
    EXPECT_FALSE(ParseBoolOr("false", true));
    EXPECT_TRUE(ParseBoolOr("maybe", true));
}

}  // namespace
}  // namespace engine

/*
 * Pins down the text that ToString gives for integers, floating-point numbers and booleans under
 * standard letter formats, custom digit patterns and the empty format. Most tests walk a table of
 * value, format and expected text, and stream the value and format on failure so that the broken
 * row can be found. Separate tables for int64_t, double and float keep a value in its own type
 * until the call, which matters because rounding and shortest output depend on that type. The
 * remaining tests cover limits, signs, non-finite values and the cap on precision.
 */
#include "engine/text/number_format.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <limits>
#include <string>

namespace engine {
namespace {

// Rows hold int64_t, so this table calls ToString with a 64-bit integer throughout; results that
// depend on a narrower width need their own test.
struct IntCase {
    int64_t value;
    const char* format;
    const char* expected;
};

TEST(NumberFormatTest, IntegersFollowStandardAndCustomPatterns) {
    // Custom patterns fill digits from the right, so 12345 with 0-00 puts 45 after the dash and
    // 123 before it. Commas at the end of the digits scale by a thousand: 1234567 with #,##0,
    // becomes 1234.567 and rounds to 1,235, while two commas leave 1. A second section after a
    // semicolon takes negatives and receives the magnitude, so -5 gives (5) with no minus of its
    // own; a third takes zero.
    const IntCase cases[] = {
        {1234567, "N0", "1,234,567"},
        {-1234567, "N0", "-1,234,567"},
        {0, "N0", "0"},
        {999, "N0", "999"},
        {1234, "N2", "1,234.00"},
        {1234, "N", "1,234.00"},
        {1000, "#,##0", "1,000"},
        {0, "#,##0", "0"},
        {-1000, "#,##0", "-1,000"},
        {1234567890, "#,##0", "1,234,567,890"},
        {42, "D8", "00000042"},
        {-42, "D8", "-00000042"},
        {5, "D2", "05"},
        {123, "D2", "123"},
        {-5, "D", "-5"},
        {0, "D", "0"},
        {1234, "F1", "1234.0"},
        {1234, "F0", "1234"},
        {1, "P0", "100 %"},
        {7, "0", "7"},
        {7, "00", "07"},
        {7, "000", "007"},
        {1234, "00", "1234"},
        {-7, "00", "-07"},
        {0, "#", ""},
        {5, "#", "5"},
        {5, "0.0", "5.0"},
        {5, "0.00", "5.00"},
        {5, "#.##", "5"},
        {1234, "E2", "1.23E+003"},
        {12345, "G2", "1.2E+04"},
        {12345, "G", "12345"},
        {12345, "", "12345"},
        {255, "X", "FF"},
        {255, "x4", "00ff"},
        {5, "0;(0)", "5"},
        {-5, "0;(0)", "(5)"},
        {0, "0;(0);zero", "zero"},
        {1234567, "#,##0,", "1,235"},
        {1234567, "0,,", "1"},
        {15, "0%", "1500%"},
        {5, "'#'0", "#5"},
        {5, "\\#0", "#5"},
        {12345, "0-00", "123-45"},
        {3, "Lv\\.0", "Lv.3"},
        {3, "Lv.0", "Lv3.0"},  // an unescaped point is the decimal point
    };
    for (const IntCase& c : cases) {
        EXPECT_EQ(ToString(c.value, c.format), c.expected) << c.value << " with \"" << c.format << "\"";
    }
}

TEST(NumberFormatTest, IntegerLimitsKeepEveryDigit) {
    EXPECT_EQ(ToString(std::numeric_limits<int32_t>::min()), "-2147483648");
    EXPECT_EQ(ToString(std::numeric_limits<int32_t>::min(), "N0"), "-2,147,483,648");
    EXPECT_EQ(ToString(std::numeric_limits<int64_t>::max(), "N0"), "9,223,372,036,854,775,807");
    // The magnitude of this minimum is one more than int64_t can hold, so the digits cannot come
    // from simply negating the signed value.
    EXPECT_EQ(ToString(std::numeric_limits<int64_t>::min(), "D"), "-9223372036854775808");
    EXPECT_EQ(ToString(std::numeric_limits<uint64_t>::max()), "18446744073709551615");
    EXPECT_EQ(ToString(std::numeric_limits<uint32_t>::max(), "N0"), "4,294,967,295");
}

TEST(NumberFormatTest, HexadecimalOfNegativeUsesTheTypeWidth) {
    EXPECT_EQ(ToString(int32_t{-1}, "X"), "FFFFFFFF");
    EXPECT_EQ(ToString(int64_t{-1}, "X"), "FFFFFFFFFFFFFFFF");
    // Integer promotion would widen the argument to int and give eight digits; four show that the
    // width is taken from int16_t itself.
    EXPECT_EQ(ToString(int16_t{-1}, "X"), "FFFF");
}

struct DoubleCase {
    double value;
    const char* format;
    const char* expected;
};

TEST(NumberFormatTest, FixedPatternsRoundHalfAwayFromZeroOnTheExactValue) {
    // Rounding works on the stored binary value, not on the decimal literal. 0.125 is stored
    // exactly, so it is a tie and moves away from zero to 0.13, while 9.995 is stored slightly
    // below and gives 9.99. The 999.5 row also checks the carry: it grows to four digits, so a
    // group separator has to appear.
    const DoubleCase cases[] = {
        {2.5, "F0", "3"},          {-2.5, "F0", "-3"},
        {3.5, "F0", "4"},          {0.125, "F2", "0.13"},
        {-0.125, "F2", "-0.13"},   {1.005, "F2", "1.00"},  // really 1.00499999999999989...
        {2.675, "0.00", "2.67"},                           // really 2.67499999999999982...
        {12.345, "F2", "12.35"},                           // really 12.3450000000000006...
        {12.345, "F1", "12.3"},    {9.995, "F2", "9.99"},
        {0.05, "0.0", "0.1"},      {-0.05, "0.0", "-0.1"},
        {0.005, "0.00", "0.01"},   {1234.5, "N0", "1,235"},
        {-1234.5, "N0", "-1,235"}, {999.5, "#,##0", "1,000"},
        {1234.5, "0", "1235"},     {0.5, "0", "1"},
        {0.4, "0", "0"},           {1234.5678, "#,##0.0", "1,234.6"},
        {3.14159, "0.00", "3.14"}, {2.25, "F1", "2.3"},
        {0.5, "N", "0.50"},
    };
    for (const DoubleCase& c : cases) {
        EXPECT_EQ(ToString(c.value, c.format), c.expected) << c.value << " with \"" << c.format << "\"";
    }
}

TEST(NumberFormatTest, NegativeValuesThatRoundToZeroShowNoSign) {
    // The sign can only be decided after rounding: -0.001 has no nonzero digit left at two
    // decimals, so a minus would stand before a plain zero.
    EXPECT_EQ(ToString(-0.001, "F2"), "0.00");
    EXPECT_EQ(ToString(-0.4, "N0"), "0");
    EXPECT_EQ(ToString(-0.4, "0"), "0");
    EXPECT_EQ(ToString(-0.0), "0");
    EXPECT_EQ(ToString(-0.0f, "F1"), "0.0");
    EXPECT_EQ(ToString(-0.4, "0;(0)"), "0");  // rounded to zero: the first section writes it
}

TEST(NumberFormatTest, PercentMultipliesByHundredWithSpacedSign) {
    // The P format puts a space before the sign and has two decimals by default, whereas a %
    // inside a custom pattern is written where it stands, hence 25% without a space. Scaling comes
    // before rounding: 12.345 becomes 1234.5 and then 1,235.
    const DoubleCase cases[] = {
        {0.5, "P0", "50 %"},   {-0.5, "P0", "-50 %"},  {0.1234, "P1", "12.3 %"},
        {0.45, "P0", "45 %"},  {0.015, "P1", "1.5 %"}, {12.345, "P0", "1,235 %"},
        {0.5, "P", "50.00 %"}, {0.25, "0%", "25%"},    {0.0, "P0", "0 %"},
    };
    for (const DoubleCase& c : cases) {
        EXPECT_EQ(ToString(c.value, c.format), c.expected) << c.value << " with \"" << c.format << "\"";
    }
}

TEST(NumberFormatTest, OptionalDigitsDropTrailingZerosAndLeadingZero) {
    // A # writes a digit only where one is needed and a 0 forces one. Thus 0.5 with #.## loses its
    // leading zero, 1.0 loses the decimal point along with the decimals, and zero yields an empty
    // text, which callers must expect.
    const DoubleCase cases[] = {
        {0.5, "#.##", ".5"}, {1.234, "#.##", "1.23"}, {1.0, "#.##", "1"},      {0.0, "#.##", ""},
        {0.0, "#", ""},      {0.5, "0.0#", "0.5"},    {0.567, "0.0#", "0.57"}, {12.0, ".00", "12.00"},
    };
    for (const DoubleCase& c : cases) {
        EXPECT_EQ(ToString(c.value, c.format), c.expected) << c.value << " with \"" << c.format << "\"";
    }
}

TEST(NumberFormatTest, GeneralDoubleIsShortestRoundTripWithExponentAtFifteenDigits) {
    // With no precision, 1e14 is written out and 1e15 switches to an exponent; on the small side
    // the switch lies between 0.0001 and 0.00001. A G precision counts significant digits, so
    // 1234.5678 with G2 cannot show four integer digits and becomes 1.2E+03. Exponents have at
    // least two digits in the general form but three with E, which also defaults to six decimals.
    const DoubleCase cases[] = {
        {0.1, "", "0.1"},
        {1.0 / 3.0, "", "0.3333333333333333"},
        {-1.5, "", "-1.5"},
        {100000, "", "100000"},
        {1e14, "", "100000000000000"},
        {1e15, "", "1E+15"},
        {123456789012345680.0, "", "1.2345678901234568E+17"},
        {0.0001, "", "0.0001"},
        {0.00001, "", "1E-05"},
        {1.5e-7, "G", "1.5E-07"},
        {1e300, "", "1E+300"},
        {std::numeric_limits<double>::max(), "", "1.7976931348623157E+308"},
        {5e-324, "", "5E-324"},
        {0.0, "", "0"},
        {1234.5678, "G5", "1234.6"},
        {1234.5678, "G2", "1.2E+03"},
        {1234.5, "E", "1.234500E+003"},
        {-0.00012, "e2", "-1.20e-004"},
        {0.0, "E1", "0.0E+000"},
        {1.5, "D2", "1.5"},  // D does not apply to floating point: general form
        {1.5, "Q", "1.5"},   // unknown letter: general form
        {0.1, "R", "0.1"},
    };
    for (const DoubleCase& c : cases) {
        EXPECT_EQ(ToString(c.value, c.format), c.expected) << c.value << " with \"" << c.format << "\"";
    }
}

struct FloatCase {
    float value;
    const char* format;
    const char* expected;
};

TEST(NumberFormatTest, FloatsUseTheirOwnExactValueAndShortestForm) {
    // The shortest form must be sought among floats: 0.1f widened to double first would print
    // 0.10000000149011612. An explicit precision does expose the stored value, as the F10 row
    // shows. The exponent switch does not depend on size alone, since 1e7f gives 1E+07 while the
    // larger 12345678.0f, with eight significant digits, is written in full.
    const FloatCase cases[] = {
        {2.5f, "F0", "3"},
        {1.005f, "F2", "1.00"},  // really 1.00499999523...
        {0.3f, "F2", "0.30"},
        {0.7f, "0.0", "0.7"},
        {33.333332f, "F1", "33.3"},
        {0.1f, "F10", "0.1000000015"},
        {16777216.0f, "N0", "16,777,216"},
        {0.1f, "", "0.1"},
        {1e-5f, "", "1E-05"},
        {1.5e10f, "", "1.5E+10"},
        {100000.0f, "", "100000"},
        {1e6f, "", "1000000"},
        {1e7f, "", "1E+07"},
        {12345678.0f, "", "12345678"},
        {3.4028235e38f, "", "3.4028235E+38"},
        {1.1f, "G9", "1.10000002"},
        {-0.0f, "", "0"},
        {0.25f, "P0", "25 %"},
    };
    for (const FloatCase& c : cases) {
        EXPECT_EQ(ToString(c.value, c.format), c.expected) << c.value << " with \"" << c.format << "\"";
    }
}

TEST(NumberFormatTest, NonFiniteValuesIgnoreTheFormat) {
    const double inf = std::numeric_limits<double>::infinity();
    for (const char* format : {"", "N0", "F2", "#,##0", "P0", "E"}) {
        EXPECT_EQ(ToString(inf, format), "Infinity") << format;
        EXPECT_EQ(ToString(-inf, format), "-Infinity") << format;
        EXPECT_EQ(ToString(std::numeric_limits<double>::quiet_NaN(), format), "NaN") << format;
        EXPECT_EQ(ToString(std::numeric_limits<float>::infinity(), format), "Infinity") << format;
    }
}

TEST(NumberFormatTest, HugePrecisionIsCapped) {
    // The requested precision is cut to 100, which gives 100 digits here and, in the next line,
    // 100 decimals plus the leading "0.".
    EXPECT_EQ(ToString(1, "D999999999").size(), 100u);
    EXPECT_EQ(ToString(0.5, "F1000").size(), 102u);
}

TEST(NumberFormatTest, BooleansWriteCapitalisedWords) {
    EXPECT_EQ(ToString(true), "True");
    EXPECT_EQ(ToString(false), "False");
}

}  // namespace
}  // namespace engine

/*
 * Checks that Format replaces brace items in a pattern with arguments chosen by index, and hands
 * the pattern back untouched when an item is malformed or its argument is missing. An item holds
 * an index, then optionally a comma with a width and a colon with a number format, and the cases
 * try these parts alone and combined. Expected texts are compared exactly and no state is shared,
 * so the tests can run in any order.
 */
#include "engine/text/format.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <string>
#include <string_view>

namespace engine {
namespace {

TEST(FormatTest, ReplacesItemsByIndexWithTheirFormats) {
    EXPECT_EQ(Format("{0}", 5), "5");
    EXPECT_EQ(Format("{0:N0}", 1234567), "1,234,567");
    EXPECT_EQ(Format("{0:#,##0}", 1500), "1,500");
    EXPECT_EQ(Format("{0:#,##0}", int64_t{10000000000}), "10,000,000,000");
    EXPECT_EQ(Format("{0} and {1}", "a", 2), "a and 2");
    EXPECT_EQ(Format("{1}{0}", 1, 2), "21");
    EXPECT_EQ(Format("{0} {0}", 3), "3 3");
    EXPECT_EQ(Format("User ID : {0:D8}", 42), "User ID : 00000042");
    // 2.25 is exact in binary, so this is a real tie and must go away from zero; rounding to even
    // would give 2.2.
    EXPECT_EQ(Format("{0:F1}", 2.25f), "2.3");
    EXPECT_EQ(Format("{0:00} : {1:00}", 1, 5), "01 : 05");
    EXPECT_EQ(Format("[ERROR KEY {0}]", std::string("Lobby_Title")), "[ERROR KEY Lobby_Title]");
    EXPECT_EQ(Format("no items"), "no items");
}

TEST(FormatTest, WritesEveryArgumentKind) {
    EXPECT_EQ(Format("{0}", true), "True");
    EXPECT_EQ(Format("{0}", false), "False");
    EXPECT_EQ(Format("{0}", 1.5f), "1.5");
    EXPECT_EQ(Format("{0}", 0.1), "0.1");
    EXPECT_EQ(Format("{0}", uint32_t{4294967295u}), "4294967295");
    EXPECT_EQ(Format("{0}", int64_t{-9000000000}), "-9000000000");
    EXPECT_EQ(Format("{0}", std::string_view("view")), "view");
    EXPECT_EQ(Format("{0}", static_cast<const char*>(nullptr)), "");
    EXPECT_EQ(Format("{0}", 'c'), "c");
    EXPECT_EQ(Format("{0:N0}", "text"), "text");  // texts ignore the numeric format
    // All 32 bits of -1 are set, so eight digits come out only if the argument keeps its int32_t
    // width on the way to the formatter.
    EXPECT_EQ(Format("{0:X}", int32_t{-1}), "FFFFFFFF");
}

TEST(FormatTest, WidthAlignsRightOrLeftCountingUtf16Units) {
    EXPECT_EQ(Format("{0,5}", 42), "   42");
    EXPECT_EQ(Format("{0,-5}|", 42), "42   |");
    // The number format is applied before the padding: 7 becomes 07, then three spaces fill the
    // five units.
    EXPECT_EQ(Format("{0,-5:D2}|", 7), "07   |");
    EXPECT_EQ(Format("{0, 5:F1}", 2.25), "  2.3");
    EXPECT_EQ(Format("{0,2}", 12345), "12345");
    EXPECT_EQ(Format("{0,3}", "\xEA\xB0\x80"), "  \xEA\xB0\x80");          // one unit
    EXPECT_EQ(Format("{0,4}", "\xF0\x9F\x98\x80"), "  \xF0\x9F\x98\x80");  // two units
}

TEST(FormatTest, DoubledBracesAreLiteral) {
    EXPECT_EQ(Format("{{{0}}}", 1), "{1}");
    EXPECT_EQ(Format("}}{{"), "}{");
    EXPECT_EQ(Format("{{0}}", 1), "{0}");
}

TEST(FormatTest, MalformedPatternOrMissingArgumentReturnsThePatternUnchanged) {
    const char* patterns[] = {"{0",   "{",     "}",    "a}b",  "{a}",       "{0:N0",       "{1}",     "{ 0}",
                              "{0,}", "{0,x}", "{-1}", "{0}{", "{9999999}", "{0,9999999}", "{0:{1}}", "x{}y"};
    // With 7 as the only argument, {1} fails for want of an argument. A late fault must not leave
    // partial output either: x{}y comes back whole, including the x.
    for (const char* pattern : patterns) {
        EXPECT_EQ(Format(pattern, 7), pattern) << pattern;
    }
    EXPECT_EQ(Format("{0}"), "{0}");
}

}  // namespace
}  // namespace engine

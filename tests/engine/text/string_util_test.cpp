/*
 * Checks the UTF-8 string helpers: case mapping, trimming, splitting, replacing, ordinal searches,
 * joining and concatenation. Non-ASCII input is written as escaped bytes, so the expectations do
 * not depend on the encoding of the source. Calls are independent and compared with complete
 * results, with emphasis on empty input, invalid bytes and characters that have no simple
 * counterpart.
 */
#include "engine/text/string_util.h"

#include <gtest/gtest.h>

#include <string>
#include <string_view>
#include <vector>

namespace engine {
namespace {

TEST(StringUtilTest, CaseMappingCoversAsciiAndCommonAlphabets) {
    // A hexadecimal escape swallows all hex digits that follow it, so "\xFF" and "A" must stay
    // separate literals; joined, they would form one oversized escape. For the same reason the d
    // in the Polish row is written as \x64.
    const struct {
        const char* text;
        const char* lower;
        const char* upper;
    } cases[] = {
        {"Hello WORLD 123", "hello world 123", "HELLO WORLD 123"},
        {"\xC3\x80\xC3\x89\xC3\x8E\xC3\x95\xC3\x9C", "\xC3\xA0\xC3\xA9\xC3\xAE\xC3\xB5\xC3\xBC",
         "\xC3\x80\xC3\x89\xC3\x8E\xC3\x95\xC3\x9C"},  // ÀÉÎÕÜ
        {"\xCE\x91\xCE\x92\xCE\x93 \xCE\x8A", "\xCE\xB1\xCE\xB2\xCE\xB3 \xCE\xAF",
         "\xCE\x91\xCE\x92\xCE\x93 \xCE\x8A"},  // ΑΒΓ Ί
        {"\xD0\x9F\xD0\xA0\xD0\x98 \xD0\x81\xD0\xB6", "\xD0\xBF\xD1\x80\xD0\xB8 \xD1\x91\xD0\xB6",
         "\xD0\x9F\xD0\xA0\xD0\x98 \xD0\x81\xD0\x96"},  // ПРИ Ёж
        {"\xC5\x82\xC3\xB3\x64\xC5\xBA", "\xC5\x82\xC3\xB3\x64\xC5\xBA",
         "\xC5\x81\xC3\x93\x44\xC5\xB9"},                           // łódź
        {"\xE1\xBB\x87", "\xE1\xBB\x87", "\xE1\xBB\x86"},           // ệ
        {"\xEC\x95\x88 Gm", "\xEC\x95\x88 gm", "\xEC\x95\x88 GM"},  // Korean kept
        {"\xFF"
         "A",
         "\xFF"
         "a",
         "\xFF"
         "A"},  // invalid byte kept
    };
    for (const auto& c : cases) {
        EXPECT_EQ(ToLowerInvariant(c.text), c.lower) << c.text;
        EXPECT_EQ(ToUpperInvariant(c.text), c.upper) << c.text;
    }
}

TEST(StringUtilTest, CaseMappingLeavesCharactersWithoutSimplePairs) {
    // The sharp s stays as it is instead of expanding to SS, so the mapping remains one character
    // to one character.
    EXPECT_EQ(ToUpperInvariant("stra\xC3\x9F"
                               "e"),
              "STRA\xC3\x9F"
              "E");                                         // ß has no single capital
    EXPECT_EQ(ToUpperInvariant("\xC4\xB1i"), "\xC4\xB1I");  // dotless i kept
    EXPECT_EQ(ToLowerInvariant("\xC4\xB0I"), "\xC4\xB0i");  // dotted capital I kept
    EXPECT_EQ(ToUpperInvariant("\xC3\xBF"), "\xC5\xB8");    // ÿ -> Ÿ
    EXPECT_EQ(ToUpperInvariant("\xCF\x82"), "\xCE\xA3");    // final sigma -> Σ
    // This sign sits among the accented capitals at U+00D7. Adding 32 to the whole range, which
    // works for its neighbours, would turn it into the division sign.
    EXPECT_EQ(ToLowerInvariant("\xC3\x97"), "\xC3\x97");    // multiplication sign
}

TEST(StringUtilTest, TrimRemovesWhiteSpaceAndLeadingByteOrderMark) {
    EXPECT_EQ(Trim("  a b  "), "a b");
    EXPECT_EQ(Trim("\t\r\nx\n"), "x");
    EXPECT_EQ(Trim("\xEF\xBB\xBFkey"), "key");
    // The mark has to go before the white space is examined, otherwise the two spaces behind it
    // would survive.
    EXPECT_EQ(Trim("\xEF\xBB\xBF  key \r\n"), "key");
    EXPECT_EQ(Trim("\xC2\xA0x\xE3\x80\x80"), "x");  // no-break and ideographic spaces
    EXPECT_EQ(Trim(""), "");
    EXPECT_EQ(Trim(" \t "), "");
    EXPECT_EQ(TrimStart("  a  "), "a  ");
    EXPECT_EQ(TrimEnd("  a  "), "  a");
    EXPECT_EQ(TrimEnd("x\xEF\xBB\xBF"), "x\xEF\xBB\xBF");  // a mark is only dropped at the start
    // Trimming stops at the first character from the end that is not white space; the invalid byte
    // counts as such, so the space before it stays.
    EXPECT_EQ(TrimEnd("x \xFF"), "x \xFF");
    EXPECT_EQ(TrimEnd("\xEC\x95\x88 "), "\xEC\x95\x88");
    EXPECT_EQ(TrimView("  v  "), std::string_view("v"));
}

TEST(StringUtilTest, SplitKeepsEmptyParts) {
    using Parts = std::vector<std::string>;
    // The number of parts is one more than the number of separators found, so empty text still
    // gives one empty part and callers never get an empty list here.
    EXPECT_EQ(Split("a,,b", ','), (Parts{"a", "", "b"}));
    EXPECT_EQ(Split("", ','), (Parts{""}));
    EXPECT_EQ(Split(",a,", ','), (Parts{"", "a", ""}));
    EXPECT_EQ(Split("abc", ','), (Parts{"abc"}));
    // A longer separator must match in full; the single colon in b:c is ordinary text.
    EXPECT_EQ(Split("a::b:c", "::"), (Parts{"a", "b:c"}));
    // An empty separator splits nothing.
    EXPECT_EQ(Split("abc", ""), (Parts{"abc"}));
}

TEST(StringUtilTest, ReplaceSubstitutesEveryOccurrenceOnce) {
    EXPECT_EQ(Replace("aaa", "a", "b"), "bbb");
    // Matches are taken from the left without overlap: the first two letters become b and the last
    // one is left over.
    EXPECT_EQ(Replace("aaa", "aa", "b"), "ba");
    // Inserted text is not searched again, otherwise replacing X with XX would never finish.
    EXPECT_EQ(Replace("aXbX", "X", "XX"), "aXXbXX");
    EXPECT_EQ(Replace("abc", "b", ""), "ac");
    EXPECT_EQ(Replace("abc", "", "x"), "abc");
    // Turns a backslash followed by the letter n, two characters, into a real line break.
    EXPECT_EQ(Replace("line\\nnext", "\\n", "\n"), "line\nnext");
}

TEST(StringUtilTest, OrdinalTestsAndJoin) {
    EXPECT_TRUE(StartsWith("Lobby_Title", "Lobby_"));
    EXPECT_FALSE(StartsWith("Lob", "Lobby"));
    EXPECT_TRUE(EndsWith("file.csv", ".csv"));
    EXPECT_FALSE(EndsWith("file.csv", ".CSV"));
    EXPECT_TRUE(Contains("nick18name", "18"));
    EXPECT_TRUE(Contains("abc", ""));
    EXPECT_TRUE(Contains("a b", ' '));
    EXPECT_FALSE(Contains("ab", 'c'));

    const std::vector<std::string> parts = {"a", "b", "c"};
    EXPECT_EQ(Join(",", parts), "a,b,c");
    EXPECT_EQ(Join(", ", {"x"}), "x");
    EXPECT_EQ(Join("-", std::vector<std::string>{}), "");
    const std::vector<std::string_view> views = {"1", "", "2"};
    // The empty middle element still gets its separators, so splitting the result at the bar would
    // restore three parts.
    EXPECT_EQ(Join("|", views), "1||2");
}

TEST(StringUtilTest, ConcatPutsThePartsOneAfterTheOther) {
    EXPECT_EQ(Concat({"x", std::to_string(12)}), "x12");
    EXPECT_EQ(Concat({"", "a", "", "bc"}), "abc");
    EXPECT_EQ(Concat({}), "");
    // Long enough to exceed the inline buffer of the common standard libraries, so the joined text
    // needs heap storage.
    const std::string long_part(100, 'z');
    EXPECT_EQ(Concat({"(", long_part, ")"}), "(" + long_part + ")");
}

}  // namespace
}  // namespace engine

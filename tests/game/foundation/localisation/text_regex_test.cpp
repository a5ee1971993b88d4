#include "game/foundation/localisation/text_regex.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

using Parts = std::vector<std::string>;

struct SplitCase {
    const char* name;
    const char* pattern;
    std::string text;
    Parts expected;
};

class TextRegexSplitTest : public ::testing::TestWithParam<SplitCase> {};

TEST_P(TextRegexSplitTest, SplitsLikeTheGameExpects) {
    const SplitCase& c = GetParam();
    const TextRegex regex(c.pattern);
    ASSERT_TRUE(regex.valid());
    EXPECT_EQ(regex.Split(c.text), c.expected);
}

INSTANTIATE_TEST_SUITE_P(
    Cases, TextRegexSplitTest,
    ::testing::Values(
        // Without groups the separators disappear; empty parts at the ends and between stay.
        SplitCase{"NoGroups", ",", ",a,,b,", {"", "a", "", "b", ""}},
        // A captured group is kept as a part of its own between the texts around it.
        SplitCase{"GroupKept", "(,)", "a,b", {"a", ",", "b"}},
        // Every group that took part is inserted in group order; one that did not is left out.
        SplitCase{"GroupsInOrderUnmatchedLeftOut",
                  "(-)|(\\+)(=)?",
                  "a-b+c+=d",
                  {"a", "-", "b", "+", "c", "+", "=", "d"}},
        // A text without a match is its own only part.
        SplitCase{"NoMatch", "x", "abc", {"abc"}}, SplitCase{"EmptyText", "x", "", {""}},
        // Alternatives are tried in order at each position, not the longest first.
        SplitCase{"FirstAlternativeWins", "(a|ab)", "abc", {"", "a", "bc"}},
        // Character ranges hold whole characters of the Basic Multilingual Plane.
        SplitCase{"KanaRange", "([\\x{3041}-\\x{3093}]+)", "今日はいい天気", {"今日", "はいい", "天気"}},
        // A combining mark is a character of its own: the precomposed form does not match.
        SplitCase{"NoNormalisation", "(て\u3099)", "で|て\u3099", {"で|", "て\u3099", ""}},
        // A character outside the plane (two UTF-16 units) is never cut in half.
        SplitCase{"AstralKeptWhole", "(,)", "😀,😀", {"😀", ",", "😀"}}),
    [](const ::testing::TestParamInfo<SplitCase>& info) { return std::string(info.param.name); });

TEST(TextRegexTest, LookaheadMatchesWithoutConsumingAndMatchesContinueAfterIt) {
    const TextRegex regex("(?|((?=,))|([^,]+)),?");
    const auto matches = regex.Matches(",a,,b,");
    ASSERT_EQ(matches.size(), 4u);
    const char* expected[] = {"", "a", "", "b"};
    for (size_t i = 0; i < matches.size(); ++i) {
        ASSERT_TRUE(matches[i].groups[0].has_value()) << i;
        EXPECT_EQ(*matches[i].groups[0], expected[i]) << i;
    }
    EXPECT_EQ(matches[0].value, ",");
    EXPECT_EQ(matches[3].index, 4u);
}

TEST(TextRegexTest, EmptyMatchesAdvanceOneCharacter) {
    const TextRegex regex("x*");
    // Empty matches at 0, after "ä" (two bytes), and at the end; "xx" once.
    const auto matches = regex.Matches("äxx");
    ASSERT_EQ(matches.size(), 3u);
    EXPECT_EQ(matches[0].index, 0u);
    EXPECT_EQ(matches[1].value, "xx");
    EXPECT_EQ(matches[1].index, 2u);
    EXPECT_EQ(matches[2].index, 4u);
    EXPECT_EQ(matches[2].value, "");
}

TEST(TextRegexTest, DollarAlsoMatchesBeforeAFinalLineFeed) {
    const TextRegex regex("([.!]+)$");
    EXPECT_TRUE(regex.IsMatch("end."));
    EXPECT_TRUE(regex.IsMatch("end.\n"));
    EXPECT_FALSE(regex.IsMatch("end.\nmore"));
    EXPECT_FALSE(regex.IsMatch("end. "));
    // Only LF is a line end: a final CR (or CR LF) is text.
    EXPECT_FALSE(regex.IsMatch("end.\r"));
    EXPECT_FALSE(regex.IsMatch("end.\r\n"));
}

TEST(TextRegexTest, CaseMattersAndNegatedClassesSpanLineBreaks) {
    EXPECT_FALSE(TextRegex("[a-z]").IsMatch("ABC"));
    EXPECT_TRUE(TextRegex("^[^\"]+$").IsMatch("a\nb"));
}

TEST(TextRegexTest, InvalidBytesReadAsReplacementCharacters) {
    const TextRegex regex("(,)");
    const std::string text = std::string("a\xFF") + ",b";
    EXPECT_EQ(regex.Split(text), (Parts{"a\uFFFD", ",", "b"}));
    EXPECT_TRUE(TextRegex("\\x{FFFD}").IsMatch("\xC0"));
    EXPECT_EQ(TextRegex::ToWellFormedUtf8("ok 😀"), "ok 😀");
}

TEST(TextRegexTest, PatternThatDoesNotCompileNeverMatches) {
    const TextRegex regex("(unclosed");
    EXPECT_FALSE(regex.valid());
    EXPECT_FALSE(regex.IsMatch("unclosed"));
    EXPECT_TRUE(regex.Matches("(unclosed").empty());
    EXPECT_EQ(regex.Split("a(unclosed"), (Parts{"a(unclosed"}));
}

}  // namespace

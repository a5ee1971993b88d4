#include "game/foundation/localisation/japanese_line_breaker.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/text/string_util.h"

namespace {

// The tokens the breaker walks: split by words, particles, opening and closing brackets, with the
// empty tokens dropped.
std::vector<std::string> Tokens(const std::string& text) {
    std::vector<std::string> tokens = JapaneseLineBreaker::keywords().Split(text);
    for (const TextRegex* pattern : {&JapaneseLineBreaker::joshi(), &JapaneseLineBreaker::bracketsBegin(),
                                     &JapaneseLineBreaker::bracketsEnd()}) {
        std::vector<std::string> next;
        for (const std::string& token : tokens) {
            for (std::string& part : pattern->Split(token)) next.push_back(std::move(part));
        }
        tokens = std::move(next);
    }
    std::erase_if(tokens, [](const std::string& t) { return t.empty(); });
    return tokens;
}

struct BreakCase {
    const char* name;
    std::string input;
    std::string expected;  // "␣" stands for an inserted space
};

std::string Spaces(std::string text) {
    return engine::Replace(text, "␣", " ");
}

class JapaneseLineBreakerCases : public ::testing::TestWithParam<BreakCase> {};

TEST_P(JapaneseLineBreakerCases, InsertsSpacesBetweenPhrases) {
    const BreakCase& c = GetParam();
    const std::string result = JapaneseLineBreaker::Split(c.input);
    EXPECT_EQ(result, Spaces(c.expected));
    // Nothing but spaces is ever added.
    EXPECT_EQ(engine::Replace(result, " ", ""), engine::Replace(c.input, " ", ""));
}

INSTANTIATE_TEST_SUITE_P(
    Cases, JapaneseLineBreakerCases,
    ::testing::Values(
        BreakCase{"PlainSentence", "今日は晴れです。", "今日は␣晴れです␣。␣"},
        BreakCase{"BracketStaysWithItsWord", "「宝箱」を開けた！", "「宝箱」を␣開けた␣！␣"},
        // Only a token that ends with a mark is a sentence mark; the first token gets no space.
        BreakCase{"EnglishTextGainsOneSpace", "Hello, world! OK.", "Hello, world! OK.␣"},
        BreakCase{"ParticleAsFirstTokenHasNoSpace", "は", "は"},
        BreakCase{"SentenceMarkAsFirstTokenHasNoSpace", "。", "。"}, BreakCase{"EmptyText", "", ""},
        // Two opening brackets wait together and go in front of the next word.
        BreakCase{"TwoOpeningBrackets", "はい「『宝箱』」を", "はい␣「『宝箱』」を␣"},
        BreakCase{"OpeningThenClosingBracket", "「」", "「」"},
        BreakCase{"OpeningBracketAtTheEnd", "宝箱「『", "宝箱「『"},
        // A precomposed で is not a particle; it splits off only what follows it.
        BreakCase{"PrecomposedVoicedKanaIsNoParticle", "今日でも", "今日で␣も␣"},
        // The first particle is written precomposed and matches precomposed text.
        BreakCase{"PrecomposedFirstParticle", "そうでなければ", "そうでなければ␣"},
        // A sentence mark before a final line feed still ends the token.
        BreakCase{"MarkBeforeFinalLineFeed", "終わり。\n", "終わ␣り。\n␣"},
        // After a one-character result a sentence mark is not breakable by the length rule.
        BreakCase{"OneCharacterThenMark", "猫。", "猫。"},
        BreakCase{"TwoCharactersThenMark", "子猫。", "子猫。␣"},
        // A hiragana token after a word gets a space.
        BreakCase{"OneCharacterThenParticle", "猫は", "猫は␣"},
        // Characters outside the plane pass through untouched.
        BreakCase{"EmojiKept", "😀は", "😀は␣"},
        // A mark right after a character that is no word stays in one token with it: the first token.
        BreakCase{"MarkAfterNonWordCharacterIsOneToken", "😀。", "😀。"}),
    [](const ::testing::TestParamInfo<BreakCase>& info) { return std::string(info.param.name); });

TEST(JapaneseLineBreakerTest, WorkedExamplesSplitIntoTheirTokens) {
    EXPECT_EQ(Tokens("今日は晴れです。"), (std::vector<std::string>{"今日", "は", "晴", "れです", "。"}));
    EXPECT_EQ(Tokens("「宝箱」を開けた！"),
              (std::vector<std::string>{"「", "宝箱", "」", "を", "開", "けた", "！"}));
}

TEST(JapaneseLineBreakerTest, KeywordsTakeDomainLikeWordsAndFullWidthRuns) {
    EXPECT_EQ(Tokens("見てexample.comを"), (std::vector<std::string>{"見", "て", "example.com", "を"}));
    EXPECT_EQ(Tokens("ＡＢＣ１２３&nbsp;カタカナー"),
              (std::vector<std::string>{"ＡＢＣ１２３", "&nbsp;", "カタカナー"}));
}

TEST(JapaneseLineBreakerTest, ParticlesAreTriedInTheirOrder) {
    // "ことよ" comes before "こと", which comes before "と".
    EXPECT_EQ(JapaneseLineBreaker::joshi().Split("ことよ"), (std::vector<std::string>{"", "ことよ", ""}));
    EXPECT_EQ(JapaneseLineBreaker::joshi().Split("ことば"), (std::vector<std::string>{"", "こと", "ば"}));
    // A voiced particle stored decomposed matches as a whole; stored precomposed it does not.
    EXPECT_EQ(JapaneseLineBreaker::joshi().Split("て\u3099も"),
              (std::vector<std::string>{"", "て\u3099も", ""}));
    EXPECT_EQ(JapaneseLineBreaker::joshi().Split("でも"), (std::vector<std::string>{"で", "も", ""}));
    EXPECT_FALSE(JapaneseLineBreaker::joshi().IsMatch("だがどばぞで"));
}

TEST(JapaneseLineBreakerTest, EveryBracketIsATokenOfItsOwn) {
    const std::string opening = "〈《「『｢（([【〔〚〖〘❮❬❪❨<{❲❰｛❴";
    const std::string closing = "〉》」』｣)）]】〕〗〙〛}>❩❫❭❯❱❳❵｝";
    EXPECT_EQ(Tokens(opening).size(), 23u);
    EXPECT_EQ(Tokens(closing).size(), 23u);
    for (const std::string& token : Tokens(opening)) {
        EXPECT_TRUE(JapaneseLineBreaker::bracketsBegin().IsMatch(token)) << token;
        EXPECT_FALSE(JapaneseLineBreaker::bracketsEnd().IsMatch(token)) << token;
    }
    for (const std::string& token : Tokens(closing)) {
        EXPECT_TRUE(JapaneseLineBreaker::bracketsEnd().IsMatch(token)) << token;
    }
}

}  // namespace

#include "tools/social_keeper/nickname_rules.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

TEST(NicknameRulesTest, StaffTagsAreRefusedAsWordsOnly) {
    struct Case {
        const char* name;
        bool refused;
    };
    const Case cases[] = {
        // The tags standing as a word: alone, beside digits, capitalised words or another script.
        {"GM", true},
        {"gm", true},
        {"Gm7", true},
        {"7gn", true},
        {"xGMx", true},
        {"SigmaGM", true},
        {"GMaster", true},
        {"\xed\x95\x9c"
         "GM",
         true},
        // Their letters inside a word.
        {"Sigma1", false},
        {"Agnes", false},
        {"xGmx", false},
        {"Magma", false},
        {"Signal", false},
        // Staff titles in Hangul count wherever they stand; the nickname rule still holds.
        {"a\xec\x9a\xb4\xec\x98\x81\xec\x9e\x90", true},
        {"a b", true},
        {"x", true},
    };
    for (const Case& c : cases) EXPECT_EQ(social_keeper::RefusedNickname(c.name), c.refused) << c.name;
}

TEST(NicknameRulesTest, LatinWordsAreCutAtDigitsScriptsAndCapitalisedWords) {
    EXPECT_EQ(social_keeper::LatinWords("SigmaGM1xy"), (std::vector<std::string>{"sigma", "gm", "xy"}));
    EXPECT_EQ(social_keeper::LatinWords("GMaster"), (std::vector<std::string>{"gm", "aster"}));
    EXPECT_EQ(social_keeper::LatinWords("a\xed\x95\x9c"
                                        "bC"),
              (std::vector<std::string>{"a", "b", "c"}));
}

TEST(NicknameRulesTest, NamesThatDifferOnlyInCaseFoldToOne) {
    EXPECT_EQ(social_keeper::NameFold("Alice"), social_keeper::NameFold("aLICE"));
    EXPECT_NE(social_keeper::NameFold("Alice"), social_keeper::NameFold("Alica"));
    EXPECT_EQ(social_keeper::NameFold("\xed\x95\x9c"), "\xed\x95\x9c");
}

}  // namespace

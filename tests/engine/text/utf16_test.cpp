/*
 * Checks the helpers that measure, convert and cut UTF-8 text in UTF-16 code units. Length,
 * conversion and substring must agree on what one unit is, because a position counted by one is
 * used as an index by another. The cases therefore mix characters of one and two units with
 * invalid bytes, unpaired surrogates and ranges that leave the text.
 */
#include "engine/text/utf16.h"

#include <gtest/gtest.h>

#include <string>

namespace engine {
namespace {

const char* const kEmoji = "\xF0\x9F\x98\x80";  // U+1F600
// U+FFFD, which takes the place of anything that cannot be converted.
const char* const kReplacement = "\xEF\xBF\xBD";

TEST(Utf16Test, LengthCountsUnitsWithSupplementaryCharactersAsTwo) {
    const struct {
        std::string text;
        int32_t units;
    } cases[] = {
        {"", 0},
        {"abc", 3},
        {"\xEC\x95\x88\xEB\x85\x95\xED\x95\x98\xEC\x84\xB8\xEC\x9A\x94", 5},  // five Korean syllables
        {"\xE4\xB8\xAD\xE6\x96\x87", 2},                                      // two Chinese characters
        {"\xC3\xA9", 1},
        {kEmoji, 2},
        {std::string("a") + kEmoji + "b", 4},
    };
    // The count and the real conversion are checked side by side, so a change to one that is not
    // made in the other shows up here.
    for (const auto& c : cases) {
        EXPECT_EQ(Utf16Length(c.text), c.units) << c.text;
        EXPECT_EQ(ToUtf16(c.text).size(), static_cast<size_t>(c.units)) << c.text;
    }
}

TEST(Utf16Test, InvalidBytesCountOneUnitEach) {
    // A broken sequence counts byte by byte rather than as one error: the truncated pair gives two
    // units, and a letter after it is still read as itself, giving three.
    const struct {
        std::string text;
        int32_t units;
    } cases[] = {
        {"\xFF", 1},
        {"\x80", 1},
        {"\xE4\xB8", 2},  // truncated sequence
        {"\xE4\xB8"
         "a",
         3},                      // truncated, then a letter
        {"\xC0\xAF", 2},          // overlong encoding
        {"\xED\xA0\x80", 3},      // encoded surrogate
        {"\xF4\x90\x80\x80", 4},  // above U+10FFFF
        {"a\xFF\xEC\x95\x88", 3},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(Utf16Length(c.text), c.units);
        const std::u16string units = ToUtf16(c.text);
        EXPECT_EQ(units.size(), static_cast<size_t>(c.units));
    }
    EXPECT_EQ(ToUtf16("\xFF"), u"\uFFFD");
}

TEST(Utf16Test, ConversionRoundTripsValidText) {
    // Mixes characters of one, two, three and four UTF-8 bytes, so each encoded length goes
    // through both directions.
    const std::string text = std::string("Hi \xEC\x95\x88\xEB\x85\x95 ") + kEmoji + " \xC3\xA9";
    EXPECT_EQ(FromUtf16(ToUtf16(text)), text);
    EXPECT_EQ(ToUtf16(kEmoji), u"\xD83D\xDE00");
    EXPECT_EQ(FromUtf16(u"\xD83D\xDE00"), kEmoji);
}

TEST(Utf16Test, UnpairedSurrogatesBecomeReplacementCharacters) {
    EXPECT_EQ(FromUtf16(u"\xD800"), kReplacement);
    // The literal is split because b is a hex digit and would otherwise become part of the escape.
    EXPECT_EQ(FromUtf16(u"a\xDC00"
                        u"b"),
              std::string("a") + kReplacement + "b");
    EXPECT_EQ(FromUtf16(u"\xD83D"
                        u"x"),
              std::string(kReplacement) + "x");
    // Both halves are present but in the wrong order, so they do not form a pair and are replaced
    // separately.
    EXPECT_EQ(FromUtf16(u"\xDE00\xD83D"), std::string(kReplacement) + kReplacement);
}

TEST(Utf16Test, SubstringCountsUnitsAndClampsTheRange) {
    const std::string korean = "\xEC\x95\x88\xEB\x85\x95\xED\x95\x98\xEC\x84\xB8\xEC\x9A\x94";
    const std::string mixed = std::string("a") + kEmoji + "b";
    // Start and length count units. The mixed text has four: a, the two halves of the emoji, and
    // b, so a range of 2 from 2 takes the second half and b. A negative start moves to 0 without
    // shortening the length, which is why -1 with 2 still gives ab. Ranges past the end are cut,
    // and a negative length gives nothing.
    const struct {
        std::string text;
        int32_t start;
        int32_t length;
        std::string expected;
    } cases[] = {
        {"hello", 1, 3, "ell"},
        {korean, 1, 2, "\xEB\x85\x95\xED\x95\x98"},
        {mixed, 1, 2, kEmoji},
        {mixed, 0, 2, std::string("a") + kReplacement},  // cuts the pair after its first half
        {mixed, 2, 2, std::string(kReplacement) + "b"},  // starts at its second half
        {mixed, 2, 0, ""},
        {"abc", -1, 2, "ab"},
        {"abc", 2, 10, "c"},
        {"abc", 5, 1, ""},
        {"abc", 1, -1, ""},
        {"a\xFF"
         "b",
         1, 1, "\xFF"},  // invalid bytes are copied as they are
    };
    for (const auto& c : cases) {
        EXPECT_EQ(Utf16Substring(c.text, c.start, c.length), c.expected)
            << c.text << " " << c.start << " " << c.length;
    }
    // Without a length the rest of the text is taken.
    EXPECT_EQ(Utf16Substring("abc", 1), "bc");
    EXPECT_EQ(Utf16Substring(korean, 0), korean);
}

}  // namespace
}  // namespace engine

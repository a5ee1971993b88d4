/*
 * Checks that EscapeRichText puts a zero-width space (U+200B) behind each "<" and leaves other
 * text alone, then passes its result to TextMetrics with rich text on to show that the tags come
 * out as plain characters.
 */
#include "game/foundation/localisation/escape_rich_text.h"

#include <gtest/gtest.h>

#include <string>

#include "engine/ui/text_metrics.h"

namespace {

// The rule looks at "<" alone, not at whether a tag follows: "a<b" is escaped too, and "<<" gets
// one space behind each sign.
TEST(EscapeRichTextTest, NoTagInTheTextStaysATag) {
    const struct {
        const char* input;
        const char* expected;
    } cases[] = {
        {"<color=red>Boss</color>", "<\u200Bcolor=red>Boss<\u200B/color>"},
        {"</b></size>", "<\u200B/b><\u200B/size>"},
        {"a<b", "a<\u200Bb"},
        {"<<", "<\u200B<\u200B"},
    };
    for (const auto& c : cases) EXPECT_EQ(EscapeRichText(c.input), c.expected) << c.input;
}

TEST(EscapeRichTextTest, TextWithoutTagsIsUnchanged) {
    for (const std::string text : {"", "Player 1", "닉네임", "a > b", "😀&amp;"}) {
        EXPECT_EQ(EscapeRichText(text), text);
    }
}

TEST(EscapeRichTextTest, UiTextShowsEscapedTagsAsWritten) {
    const std::string raw = "<b>name</b>";
    ASSERT_EQ(engine::TextMetrics::VisibleText(raw, true), "name");
    const std::string escaped = EscapeRichText(raw);
    EXPECT_EQ(engine::TextMetrics::VisibleText(escaped, true), escaped);
    // The zero-width spaces take no room: it measures like the raw text shown without rich text.
    EXPECT_EQ(engine::TextMetrics::Measure(escaped, 20, 1.0f, true).width,
              engine::TextMetrics::Measure(raw, 20, 1.0f, false).width);
}

}  // namespace

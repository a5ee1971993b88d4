#pragma once

#include <cstdint>
#include <string>
#include <string_view>

namespace engine {

// Size of a text as laid out by TextMetrics::Measure.
struct TextMeasure {
    float width = 0.0f;
    float height = 0.0f;
    int32_t lines = 0;
};

// A simple deterministic text measure standing in for font metrics, so that layouts that size
// themselves to their texts come out the same on every machine:
// - each UTF-16 unit of visible text advances fontSize * 0.5 (a character outside the Basic
//   Multilingual Plane, such as an emoji, is two units: fontSize * 1.0);
// - CJK ideographs, kana, Hangul and full-width forms advance fontSize * 1.0;
// - zero-width characters (U+200B to U+200D, U+2060, U+FEFF) and '\r' advance nothing;
// - with rich text on, the tags b, i, size=, color=, material= (with their closing forms) and quad
//   take no space; other text in angle brackets is visible;
// - lines break at '\n' and, when a wrap width above zero is given, before a word (a run of narrow
//   characters between spaces) or a wide character that would pass it; a word longer than the width
//   breaks between its characters; spaces at the end of a wrapped line do not count;
// - the height is lines * fontSize * lineSpacing * 1.15; an empty text has no lines.
class TextMetrics {
public:
    static constexpr float kNarrowAdvance = 0.5f;
    static constexpr float kWideAdvance = 1.0f;
    static constexpr float kLineHeight = 1.15f;

    static TextMeasure Measure(std::string_view text, int32_t fontSize, float lineSpacing, bool richText,
                               float wrapWidth = 0.0f);
    // The text without its rich-text tags (unchanged when richText is false).
    static std::string VisibleText(std::string_view text, bool richText);
    // Advance of one code point at font size 1.
    static float Advance(char32_t codePoint);
    static bool IsWide(char32_t codePoint);
    // Makes text from players or the backend safe to show in a rich-text widget: each '<' is followed
    // by a zero-width space, so that no tag in it takes effect; it measures and reads the same.
    static std::string EscapeRichText(std::string_view text);
};

}  // namespace engine

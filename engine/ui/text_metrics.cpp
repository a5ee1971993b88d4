/*
 * Measures text without a font. Tags are stripped first, each paragraph between line breaks is cut
 * into tokens, and the tokens are laid on lines one after another against the wrap width. Token
 * widths are kept at font size 1 and scaled in Measure. No state is kept between calls.
 */
#include "engine/ui/text_metrics.h"

#include <algorithm>
#include <vector>

#include "engine/text/utf16.h"

namespace engine {

namespace {

bool IsZeroWidth(char32_t cp) {
    return cp == U'\r' || (cp >= 0x200B && cp <= 0x200D) || cp == 0x2060 || cp == 0xFEFF;
}

// `body` is the text between the angle brackets, compared exactly and by case, so "B" is no tag. A
// valued tag needs at least one character after its prefix: "size=20" is a tag, "size=" stays
// visible. The value itself is not checked.
bool IsRichTextTag(std::string_view body) {
    static constexpr std::string_view kSimple[] = {"b", "i", "/b", "/i", "/size", "/color", "/material", "quad"};
    for (std::string_view tag : kSimple) {
        if (body == tag) return true;
    }
    static constexpr std::string_view kValued[] = {"size=", "color=", "material=", "quad "};
    for (std::string_view prefix : kValued) {
        if (body.size() > prefix.size() && body.starts_with(prefix)) return true;
    }
    return false;
}

struct Token {
    enum class Kind { Word, Wide, Space } kind = Kind::Word;
    float width = 0.0f;
    std::vector<float> advances;  // per character, for words that must break
};

// One paragraph (no '\n') of visible text into tokens.
std::vector<Token> Tokenize(std::string_view paragraph) {
    // Neighbouring narrow characters merge into one Word and neighbouring blanks into one Space,
    // but each wide character stays a token of its own, so that a line can break beside it. Two
    // letters, a blank and a kana give widths 1.0, 0.5 and 1.0.
    std::vector<Token> tokens;
    size_t offset = 0;
    while (offset < paragraph.size()) {
        const Utf8Decoded d = DecodeUtf8At(paragraph, offset);
        offset += static_cast<size_t>(d.length);
        const char32_t cp = d.codePoint;
        const float advance = TextMetrics::Advance(cp);
        Token::Kind kind = Token::Kind::Word;
        // 0x3000 also lies in a wide range, so it must be tested before IsWide to count as a
        // blank; its advance is still 1.0.
        if (cp == U' ' || cp == U'\t' || cp == 0x3000) {
            kind = Token::Kind::Space;
        } else if (TextMetrics::IsWide(cp)) {
            kind = Token::Kind::Wide;
        }
        if (kind != Token::Kind::Wide && !tokens.empty() && tokens.back().kind == kind) {
            tokens.back().width += advance;
            tokens.back().advances.push_back(advance);
            continue;
        }
        Token token;
        token.kind = kind;
        token.width = advance;
        token.advances.push_back(advance);
        tokens.push_back(std::move(token));
    }
    return tokens;
}

}  // namespace

bool TextMetrics::IsWide(char32_t cp) {
    struct Range {
        char32_t first, last;
    };
    static constexpr Range kWide[] = {
        {0x1100, 0x11FF}, {0x2E80, 0x2FDF}, {0x3000, 0x303F}, {0x3040, 0x309F}, {0x30A0, 0x30FF},
        {0x3100, 0x312F}, {0x3130, 0x318F}, {0x3190, 0x31FF}, {0x3200, 0x33FF}, {0x3400, 0x4DBF},
        {0x4E00, 0x9FFF}, {0xA000, 0xA4CF}, {0xA960, 0xA97F}, {0xAC00, 0xD7AF}, {0xD7B0, 0xD7FF},
        {0xF900, 0xFAFF}, {0xFE30, 0xFE4F}, {0xFF00, 0xFF60}, {0xFFE0, 0xFFE6},
    };
    for (const Range& r : kWide) {
        if (cp >= r.first && cp <= r.last) return true;
    }
    return false;
}

float TextMetrics::Advance(char32_t cp) {
    if (IsZeroWidth(cp)) return 0.0f;
    if (IsWide(cp)) return kWideAdvance;
    // The wide ranges all end below 0xFFFF, so characters above it get 2 * 0.5 = 1.0 here, yet
    // Tokenize still joins them into words.
    return cp > 0xFFFF ? 2.0f * kNarrowAdvance : kNarrowAdvance;
}

std::string TextMetrics::VisibleText(std::string_view text, bool richText) {
    if (!richText) return std::string(text);
    std::string visible;
    visible.reserve(text.size());
    size_t i = 0;
    while (i < text.size()) {
        if (text[i] == '<') {
            const size_t close = text.find('>', i + 1);
            // A '<' that opens no known tag is copied and the scan moves on by one byte, so a tag
            // right after it is still found: "a<<b>" gives "a<".
            if (close != std::string_view::npos && IsRichTextTag(text.substr(i + 1, close - i - 1))) {
                i = close + 1;
                continue;
            }
        }
        visible.push_back(text[i]);
        ++i;
    }
    return visible;
}

TextMeasure TextMetrics::Measure(std::string_view text, int32_t fontSize, float lineSpacing, bool richText,
                                 float wrapWidth) {
    TextMeasure result;
    // Only a text with no bytes has zero lines; one made of tags alone passes this test and counts
    // as one line.
    if (text.empty()) return result;
    const std::string visible = VisibleText(text, richText);
    const float size = static_cast<float>(std::max(fontSize, 0));
    const bool wrap = wrapWidth > 0.0f;
    float maxWidth = 0.0f;
    int32_t lines = 0;

    size_t start = 0;
    while (true) {
        const size_t newline = visible.find('\n', start);
        const std::string_view paragraph =
            std::string_view(visible).substr(start, newline == std::string::npos ? std::string::npos : newline - start);
        // Counted before any token is placed, so an empty paragraph is a line too: "a\n" has two.
        ++lines;
        float line = 0.0f;     // advance so far, spaces included
        float visibleLine = 0.0f;  // up to the last non-space token
        for (const Token& token : Tokenize(paragraph)) {
            const float w = token.width * size;
            if (token.kind == Token::Kind::Space) {
                line += w;
                if (!wrap) visibleLine = line;
                continue;
            }
            // visibleLine above zero means something already stands on the line, so a first token
            // never leaves an empty line behind. At size 10 and wrap width 30, "aaaa bbbb" reaches
            // 25 after the blank; 25 + 20 passes 30, which gives two lines of width 20.
            if (wrap && visibleLine > 0.0f && line + w > wrapWidth) {
                maxWidth = std::max(maxWidth, visibleLine);
                ++lines;
                line = 0.0f;
                visibleLine = 0.0f;
            }
            if (wrap && w > wrapWidth && token.kind == Token::Kind::Word) {
                // The line > 0 test puts at least one character on each line, even when the width
                // is less than one character. At size 10 and width 12, "abcde" breaks into "ab",
                // "cd" and "e".
                for (float a : token.advances) {
                    const float cw = a * size;
                    if (line > 0.0f && line + cw > wrapWidth) {
                        maxWidth = std::max(maxWidth, visibleLine);
                        ++lines;
                        line = 0.0f;
                    }
                    line += cw;
                    visibleLine = line;
                }
                continue;
            }
            line += w;
            visibleLine = line;
        }
        maxWidth = std::max(maxWidth, wrap ? visibleLine : line);
        if (newline == std::string::npos) break;
        start = newline + 1;
    }
    result.width = maxWidth;
    result.lines = lines;
    result.height = static_cast<float>(lines) * size * lineSpacing * kLineHeight;
    return result;
}

std::string TextMetrics::EscapeRichText(std::string_view text) {
    std::string escaped;
    escaped.reserve(text.size());
    for (char c : text) {
        escaped.push_back(c);
        // The inserted character becomes the first of the tag body, so IsRichTextTag matches
        // neither a whole name nor a prefix.
        if (c == '<') escaped += "\u200B";
    }
    return escaped;
}

}  // namespace engine

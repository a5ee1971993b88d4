// Labels in every language draw their own glyphs: the fonts each stretch of text takes, and what a
// Korean, a Japanese and a Thai label put in the picture next to the missing-glyph boxes.
#include "engine/window/text_painter.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <string>
#include <utility>
#include <vector>

#include "engine/text/utf16.h"
#include "engine/window/paint_target.h"

namespace {

using engine::TextPainter;
using Face = engine::TextPainter::Face;

// Whether the build found the fallback fonts and they are still installed.
bool FallbackFontsInstalled() {
    const std::vector<std::string> files = TextPainter::FallbackFontFiles();
    if (files.size() < 2) return false;
    for (const std::string& file : files) {
        if (!std::filesystem::exists(file)) return false;
    }
    return true;
}

// Every code point but blanks replaced by one that no font has (unassigned), so that the result draws as
// many missing-glyph boxes as the text has letters.
std::string AsBoxes(const std::string& text) {
    std::string boxes;
    for (size_t at = 0; at < text.size();) {
        const engine::Utf8Decoded d = engine::DecodeUtf8At(text, at);
        at += static_cast<size_t>(d.length);
        engine::AppendUtf8(boxes, d.codePoint == U' ' ? U' ' : U'\u0378');
    }
    return boxes;
}

// The lit pixels of `text` drawn white on black, upper left in a 600 x 120 box.
std::vector<bool> Drawn(TextPainter& painter, const std::string& text, int32_t& lit) {
    engine::PaintTarget target(600, 120, 1.0f);
    EXPECT_TRUE(target.ok());
    target.Clear(engine::Color::black);
    engine::TextBlock block;
    block.text = text;
    block.fontPixels = 48.0f;
    painter.Draw(target, block, engine::Vector2(0.0f, 0.0f), engine::Vector2(600.0f, 120.0f));
    const std::vector<uint8_t> rgba = target.Rgba();
    std::vector<bool> mask;
    lit = 0;
    for (size_t i = 0; i + 3 < rgba.size(); i += 4) {
        mask.push_back(rgba[i] > 128);
        lit += mask.back() ? 1 : 0;
    }
    return mask;
}

TEST(TextPainterFonts, EachScriptTakesAFontThatHasItsGlyphs) {
    TextPainter painter;
    ASSERT_TRUE(painter.ok());
    EXPECT_EQ(painter.FaceFor(U'A'), Face::Latin);
    EXPECT_EQ(painter.FaceFor(U'\u00e9'), Face::Latin);  // é
    // No font has an unassigned code point: the Latin font's box shows.
    EXPECT_EQ(painter.FaceFor(U'\u0378'), Face::Latin);
    if (!FallbackFontsInstalled()) GTEST_SKIP() << "the CJK and Thai fonts are not installed";
    const struct {
        char32_t codePoint;
        Face face;
    } cases[] = {
        {U'\ud55c', Face::Cjk},   // Hangul 한
        {U'\u3042', Face::Cjk},   // hiragana あ
        {U'\u30ec', Face::Cjk},   // katakana レ
        {U'\u9ad4', Face::Cjk},   // traditional Han 體
        {U'\u0e01', Face::Thai},  // ก
        {U'\u0e31', Face::Thai},  // the vowel mark above
    };
    for (const auto& c : cases) {
        EXPECT_EQ(painter.FaceFor(c.codePoint), c.face) << static_cast<uint32_t>(c.codePoint);
    }
    // Digits and blanks inside a Korean stretch stay in it; a Latin word before it keeps its own font.
    const std::vector<std::pair<Face, std::string>> stretches = painter.SplitByFace("Lv \ub808\ubca8 10");
    ASSERT_EQ(stretches.size(), 2u);
    EXPECT_EQ(stretches[0], std::make_pair(Face::Latin, std::string("Lv ")));
    EXPECT_EQ(stretches[1], std::make_pair(Face::Cjk, std::string("\ub808\ubca8 10")));
    // A broken byte stays with the stretch it is in.
    EXPECT_EQ(painter.SplitByFace("\ub808\xff").size(), 1u);
}

TEST(TextPainterFonts, KoreanJapaneseAndThaiLabelsDrawGlyphsNotBoxes) {
    if (!FallbackFontsInstalled()) GTEST_SKIP() << "the CJK and Thai fonts are not installed";
    TextPainter painter;
    ASSERT_TRUE(painter.ok());
    const struct {
        const char* language;
        std::string text;
    } cases[] = {
        {"Korean", "\ub808\ubca8 \uc5c5"},                                               // 레벨 업
        {"Japanese", "\u30ec\u30d9\u30eb\u30a2\u30c3\u30d7"},                            // レベルアップ
        {"Traditional Chinese", "\u7b49\u7d1a\u63d0\u5347"},                             // 等級提升
        {"Thai", "\u0e40\u0e25\u0e37\u0e48\u0e2d\u0e19\u0e23\u0e30\u0e14\u0e31\u0e1a"},  // เลื่อนระดับ
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.language);
        int32_t lit = 0;
        int32_t boxLit = 0;
        const std::vector<bool> label = Drawn(painter, c.text, lit);
        const std::vector<bool> boxes = Drawn(painter, AsBoxes(c.text), boxLit);
        EXPECT_GT(lit, 200);
        EXPECT_GT(boxLit, 0);
        // Drawn as boxes, the label would be the same picture as the boxes of its letters.
        EXPECT_TRUE(label != boxes) << "drawn as missing-glyph boxes";
    }
}

// Scripts written without blanks wrap inside their box: Japanese and Chinese between any two characters,
// a Thai line (one long run of letters) between its letters but never before a mark that joins the letter
// before it; a long Latin word breaks the same way.
TEST(TextPainterFonts, TextWithoutBlanksWrapsInsideItsBox) {
    if (!FallbackFontsInstalled()) GTEST_SKIP() << "the CJK and Thai fonts are not installed";
    TextPainter painter;
    ASSERT_TRUE(painter.ok());
    const struct {
        const char* language;
        std::string text;
        int32_t lowestAtLeast = 60;
    } cases[] = {
        // 武器を装備してから冒険に出かけましょう
        {"Japanese",
         "\u6b66\u5668\u3092\u88c5\u5099\u3057\u3066\u304b\u3089\u5192\u967a\u306b\u51fa\u304b"
         "\u3051\u307e\u3057\u3087\u3046"},
        // 裝備武器之後再出發冒險吧
        {"Traditional Chinese", "\u88dd\u5099\u6b66\u5668\u4e4b\u5f8c\u518d\u51fa\u767c\u5192\u96aa\u5427"},
        // สวมใส่อาวุธก่อนออกผจญภัย
        {"Thai",
         "\u0e2a\u0e27\u0e21\u0e43\u0e2a\u0e48\u0e2d\u0e32\u0e27\u0e38\u0e18\u0e01\u0e48\u0e2d"
         "\u0e19\u0e2d\u0e2d\u0e01\u0e1c\u0e08\u0e0d\u0e20\u0e31\u0e22"},
        // Drawn at half its size first, then broken with hyphens: two lines of the smaller size.
        {"a long Latin word", "Unbreakablewordwithoutanyblanksatall", 30},
    };
    constexpr int32_t kWidth = 600;
    constexpr int32_t kHeight = 400;
    constexpr int32_t kBox = 260;
    for (const auto& c : cases) {
        SCOPED_TRACE(c.language);
        engine::PaintTarget target(kWidth, kHeight, 1.0f);
        ASSERT_TRUE(target.ok());
        target.Clear(engine::Color::black);
        engine::TextBlock block;
        block.text = c.text;
        block.fontPixels = 40.0f;
        block.wrap = true;
        painter.Draw(target, block, engine::Vector2(0.0f, 0.0f), engine::Vector2(kBox, kHeight));
        const std::vector<uint8_t> rgba = target.Rgba();
        int32_t outside = 0;
        int32_t lowest = 0;
        for (int32_t y = 0; y < kHeight; ++y) {
            for (int32_t x = 0; x < kWidth; ++x) {
                if (rgba[static_cast<size_t>((y * kWidth + x) * 4)] <= 128) continue;
                if (x > kBox + 2) ++outside;
                lowest = std::max(lowest, y);
            }
        }
        EXPECT_EQ(outside, 0) << "lit pixels right of the box";
        EXPECT_GT(lowest, c.lowestAtLeast) << "the text took more than one line";
    }
}

TEST(TextPainterWrap, AWordWiderThanTheBoxIsDrawnSmallerOnOneLineNotSplit) {
    TextPainter painter;
    ASSERT_TRUE(painter.ok());
    constexpr int32_t kWidth = 600;
    constexpr int32_t kHeight = 300;
    const struct {
        const char* words;
        float box;
        bool oneLine;
    } cases[] = {
        {"Missionen", 150.0f, true},
        {"Schlie\u00dfen", 130.0f, true},
        {"Daily missions", 200.0f, false},  // two words that each fit wrap between them
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.words);
        engine::PaintTarget target(kWidth, kHeight, 1.0f);
        ASSERT_TRUE(target.ok());
        target.Clear(engine::Color::black);
        engine::TextBlock block;
        block.text = c.words;
        block.fontPixels = 40.0f;
        block.wrap = true;
        painter.Draw(target, block, engine::Vector2(0.0f, 0.0f), engine::Vector2(c.box, kHeight));
        const std::vector<uint8_t> rgba = target.Rgba();
        int32_t outside = 0;
        int32_t lowest = 0;
        int32_t lit = 0;
        for (int32_t y = 0; y < kHeight; ++y) {
            for (int32_t x = 0; x < kWidth; ++x) {
                if (rgba[static_cast<size_t>((y * kWidth + x) * 4)] <= 128) continue;
                ++lit;
                if (x > c.box + 2) ++outside;
                lowest = std::max(lowest, y);
            }
        }
        EXPECT_GT(lit, 100);
        EXPECT_EQ(outside, 0) << "lit pixels right of the box";
        if (c.oneLine) {
            EXPECT_LT(lowest, 46) << "the word was split over lines";
        } else {
            EXPECT_GT(lowest, 50) << "the words did not wrap";
        }
    }
}

// A label drawn on one picture and then on a later one draws on both, though the painter keeps the
// texture it made for the first: the client paints each saved screen on a target of its own, and a new
// target's renderer may lie at the address of the one freed before it.
TEST(TextPainterTargets, ALabelDrawsOnEachNewTarget) {
    TextPainter painter;
    ASSERT_TRUE(painter.ok());
    for (int32_t picture = 0; picture < 3; ++picture) {
        SCOPED_TRACE(picture);
        int32_t lit = 0;
        Drawn(painter, "II", lit);
        EXPECT_GT(lit, 50);
    }
}

}  // namespace

// A compound too wide for its box wraps after its hyphen and keeps its size, where the same letters
// without the hyphen are one word that the label is made smaller to fit.
TEST(TextPainterFonts, ACompoundWrapsAfterItsHyphenAtItsFullSize) {
    TextPainter painter;
    if (!painter.ok()) GTEST_SKIP() << "SDL_ttf or DejaVu Sans is not installed";
    constexpr float kPixels = 40.0f;
    const float box = std::max(painter.DrawnWidth("Ausrüstungs-", kPixels, false),
                               painter.DrawnWidth("Verbesserung", kPixels, false)) +
                      40.0f;
    ASSERT_GT(painter.DrawnWidth("Ausrüstungs-Verbesserung", kPixels, false), box);
    const struct {
        const char* text;
        bool twoLines;
    } cases[] = {{"Ausrüstungs-Verbesserung", true}, {"AusrüstungsVerbesserung", false}};
    constexpr int32_t kWidth = 700;
    constexpr int32_t kHeight = 300;
    for (const auto& c : cases) {
        SCOPED_TRACE(c.text);
        engine::PaintTarget target(kWidth, kHeight, 1.0f);
        ASSERT_TRUE(target.ok());
        target.Clear(engine::Color::black);
        engine::TextBlock block;
        block.text = c.text;
        block.fontPixels = kPixels;
        block.wrap = true;
        block.alignment = engine::TextAnchor::UpperLeft;
        painter.Draw(target, block, engine::Vector2(0.0f, 0.0f), engine::Vector2(box, kHeight));
        const std::vector<uint8_t> rgba = target.Rgba();
        int32_t lowest = 0;
        for (int32_t y = 0; y < kHeight; ++y) {
            for (int32_t x = 0; x < kWidth; ++x) {
                if (rgba[static_cast<size_t>((y * kWidth + x) * 4)] > 128) lowest = std::max(lowest, y);
            }
        }
        // Two lines of 40 px reach below 1.6 lines; one line made smaller stays above one.
        if (c.twoLines) {
            EXPECT_GT(lowest, static_cast<int32_t>(kPixels * 1.6f));
        } else {
            EXPECT_LT(lowest, static_cast<int32_t>(kPixels * 1.15f));
        }
    }
}

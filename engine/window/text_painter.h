#pragma once

#include <cstdint>
#include <map>
#include <string>
#include <string_view>
#include <tuple>
#include <utility>
#include <vector>

#include "engine/math/color.h"
#include "engine/math/vector2.h"
#include "engine/ui/text_anchor.h"

struct SDL_Texture;
typedef struct _TTF_Font TTF_Font;

namespace engine {

class PaintTarget;

// One run of text with one look, from a label's rich text.
struct TextRun {
    std::string text;
    Color color;
    bool bold = false;
    bool italic = false;
    // The run's size relative to the label's font size.
    float sizeFactor = 1.0f;
};

// How a label is laid out in its rectangle.
struct TextBlock {
    std::string text;
    bool richText = true;
    // Pixels on the surface.
    float fontPixels = 14.0f;
    // Surface pixels per unit of the label's own sizes (for absolute size tags).
    float pixelsPerUnit = 1.0f;
    float lineSpacing = 1.0f;
    Color color = Color::white;
    bool bold = false;
    bool italic = false;
    TextAnchor alignment = TextAnchor::UpperLeft;
    bool wrap = true;
    bool truncate = true;
    // The least share of its size the block takes to fit a word wider than the rectangle.
    float smallestScale = 0.5f;
    // Smaller (down to 0.3 of its size) until its lines fit the rectangle's height as well.
    bool shrinkToFit = false;

    bool operator==(const TextBlock&) const = default;
};

// Draws labels through SDL_ttf: rich-text colour, bold, italic and size tags, word wrapping at the
// rectangle's width (a label with a word wider than the rectangle is drawn smaller until the word fits,
// down to TextBlock::smallestScale of its size; only Thai, and a word still too wide then, breaks between
// characters, the latter with a hyphen), the nine alignments, truncation below the rectangle. Text is drawn
// in DejaVu Sans; each stretch of it that DejaVu has no glyphs for (Hangul, kana, Han, Thai) takes the first
// installed fallback font that has them, so that every language's labels can be read. Fonts and rendered runs
// are cached between frames.
class TextPainter {
public:
    // The fonts a label is drawn with, in the order they are tried.
    enum class Face : int32_t { Latin = 0, Cjk = 1, Thai = 2 };
    static constexpr int32_t kFaceCount = 3;

    TextPainter();
    ~TextPainter();
    TextPainter(const TextPainter&) = delete;
    TextPainter& operator=(const TextPainter&) = delete;

    // False when SDL_ttf or the font files are not there (labels are then left out).
    bool ok() const { return ok_; }

    // Splits rich text into runs; tags that are not closed run to the end, unknown ones stay visible text.
    static std::vector<TextRun> ParseRichText(std::string_view text, const Color& baseColor, bool richText);
    // A colour of a rich-text tag value ("#rrggbb", "#rrggbbaa" or a name), or false.
    static bool ParseColor(std::string_view value, Color& out);

    // The font files of the fallback faces this build was configured with (those found at configure
    // time; none when the packages were not installed).
    static std::vector<std::string> FallbackFontFiles();

    // The face that draws the code point: the first loaded face that has a glyph for it, or Latin (whose
    // missing-glyph box then shows) when none has.
    Face FaceFor(char32_t codePoint);
    // The text cut into stretches of one face each. A character the stretch's face has stays in it, so
    // that digits, blanks and marks inside a Korean or Thai word do not split it.
    std::vector<std::pair<Face, std::string>> SplitByFace(std::string_view text);

    // Width in pixels of one line of `text` drawn at `pixels`, each stretch in the face that draws it.
    float DrawnWidth(std::string_view text, float pixels, bool bold);

    // Draws the block inside the surface rectangle [min, max] (surface pixels, y down).
    void Draw(PaintTarget& target, const TextBlock& block, Vector2 min, Vector2 max);

private:
    struct Placed {
        const TextRun* run = nullptr;
        Face face = Face::Latin;
        std::string text;
        float x = 0.0f;
        float width = 0.0f;
        int32_t line = 0;
        bool space = false;
    };

    TTF_Font* Font(Face face, int32_t pixels, bool bold, bool italic);
    bool Provides(Face face, char32_t codePoint);
    float Width(Face face, const std::string& text, int32_t pixels, bool bold, bool italic);
    SDL_Texture* Rendered(PaintTarget& target, Face face, const std::string& text, int32_t pixels, bool bold,
                          bool italic, const Color& color);

    bool ok_ = false;
    std::map<std::tuple<Face, int32_t, bool, bool>, TTF_Font*> fonts_;
    std::map<std::tuple<std::string, int32_t, int32_t, uint32_t>, SDL_Texture*> textures_;
    uint64_t texturesTarget_ = 0;  // the target whose renderer made `textures_`
};

}  // namespace engine

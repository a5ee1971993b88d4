#include "engine/window/text_painter.h"

#include <SDL.h>
#include <SDL_ttf.h>

#include <algorithm>
#include <charconv>
#include <cmath>
#include <cstddef>
#include <string>
#include <utility>
#include <vector>

#include "engine/text/utf16.h"
#include "engine/ui/text_metrics.h"
#include "engine/window/paint_target.h"

#ifndef WINDOW_FONT_DIR
#define WINDOW_FONT_DIR "/usr/share/fonts/truetype/dejavu"
#endif
// The fallback fonts are left out unless the build found them.
#ifndef WINDOW_CJK_FONT_FILE
#define WINDOW_CJK_FONT_FILE ""
#endif
#ifndef WINDOW_THAI_FONT_DIR
#define WINDOW_THAI_FONT_DIR ""
#endif

namespace engine {

namespace {

constexpr size_t kMaxCachedTextures = 2048;

struct NamedColor {
    std::string_view name;
    uint32_t rgb;
};

// The colour names rich text knows.
constexpr NamedColor kNamedColors[] = {
    {"aqua", 0x00ffff},    {"black", 0x000000},    {"blue", 0x0000ff},      {"brown", 0xa52a2a},
    {"cyan", 0x00ffff},    {"darkblue", 0x0000a0}, {"fuchsia", 0xff00ff},   {"green", 0x008000},
    {"grey", 0x808080},    {"gray", 0x808080},     {"lightblue", 0xadd8e6}, {"lime", 0x00ff00},
    {"magenta", 0xff00ff}, {"maroon", 0x800000},   {"navy", 0x000080},      {"olive", 0x808000},
    {"orange", 0xffa500},  {"purple", 0x800080},   {"red", 0xff0000},       {"silver", 0xc0c0c0},
    {"teal", 0x008080},    {"white", 0xffffff},    {"yellow", 0xffff00},
};

// Marks that join the character before them (Thai vowels above and below and tone marks, the common
// combining accents): a line never breaks before one.
bool JoinsPrevious(char32_t cp) {
    return (cp >= 0x0300 && cp <= 0x036F) || cp == 0x0E31 || (cp >= 0x0E34 && cp <= 0x0E3A) ||
           (cp >= 0x0E47 && cp <= 0x0E4E) || cp == 0x200D;
}

// Whether the word holds Thai letters (written without blanks between words).
bool HasThai(const std::string& word) {
    for (size_t at = 0; at < word.size();) {
        const Utf8Decoded d = DecodeUtf8At(word, at);
        at += static_cast<size_t>(std::max<int32_t>(1, d.length));
        if (d.codePoint >= 0x0E00 && d.codePoint <= 0x0E7F) return true;
    }
    return false;
}

// A word's wide characters each as a word of their own, the narrow stretches between them whole.
std::vector<std::string> SplitWideCharacters(const std::string& word) {
    std::vector<std::string> words;
    bool lastWide = true;
    for (size_t at = 0; at < word.size();) {
        const Utf8Decoded d = DecodeUtf8At(word, at);
        const bool wide = TextMetrics::IsWide(d.codePoint);
        const std::string character = word.substr(at, static_cast<size_t>(d.length));
        at += static_cast<size_t>(d.length);
        if (words.empty() || wide || lastWide) {
            words.push_back(character);
        } else {
            words.back() += character;
        }
        // A compound may wrap after its hyphen ("Ausrüstungs-|Verbesserung"): what follows is a word of
        // its own, placed right after it on the same line when it fits there.
        lastWide = wide || (d.codePoint == U'-' && words.back().size() > 1);
    }
    return words;
}

// A word wider than `width` in pieces that fit it, broken between characters but never before a joining
// mark; a single character wider than the line stays whole.
template <class Measure>
std::vector<std::string> BreakToWidth(const std::string& word, float width, Measure measure) {
    std::vector<std::string> pieces{std::string()};
    for (size_t at = 0; at < word.size();) {
        const Utf8Decoded d = DecodeUtf8At(word, at);
        std::string cluster = word.substr(at, static_cast<size_t>(d.length));
        at += static_cast<size_t>(d.length);
        while (at < word.size()) {
            const Utf8Decoded next = DecodeUtf8At(word, at);
            if (!JoinsPrevious(next.codePoint)) break;
            cluster += word.substr(at, static_cast<size_t>(next.length));
            at += static_cast<size_t>(next.length);
        }
        if (!pieces.back().empty() && measure(pieces.back() + cluster) > width + 0.5f) pieces.emplace_back();
        pieces.back() += cluster;
    }
    return pieces;
}

uint8_t Channel(float value) {
    return static_cast<uint8_t>(std::lround(std::clamp(value, 0.0f, 1.0f) * 255.0f));
}

uint32_t Pack(const Color& c) {
    return (uint32_t{Channel(c.r)} << 24) | (uint32_t{Channel(c.g)} << 16) | (uint32_t{Channel(c.b)} << 8) |
           uint32_t{Channel(c.a)};
}

// A face's file in one style; "" when the face is not installed. The CJK font has one style only, which
// SDL_ttf then slants and thickens itself.
std::string FontFile(TextPainter::Face face, bool bold, bool italic) {
    switch (face) {
        case TextPainter::Face::Latin: {
            const char* name = bold ? (italic ? "DejaVuSans-BoldOblique.ttf" : "DejaVuSans-Bold.ttf")
                                    : (italic ? "DejaVuSans-Oblique.ttf" : "DejaVuSans.ttf");
            return std::string(WINDOW_FONT_DIR) + "/" + name;
        }
        case TextPainter::Face::Cjk:
            return WINDOW_CJK_FONT_FILE;
        case TextPainter::Face::Thai: {
            if (std::string_view(WINDOW_THAI_FONT_DIR).empty()) return "";
            const char* name = bold ? (italic ? "Loma-BoldOblique.ttf" : "Loma-Bold.ttf")
                                    : (italic ? "Loma-Oblique.ttf" : "Loma.ttf");
            return std::string(WINDOW_THAI_FONT_DIR) + "/" + name;
        }
    }
    return "";
}

constexpr TextPainter::Face kFaces[] = {TextPainter::Face::Latin, TextPainter::Face::Cjk,
                                        TextPainter::Face::Thai};

// The tag at text[at] ('<' there): its name, its value after '=', whether it closes, and its length.
struct Tag {
    std::string_view name;
    std::string_view value;
    bool closing = false;
    size_t length = 0;
};

bool ReadTag(std::string_view text, size_t at, Tag& tag) {
    const size_t end = text.find('>', at);
    if (end == std::string_view::npos) return false;
    std::string_view body = text.substr(at + 1, end - at - 1);
    tag = Tag{};
    tag.length = end - at + 1;
    if (!body.empty() && body.front() == '/') {
        tag.closing = true;
        body.remove_prefix(1);
    }
    const size_t equals = body.find('=');
    tag.name = body.substr(0, equals);
    if (equals != std::string_view::npos) {
        tag.value = body.substr(equals + 1);
        if (tag.value.size() >= 2 && (tag.value.front() == '"' || tag.value.front() == '\'') &&
            tag.value.back() == tag.value.front()) {
            tag.value = tag.value.substr(1, tag.value.size() - 2);
        }
    }
    static constexpr std::string_view known[] = {"b", "i", "size", "color", "material", "quad"};
    return std::find(std::begin(known), std::end(known), tag.name) != std::end(known) &&
           (tag.closing ? tag.value.empty() : true);
}

}  // namespace

TextPainter::TextPainter() {
    ok_ = TTF_WasInit() != 0 || TTF_Init() == 0;
    if (ok_) ok_ = Font(Face::Latin, 14, false, false) != nullptr;
}

std::vector<std::string> TextPainter::FallbackFontFiles() {
    std::vector<std::string> files;
    for (Face face : kFaces) {
        if (face == Face::Latin) continue;
        std::string file = FontFile(face, false, false);
        if (!file.empty()) files.push_back(std::move(file));
    }
    return files;
}

TextPainter::~TextPainter() {
    // Textures belong to their renderer, which frees them when it goes.
    for (auto& [key, font] : fonts_) {
        if (font) TTF_CloseFont(font);
    }
}

bool TextPainter::ParseColor(std::string_view value, Color& out) {
    if (!value.empty() && value.front() == '#') {
        const std::string_view hex = value.substr(1);
        if (hex.size() != 6 && hex.size() != 8) return false;
        uint32_t packed = 0;
        const auto [end, error] = std::from_chars(hex.data(), hex.data() + hex.size(), packed, 16);
        if (error != std::errc() || end != hex.data() + hex.size()) return false;
        if (hex.size() == 6) packed = (packed << 8) | 0xffu;
        out = Color(((packed >> 24) & 0xff) / 255.0f, ((packed >> 16) & 0xff) / 255.0f,
                    ((packed >> 8) & 0xff) / 255.0f, (packed & 0xff) / 255.0f);
        return true;
    }
    for (const NamedColor& named : kNamedColors) {
        if (named.name == value) {
            out = Color(((named.rgb >> 16) & 0xff) / 255.0f, ((named.rgb >> 8) & 0xff) / 255.0f,
                        (named.rgb & 0xff) / 255.0f, 1.0f);
            return true;
        }
    }
    return false;
}

std::vector<TextRun> TextPainter::ParseRichText(std::string_view text, const Color& baseColor,
                                                bool richText) {
    std::vector<TextRun> runs;
    std::vector<Color> colors{baseColor};
    std::vector<float> sizes{1.0f};
    int32_t bold = 0;
    int32_t italic = 0;
    TextRun current{"", baseColor, false, false, 1.0f};
    auto flush = [&] {
        if (!current.text.empty()) runs.push_back(current);
        current.text.clear();
        current.color = colors.back();
        current.bold = bold > 0;
        current.italic = italic > 0;
        current.sizeFactor = sizes.back();
    };
    for (size_t at = 0; at < text.size();) {
        Tag tag;
        if (richText && text[at] == '<' && ReadTag(text, at, tag)) {
            flush();
            if (tag.name == "b") {
                bold = std::max(0, bold + (tag.closing ? -1 : 1));
            } else if (tag.name == "i") {
                italic = std::max(0, italic + (tag.closing ? -1 : 1));
            } else if (tag.name == "color") {
                Color parsed;
                if (tag.closing) {
                    if (colors.size() > 1) colors.pop_back();
                } else if (ParseColor(tag.value, parsed)) {
                    colors.push_back(Color(parsed.r, parsed.g, parsed.b, parsed.a * baseColor.a));
                } else {
                    colors.push_back(colors.back());
                }
            } else if (tag.name == "size") {
                if (tag.closing) {
                    if (sizes.size() > 1) sizes.pop_back();
                } else {
                    float size = 0.0f;
                    const auto [end, error] =
                        std::from_chars(tag.value.data(), tag.value.data() + tag.value.size(), size);
                    (void)end;
                    sizes.push_back(error == std::errc() && size > 0.0f ? -size : sizes.back());
                }
            }
            flush();
            at += tag.length;
            continue;
        }
        current.text += text[at];
        ++at;
    }
    flush();
    return runs;
}

TTF_Font* TextPainter::Font(Face face, int32_t pixels, bool bold, bool italic) {
    pixels = std::clamp(pixels, 4, 400);
    const auto key = std::make_tuple(face, pixels, bold, italic);
    auto it = fonts_.find(key);
    if (it != fonts_.end()) return it->second;
    TTF_Font* font = nullptr;
    if (const std::string file = FontFile(face, bold, italic); !file.empty()) {
        font = TTF_OpenFont(file.c_str(), pixels);
    }
    if (!font && (bold || italic)) {
        // Without a file of the style, the regular one drawn bold or slanted by SDL_ttf.
        if (const std::string file = FontFile(face, false, false); !file.empty()) {
            font = TTF_OpenFont(file.c_str(), pixels);
            if (font) TTF_SetFontStyle(font, (bold ? TTF_STYLE_BOLD : 0) | (italic ? TTF_STYLE_ITALIC : 0));
        }
    }
    fonts_.emplace(key, font);
    return font;
}

bool TextPainter::Provides(Face face, char32_t codePoint) {
    // Which glyphs a font has does not depend on its size or style: one probe size serves.
    TTF_Font* font = Font(face, 14, false, false);
    return font && TTF_GlyphIsProvided32(font, static_cast<Uint32>(codePoint)) != 0;
}

TextPainter::Face TextPainter::FaceFor(char32_t codePoint) {
    for (Face face : kFaces) {
        if (Provides(face, codePoint)) return face;
    }
    return Face::Latin;
}

std::vector<std::pair<TextPainter::Face, std::string>> TextPainter::SplitByFace(std::string_view text) {
    std::vector<std::pair<Face, std::string>> stretches;
    for (size_t at = 0; at < text.size();) {
        const Utf8Decoded decoded = DecodeUtf8At(text, at);
        const std::string_view bytes = text.substr(at, static_cast<size_t>(decoded.length));
        at += static_cast<size_t>(decoded.length);
        // A broken byte stays with what it follows; the font draws it as its missing-glyph box.
        const bool keep =
            !stretches.empty() && (!decoded.valid || Provides(stretches.back().first, decoded.codePoint));
        if (keep) {
            stretches.back().second += bytes;
            continue;
        }
        const Face face = decoded.valid ? FaceFor(decoded.codePoint) : Face::Latin;
        if (!stretches.empty() && stretches.back().first == face) {
            stretches.back().second += bytes;
        } else {
            stretches.emplace_back(face, std::string(bytes));
        }
    }
    return stretches;
}

float TextPainter::Width(Face face, const std::string& text, int32_t pixels, bool bold, bool italic) {
    TTF_Font* font = Font(face, pixels, bold, italic);
    int w = 0;
    int h = 0;
    if (!font || text.empty() || TTF_SizeUTF8(font, text.c_str(), &w, &h) != 0) return 0.0f;
    return static_cast<float>(w);
}

float TextPainter::DrawnWidth(std::string_view text, float pixels, bool bold) {
    if (!ok_) return 0.0f;
    const int32_t size = std::max<int32_t>(1, static_cast<int32_t>(std::lround(pixels)));
    float total = 0.0f;
    for (const auto& [face, stretch] : SplitByFace(text)) total += Width(face, stretch, size, bold, false);
    return total;
}

SDL_Texture* TextPainter::Rendered(PaintTarget& target, Face face, const std::string& text, int32_t pixels,
                                   bool bold, bool italic, const Color& color) {
    if (texturesTarget_ != target.id()) {
        // Textures of another target's renderer are that renderer's to free (it frees them with itself).
        // The target's number, not its renderer's address, tells them apart: a new renderer may be given
        // the address of one already freed, whose textures are gone.
        textures_.clear();
        texturesTarget_ = target.id();
    }
    const auto key = std::make_tuple(
        text, pixels, (bold ? 1 : 0) | (italic ? 2 : 0) | (static_cast<int32_t>(face) << 2), Pack(color));
    auto it = textures_.find(key);
    if (it != textures_.end()) return it->second;
    if (textures_.size() >= kMaxCachedTextures) {
        for (auto& [k, texture] : textures_) SDL_DestroyTexture(texture);
        textures_.clear();
    }
    TTF_Font* font = Font(face, pixels, bold, italic);
    if (!font) return nullptr;
    const SDL_Color c{Channel(color.r), Channel(color.g), Channel(color.b), 255};
    SDL_Surface* surface = TTF_RenderUTF8_Blended(font, text.c_str(), c);
    if (!surface) return nullptr;
    SDL_Texture* texture = SDL_CreateTextureFromSurface(target.renderer(), surface);
    SDL_FreeSurface(surface);
    if (!texture) return nullptr;
    SDL_SetTextureBlendMode(texture, SDL_BLENDMODE_BLEND);
    SDL_SetTextureAlphaMod(texture, Channel(color.a));
    textures_.emplace(key, texture);
    return texture;
}

void TextPainter::Draw(PaintTarget& target, const TextBlock& block, Vector2 min, Vector2 max) {
    if (!ok_ || !target.ok() || block.text.empty() || block.color.a <= 0.0f) return;
    if (target.recording()) {
        target.Text(*this, block, min, max);
        return;
    }
    target.Touched();
    const float fullPixels = std::max(block.fontPixels, 1.0f);
    if (fullPixels < 3.0f) return;  // too small to read at this scale
    const std::vector<TextRun> runs = ParseRichText(block.text, block.color, block.richText);
    const float wrapWidth = block.wrap ? max.x - min.x : 0.0f;

    // Lays the words out at `scale` times the label's sizes. `tooWide` is the largest share of the line
    // that one word of a script written with blanks takes (above 1 when such a word does not fit).
    float basePixels = fullPixels;
    float scale = 1.0f;
    std::vector<Placed> placed;
    std::vector<float> lineHeights;
    auto pixelsOf = [&basePixels, &block, &scale](const TextRun& run) {
        // A negative factor is an absolute size from a size tag, in the label's own units.
        const float pixels = run.sizeFactor < 0.0f ? -run.sizeFactor * block.pixelsPerUnit * scale
                                                   : basePixels * run.sizeFactor;
        return std::max<int32_t>(1, static_cast<int32_t>(std::lround(pixels)));
    };
    auto layout = [&](bool breakWords) {
        float tooWide = 0.0f;
        placed.clear();
        lineHeights.assign(1, 0.0f);
        int32_t line = 0;
        float x = 0.0f;
        for (const TextRun& run : runs) {
            const int32_t pixels = pixelsOf(run);
            const bool bold = run.bold || block.bold;
            const bool italic = run.italic || block.italic;
            lineHeights[static_cast<size_t>(line)] =
                std::max(lineHeights[static_cast<size_t>(line)], static_cast<float>(pixels));
            size_t at = 0;
            while (at < run.text.size()) {
                const char c = run.text[at];
                if (c == '\n') {
                    ++line;
                    lineHeights.push_back(static_cast<float>(pixels));
                    x = 0.0f;
                    ++at;
                    continue;
                }
                if (c == '\r') {
                    ++at;
                    continue;
                }
                const bool space = c == ' ' || c == '\t';
                size_t end = at;
                while (end < run.text.size() && run.text[end] != '\n' && run.text[end] != '\r' &&
                       ((run.text[end] == ' ' || run.text[end] == '\t') == space)) {
                    ++end;
                }
                const std::string piece = run.text.substr(at, end - at);
                at = end;
                // A word is wrapped whole; its stretches of different fonts are placed side by side. Each
                // wide character (Han, kana, full-width forms) is a word of its own, since those scripts
                // wrap between any two characters. A word wider than the line makes the whole label
                // smaller until it fits (a word split between its letters no longer reads); only Thai,
                // which writes no blanks between its words, and a word still too wide at the smallest
                // size break between characters, the latter with a hyphen.
                std::vector<std::string> words =
                    space ? std::vector<std::string>{piece} : SplitWideCharacters(piece);
                auto measure = [&](const std::string& t) {
                    float total = 0.0f;
                    for (const auto& [face, stretch] : SplitByFace(t))
                        total += Width(face, stretch, pixels, bold, italic);
                    return total;
                };
                for (size_t w = 0; w < words.size(); ++w) {
                    const float wordWidth = space ? 0.0f : measure(words[w]);
                    const bool thai = HasThai(words[w]);
                    if (!space && !thai && wrapWidth > 0.0f)
                        tooWide = std::max(tooWide, wordWidth / wrapWidth);
                    if (!space && wrapWidth > 0.0f && wordWidth > wrapWidth + 0.5f && (thai || breakWords)) {
                        const float hyphen = thai ? 0.0f : measure("-");
                        std::vector<std::string> broken =
                            BreakToWidth(words[w], std::max(1.0f, wrapWidth - hyphen), measure);
                        if (!thai) {
                            for (size_t k = 0; k + 1 < broken.size(); ++k) broken[k] += "-";
                        }
                        words.erase(words.begin() + static_cast<std::ptrdiff_t>(w));
                        words.insert(words.begin() + static_cast<std::ptrdiff_t>(w), broken.begin(),
                                     broken.end());
                    }
                    const std::vector<std::pair<Face, std::string>> stretches = SplitByFace(words[w]);
                    std::vector<float> widths;
                    float width = 0.0f;
                    for (const auto& [face, stretch] : stretches) {
                        widths.push_back(Width(face, stretch, pixels, bold, italic));
                        width += widths.back();
                    }
                    if (!space && wrapWidth > 0.0f && x > 0.0f && x + width > wrapWidth + 0.5f) {
                        ++line;
                        lineHeights.push_back(static_cast<float>(pixels));
                        x = 0.0f;
                    }
                    if (space && x == 0.0f && line > 0 && wrapWidth > 0.0f)
                        continue;  // no blank at a wrapped start
                    for (size_t k = 0; k < stretches.size(); ++k) {
                        placed.push_back(
                            Placed{&run, stretches[k].first, stretches[k].second, x, widths[k], line, space});
                        x += widths[k];
                    }
                }
            }
        }
        return tooWide;
    };
    auto blockHeight = [&] {
        float total = 0.0f;
        for (const float h : lineHeights) total += std::max(h, basePixels) * 1.15f * block.lineSpacing;
        return total;
    };
    auto rescale = [&](float s) {
        scale = s;
        basePixels = fullPixels * s;
    };
    // No label is made smaller than this share of its size to fit a word; what still does not fit breaks.
    const float kSmallestScale = std::clamp(block.smallestScale, 0.05f, 1.0f);
    float tooWide = layout(false);
    if (tooWide > 1.0f) {
        // Fonts do not scale exactly with their size: step down until the widest word fits.
        float s = std::max(kSmallestScale, 0.98f / tooWide);
        for (int32_t tries = 0; tries < 6; ++tries) {
            rescale(s);
            tooWide = layout(false);
            if (tooWide <= 1.0f || s <= kSmallestScale) break;
            s = std::max(kSmallestScale, s * 0.97f / tooWide);
        }
    }
    if (block.shrinkToFit) {
        // Smaller until the lines fit the box's height too.
        const float boxHeight = max.y - min.y;
        while (blockHeight() > boxHeight + 0.5f && scale > 0.3f) {
            rescale(scale * 0.9f);
            tooWide = layout(false);
        }
    }
    if (tooWide > 1.0f) layout(true);

    // Line widths without the blanks at their ends, and the block's height.
    const size_t lineCount = lineHeights.size();
    std::vector<float> lineWidths(lineCount, 0.0f);
    for (const Placed& p : placed) {
        if (!p.space)
            lineWidths[static_cast<size_t>(p.line)] =
                std::max(lineWidths[static_cast<size_t>(p.line)], p.x + p.width);
    }
    std::vector<float> lineTops(lineCount, 0.0f);
    float height = 0.0f;
    for (size_t i = 0; i < lineCount; ++i) {
        lineTops[i] = height;
        height += std::max(lineHeights[i], basePixels) * 1.15f * block.lineSpacing;
    }
    const int32_t anchor = static_cast<int32_t>(block.alignment);
    const int32_t row = anchor / 3;
    const int32_t column = anchor % 3;
    const float boxHeight = max.y - min.y;
    const float top = row == 0 ? min.y : row == 1 ? min.y + (boxHeight - height) * 0.5f : max.y - height;

    for (const Placed& p : placed) {
        if (p.space) continue;
        const size_t l = static_cast<size_t>(p.line);
        const float lineHeight = std::max(lineHeights[l], basePixels) * 1.15f * block.lineSpacing;
        const float lineTop = top + lineTops[l];
        if (block.truncate && lineTop + lineHeight > max.y + 1.0f && l > 0) continue;
        const float boxWidth = max.x - min.x;
        const float left = column == 0   ? min.x
                           : column == 1 ? min.x + (boxWidth - lineWidths[l]) * 0.5f
                                         : max.x - lineWidths[l];
        const bool bold = p.run->bold || block.bold;
        const bool italic = p.run->italic || block.italic;
        const int32_t pixels = pixelsOf(*p.run);
        SDL_Texture* texture = Rendered(target, p.face, p.text, pixels, bold, italic, p.run->color);
        if (!texture) continue;
        int w = 0;
        int h = 0;
        SDL_QueryTexture(texture, nullptr, nullptr, &w, &h);
        // Runs of a smaller size sit on the line's baseline, roughly: at its bottom.
        const float y = lineTop + (lineHeight - static_cast<float>(h)) * 0.5f;
        const SDL_FRect dest{left + p.x, y, static_cast<float>(w), static_cast<float>(h)};
        SDL_RenderCopyF(target.renderer(), texture, nullptr, &dest);
    }
}

}  // namespace engine

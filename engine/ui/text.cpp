#include "engine/ui/text.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <cstring>
#include <functional>
#include <string_view>

#include "engine/text/utf16.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/text_metrics.h"

namespace engine {

float Text::WrapWidth() const {
    if (horizontalOverflow != HorizontalWrapMode::Wrap) return 0.0f;
    const RectTransform* rt = rectTransform();
    return rt ? std::max(rt->rect().width, 0.0f) : 0.0f;
}

float Text::preferredWidth() const {
    return TextMetrics::Measure(text, fontSize, lineSpacing, supportRichText).width;
}

float Text::preferredHeight() const {
    return TextMetrics::Measure(text, fontSize, lineSpacing, supportRichText, WrapWidth()).height;
}

std::string Text::visibleText() const {
    return TextMetrics::VisibleText(text, supportRichText);
}

int32_t Text::lineCount() const {
    return TextMetrics::Measure(text, fontSize, lineSpacing, supportRichText, WrapWidth()).lines;
}

int32_t Text::SmallestFittedSize(int32_t fontSize) {
    return std::min(fontSize, std::max((fontSize + 1) / 2, kSmallestReadableSize));
}

float Text::LongestWordWidth(int32_t size) const {
    // Words of scripts written with blanks: runs of narrow characters between blanks, line breaks, wide
    // characters (which wrap one by one) and Thai (which writes no blanks and breaks anywhere).
    const std::string visible = visibleText();
    float longest = 0.0f;
    float word = 0.0f;
    for (size_t at = 0; at < visible.size();) {
        const Utf8Decoded d = DecodeUtf8At(visible, at);
        at += static_cast<size_t>(std::max<int32_t>(1, d.length));
        const char32_t cp = d.codePoint;
        const bool ends = cp == U' ' || cp == U'\t' || cp == U'\n' || TextMetrics::IsWide(cp) ||
                          (cp >= 0x0E00 && cp <= 0x0E7F);
        if (ends) {
            longest = std::max(longest, word);
            word = 0.0f;
            continue;
        }
        word += TextMetrics::Advance(cp) * static_cast<float>(size);
        // A compound wraps after its hyphen, as drawn.
        if (cp == U'-') {
            longest = std::max(longest, word);
            word = 0.0f;
        }
    }
    return std::max(longest, word);
}

int32_t Text::resolvedFontSize() const {
    const RectTransform* rt = rectTransform();
    if (!resizeTextForBestFit) {
        // A wrapped label whose longest word is wider than its box is drawn smaller until the word fits
        // (a word split between its letters no longer reads), but not below half its size nor below the
        // smallest readable size; a word still too wide there breaks, with a hyphen where drawn.
        if (!rt || horizontalOverflow != HorizontalWrapMode::Wrap) return fontSize;
        const float width = rt->rect().width;
        if (width <= 1.0f || fontSize <= 1) return fontSize;
        const float longest = LongestWordWidth(fontSize);
        if (longest <= width + 0.5f) return fontSize;
        const int32_t fitted =
            static_cast<int32_t>(std::floor(static_cast<float>(fontSize) * width / longest));
        return std::clamp(fitted, SmallestFittedSize(fontSize), fontSize);
    }
    if (!rt) return fontSize;
    const Rect r = rt->rect();
    const int32_t low = std::max(resizeTextMinSize, 0);
    const int32_t high = std::max(resizeTextMaxSize, low);
    for (int32_t size = high; size > low; --size) {
        const TextMeasure m = TextMetrics::Measure(text, size, lineSpacing, supportRichText, WrapWidth());
        const bool fitsWidth = horizontalOverflow == HorizontalWrapMode::Overflow ||
                               (m.width <= r.width && LongestWordWidth(size) <= r.width + 0.5f);
        const bool fitsHeight = verticalOverflow == VerticalWrapMode::Overflow || m.height <= r.height;
        if (fitsWidth && fitsHeight) return size;
    }
    return low;
}

std::string Text::EscapeRichText(std::string_view raw) {
    return TextMetrics::EscapeRichText(raw);
}

uint64_t Text::LayoutInputHash() const {
    // The text and then the other inputs as one block of words, each through the library's
    // word-at-a-time hash: adding them to the layout hash byte by byte, for every watched text each
    // frame, was most of the layout check.
    const auto digest = static_cast<uint64_t>(std::hash<std::string_view>{}(text));
    const auto size = static_cast<uint64_t>(text.size());
    const float wrap = WrapWidth();
    uint32_t words[9] = {};
    std::memcpy(&words[0], &digest, sizeof digest);
    std::memcpy(&words[2], &size, sizeof size);
    words[4] = static_cast<uint32_t>(fontSize);
    std::memcpy(&words[5], &lineSpacing, sizeof lineSpacing);
    words[6] = supportRichText ? 1u : 0u;
    words[7] = static_cast<uint32_t>(horizontalOverflow);
    std::memcpy(&words[8], &wrap, sizeof wrap);
    return static_cast<uint64_t>(
        std::hash<std::string_view>{}(std::string_view(reinterpret_cast<const char*>(words), sizeof words)));
}

}  // namespace engine

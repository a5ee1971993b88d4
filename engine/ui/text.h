#pragma once

#include <cstdint>
#include <string>
#include <string_view>

#include "engine/ui/graphic.h"
#include "engine/ui/layout_interfaces.h"
#include "engine/ui/text_anchor.h"

namespace engine {

enum class FontStyle : int32_t { Normal = 0, Bold = 1, Italic = 2, BoldAndItalic = 3 };
enum class HorizontalWrapMode : int32_t { Wrap = 0, Overflow = 1 };
enum class VerticalWrapMode : int32_t { Truncate = 0, Overflow = 1 };

// A UI label. Its preferred size comes from TextMetrics (see there for the measure): the preferred
// width is the longest line without wrapping, the preferred height the lines at the rectangle's
// current width when horizontalOverflow is Wrap. Layouts that contain the text rebuild on their own
// when a field changes (the UI system compares them every frame).
class Text : public Graphic, public ILayoutElement, public ILayoutWatched {
public:
    std::string text;
    std::string font = "Arial";
    int32_t fontSize = 14;
    FontStyle fontStyle = FontStyle::Normal;
    TextAnchor alignment = TextAnchor::UpperLeft;
    bool alignByGeometry = false;
    bool supportRichText = true;
    float lineSpacing = 1.0f;
    HorizontalWrapMode horizontalOverflow = HorizontalWrapMode::Wrap;
    VerticalWrapMode verticalOverflow = VerticalWrapMode::Truncate;
    bool resizeTextForBestFit = false;
    int32_t resizeTextMinSize = 10;
    int32_t resizeTextMaxSize = 40;

    float minWidth() const override { return 0.0f; }
    float preferredWidth() const override;
    float flexibleWidth() const override { return -1.0f; }
    float minHeight() const override { return 0.0f; }
    float preferredHeight() const override;
    float flexibleHeight() const override { return -1.0f; }

    // The text without rich-text tags (when supportRichText).
    std::string visibleText() const;
    // Lines at the current rectangle width.
    int32_t lineCount() const;
    // The size the text is drawn at: with resizeTextForBestFit the largest size from
    // resizeTextMinSize to resizeTextMaxSize at which it fits the rectangle, its longest word included
    // (the minimum when none fits); else fontSize, made smaller (down to SmallestFittedSize) when the
    // text wraps and its longest word is wider than the rectangle.
    int32_t resolvedFontSize() const;

    // A label is not made smaller than this to fit a word (the smallest text that reads on a phone).
    static constexpr int32_t kSmallestReadableSize = 26;
    // The least size a wrapped label of `fontSize` takes to fit its longest word.
    static int32_t SmallestFittedSize(int32_t fontSize);

    // Makes player or backend text safe for a rich-text label (see TextMetrics::EscapeRichText).
    static std::string EscapeRichText(std::string_view raw);

    uint64_t LayoutInputHash() const override;

private:
    float WrapWidth() const;
    // The widest word of a script written with blanks at `size` (TextMetrics' advances).
    float LongestWordWidth(int32_t size) const;
};

}  // namespace engine

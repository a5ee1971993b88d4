#pragma once

#include <string_view>

#include "engine/math/color.h"

namespace engine {

class PaintTarget;
class TextPainter;
class WorldView;

// Paints the canvases in the order the pointer input sees them (sorting layer, sorting order, then the
// hierarchy, later on top), so what is drawn on top is what a tap hits. Images show their colour; an
// image with a sprite shows its colour times a tint made from the sprite's name, with a darker edge, and
// the sprite's caption (SpriteCaption) written inside it unless the image carries words of its own, so
// that different sprites look different and say what they show without any art; an image marked as an arrow
// is drawn as one. Filled images show their fill amount. Texts use their font size, style, alignment,
// wrapping and rich-text colours. Masks, rect masks and scroll views clip what lies under them. Only what the
// UI holds is drawn: a control shows the texts under it, never its object name. Canvases in world space are
// drawn through `worldView`.
class UiPainter {
public:
    static void Paint(PaintTarget& target, TextPainter& text, const WorldView& worldView);

    // The tint of a sprite name: a soft colour, the same for the same name on every run.
    static Color SpriteTint(std::string_view spriteName);

    // The largest size a caption is written at, in pixels of the 1080 x 1920 screen.
    static constexpr float kCaptionPixels = 30.0f;
};

}  // namespace engine

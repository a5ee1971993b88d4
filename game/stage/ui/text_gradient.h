#pragma once

#include "engine/math/color.h"

// The four-corner colour set the floating texts' renderer draws a text with. The stage's texts always
// give both top corners one colour and both bottom corners another.
struct TextGradient {
    engine::Color32 topLeft{255, 255, 255, 255};
    engine::Color32 topRight{255, 255, 255, 255};
    engine::Color32 bottomLeft{255, 255, 255, 255};
    engine::Color32 bottomRight{255, 255, 255, 255};

    static TextGradient Vertical(engine::Color32 top, engine::Color32 bottom) {
        return TextGradient{top, top, bottom, bottom};
    }
    friend bool operator==(const TextGradient&, const TextGradient&) = default;
};

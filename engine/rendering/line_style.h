#pragma once

#include "engine/math/color.h"
#include "engine/math/mathf.h"

namespace engine {

// How a line or a trail is drawn along its length: widths and colours from its start (0) to its end
// (1), all widths scaled by widthMultiplier.
struct LineStyle {
    float startWidth = 1.0f;
    float endWidth = 1.0f;
    float widthMultiplier = 1.0f;
    Color startColor = Color::white;
    Color endColor = Color::white;
    int32_t numCapVertices = 0;
    int32_t numCornerVertices = 0;

    // The width and colour at `t` along the line (clamped to 0..1).
    float WidthAt(float t) const { return Mathf::Lerp(startWidth, endWidth, t) * widthMultiplier; }
    Color ColorAt(float t) const { return Color::Lerp(startColor, endColor, t); }
};

}  // namespace engine

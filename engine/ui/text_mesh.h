#pragma once

#include <cstdint>
#include <string>

#include "engine/core/component.h"
#include "engine/math/color.h"
#include "engine/ui/text_anchor.h"

namespace engine {

enum class TextAlignment : int32_t { Left = 0, Center = 1, Right = 2 };

// A text drawn in the 3D world (floating numbers over characters). Headless, only its state is kept.
class TextMesh : public Component {
public:
    std::string text;
    std::string font;
    Color color = Color::white;
    // 0: the font's own size.
    int32_t fontSize = 0;
    float characterSize = 1.0f;
    TextAnchor anchor = TextAnchor::UpperLeft;
    TextAlignment alignment = TextAlignment::Left;
    float lineSpacing = 1.0f;
    float offsetZ = 0.0f;
    float tabSize = 4.0f;
    bool richText = true;
};

}  // namespace engine

#pragma once

#include <cstdint>

#include "engine/core/behaviour.h"
#include "engine/core/ref.h"

namespace engine {
class Image;
class Text;
}  // namespace engine

// The explanation panel of the pause and result panels: a scroll kind (0), a hero's passive (1), a
// random skill (2) or a skin (3).
class StageExplainPanel : public engine::Behaviour {
public:
    engine::Ref<engine::Image> backgroundIamge;
    engine::Ref<engine::Text> nameText;
    engine::Ref<engine::Text> explainText;
    engine::Ref<engine::Image> myImage;

    // Fills and shows the panel; false (nothing shown) for another type.
    bool OnPanel(int32_t _type, int32_t _idx);
    void OffPanel();
};

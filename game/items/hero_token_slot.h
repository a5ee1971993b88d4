#pragma once

#include <cstdint>
#include <string>

#include "engine/core/behaviour.h"
#include "engine/core/ref.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"

// One hero's tokens in the equipment page's token list: grade background, token icon and "x" + count;
// the cell hides itself while the hero has no token.
class HeroTokenSlot : public engine::Behaviour {
public:
    int32_t heroIdx = -1;  // hero key shown
    engine::Ref<engine::Image> background;
    engine::Ref<engine::Image> tokenImage;
    engine::Ref<engine::Text> countText;
    std::string xString = "x";

    // Draws hero key h's tokens; hides the cell at 0 tokens.
    void SetHeroTokenSlot(int32_t h);
    // The shared material tooltip for this hero's token.
    void TouchTokenSlot();
};

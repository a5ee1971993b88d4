#pragma once

#include <cstdint>

#include "engine/core/behaviour.h"
#include "engine/core/game_object.h"
#include "engine/core/ref.h"
#include "engine/ui/text.h"

namespace engine {
class Image;
}

// One portrait of the castle's interaction list; touching it opens the hero's special-story list.
class CastleHeroInteractSlot : public engine::Behaviour {
public:
    int32_t heroIdx = -1;
    engine::Ref<engine::Image> heroImage;
    // The hero's name under its portrait.
    engine::Ref<engine::Text> nameText;
    engine::Ref<engine::GameObject> redMark;
    bool hasData = false;
    int32_t specialMarkIdx = -1;

    void InitSlot(int32_t _heroIdx, bool _hasData, int32_t _markIdx);
    void TouchSlot();
};

#pragma once

#include <array>
#include <cstdint>

#include "engine/core/behaviour.h"
#include "engine/core/game_object.h"
#include "engine/core/ref.h"

namespace engine {
class Image;
class RectTransform;
}  // namespace engine

// One hero's mark on the castle's small minimap or full map: the hero's portrait, or (small minimap,
// open special-story step) an exclamation mark.
class CastleMiniMapMark : public engine::Behaviour {
public:
    bool isUsed = false;
    int32_t heroIdx = -1;
    int32_t heroListIdx = -1;
    int32_t typeIdx = -1;  // 1 open special-story step, 0 none, -1 reset
    bool isMiniMap = false;
    engine::Ref<engine::RectTransform> myRectTransfom;
    std::array<engine::Ref<engine::GameObject>, 2> markGameObject;  // portrait, exclamation mark
    engine::Ref<engine::Image> heroImage;

    void Init(int32_t _heroIdx, int32_t _type);
    void Reset();
};

#pragma once

#include <cstdint>
#include <memory>

#include "engine/core/behaviour.h"
#include "engine/core/ref.h"

namespace engine {
class Animator;
class Image;
class Sprite;
class Text;
}  // namespace engine

// One reward icon of the result panel. Goods ids of kind 0: 0 to 8 the scroll kinds, 14 gold, 15 account
// experience.
class AcquireGoodsSlot : public engine::Behaviour {
public:
    engine::Ref<engine::Animator> animator;
    int32_t goodsIdx = 0;
    engine::Ref<engine::Image> goodsImage;
    engine::Ref<engine::Text> goodsCountText;
    // -1 not set, 0 counted goods, 1 equipment item, 2 skin.
    int32_t type = -1;

    void InitSlotNormal(int32_t _idx, int32_t _count, std::shared_ptr<engine::Sprite> _sprite);
    void InitSlotItem(int32_t _idx, std::shared_ptr<engine::Sprite> _itemImage);
    void InitSlot_SubStorySkin(int32_t _idx);
    // Opens the explanation of what the slot shows (scroll kinds; skins in the side stories).
    void TouchGameResultSlot();
};

#pragma once

#include "engine/core/behaviour.h"
#include "engine/core/game_object.h"
#include "engine/core/ref.h"

namespace content::stage {

// The result's reward slot as its reveal clip plays it: the slot's count, which the slot hides each time
// it is filled, comes into view at the clip's step "ShowGoodsCount", once the slot has grown in.
class GoodsSlotLook : public engine::Behaviour {
public:
    engine::Ref<engine::GameObject> count;

    void ShowGoodsCount();
};

}  // namespace content::stage

#pragma once

#include <cstdint>
#include <string>

#include "engine/core/game_object.h"
#include "engine/ui/text.h"
#include "game/stage/ui/acquire_goods_slot.h"
#include "game/stage/ui_manager.h"

namespace test_support {

// A stage interface with only what a run's result fills: three hidden goods slots, the event goods slot
// and the result's exit.
inline UIManager* MakeResultGoodsUi() {
    UIManager* ui = engine::GameObject::Create("UIManager")->AddComponent<UIManager>();
    for (int32_t i = 0; i < 3; ++i) {
        engine::GameObject* slotObject = engine::GameObject::Create("Slot " + std::to_string(i));
        AcquireGoodsSlot* slot = slotObject->AddComponent<AcquireGoodsSlot>();
        slot->goodsCountText = slotObject->AddComponent<engine::Text>();
        slotObject->SetActive(false);
        ui->acquireGoodsSlots.push_back(slot);
    }
    ui->eventGoodsSlot = engine::GameObject::Create("Event Slot");
    ui->exitButton = engine::GameObject::Create("Result Exit");
    return ui;
}

}  // namespace test_support

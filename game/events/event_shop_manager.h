#pragma once

#include <array>
#include <cstdint>

#include "engine/core/behaviour.h"
#include "engine/core/game_object.h"
#include "engine/core/ref.h"
#include "engine/ui/text.h"
#include "game/foundation/popups/popup_fade.h"
#include "game/lobby_core/remain_time_label.h"

// A small event shop panel with two ruby offers: it previews an offer and refuses one the player
// cannot afford with the ruby-lack popup. It sells nothing itself.
class Event_Shop_Manager : public engine::Behaviour {
public:
    static Event_Shop_Manager* instance;
    // The ruby price of offer 1 or 2; 0 for any other offer.
    static int32_t PriceOf(int32_t index);

    engine::Ref<PopupFade> Buy_Confirm_Panel;
    std::array<engine::Ref<engine::GameObject>, 2> confirm_rewards;
    int32_t buy_index = 0;
    // Both remaining-time labels (`remain_time`, `remain_time_stage`) with the one end date.
    engine::Ref<RemainTimeLabel> remainTime;

    void Open_Confirm_Panel(int32_t index);
    void Buy_Check(int32_t index);
    void Buy_Ok() {}

protected:
    void Awake() override;
    void OnDestroy() override;
};

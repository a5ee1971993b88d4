#pragma once

#include <memory>

#include "engine/core/behaviour.h"
#include "engine/ui/sprite.h"

// The lobby's special event screen.
class Event_Special_Manager : public engine::Behaviour {
public:
    static Event_Special_Manager* instance;

    // False while the special event's roulette animation runs.
    bool isEndRouletteAni = true;

    // ---- read by the shared reward popup ----
    // The picture of the event's token.
    std::shared_ptr<engine::Sprite> event_token_sprite;

protected:
    void Awake() override;
    void OnDestroy() override;
};

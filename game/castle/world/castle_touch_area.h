#pragma once

#include "engine/core/behaviour.h"
#include "engine/ui/event_handlers.h"

// The castle's touch area over the world: a press and a release on it are the castle's taps on heroes.
class CastleTouchArea : public engine::Behaviour,
                        public engine::IPointerDownHandler,
                        public engine::IPointerUpHandler {
public:
    void OnPointerDown(engine::PointerEventData& eventData) override;
    void OnPointerUp(engine::PointerEventData& eventData) override;
};

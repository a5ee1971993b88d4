#pragma once

#include "engine/core/behaviour.h"
#include "engine/core/ref.h"
#include "engine/math/vector2.h"
#include "engine/ui/event_handlers.h"
#include "engine/ui/rect_transform.h"

// A picture viewer: a drag moves the picture, a two-finger pinch zooms it between 0.7 and 2.3.
class ImageZomManager : public engine::Behaviour,
                        public engine::IBeginDragHandler,
                        public engine::IDragHandler,
                        public engine::IEndDragHandler {
public:
    engine::Ref<engine::RectTransform> targetImage;

    void OnBeginDrag(engine::PointerEventData& eventData) override {}
    void OnDrag(engine::PointerEventData& eventData) override;
    void OnEndDrag(engine::PointerEventData& eventData) override {}

    // One frame of a pinch: the previous and current finger positions; the scale changes by
    // 2 x frame time towards the fingers' movement, clamped to 0.7 and 2.3. Changes below 0.1 do nothing.
    void Pinch(engine::Vector2 first, engine::Vector2 firstDelta, engine::Vector2 second,
               engine::Vector2 secondDelta, float deltaTime);

protected:
    void Update() override;
};

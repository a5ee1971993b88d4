#pragma once

#include "engine/core/behaviour.h"
#include "engine/core/game_object.h"
#include "engine/core/ref.h"
#include "engine/math/vector2.h"
#include "engine/math/vector3.h"
#include "engine/ui/event_handlers.h"

namespace engine {
class RectTransform;
class Transform;
}  // namespace engine

// The castle's walking stick. A drag past the dead zone (a third of the stick's radius) makes the figure
// walk until release; the walking direction is the stick's direction turned to the camera's ground
// direction.
class CastleJoystick : public engine::Behaviour,
                       public engine::IPointerDownHandler,
                       public engine::IDragHandler,
                       public engine::IPointerUpHandler {
public:
    engine::Ref<engine::RectTransform> background;
    engine::Ref<engine::RectTransform> handle;
    float radius = 0.0f;
    float handleDis = 0.0f;
    bool isDrag = false;
    engine::Vector2 handlePos;
    engine::Ref<engine::RectTransform> joystick;
    engine::Vector3 originPos{0.0f, 135.0f, 0.0f};
    engine::Vector3 dir;
    engine::Vector3 moveDir;
    bool isTouch = false;
    engine::Ref<engine::GameObject> joystickGuide;
    engine::Ref<engine::Transform> camPivot;

    // The touch handlers, with the touch point in the stick's screen units.
    void Press();
    void Drag(engine::Vector2 point);
    void EndDrag();

    void OnPointerDown(engine::PointerEventData& eventData) override;
    void OnDrag(engine::PointerEventData& eventData) override;
    void OnPointerUp(engine::PointerEventData& eventData) override;

protected:
    void Awake() override;
};

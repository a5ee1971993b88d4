#pragma once

#include "engine/core/behaviour.h"
#include "engine/core/game_object.h"
#include "engine/core/ref.h"
#include "engine/core/transform.h"
#include "engine/math/vector2.h"
#include "engine/math/vector3.h"
#include "engine/ui/event_handlers.h"

namespace engine {
class RectTransform;
}  // namespace engine

// The plaza's walking stick. A press shows the stick and hides its hint; a drag places the knob and,
// once the knob has left the dead zone, the own avatar walks along `moveDir` at full speed until the
// finger lifts, however little the knob is deflected afterwards. The direction on the screen is turned
// into the world by the camera pivot's forward direction, so "up" on the stick walks away from the
// camera whichever way the camera has been turned.
//
// Touch points are in the base's own rectangle (the interface's reference units): the knob's offset
// from the base's centre.
class SquareJoystick : public engine::Behaviour,
                       public engine::IPointerDownHandler,
                       public engine::IDragHandler,
                       public engine::IPointerUpHandler {
public:
    static SquareJoystick* instance;

    engine::Ref<engine::RectTransform> background;
    engine::Ref<engine::RectTransform> handle;
    float radius = 100.0f;
    float handleDis = 33.0f;  // the dead zone
    bool isDrag = false;
    engine::Vector2 handlePos;
    engine::Ref<engine::RectTransform> joystick;
    engine::Vector3 originPos{0.0f, 135.0f, 0.0f};
    engine::Vector3 dir;
    engine::Vector3 moveDir;
    bool isTouch = false;
    engine::Ref<engine::Transform> camPivot;
    engine::Ref<engine::GameObject> guideJoystick;

    // ---- touches (offsets from the base's centre) ----
    void Press();
    void Drag(engine::Vector2 offset);
    void EndDrag();

    void OnPointerDown(engine::PointerEventData& eventData) override;
    void OnDrag(engine::PointerEventData& eventData) override;
    void OnPointerUp(engine::PointerEventData& eventData) override;

protected:
    // Takes the radius from the base's width and the dead zone from the radius.
    void Awake() override;
    void OnDestroy() override;

private:
    engine::Vector2 BaseOffset(const engine::PointerEventData& eventData) const;
};

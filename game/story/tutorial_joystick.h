#pragma once

#include <cstdint>

#include "engine/core/behaviour.h"
#include "engine/core/ref.h"
#include "engine/math/vector2.h"
#include "engine/math/vector3.h"
#include "engine/ui/event.h"
#include "engine/ui/event_handlers.h"
#include "engine/ui/image.h"
#include "engine/ui/rect_transform.h"

class TutorialPlayerController;

// The tutorial stage's stick: drag to walk, a flick (past `dashHandleDis` and released within 0.135 s of
// the touch) to dash, and at the ultimate step a double tap held in the dead zone for 0.15 s to aim the
// ultimate, released to cast it. It asks the script for the stick hints when left untouched.
class TutorialJoystick : public engine::Behaviour,
                         public engine::IPointerDownHandler,
                         public engine::IDragHandler,
                         public engine::IPointerUpHandler {
public:
    static TutorialJoystick* instance;

    static constexpr float kDoubleTapTime = 0.3f;
    static constexpr float kFlickTime = 0.135f;
    static constexpr float kHoldTime = 0.15f;
    static constexpr float kHintDelay = 3.0f;

    engine::Ref<engine::RectTransform> background;
    engine::Ref<engine::RectTransform> handle;
    engine::Ref<engine::RectTransform> joystick;
    engine::Ref<engine::Image> pressImage;
    engine::Ref<engine::GameObject> ultimateImage;
    engine::Ref<engine::Image> skillCoolFinishImage;
    float radius = 100.0f;
    float handleDis = 33.0f;
    float dashHandleDis = 60.0f;
    bool isDrag = false;
    bool isTouch = false;
    bool isPress = false;
    engine::Vector2 handlePos;
    engine::Vector3 dir;
    engine::Vector3 originPos{0.0f, -500.0f, 0.0f};
    float lastInputTime = -100.0f;
    bool canUseUltimate = false;
    bool tryUseUltimate = false;
    bool canTargeting = false;
    // Raised when the ultimate gesture completes.
    engine::Event<> CharacterUltimate;
    engine::Ref<TutorialPlayerController> playerController;
    engine::Vector3 dashDir;
    bool readyDash = false;
    bool canDash = false;
    bool isDashCool = false;
    float calcDashTime = 0.0f;
    float dashCool = 1.0f;
    bool isOneHand = true;

    // Touches, in the stick area's local points.
    void Press(engine::Vector2 point);
    void Drag(engine::Vector2 point);
    // Releases the stick; also called by the room change and the talk point.
    void EndDrag();
    // A dash starts: the cool-down runs and the flick is used up.
    void UseDash();
    void CalcDashCoolTime();

    // The stick area's own pointer handlers: a touch, its drag and its release.
    void OnPointerDown(engine::PointerEventData& eventData) override;
    void OnDrag(engine::PointerEventData& eventData) override;
    void OnPointerUp(engine::PointerEventData& eventData) override;

protected:
    void Awake() override;
    void OnDestroy() override;
    void Update() override;

private:
    // A pointer's screen point in the stick area's local points.
    engine::Vector2 LocalPoint(const engine::PointerEventData& eventData) const;

    engine::Vector2 centre_;
};

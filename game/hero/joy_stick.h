#pragma once

#include <cstdint>
#include <functional>

#include "engine/core/behaviour.h"
#include "engine/core/game_object.h"
#include "engine/core/ref.h"
#include "engine/math/vector2.h"
#include "engine/math/vector3.h"
#include "engine/ui/event_handlers.h"

namespace engine {
class Image;
class RectTransform;
class Text;
}  // namespace engine

class PlayerController;
class UltimateJoystick;

// The pointer in the stick area's own rectangle (the screen point when the area has none); both battle
// sticks read their presses and drags this way.
engine::Vector2 StickAreaPoint(const engine::GameObject& area, const engine::PointerEventData& eventData);

// The battle's move stick. In the one-hand layout (the default) a floating stick follows the thumb:
// dragging walks the hero, a quick flick dashes, a double tap held for a moment fires the ultimate
// and dragging while it is held aims it. In the two-hand layout the stick only walks; a second panel
// carries the dash button and the ultimate stick. The stick also runs the dash cool-down, the
// one-hand ultimate cool-down display and the hero-active button. It turns touches into state that
// the hero's controller reads every frame.
//
// Touch points are in the stick area's local units (the interface's reference units).
class JoyStick : public engine::Behaviour,
                 public engine::IPointerDownHandler,
                 public engine::IDragHandler,
                 public engine::IPointerUpHandler {
public:
    static JoyStick* instance;

    // ---- layout ----
    engine::Ref<engine::RectTransform> background;
    engine::Ref<engine::RectTransform> handle;
    engine::Ref<engine::RectTransform> joystick;
    engine::Ref<engine::GameObject> joystickGuide;
    engine::Ref<engine::RectTransform> joystickGuideRectT;
    engine::Vector2 originPos{0.0f, -500.0f};
    engine::Vector2 guideOneHandPos{0.0f, 271.0f};
    engine::Vector2 guideTwoHandPos{-265.0f, 271.0f};
    engine::Ref<engine::GameObject> twoHandPanel;
    engine::Ref<engine::RectTransform> twoHandRectTransform;
    engine::Ref<engine::RectTransform> dashRectTransform;
    engine::Ref<engine::RectTransform> ultimateRectTransform;

    // ---- geometry ----
    float radius = 100.0f;
    float handleDis = 33.0f;      // the dead zone
    float dashHandleDis = 75.0f;  // the flick distance
    engine::Vector2 handlePos;    // the touch's offset from the stick centre
    engine::Vector3 dir;          // unit direction of handlePos (x, y, 0)
    engine::Vector2 stickCentre;  // where the stick was shown at the press

    // ---- touch ----
    bool isTouch = false;
    bool isPress = false;
    bool isDrag = false;
    float lastInputTime = -1000.0f;
    float currentInputTime = 0.0f;
    bool isDoubleClick = false;

    // ---- one-hand ultimate ----
    bool tryUseUltimate = false;
    bool canTargeting = false;
    bool isUltimateCool = false;
    float calcFloat = 0.0f;
    engine::Ref<engine::Image> pressImage;
    engine::Ref<engine::GameObject> ultimateBackgroundImage;
    engine::Ref<engine::Image> skillCoolTimeImage;
    engine::Ref<engine::GameObject> skillCoolFinishImage;
    engine::Ref<engine::Image> ultimateImage;
    engine::Ref<engine::GameObject> ultimateFire;
    std::function<void()> CharacterUltimate;
    engine::Ref<UltimateJoystick> ultimateJoystick;

    // ---- dash ----
    engine::Vector3 dashDir;
    bool readyDash = false;
    bool canDash = false;
    bool isDashCool = false;
    float calcDashTime = 0.0f;
    float dashCool = 0.5f;
    engine::Ref<engine::Image> dashButtonImage;
    bool isOnDashOption = true;

    bool isOneHand = true;

    // ---- hero active ----
    std::function<void()> HeroActive;
    engine::Ref<engine::GameObject> activeButton;
    engine::Ref<engine::Image> activeButtonImage;
    engine::Ref<engine::Image> activeCoolImage;
    engine::Ref<engine::Text> activeText;
    bool activeButtonUsable = false;

    engine::Ref<PlayerController> playerController;

    // ---- touches (local points) ----
    void Press(engine::Vector2 point);
    void Drag(engine::Vector2 point);
    // Releases the stick; also called by the modes at room changes, the level-up panel, death and revival.
    void EndDrag();

    // ---- what the controller and the modes call ----
    void UseDash();
    void CanUseUltimate();
    void SetUltimateImage();
    void ResetUltimateCoolTime();
    void ResetJoyStick(PlayerController* controller);
    void TouchActiveButton();
    void OnActiveButton();
    void OffActiveButton(float fill);
    void UpdateActiveCool(float fill);
    void UpdateDashSens();
    // The ready (true) or not-ready display of the ultimate.
    void SetEndUltimateCoolTime(bool ready);

    // The readiness rule: charges left (two with random skill 73), or hero 14 with five stars and
    // enough HP.
    static bool UltimateReady();

    // The flick distance of a "DashSens" value s in the one-hand layout: radius x (1.5 - 1.49 s); a
    // value of 0 turns the flick off.
    static float DashHandleDistance(float radius, float sens) { return radius * (1.5f - 1.49f * sens); }

    void OnPointerDown(engine::PointerEventData& eventData) override;
    void OnDrag(engine::PointerEventData& eventData) override;
    void OnPointerUp(engine::PointerEventData& eventData) override;

protected:
    void Awake() override;
    void Update() override;
    void OnDestroy() override;

private:
    void ApplyDashSens();
    void SetActiveButtonFor(int32_t hero);
    void UltimateCoolStep();
    engine::Vector2 LocalPoint(const engine::PointerEventData& eventData) const;
    bool DashAnimationEnded() const;
    bool InJumpAttack() const;
};

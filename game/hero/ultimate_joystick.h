/*
 * Holds the state of a touch stick that fires on a hold and aims by dragging. A touch runs through
 * Press, Drag and EndDrag in that order, and Update, called per frame, does the firing and the
 * cool-down between them. The fields are public, so code outside can read the aim and the flags
 * and must supply the images and the callback.
 */
#pragma once

#include <functional>
#include <memory>
#include <vector>

#include "engine/core/behaviour.h"
#include "engine/core/game_object.h"
#include "engine/core/ref.h"
#include "engine/math/vector2.h"
#include "engine/math/vector3.h"
#include "engine/ui/event_handlers.h"

namespace engine {
class Image;
class RectTransform;
class Sprite;
}  // namespace engine

class PlayerController;

// The ultimate stick of the two-hand layout: pressed and held it fires the ultimate (no double tap),
// dragged it aims, released it starts the cool-down. Touch points are in its area's local units.
class UltimateJoystick : public engine::Behaviour,
                         public engine::IPointerDownHandler,
                         public engine::IDragHandler,
                         public engine::IPointerUpHandler {
public:
    engine::Ref<engine::RectTransform> background;
    engine::Ref<engine::RectTransform> handle;
    engine::Vector2 originPos{0.0f, -500.0f};
    float radius = 100.0f;
    // A third of the default radius; Awake works it out again from the real one.
    float handleDis = 33.0f;
    // Offset from stickCentre, not clamped to the radius.
    engine::Vector2 handlePos;
    // Aim in x and y, with z at 0; shorter than 1 for a weak pull after firing.
    engine::Vector3 dir;
    engine::Vector2 stickCentre;
    bool isTouch = false;
    bool isPress = false;
    // Stays true until release, even if the finger returns to the centre.
    bool isDrag = false;
    float lastInputTime = -1000.0f;
    float currentInputTime = 0.0f;
    // True from firing until release.
    bool tryUseUltimate = false;
    bool canTargeting = false;
    bool isUltimateCool = false;
    // Seconds of cool-down elapsed.
    float calcFloat = 0.0f;
    engine::Ref<engine::Image> pressImage;
    engine::Ref<engine::GameObject> ultimateBackgroundImage;
    engine::Ref<engine::Image> skillCoolTimeImage;
    engine::Ref<engine::GameObject> skillCoolFinishImage;
    engine::Ref<engine::Image> ultimateImage;
    engine::Ref<engine::GameObject> ultimateFire;
    engine::Ref<engine::Image> buttonUltimateImage;
    engine::Ref<engine::Image> buttonCoolTimeImage;
    std::vector<std::shared_ptr<engine::Sprite>> buttonCoolTimeSprites;  // 0 ready, 1 cooling
    // Called once per successful hold; may be left empty.
    std::function<void()> CharacterUltimate;
    engine::Ref<PlayerController> playerController;

    void Press(engine::Vector2 point);
    void Drag(engine::Vector2 point);
    void EndDrag();
    void SetUltimateImage();
    void ResetUltimateCoolTime();
    void ResetUltimateJoyStick(PlayerController* controller);
    void SetRecoveryUlitmateUI(bool ready);
    void SetEndUltimateCoolTime(bool ready);

    void OnPointerDown(engine::PointerEventData& eventData) override;
    void OnDrag(engine::PointerEventData& eventData) override;
    void OnPointerUp(engine::PointerEventData& eventData) override;

protected:
    void Awake() override;
    void Update() override;

private:
    void SetButtonSprite(size_t index);
    engine::Vector2 LocalPoint(const engine::PointerEventData& eventData) const;
};

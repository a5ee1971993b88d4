#pragma once

#include <string>
#include <vector>

#include "engine/animation/animator.h"
#include "engine/core/behaviour.h"
#include "engine/core/ref.h"
#include "engine/math/vector3.h"
#include "engine/ui/event_handlers.h"

// The drag area over the hero preview: each drag event turns the bound model by a fixed step about the
// vertical axis, right to left or left to right by the direction of the move.
class TouchCharacterAnimationManager : public engine::Behaviour,
                                       public engine::IPointerDownHandler,
                                       public engine::IDragHandler,
                                       public engine::IPointerUpHandler {
public:
    engine::Ref<engine::Animator> characterAnimator;
    std::vector<std::string> animationName = {"Idle"};
    float inputXPos = 0.0f;
    engine::Vector3 rotateValue{0.0f, 10.0f, 0.0f};

    void SetCharacterAnimator(engine::Animator* animator) { characterAnimator = animator; }
    void SetCharacterAniIdle();
    void OnPointerDown(engine::PointerEventData& eventData) override;
    void OnDrag(engine::PointerEventData& eventData) override;
    void OnPointerUp(engine::PointerEventData& eventData) override;
};

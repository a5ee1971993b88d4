#pragma once

#include "engine/animation/animator.h"
#include "engine/core/behaviour.h"
#include "engine/core/ref.h"
#include "engine/ui/event_handlers.h"

// The press animation of a lobby button: "Down" on press and "Up" on release while `isAct`. The screens
// that switch a button's animation on and off (the bingo board's line rewards and start button) reach it
// through this part; the lobby's UIButton adds the click sound and the handlers its controls are bound to.
class PressButton : public engine::Behaviour,
                    public engine::IPointerDownHandler,
                    public engine::IPointerUpHandler {
public:
    engine::Ref<engine::Animator> myAnimator;
    bool isAct = true;

    void OnPointerDown(engine::PointerEventData& eventData) override;
    void OnPointerUp(engine::PointerEventData& eventData) override;
};

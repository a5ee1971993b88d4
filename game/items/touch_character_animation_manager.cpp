/*
 * Turns the hero preview under the finger. A press stores the finger's x, and each drag event
 * compares with the stored x and then replaces it, so the direction follows the latest move and
 * not the press point. The distance moved does not change the size of the turn.
 */
#include "game/items/touch_character_animation_manager.h"

#include "engine/core/game_object.h"
#include "engine/ui/pointer_event_data.h"

void TouchCharacterAnimationManager::SetCharacterAniIdle() {
    if (characterAnimator && !animationName.empty()) characterAnimator->Play(animationName[0]);
}

void TouchCharacterAnimationManager::OnPointerDown(engine::PointerEventData& eventData) {
    inputXPos = eventData.position.x;
}

void TouchCharacterAnimationManager::OnDrag(engine::PointerEventData& eventData) {
    if (characterAnimator) {
        engine::Transform* model = characterAnimator->gameObject()->transform();
        engine::Vector3 angles = model->eulerAngles();
        // Finger moved right: turn one way; left or not sideways: the other.
        angles = eventData.position.x > inputXPos ? angles - rotateValue : angles + rotateValue;
        model->SetEulerAngles(angles);
    }
    // Updated even without an animator, so a model bound during a drag turns by the latest move.
    inputXPos = eventData.position.x;
}

void TouchCharacterAnimationManager::OnPointerUp(engine::PointerEventData&) {
    inputXPos = 0.0f;
}

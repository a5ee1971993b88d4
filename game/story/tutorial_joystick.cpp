/*
 * Turns one touch into three signals for the hero: a walking direction, a dash flick and a held
 * ultimate aim. Press stores the centre and the time of the touch, Drag measures each move from
 * that centre, and EndDrag settles what the gesture was and clears it. Update runs the hold timer,
 * the dash cool-down and the idle hints. The hero's controller polls the public flags, while the
 * ultimate reaches it through the `CharacterUltimate` event and ReleaseUltimate.
 */
#include "game/story/tutorial_joystick.h"

#include <optional>

#include "engine/core/instance_slot.h"
#include "engine/core/time.h"
#include "engine/ui/pointer_event_data.h"
#include "engine/ui/rect_transform_utility.h"
#include "game/story/tutorial_game_manager.h"
#include "game/story/tutorial_player_controller.h"

TutorialJoystick* TutorialJoystick::instance = nullptr;

void TutorialJoystick::Awake() {
    if (!engine::ClaimInstance(instance, this)) return;
    // The dead zone is 0.33 of the radius, 33 for the default 100; whatever `handleDis` held
    // before is replaced.
    handleDis = radius * 0.33f;
}

void TutorialJoystick::OnDestroy() {
    engine::ReleaseInstance(instance, this);
}

engine::Vector2 TutorialJoystick::LocalPoint(const engine::PointerEventData& eventData) const {
    const auto* rect = GetComponent<engine::RectTransform>();
    const std::optional<engine::Vector2> local =
        rect ? engine::RectTransformUtility::ScreenPointToLocalPointInRectangle(rect, eventData.position)
             : std::nullopt;
    return local ? *local : eventData.position;
}

void TutorialJoystick::OnPointerDown(engine::PointerEventData& eventData) {
    Press(LocalPoint(eventData));
}

void TutorialJoystick::OnDrag(engine::PointerEventData& eventData) {
    Drag(LocalPoint(eventData));
}

void TutorialJoystick::OnPointerUp(engine::PointerEventData&) {
    EndDrag();
}

void TutorialJoystick::Press(engine::Vector2 point) {
    const TutorialGameManager* game = TutorialGameManager::instance;
    if (game && game->gameState == TutorialGameState::Explain) return;
    centre_ = point;
    if (joystick) {
        joystick->gameObject()->SetActive(true);
        joystick->SetAnchoredPosition(point);
    }
    isTouch = isPress = true;
    const float now = engine::Time::time();
    // Tested before `lastInputTime` is overwritten, so it measures press to press: at step 10,
    // presses at 5.0 s and 5.2 s arm the ultimate, 5.0 s and 5.4 s do not.
    if (now - lastInputTime <= kDoubleTapTime && game && game->tutorialIdx == 10) canUseUltimate = true;
    lastInputTime = now;
    canDash = false;
}

void TutorialJoystick::Drag(engine::Vector2 point) {
    // A press refused during an explanation leaves `isTouch` false, so its drags are dropped as
    // well.
    if (!isTouch) return;
    const engine::Vector2 offset = point - centre_;
    const float length = offset.magnitude();
    if (length >= handleDis) {
        isDrag = true;
        // Leaving the dead zone before the hold completes turns the gesture into a walk or a
        // flick; once the hold is complete, the same move aims.
        canUseUltimate = false;
        if (tryUseUltimate) {
            canTargeting = true;
        } else {
            if (pressImage) pressImage->SetFillAmount(0.0f);
            if (ultimateImage) ultimateImage->SetActive(false);
            const bool dashEnded = !playerController || playerController->isEndDashAni;
            readyDash = length >= dashHandleDis && dashEnded && !isDashCool &&
                        engine::Time::time() - lastInputTime < kFlickTime;
        }
    } else if (tryUseUltimate) {
        canTargeting = false;
    }
    if (tryUseUltimate) isDrag = false;
    // The handle stops at the rim: an offset of (150, 200) is 250 long, so with radius 100 it is
    // scaled by 0.4 to (60, 80).
    handlePos = length > radius ? offset * (radius / length) : offset;
    if (handle) handle->SetAnchoredPosition(handlePos);
    dir = length < 0.00001f ? engine::Vector3::zero
                            : engine::Vector3(offset.x / length, offset.y / length, 0.0f);
    // While aiming, `dir` also carries a strength: with radius 100, a length of 40 gives 0.3, 70
    // gives 0.5, and 85 or more keeps 1.
    if (tryUseUltimate && canTargeting && length < 0.85f * radius)
        dir = dir * (length >= 0.6f * radius ? 0.5f : 0.3f);
}

void TutorialJoystick::EndDrag() {
    if (tryUseUltimate && skillCoolFinishImage) skillCoolFinishImage->gameObject()->SetActive(false);
    // Kept before the flags are cleared, because ReleaseUltimate is called last, when the stick is
    // already at rest. For the same reason `dashDir` copies `dir` before `dir` is zeroed.
    const bool wasHolding = tryUseUltimate;
    isTouch = canUseUltimate = tryUseUltimate = canTargeting = isPress = false;
    if (pressImage) pressImage->SetFillAmount(0.0f);
    if (ultimateImage) ultimateImage->SetActive(false);
    canDash = !isDashCool && engine::Time::time() - lastInputTime < kFlickTime && readyDash;
    dashDir = dir;
    if (handle) handle->SetAnchoredPosition(engine::Vector2::zero);
    isDrag = false;
    dir = engine::Vector3::zero;
    if (joystick) {
        joystick->SetAnchoredPosition(engine::Vector2(originPos.x, originPos.y));
        joystick->gameObject()->SetActive(false);
    }
    if (wasHolding && playerController) playerController->ReleaseUltimate();
}

void TutorialJoystick::UseDash() {
    isDashCool = true;
    readyDash = false;
    canDash = false;
}

void TutorialJoystick::CalcDashCoolTime() {
    if (calcDashTime > dashCool) {
        isDashCool = false;
        calcDashTime = 0.0f;
    } else {
        calcDashTime += engine::Time::deltaTime();
    }
}

void TutorialJoystick::Update() {
    const float now = engine::Time::time();
    if (isPress && canUseUltimate && !tryUseUltimate) {
        if (ultimateImage) ultimateImage->SetActive(true);
        if (pressImage) pressImage->SetFillAmount((now - lastInputTime) / kHoldTime);
        if (now - lastInputTime > kHoldTime) {
            // Set before the event is raised, so listeners already see the hold as complete and
            // the next Update cannot raise it twice.
            tryUseUltimate = true;
            CharacterUltimate.Invoke();
            canUseUltimate = false;
        }
    }
    if (isDashCool) CalcDashCoolTime();
    TutorialGameManager* game = TutorialGameManager::instance;
    if (!game) return;
    if (isTouch || game->gameState == TutorialGameState::Explain) {
        game->ResetJoysticAni();
    } else if (now - lastInputTime > kHintDelay) {
        if (game->tutorialIdx == 2 && game->tutorialStringsIdx == 5)
            game->PlayerJoysticDashAni();
        else if (game->tutorialIdx == 10 && game->tutorialStringsIdx == 22)
            game->PlayerJoysticUltimateAni();
        else
            game->PlayerJoysticDragAni();
    }
}

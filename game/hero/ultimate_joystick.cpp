/*
 * Turns touches on the stick's area into a held ultimate, an aim direction and a cool-down. The
 * pointer handlers convert each touch to a local point and pass it to Press, Drag and EndDrag,
 * while Update does the timing frame by frame. Update sets tryUseUltimate when the hold is long
 * enough; Drag then shapes the aim by it, and EndDrag reads it to decide whether a cool-down
 * starts. During the cool-down isUltimateCool blocks another firing until calcFloat passes the
 * hero's cool time. The ready and cooling looks are drawn by SetEndUltimateCoolTime, with other
 * methods setting the same images directly.
 */
#include "game/hero/ultimate_joystick.h"

#include "engine/core/time.h"
#include "engine/ui/image.h"
#include "engine/ui/pointer_event_data.h"
#include "engine/ui/rect_transform.h"
#include "game/battle_core/battle_events.h"
#include "game/battle_core/battle_stage.h"
#include "game/battle_core/stage_info.h"
#include "game/foundation/sound/sound_manager.h"
#include "game/hero/joy_stick.h"
#include "game/hero/player_controller.h"
#include "game/hero/player_status.h"

namespace {

// The two-hand ultimate fires after the button is held this long.
constexpr float kHoldTime = 0.3f;

const engine::Color kWhite(1.0f, 1.0f, 1.0f, 1.0f);
const engine::Color kGrey(0.5f, 0.5f, 0.5f, 1.0f);

const BattleStage* Stage() {
    return BattleStage::Current();
}

// Like the two helpers below, skips an unset reference, so a layout lacking one of the images
// needs no checks at the call.
void SetShown(const engine::Ref<engine::GameObject>& object, bool shown) {
    if (object) object->SetActive(shown);
}

void SetFill(const engine::Ref<engine::Image>& image, float fill) {
    if (image) image->SetFillAmount(fill);
}

void SetColour(const engine::Ref<engine::Image>& image, const engine::Color& color) {
    if (image) image->color = color;
}

}  // namespace

// The stick's reach is half the background's width, and a pull counts from a third of that: a
// width of 200 gives 100 and 33. Without a background the default radius stays.
void UltimateJoystick::Awake() {
    if (background) radius = background->sizeDelta().x * 0.5f;
    handleDis = 0.33f * radius;
}

void UltimateJoystick::SetButtonSprite(size_t index) {
    if (buttonUltimateImage && index < buttonCoolTimeSprites.size())
        buttonUltimateImage->sprite = buttonCoolTimeSprites[index];
}

// A press is refused while the stage loads, when the hero is dead, and during a jump attack or
// dash. isTouch then stays false, so the drags that follow are ignored too.
void UltimateJoystick::Press(engine::Vector2 point) {
    const BattleStage* stage = Stage();
    if (!stage || stage->gameState == GameState::Loading) return;
    if (PlayerStatus::instance && !PlayerStatus::instance->living) return;
    if (playerController && (playerController->jumpAttackCoroutine || !playerController->isEndDashAni))
        return;
    // The stick is centred wherever the finger lands, and drags are measured from there.
    stickCentre = point;
    isTouch = isPress = true;
    // Start of the hold that Update measures.
    currentInputTime = lastInputTime = engine::Time::time();
    // Clears the red left by an earlier hold with no enemy alive.
    SetColour(pressImage, kWhite);
}

void UltimateJoystick::Drag(engine::Vector2 point) {
    if (!isTouch) return;
    handlePos = point - stickCentre;
    const float length = handlePos.magnitude();
    // Once the ultimate has fired, pulling back inside the dead zone switches targeting off.
    // Before that, canTargeting keeps its value.
    if (length >= handleDis) {
        isDrag = true;
        canTargeting = true;
    } else if (tryUseUltimate) {
        canTargeting = false;
    }
    const engine::Vector2 clamped = engine::Vector2::ClampMagnitude(handlePos, radius);
    if (handle) handle->SetAnchoredPosition(clamped);
    // A finger resting on the centre gives a zero direction, since a vector of no length cannot be
    // normalised.
    const engine::Vector2 unit =
        clamped.magnitude() < 0.00001f ? engine::Vector2::zero : clamped.normalized();
    dir = engine::Vector3(unit.x, unit.y, 0.0f);
    if (tryUseUltimate && canTargeting) {
        // After firing, the length of dir tells how far the stick is pulled. With radius 100, a
        // pull of 50 gives 0.3, 70 gives 0.5, and 85 or more gives 1.
        if (length < 0.6f * radius)
            dir = dir * 0.3f;
        else if (length < 0.85f * radius)
            dir = dir * 0.5f;
    }
}

void UltimateJoystick::EndDrag() {
    // Only a press that fired starts the cool-down. This must be read before the flags are cleared
    // below.
    if (tryUseUltimate) {
        calcFloat = 0.0f;
        isUltimateCool = true;
        SetFill(skillCoolTimeImage, 0.0f);
        SetFill(buttonCoolTimeImage, 0.0f);
        SetShown(skillCoolFinishImage, false);
        SetShown(ultimateFire, false);
        SetButtonSprite(1);
    }
    isTouch = isPress = tryUseUltimate = canTargeting = false;
    SetFill(pressImage, 0.0f);
    SetShown(ultimateBackgroundImage, false);
    handlePos = engine::Vector2::zero;
    if (handle) handle->SetAnchoredPosition(engine::Vector2::zero);
    isDrag = false;
    dir = engine::Vector3::zero;
}

void UltimateJoystick::Update() {
    const BattleStage* stage = Stage();
    if (!stage) return;
    const float now = engine::Time::time();
    // With no controller set, the dash counts as over and no jump attack is running.
    const bool dashEnded = !playerController || playerController->isEndDashAni;
    const bool jumping = playerController && playerController->jumpAttackCoroutine;
    if (dashEnded && stage->gameState == GameState::Start && !isUltimateCool && isPress && !tryUseUltimate &&
        !jumping && JoyStick::UltimateReady()) {
        SetShown(ultimateBackgroundImage, true);
        // The ring fills with the hold: 0.15 s gives half.
        SetFill(pressImage, (now - lastInputTime) / kHoldTime);
        if (now - lastInputTime > kHoldTime) {
            if (stage->currentStageInfo && stage->currentStageInfo->livingEnemyCount > 0) {
                // Set before the callback runs, so the callback already sees it; it also keeps the
                // same press from firing twice.
                tryUseUltimate = true;
                if (CharacterUltimate) CharacterUltimate();
                SetColour(ultimateImage, kGrey);
                SetColour(buttonUltimateImage, kGrey);
            } else {
                // With no enemy alive nothing is spent. The flag stays false, so the check repeats
                // while the button is held, and an enemy that appears meanwhile lets it fire.
                SetColour(pressImage, engine::Color(1.0f, 0.0f, 0.0f, 1.0f));
                BattleEvents::ultimateWarning();
            }
        }
    }
    // The cool-down advances only in the Start state and stands still in the others.
    if (stage->gameState == GameState::Start && isUltimateCool) {
        const PlayerStatus* hero = PlayerStatus::instance;
        const float cool = hero ? hero->UltimateCool : 30.0f;
        if (calcFloat > cool) {
            isUltimateCool = false;
            calcFloat = 0.0f;
            SetEndUltimateCoolTime(JoyStick::UltimateReady());
        } else {
            calcFloat += engine::Time::deltaTime();
            // A cool time of zero shows a full ring and avoids the division.
            const float fill = cool > 0.0f ? calcFloat / cool : 1.0f;
            SetFill(skillCoolTimeImage, fill);
            SetFill(buttonCoolTimeImage, fill);
        }
    }
}

void UltimateJoystick::SetEndUltimateCoolTime(bool ready) {
    if (ready) {
        if (SoundManager::instance) SoundManager::instance->PlayUltimateReady();
        SetShown(skillCoolFinishImage, true);
        SetColour(ultimateImage, kWhite);
        SetShown(ultimateFire, true);
        SetFill(buttonCoolTimeImage, 1.0f);
        SetColour(buttonUltimateImage, kWhite);
        SetButtonSprite(0);
    } else {
        SetFill(skillCoolTimeImage, 0.0f);
        SetFill(buttonCoolTimeImage, 0.0f);
        SetColour(ultimateImage, kGrey);
        SetColour(buttonUltimateImage, kGrey);
        SetShown(skillCoolFinishImage, false);
        SetButtonSprite(1);
        SetShown(ultimateFire, false);
    }
}

// Greys the button only when no use is left; a missing hero counts as none.
void UltimateJoystick::SetUltimateImage() {
    const PlayerStatus* hero = PlayerStatus::instance;
    if (hero && hero->CurrentUltimateCount() > 0) return;
    SetFill(skillCoolTimeImage, 0.0f);
    SetFill(buttonCoolTimeImage, 0.0f);
    SetColour(ultimateImage, kGrey);
    SetColour(buttonUltimateImage, kGrey);
    SetShown(skillCoolFinishImage, false);
    SetButtonSprite(1);
}

void UltimateJoystick::ResetUltimateCoolTime() {
    const PlayerStatus* hero = PlayerStatus::instance;
    // Puts the timer just past its end, 30.1 for a cool time of 30, so that the next Update
    // finishes the cool-down the usual way, with sound and images.
    calcFloat = (hero ? hero->UltimateCool : 30.0f) + 0.1f;
}

void UltimateJoystick::SetRecoveryUlitmateUI(bool ready) {
    // During a cool-down nothing is redrawn; its end asks for the ready state itself.
    if (!isUltimateCool) SetEndUltimateCoolTime(ready);
}

void UltimateJoystick::ResetUltimateJoyStick(PlayerController* controller) {
    playerController = controller;
    isUltimateCool = false;
    calcFloat = 0.0f;
    SetShown(skillCoolFinishImage, true);
    SetFill(buttonCoolTimeImage, 1.0f);
    SetColour(ultimateImage, kWhite);
    SetColour(buttonUltimateImage, kWhite);
    SetButtonSprite(0);
    SetShown(ultimateFire, true);
    // With no fired press pending, this only clears the touch state and leaves the ready look set
    // above.
    EndDrag();
}

engine::Vector2 UltimateJoystick::LocalPoint(const engine::PointerEventData& eventData) const {
    return StickAreaPoint(*gameObject(), eventData);
}

void UltimateJoystick::OnPointerDown(engine::PointerEventData& eventData) {
    Press(LocalPoint(eventData));
}

void UltimateJoystick::OnDrag(engine::PointerEventData& eventData) {
    Drag(LocalPoint(eventData));
}

void UltimateJoystick::OnPointerUp(engine::PointerEventData& eventData) {
    // A refused press also ends here; tryUseUltimate is then false, so no cool-down starts.
    EndDrag();
}

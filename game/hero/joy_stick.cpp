#include "game/hero/joy_stick.h"

#include <cmath>
#include <string>

#include "engine/core/instance_slot.h"
#include "engine/core/time.h"
#include "engine/core/transform.h"
#include "engine/storage/player_prefs.h"
#include "engine/ui/image.h"
#include "engine/ui/pointer_event_data.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/rect_transform_utility.h"
#include "engine/ui/text.h"
#include "game/account/options/option_hooks.h"
#include "game/account/record/player_info.h"
#include "game/battle_core/battle_events.h"
#include "game/battle_core/battle_stage.h"
#include "game/battle_core/stage_info.h"
#include "game/foundation/sound/sound_manager.h"
#include "game/hero/player_controller.h"
#include "game/hero/player_status.h"
#include "game/hero/ultimate_joystick.h"

JoyStick* JoyStick::instance = nullptr;

namespace {

// A double tap: the second press within this many seconds of the first.
constexpr float kDoubleTapTime = 0.3f;
// A flick: touch, drag past the flick distance and release within this many seconds.
constexpr float kFlickTime = 0.135f;
// The one-hand ultimate fires after the double tap is held this long.
constexpr float kUltimateHoldTime = 0.15f;

const engine::Color kWhite(1.0f, 1.0f, 1.0f, 1.0f);
const engine::Color kGrey(0.5f, 0.5f, 0.5f, 1.0f);

GameState StageState() {
    const BattleStage* stage = BattleStage::Current();
    return stage ? stage->gameState : GameState::Loading;
}

bool HeroDead() {
    return PlayerStatus::instance && !PlayerStatus::instance->living;
}

bool RoomHasLivingEnemy() {
    const BattleStage* stage = BattleStage::Current();
    return stage && stage->currentStageInfo && stage->currentStageInfo->livingEnemyCount > 0;
}

bool PanelOpen() {
    return BattleEvents::Paused();
}

void SetShown(const engine::Ref<engine::GameObject>& object, bool shown) {
    if (object) object->SetActive(shown);
}

}  // namespace

bool JoyStick::UltimateReady() {
    const PlayerStatus* hero = PlayerStatus::instance;
    if (!hero) return false;
    const bool skill73 = hero->playerSkills[73] >= 1;
    const int32_t count = hero->CurrentUltimateCount();
    if (skill73 ? count > 1 : count > 0) return true;
    const PlayerInfo* record = PlayerInfo::instance;
    const userHeroInfo* info = record ? record->Hero(record->Record().currentHeroIdx) : nullptr;
    if (record && record->Record().currentHeroIdx == 14 && info && info->heroStar >= 5) {
        const double share = skill73 ? 0.2 : 0.1;
        return static_cast<double>(hero->CurrentHp()) >= share * hero->MaxHp();
    }
    return false;
}

void JoyStick::Awake() {
    if (!engine::ClaimInstance(instance, this)) return;
    // A dash sensitivity changed in the pause panel's options reaches this stick at once.
    OptionHooks::UpdateDashSens.Set(this, [this] { UpdateDashSens(); });
    if (background) radius = background->sizeDelta().x * 0.5f;
    handleDis = 0.33f * radius;
    dashHandleDis = 0.75f * radius;
    if (engine::PlayerPrefs::GetInt("IsOffOneHand", 0) != 0) {
        isOneHand = false;
        SetShown(twoHandPanel, true);
        const bool right = engine::PlayerPrefs::GetInt("IsRightButton", 0) != 0;
        const engine::Vector2 corner = right ? engine::Vector2(0.0f, 0.0f) : engine::Vector2(1.0f, 0.0f);
        if (twoHandRectTransform) {
            twoHandRectTransform->SetAnchors(corner, corner);
            twoHandRectTransform->SetPivot(corner);
        }
        if (dashRectTransform)
            dashRectTransform->SetAnchoredPosition(right ? engine::Vector2(-138, 119)
                                                         : engine::Vector2(100, 119));
        if (ultimateRectTransform) {
            ultimateRectTransform->SetAnchoredPosition(right ? engine::Vector2(100, 119)
                                                             : engine::Vector2(-138, 119));
        }
        if (joystickGuideRectT)
            joystickGuideRectT->SetAnchoredPosition(right ? engine::Vector2(265, 271) : guideTwoHandPos);
        if (activeButton) {
            if (auto* rt = activeButton->GetComponent<engine::RectTransform>()) {
                rt->SetAnchors(corner, corner);
                rt->SetAnchoredPosition(right ? engine::Vector2(33, 456) : engine::Vector2(-33, 456));
            }
        }
    } else {
        isOneHand = true;
        if (joystickGuideRectT) joystickGuideRectT->SetAnchoredPosition(guideOneHandPos);
        SetShown(twoHandPanel, false);
        ApplyDashSens();
    }
    SetActiveButtonFor(PlayerInfo::instance ? PlayerInfo::instance->Record().currentHeroIdx : -1);
}

void JoyStick::OnDestroy() {
    OptionHooks::UpdateDashSens.Clear(this);
    engine::ReleaseInstance(instance, this);
}

void JoyStick::ApplyDashSens() {
    const float s = engine::PlayerPrefs::GetFloat("DashSens", 0.0f);
    dashHandleDis = DashHandleDistance(radius, s);
    isOnDashOption = s != 0.0f;
}

void JoyStick::UpdateDashSens() {
    if (isOneHand) ApplyDashSens();
}

void JoyStick::SetActiveButtonFor(int32_t hero) {
    const bool hasActive = hero == 14 || hero == 15 || hero == 16 || hero == 19 || hero == 20 || hero == 21;
    SetShown(activeButton, hasActive);
}

bool JoyStick::DashAnimationEnded() const {
    return !playerController || playerController->isEndDashAni;
}

bool JoyStick::InJumpAttack() const {
    return playerController && playerController->jumpAttackCoroutine;
}

// ---- touches ----

void JoyStick::Press(engine::Vector2 point) {
    if (StageState() == GameState::Loading || HeroDead()) return;
    stickCentre = point;
    if (joystick) {
        joystick->gameObject()->SetActive(true);
        joystick->SetAnchoredPosition(point);
    }
    isTouch = isPress = true;
    const float now = engine::Time::time();
    currentInputTime = now;
    if (isOneHand && DashAnimationEnded() && now - lastInputTime <= kDoubleTapTime) {
        isDoubleClick = true;
        if (pressImage) pressImage->color = kWhite;
    }
    lastInputTime = now;
    SetShown(joystickGuide, false);
    canDash = false;
}

void JoyStick::Drag(engine::Vector2 point) {
    if (!isTouch) return;
    handlePos = point - stickCentre;
    const float length = handlePos.magnitude();
    if (length >= handleDis) {
        isDrag = true;
        isDoubleClick = false;
        if (tryUseUltimate) {
            canTargeting = true;
        } else {
            if (pressImage) {
                pressImage->color = kWhite;
                pressImage->SetFillAmount(0.0f);
            }
            SetShown(ultimateBackgroundImage, false);
            const float now = engine::Time::time();
            readyDash = isOnDashOption && length >= dashHandleDis && DashAnimationEnded() && !isDashCool &&
                        now - lastInputTime < kFlickTime;
        }
    }
    if (length < handleDis && tryUseUltimate) canTargeting = false;
    if (tryUseUltimate) isDrag = false;
    const engine::Vector2 clamped = engine::Vector2::ClampMagnitude(handlePos, radius);
    if (handle) handle->SetAnchoredPosition(clamped);
    const engine::Vector2 unit =
        clamped.magnitude() < 0.00001f ? engine::Vector2::zero : clamped.normalized();
    dir = engine::Vector3(unit.x, unit.y, 0.0f);
    // While the ultimate is aimed, the length of dir is the aim distance.
    if (tryUseUltimate && canTargeting) {
        if (length >= 0.85f * radius) {
        } else if (length >= 0.6f * radius) {
            dir = dir * 0.5f;
        } else {
            dir = dir * 0.3f;
        }
    }
}

void JoyStick::EndDrag() {
    if (!isOneHand) {
        isTouch = isPress = false;
    } else {
        if (tryUseUltimate) {
            calcFloat = 0.0f;
            isUltimateCool = true;
            if (skillCoolTimeImage) skillCoolTimeImage->SetFillAmount(0.0f);
            SetShown(skillCoolFinishImage, false);
            SetShown(ultimateFire, false);
        }
        isTouch = isPress = false;
        isDoubleClick = tryUseUltimate = canTargeting = false;
        if (pressImage) pressImage->SetFillAmount(0.0f);
        SetShown(ultimateBackgroundImage, false);
    }
    // A flick: released soon enough after a far enough drag.
    const float now = engine::Time::time();
    canDash = !isDashCool && now - lastInputTime < kFlickTime && readyDash;
    dashDir = dir;
    handlePos = engine::Vector2::zero;
    if (handle) handle->SetAnchoredPosition(engine::Vector2::zero);
    isDrag = false;
    dir = engine::Vector3::zero;
    if (joystick) {
        joystick->SetAnchoredPosition(originPos);
        joystick->gameObject()->SetActive(false);
    }
    if (!PanelOpen()) SetShown(joystickGuide, true);
}

engine::Vector2 StickAreaPoint(const engine::GameObject& area, const engine::PointerEventData& eventData) {
    const auto* rect = area.GetComponent<engine::RectTransform>();
    const std::optional<engine::Vector2> local =
        rect ? engine::RectTransformUtility::ScreenPointToLocalPointInRectangle(rect, eventData.position)
             : std::nullopt;
    return local ? *local : eventData.position;
}

engine::Vector2 JoyStick::LocalPoint(const engine::PointerEventData& eventData) const {
    return StickAreaPoint(*gameObject(), eventData);
}

void JoyStick::OnPointerDown(engine::PointerEventData& eventData) {
    Press(LocalPoint(eventData));
}

void JoyStick::OnDrag(engine::PointerEventData& eventData) {
    Drag(LocalPoint(eventData));
}

void JoyStick::OnPointerUp(engine::PointerEventData& eventData) {
    EndDrag();
}

// ---- every frame ----

void JoyStick::Update() {
    const GameState stage = StageState();
    const float now = engine::Time::time();
    // 1. The one-hand ultimate hold.
    if (stage == GameState::Start && !isUltimateCool && isPress && isDoubleClick && !tryUseUltimate &&
        !InJumpAttack() && UltimateReady()) {
        SetShown(ultimateBackgroundImage, true);
        if (pressImage) pressImage->SetFillAmount((now - lastInputTime) / kUltimateHoldTime);
        if (now - lastInputTime > kUltimateHoldTime) {
            if (RoomHasLivingEnemy()) {
                tryUseUltimate = true;
                if (CharacterUltimate) CharacterUltimate();
                isDoubleClick = false;
                if (ultimateImage) ultimateImage->color = kGrey;
            } else {
                if (pressImage) pressImage->color = engine::Color(1.0f, 0.0f, 0.0f, 1.0f);
                BattleEvents::ultimateWarning();
            }
        }
    }
    // 2. The one-hand cool-down.
    if (isOneHand && stage == GameState::Start && isUltimateCool) UltimateCoolStep();
    // 3. The dash cool-down.
    if (isDashCool) {
        if (calcDashTime > dashCool) {
            isDashCool = false;
            calcDashTime = 0.0f;
            if (dashButtonImage) dashButtonImage->color = engine::Color(1.0f, 1.0f, 1.0f, 0.82f);
        } else {
            calcDashTime += engine::Time::deltaTime();
        }
    }
    // 4. The guide.
    if (PanelOpen()) {
        SetShown(joystickGuide, false);
    } else if (!isTouch && stage != GameState::MoveNextStage && stage != GameState::End) {
        SetShown(joystickGuide, true);
    }
}

void JoyStick::UltimateCoolStep() {
    const PlayerStatus* hero = PlayerStatus::instance;
    const float cool = hero ? hero->UltimateCool : 30.0f;
    if (calcFloat > cool) {
        isUltimateCool = false;
        calcFloat = 0.0f;
        SetEndUltimateCoolTime(UltimateReady());
    } else {
        calcFloat += engine::Time::deltaTime();
        if (skillCoolTimeImage) skillCoolTimeImage->SetFillAmount(cool > 0.0f ? calcFloat / cool : 1.0f);
    }
}

// ---- displays and calls ----

void JoyStick::SetEndUltimateCoolTime(bool ready) {
    if (ready) {
        if (SoundManager::instance) SoundManager::instance->PlayUltimateReady();
        SetShown(skillCoolFinishImage, true);
        if (ultimateImage) ultimateImage->color = kWhite;
        SetShown(ultimateFire, true);
    } else {
        if (ultimateImage) ultimateImage->color = kGrey;
        if (skillCoolTimeImage) skillCoolTimeImage->SetFillAmount(0.0f);
        SetShown(skillCoolFinishImage, false);
        SetShown(ultimateFire, false);
    }
}

void JoyStick::UseDash() {
    isDashCool = true;
    readyDash = canDash = false;
    if (dashButtonImage) dashButtonImage->color = engine::Color(0.5f, 0.5f, 0.5f, 0.82f);
}

void JoyStick::CanUseUltimate() {
    const bool ready = UltimateReady();
    if (!isOneHand) {
        if (ultimateJoystick) ultimateJoystick->SetRecoveryUlitmateUI(ready);
    } else if (!isUltimateCool) {
        SetEndUltimateCoolTime(ready);
    }
}

void JoyStick::SetUltimateImage() {
    const PlayerStatus* hero = PlayerStatus::instance;
    const bool charges = hero && hero->CurrentUltimateCount() > 0;
    if (!charges && skillCoolTimeImage) skillCoolTimeImage->SetFillAmount(0.0f);
    if (ultimateImage) ultimateImage->color = charges ? kWhite : kGrey;
    SetShown(skillCoolFinishImage, charges);
    SetShown(ultimateFire, charges);
}

void JoyStick::ResetUltimateCoolTime() {
    const PlayerStatus* hero = PlayerStatus::instance;
    calcFloat = (hero ? hero->UltimateCool : 30.0f) + 0.1f;
}

void JoyStick::ResetJoyStick(PlayerController* controller) {
    playerController = controller;
    isUltimateCool = false;
    calcFloat = 0.0f;
    SetShown(skillCoolFinishImage, true);
    SetShown(ultimateFire, true);
    if (ultimateImage) ultimateImage->color = kWhite;
    SetActiveButtonFor(PlayerInfo::instance ? PlayerInfo::instance->Record().currentHeroIdx : -1);
}

void JoyStick::TouchActiveButton() {
    const GameState stage = StageState();
    if (stage == GameState::Loading || stage == GameState::Ready) return;
    if (HeroActive) HeroActive();
}

void JoyStick::OnActiveButton() {
    activeButtonUsable = true;
    if (activeCoolImage) activeCoolImage->gameObject()->SetActive(false);
}

void JoyStick::OffActiveButton(float fill) {
    activeButtonUsable = false;
    UpdateActiveCool(fill);
    if (activeCoolImage) activeCoolImage->gameObject()->SetActive(true);
}

void JoyStick::UpdateActiveCool(float fill) {
    if (activeCoolImage) activeCoolImage->SetFillAmount(fill);
    if (activeText) {
        const double percent = std::floor(static_cast<double>(fill) * 100.0);
        activeText->text = std::to_string(static_cast<int64_t>(percent)) + "%";
    }
}

/*
 * Keeps the stage camera on the hero within the map's limits, shakes it, and zooms it out and back
 * for the dragon meteor ultimate. Start picks the mode's limits and projection, and LateUpdate
 * then places the camera and applies the shake. Two flags share out control of the position:
 * canFollow lets LateUpdate track the hero, and isCamMoveCoroutine leaves the movement to a
 * running sequence. With both off, the camera is held at tempFixedPosition, which the sequences
 * record when they end.
 */
#include "game/stage/camera/follow_cam.h"

#include <cmath>

#include "engine/core/instance_slot.h"
#include "engine/core/random.h"
#include "engine/core/time.h"
#include "engine/core/transform.h"
#include "engine/input/screen.h"
#include "engine/storage/player_prefs.h"
#include "game/account/options/option_manager.h"
#include "game/foundation/scenes/scenes_manager.h"
#include "game/foundation/services/vibrate_manager.h"
#include "game/hero/player_status.h"
#include "game/stage/game_mode_manager.h"
#include "game/stage/ui_manager.h"

FollowCam* FollowCam::instance = nullptr;

namespace {
constexpr float kPerspectiveFov = 22.0f;
constexpr float kSurvivalFov = 28.0f;
constexpr float kOrthoSize = 10.5f;
constexpr float kSurvivalOrthoSize = 14.5f;
constexpr float kMeteorZ = -22.7f;
constexpr float kTopLowZ = -22.0f;
constexpr float kTopHighZ = 390.0f;
constexpr float kSurvivalLowZ = -49.0f;
constexpr float kSurvivalHighZ = -13.0f;

bool IsTop(GameMode mode) {
    return mode == GameMode::Event_Top || mode == GameMode::Event_Top_Path;
}
}  // namespace

// The narrower the screen, the larger the result. Survival's 19.6875 and -10 on a 9:16 screen give
// 19.6875 / 0.5625 - 10 = 25. The absolute value keeps the lower x limit from passing the upper
// one.
float FollowCam::HalfWidth(float factor, float aspect, float offset) {
    return std::fabs(factor / aspect + offset);
}

float FollowCam::ScreenAspect() {
    const int32_t w = engine::Screen::width();
    const int32_t h = engine::Screen::height();
    // A screen without a size counts as 9:16, which avoids a division by zero here and in the
    // callers that divide by the aspect.
    if (w <= 0 || h <= 0) return 9.0f / 16.0f;
    return static_cast<float>(w) / static_cast<float>(h);
}

// Accepts a low above the high, which std::clamp does not allow; a value below low then gives low.
float FollowCam::Clamp(float value, float low, float high) {
    if (value < low) return low;
    if (value > high) return high;
    return value;
}

void FollowCam::Awake() {
    engine::ClaimInstance(instance, this);
}

void FollowCam::OnDestroy() {
    engine::ReleaseInstance(instance, this);
}

// Only y and z come from the area. Its x is replaced by a range centred on 0, and without an area
// the earlier y and z limits stay.
void FollowCam::TakeBounds(float halfWidth) {
    if (camArea) {
        const engine::Bounds box = camArea->bounds();
        minBound = box.min();
        maxBound = box.max();
    }
    maxBound.x = halfWidth;
    minBound.x = -halfWidth;
}

// The mode sets the follow offset and the x range first, as later steps and each following frame
// build on them. The camera must also be found before the projection is set, since the setters do
// nothing without one.
void FollowCam::Start() {
    followPos = engine::Vector3(0.0f, 50.0f, -28.0f);
    if (!mainCam) mainCam = gameObject()->GetComponent<engine::Camera>();
    if (!mainCam) mainCam = engine::Camera::main();

    const GameMode mode = GameModeManager::CurrentMode();
    float factor = tempFloat;
    float offset = -6.0f;
    if (IsTop(mode)) {
        offset = -5.5f;
    } else if (mode == GameMode::Raid) {
        factor = tempFloat2;
        followPos = engine::Vector3(0.0f, 50.0f, -23.0f);
    } else if (mode == GameMode::Dungeon) {
        offset = -4.0f;
    } else if (mode == GameMode::Survival) {
        factor = 19.6875f;
        offset = -10.0f;
    }
    const float aspect = ScreenAspect();
    TakeBounds(HalfWidth(factor, aspect, offset));

    if (!target && PlayerStatus::instance) target = PlayerStatus::instance->gameObject();
    if (!instance) instance = this;

    // Scenes and modes not named here keep the profile that is already selected.
    if (post_script && ScenesManager::instance) {
        const int32_t scene = ScenesManager::instance->sceneIdx;
        if (scene == ScenesManager::kEventStage) {
            if (mode == GameMode::Event_Boss)
                post_script->SelectProfile(4);
            else if (mode == GameMode::Event_Range)
                post_script->SelectProfile(3);
            else if (mode == GameMode::Event_Melee)
                post_script->SelectProfile(2);
        } else if (scene == ScenesManager::kStage) {
            const GameManager* game =
                GameModeManager::instance ? GameModeManager::instance->gameManager.get() : nullptr;
            if (game && game->chapterDifficulty == 1)
                post_script->SelectProfile(1);
            else if (game && game->chapterDifficulty == 0)
                post_script->SelectProfile(0);
        }
    }

    // isOff3DMode must agree with the projection just set, because ViewSize and SetViewSize use it
    // to choose between orthographic size and field of view.
    if (engine::PlayerPrefs::GetInt("isOff3DMode", 0) != 0) {
        SetCamOrth();
        isOff3DMode = true;
    } else {
        SetCamPerspec();
        isOff3DMode = false;
    }
    // On a 9:16 screen this is 16.875 / 0.5625 = 30 degrees, against 22 at rest.
    dragonMeteorUltCamSize = 16.875f / aspect;
    // Scales the zoom to orthographic size by the ratio of the two resting values: 30 * 10.5 / 22
    // is about 14.3.
    dragonMeteorUltCamSize2 = dragonMeteorUltCamSize * kOrthoSize / kPerspectiveFov;
    if (mode == GameMode::Raid && raidTimeLineCam) raidTimeLineCam->fieldOfView = 22.5f / aspect;
    shakeAmount = 0.7f;
    transform()->SetEulerAngles(originAngle);
}

void FollowCam::SetCamPerspec() {
    if (!mainCam) return;
    mainCam->orthographic = false;
    mainCam->fieldOfView =
        GameModeManager::CurrentMode() == GameMode::Survival ? kSurvivalFov : kPerspectiveFov;
}

void FollowCam::SetCamOrth() {
    if (!mainCam) return;
    mainCam->orthographic = true;
    mainCam->orthographicSize =
        GameModeManager::CurrentMode() == GameMode::Survival ? kSurvivalOrthoSize : kOrthoSize;
}

// The current PlayerStatus goes before target, so the position is right even while target still
// points at another object. With neither, the origin is used.
engine::Vector3 FollowCam::HeroPosition() const {
    if (PlayerStatus::instance) return PlayerStatus::instance->transform()->position();
    return target ? target->transform()->position() : engine::Vector3::zero;
}

// The limits are shifted because the camera stands behind the hero on z. An area from -10 to 40
// allows -35 to 9. An area less than 6 deep puts the lower limit above the upper one, which Clamp
// tolerates.
float FollowCam::ClampDefaultZ(float z) const {
    return Clamp(z, minBound.z - 25.0f, maxBound.z - 31.0f);
}

// The height is the fixed follow offset, so the hero's own height does not move the camera.
engine::Vector3 FollowCam::ClampedFollow() const {
    const engine::Vector3 hero = HeroPosition();
    const float x = Clamp(hero.x + followPos.x, minBound.x, maxBound.x);
    const float z = ClampDefaultZ(hero.z + followPos.z);
    return engine::Vector3(x, followPos.y, z);
}

void FollowCam::LateUpdate() {
    // The search ends once a target has been held. After that a lost target stops the following
    // until InitNewHero sets a new one.
    if (!hadTarget_ && !target && PlayerStatus::instance) target = PlayerStatus::instance->gameObject();
    if (target) hadTarget_ = true;
    if (target) {
        if (canFollow) {
            const engine::Vector3 hero = HeroPosition();
            a = hero.z + followPos.z;
            b = hero.x + followPos.x;
            const float x = Clamp(b, minBound.x, maxBound.x);
            const GameMode mode = GameModeManager::CurrentMode();
            float z = a;
            // The top and survival modes have fixed z ranges in place of the one taken from the
            // area.
            if (IsTop(mode))
                z = Clamp(a, kTopLowZ, kTopHighZ);
            else if (mode == GameMode::Survival)
                z = Clamp(a, kSurvivalLowZ, kSurvivalHighZ);
            else
                z = ClampDefaultZ(a);
            movePos = engine::Vector3(x, followPos.y, z);
            transform()->SetPosition(movePos);
        } else {
            // A running sequence moves the camera itself, so holding the position here would undo
            // its step.
            if (!isCamMoveCoroutine) transform()->SetPosition(tempFixedPosition);
            // Drops the hit shakes while the camera is not following. The raid boss timer is left
            // alone and still shakes.
            shakeDuration = 0.0f;
        }
    }
    Shake();
}

void FollowCam::Shake() {
    if (shakeDuration > 0.0f || raidBossShakeDuration > 0.0f) {
        // The timers do not run down during a pause, so the shake goes on afterwards for its
        // remaining time.
        if (UIManager::instance && UIManager::instance->isOnPausePanel) return;
        // Only the roll is changed, by a new random angle each frame, up to shakeAmount either
        // way: 0.7 degrees as Start sets it.
        calcFloat = engine::Random::Range(-1.0f, 1.0f) * shakeAmount;
        const engine::Vector3 current = transform()->eulerAngles();
        shakeVec3 = engine::Vector3(current.x, current.y, calcFloat);
        transform()->SetEulerAngles(shakeVec3);
        // Both timers run down together and may pass below zero, which counts as finished. Only
        // the hit timer is scaled by decreaseFactor.
        shakeDuration -= engine::Time::deltaTime() * decreaseFactor;
        raidBossShakeDuration -= engine::Time::deltaTime();
        return;
    }
    const engine::Vector3 current = transform()->eulerAngles();
    const engine::Vector3 d = current - originAngle;
    // Turns the camera back after a shake. The small threshold (a distance of 0.00001) avoids
    // setting the rotation again in each quiet frame.
    if (d.x * d.x + d.y * d.y + d.z * d.z >= 1e-10f) transform()->SetEulerAngles(originAngle);
}

void FollowCam::Vibrate(bool headShot) {
    // Without an option manager, vibration counts as switched on.
    if (OptionManager::instance && OptionManager::instance->isOffVibrate) return;
    VibrateManager* vibrate = VibrateManager::instance;
    if (!vibrate) return;
    if (headShot)
        vibrate->head_shot_viv();
    else
        vibrate->cri_viv();
}

// The hit shakes set the timer and do not add to it, so quick hits restart the shake without
// making it longer.
void FollowCam::EnemyAttackShake() {
    shakeDuration = 0.1f;
    Vibrate(false);
}

void FollowCam::shake_cri() {
    shakeDuration = 0.1f;
    Vibrate(false);
}

void FollowCam::shake_head_shot() {
    shakeDuration = 0.125f;
    Vibrate(true);
}

void FollowCam::JumpAttackShake() {
    shakeDuration = 0.1f;
    Vibrate(false);
}

// Keeps the longer of the two times: with 0.5 seconds left, a call with 0.2 changes nothing and
// one with 1 replaces it.
void FollowCam::ShakeCam(float _time) {
    if (_time > raidBossShakeDuration) raidBossShakeDuration = _time;
}

void FollowCam::SetCamArea(engine::BoxCollider* area) {
    camArea = area;
    const float offset = IsTop(GameModeManager::CurrentMode()) ? -5.5f : -6.0f;
    // The limits must be renewed before the move, since ClampedFollow reads them. The camera then
    // jumps to its place in the new area without a transition.
    TakeBounds(HalfWidth(tempFloat, ScreenAspect(), offset));
    transform()->SetPosition(ClampedFollow());
}

// Like SetCamArea, but z is limited by the top mode's fixed range of -22 to 390, the same one
// LateUpdate uses, so the next frame does not pull the camera away.
void FollowCam::SetCamArear_Top(engine::BoxCollider* area) {
    camArea = area;
    TakeBounds(HalfWidth(tempFloat, ScreenAspect(), -5.5f));
    const engine::Vector3 hero = HeroPosition();
    const float x = Clamp(hero.x + followPos.x, minBound.x, maxBound.x);
    const float z = Clamp(hero.z + followPos.z, kTopLowZ, kTopHighZ);
    transform()->SetPosition(engine::Vector3(x, followPos.y, z));
}

// Standing exactly on a limit counts as out. The negated comparisons also make a NaN position
// count as out.
bool FollowCam::isOutMap() const {
    const engine::Vector3 hero = HeroPosition();
    return !(hero.x > minBound.x) || !(hero.x < maxBound.x) || !(hero.z > minBound.z) ||
           !(hero.z < maxBound.z);
}

float FollowCam::ViewSize() const {
    if (!mainCam) return isOff3DMode ? kOrthoSize : kPerspectiveFov;
    return isOff3DMode ? mainCam->orthographicSize : mainCam->fieldOfView;
}

void FollowCam::SetViewSize(float size) {
    if (!mainCam) return;
    if (isOff3DMode)
        mainCam->orthographicSize = size;
    else
        mainCam->fieldOfView = size;
}

void FollowCam::SetCamDragonMeteorUlt() {
    // Both flags are set before the sequence starts: the first stops LateUpdate from following,
    // the second stops it from holding the old fixed position.
    canFollow = false;
    isCamMoveCoroutine = true;
    StartCoroutine(MeteorSequence());
}

engine::Routine FollowCam::MeteorSequence() {
    const float s = isOff3DMode ? (dragonMeteorUltCamSize2 - kOrthoSize) / CamCount
                                : (dragonMeteorUltCamSize - kPerspectiveFov) / CamCount;
    engine::Vector3 pos = transform()->position();
    const float dx = pos.x / CamCount;
    const float dz = (kMeteorZ - pos.z) / CamCount;
    for (int32_t count = 0; count < static_cast<int32_t>(CamCount); ++count) {
        pos = transform()->position();
        transform()->SetPosition(engine::Vector3(pos.x - dx, followPos.y, pos.z + dz));
        SetViewSize(ViewSize() + s);
        co_await engine::NextFrame();
    }
    // Sets the exact end values, as the added steps gather rounding errors, and brings z within
    // the area's limits.
    pos = transform()->position();
    transform()->SetPosition(engine::Vector3(0.0f, followPos.y, ClampDefaultZ(pos.z)));
    SetViewSize(isOff3DMode ? dragonMeteorUltCamSize2 : dragonMeteorUltCamSize);
    isCamMoveCoroutine = false;
    // LateUpdate holds this position from now on, because canFollow stays false until
    // ResetSequence ends. Nothing suspends between clearing the flag and this line, so no frame
    // sees the old value.
    tempFixedPosition = transform()->position();
}

void FollowCam::ResetCamSize() {
    isCamMoveCoroutine = true;
    StartCoroutine(ResetSequence());
}

engine::Routine FollowCam::ResetSequence() {
    const float s = isOff3DMode ? (dragonMeteorUltCamSize2 - kOrthoSize) / CamCount
                                : (dragonMeteorUltCamSize - kPerspectiveFov) / CamCount;
    for (int32_t count = 0; count < static_cast<int32_t>(CamCount); ++count) {
        const engine::Vector3 goal = ClampedFollow();
        const engine::Vector3 pos = transform()->position();
        // Covers the remaining distance divided by the steps left, with the goal taken anew each
        // frame, so the camera arrives even if the hero moves. With 4 steps left and 8 units to go
        // it moves 2; the last step covers all that remains.
        const float left = CamCount - static_cast<float>(count);
        const float z = ClampDefaultZ(pos.z + (goal.z - pos.z) / left);
        const float x = Clamp(pos.x + (goal.x - pos.x) / left, minBound.x, maxBound.x);
        transform()->SetPosition(engine::Vector3(x, followPos.y, z));
        SetViewSize(ViewSize() - s);
        co_await engine::NextFrame();
    }
    transform()->SetPosition(ClampedFollow());
    SetViewSize(isOff3DMode ? kOrthoSize : kPerspectiveFov);
    // Following resumes only now, after position and size have been set to their end values, so
    // LateUpdate does not take over halfway through the zoom.
    canFollow = true;
    isCamMoveCoroutine = false;
    tempFixedPosition = transform()->position();
}

// To be called when the hero object is replaced, as LateUpdate does not look for a target again
// once it has had one.
void FollowCam::InitNewHero() {
    if (PlayerStatus::instance) target = PlayerStatus::instance->gameObject();
}
